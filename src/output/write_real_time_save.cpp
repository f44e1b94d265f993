#include <cstdio>

#include "input/rom_tag.h"
#include "input/state_image.h"
#include "output/output_stream.h"
#include "output/real_time_save.h"
#include "stage_result.h"
#include "translate/register_pages.h"
#include "translate/resume_frame.h"

namespace {

// One field of the record: a block written straight from its buffer, or, with
// no source, a run of zero bytes.
struct SaveField {
    std::uint32_t offset;
    std::size_t size;
    const void* source;
};

constexpr SaveField RealTimeSaveFields[] = {
    // file offset       size                     source
    {RTS_WRAM_7E,        WRAM_BANK_SIZE,          StateImage + ST_WRAM_7E},
    {RTS_WRAM_7F,        WRAM_BANK_SIZE,          StateImage + ST_WRAM_7F},
    {RTS_VRAM,           VRAM_SIZE,               StateImage + ST_VRAM},
    {RTS_RESERVED_A,     RTS_RESERVED_A_SIZE,     nullptr},
    {RTS_RESERVED_B,     RTS_RESERVED_B_SIZE,     nullptr},
    {RTS_PPU_PAGE,       REGISTER_PAGE_SIZE,      PpuRegisterPage},
    {RTS_CPU_PAGE,       REGISTER_PAGE_SIZE,      CpuRegisterPage},
    {RTS_DMA_PAGE,       REGISTER_PAGE_SIZE,      DmaRegisterPage},
    {RTS_CGRAM,          CGRAM_SIZE,              StateImage + ST_CGRAM},
    {RTS_OAM,            OAM_SIZE,                StateImage + ST_OAM},
    {RTS_RESERVED_C,     RTS_RESERVED_C_SIZE,     nullptr},
    {RTS_LATCH_BYTES,    LATCH_BYTES_SIZE,        LatchBytes},
    {RTS_RESERVED_D,     RTS_RESERVED_D_SIZE,     nullptr},
    {RTS_ROM_TAG,        ROM_TAG_SIZE,            &RomTag},
    {RTS_RESERVED_E,     RTS_RESERVED_E_SIZE,     nullptr},
    // the register words go out as the state holds them, low byte first
    {RTS_REG_A,          RTS_REGISTER_WORD_SIZE,  StateImage + ST_REG_A},
    {RTS_REG_X,          RTS_REGISTER_WORD_SIZE,  StateImage + ST_REG_X},
    {RTS_REG_Y,          RTS_REGISTER_WORD_SIZE,  StateImage + ST_REG_Y},
    {RTS_REG_S,          RTS_REGISTER_WORD_SIZE,  StateImage + ST_REG_S},
    {RTS_REG_D,          RTS_REGISTER_WORD_SIZE,  StateImage + ST_REG_D},
    {RTS_RESERVED_F,     RTS_RESERVED_F_SIZE,     nullptr},
    {RTS_RESERVED_G,     RTS_RESERVED_G_SIZE,     nullptr},
};

// The fields follow one another with no gap and end at the end of the record.
constexpr bool fields_tile_the_record()
{
    std::size_t position = 0;
    for (const SaveField& field : RealTimeSaveFields) {
        if (field.offset != position) {
            return false;
        }
        position += field.size;
    }
    return position == RTS_SIZE;
}
static_assert(fields_tile_the_record());

// The zero runs go out as block writes from one zero block as long as the
// longest run, reserved_a.
constexpr std::size_t ZERO_BLOCK_SIZE = RTS_RESERVED_A_SIZE;
std::uint8_t ZeroBlock[ZERO_BLOCK_SIZE];

bool write_zero_run(std::FILE* out, std::size_t count)
{
    while (count > 0) {
        const std::size_t part = count < ZERO_BLOCK_SIZE ? count : ZERO_BLOCK_SIZE;
        if (std::fwrite(ZeroBlock, 1, part, out) != part) {
            return false;
        }
        count -= part;
    }
    return true;
}

bool write_fields(std::FILE* out)
{
    for (const SaveField& field : RealTimeSaveFields) {
        const bool written = field.source == nullptr
            ? write_zero_run(out, field.size)
            : std::fwrite(field.source, 1, field.size, out) == field.size;
        if (!written) {
            return false;
        }
    }
    return true;
}

}  // namespace

int write_real_time_save(const char* path)
{
    std::FILE* out = begin_output(path);
    if (out == nullptr) {
        return STAGE_FAILED;
    }
    // Only now that the output is open does the frame go onto the stack, so
    // that wram_7e carries it and reg_s points below it.
    push_resume_frame();
    return end_output(path, out, write_fields(out)) ? STAGE_OK : STAGE_FAILED;
}

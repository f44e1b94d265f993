#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/console_parts.h"
#include "console/resume_frame.h"
#include "output/output_stream.h"
#include "output/real_time_save.h"
#include "platform/save_file.h"
#include "rom/rom_tag.h"
#include "stage_result.h"

namespace {

// Where a field's bytes come from: the console parts, the ROM tag, or none
// (a run of zero bytes).
enum Source {
    ZEROS, WRAM_7E, WRAM_7F, VRAM, PPU_PAGE, CPU_PAGE, DMA_PAGE, CGRAM, OAM, LATCH, ROM_TAG,
    REG_A, REG_X, REG_Y, REG_S, REG_D,
};

struct SaveField {
    std::uint32_t offset;
    std::size_t size;
    Source source;
};

constexpr SaveField RealTimeSaveFields[] = {
    // file offset       size                     source
    {RTS_WRAM_7E,        WRAM_BANK_SIZE,          WRAM_7E},
    {RTS_WRAM_7F,        WRAM_BANK_SIZE,          WRAM_7F},
    {RTS_VRAM,           VRAM_SIZE,               VRAM},
    {RTS_RESERVED_A,     RTS_RESERVED_A_SIZE,     ZEROS},
    {RTS_RESERVED_B,     RTS_RESERVED_B_SIZE,     ZEROS},
    {RTS_PPU_PAGE,       REGISTER_PAGE_SIZE,      PPU_PAGE},
    {RTS_CPU_PAGE,       REGISTER_PAGE_SIZE,      CPU_PAGE},
    {RTS_DMA_PAGE,       REGISTER_PAGE_SIZE,      DMA_PAGE},
    {RTS_CGRAM,          CGRAM_SIZE,              CGRAM},
    {RTS_OAM,            OAM_SIZE,                OAM},
    {RTS_RESERVED_C,     RTS_RESERVED_C_SIZE,     ZEROS},
    {RTS_LATCH_BYTES,    LATCH_BYTES_SIZE,        LATCH},
    {RTS_RESERVED_D,     RTS_RESERVED_D_SIZE,     ZEROS},
    {RTS_ROM_TAG,        ROM_TAG_SIZE,            ROM_TAG},
    {RTS_RESERVED_E,     RTS_RESERVED_E_SIZE,     ZEROS},
    // the register words go out low byte first, as the console parts hold them
    {RTS_REG_A,          RTS_REGISTER_WORD_SIZE,  REG_A},
    {RTS_REG_X,          RTS_REGISTER_WORD_SIZE,  REG_X},
    {RTS_REG_Y,          RTS_REGISTER_WORD_SIZE,  REG_Y},
    {RTS_REG_S,          RTS_REGISTER_WORD_SIZE,  REG_S},
    {RTS_REG_D,          RTS_REGISTER_WORD_SIZE,  REG_D},
    {RTS_RESERVED_F,     RTS_RESERVED_F_SIZE,     ZEROS},
    {RTS_RESERVED_G,     RTS_RESERVED_G_SIZE,     ZEROS},
};

const void* bytes_of(Source source)
{
    switch (source) {
    case ZEROS: break;
    case WRAM_7E: return Console.wram;
    case WRAM_7F: return Console.wram + WRAM_BANK_SIZE;
    case VRAM: return Console.vram;
    case PPU_PAGE: return PpuRegisterPage;
    case CPU_PAGE: return CpuRegisterPage;
    case DMA_PAGE: return DmaRegisterPage;
    case CGRAM: return Console.cgram;
    case OAM: return Console.oam;
    case LATCH: return LatchBytes;
    case ROM_TAG: return &RomTag;
    case REG_A: return Console.reg_a;
    case REG_X: return Console.reg_x;
    case REG_Y: return Console.reg_y;
    case REG_S: return Console.reg_s;
    case REG_D: return Console.reg_d;
    }
    return nullptr;
}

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

// The zero runs are pieces of one small zero block, as many as a run needs.
constexpr std::size_t ZERO_BLOCK_SIZE = 0x1000;
const std::uint8_t ZeroBlock[ZERO_BLOCK_SIZE] = {};

// How many pieces the record takes: the fields, with each zero run cut into
// zero blocks.
constexpr int record_piece_count()
{
    int count = 0;
    for (const SaveField& field : RealTimeSaveFields) {
        count += field.source != ZEROS ? 1 : static_cast<int>((field.size + ZERO_BLOCK_SIZE - 1) / ZERO_BLOCK_SIZE);
    }
    return count;
}
static_assert(record_piece_count() <= WRITE_PIECES_MAX);

// The record as the pieces of one gathering write, in file order.
int record_pieces(WritePiece (&pieces)[WRITE_PIECES_MAX])
{
    int count = 0;
    for (const SaveField& field : RealTimeSaveFields) {
        if (field.source != ZEROS) {
            pieces[count++] = {bytes_of(field.source), field.size};
            continue;
        }
        for (std::size_t left = field.size; left > 0;) {
            const std::size_t part = left < ZERO_BLOCK_SIZE ? left : ZERO_BLOCK_SIZE;
            pieces[count++] = {ZeroBlock, part};
            left -= part;
        }
    }
    return count;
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
    WritePiece pieces[WRITE_PIECES_MAX];
    const int count = record_pieces(pieces);
    return end_output(path, out, write_pieces(out, pieces, count)) ? STAGE_OK : STAGE_FAILED;
}

void assemble_real_time_save(std::uint8_t* out)
{
    push_resume_frame();
    WritePiece pieces[WRITE_PIECES_MAX];
    const int count = record_pieces(pieces);
    for (int n = 0; n < count; ++n) {
        std::memcpy(out, pieces[n].bytes, pieces[n].size);
        out += pieces[n].size;
    }
}

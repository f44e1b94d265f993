#include "input/zsnes/state_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "input/zsnes/state_offsets.h"

namespace {

// The sound processor's part follows VRAM; its boot ROM image lies at a
// fixed place in it, so where the image is tells how far WRAM and VRAM moved.
constexpr std::uint8_t SOUND_BOOT_ROM[] = {0xCD, 0xEF, 0xBD, 0xE8, 0x00, 0xC6, 0x1D, 0xD0,
                                           0xFC, 0x8F, 0xAA, 0xF4, 0x8F, 0xBB, 0xF5};
constexpr std::uint32_t SOUND_BOOT_ROM_AT = 0x40BD3;  // with WRAM at 0xC13

// Every part of varying length is a multiple of 1,024 bytes, so the file
// size modulo 1,024 tells the shift too, with and without the sound part.
constexpr std::uint32_t SIZE_RESIDUE_UNIT = 1024;

struct WramShift {
    StateLayout layout;  // LAYOUT_151 stands for 1.51 and 2.0, told apart by the register block
    std::int32_t shift;
    std::uint32_t residue_sound_on;
    std::uint32_t residue_sound_off;
};

constexpr WramShift WramShifts[] = {
    {LAYOUT_151,       0,     859, 239},
    {LAYOUT_21,        30,    889, 269},
    {LAYOUT_22,        34,    893, 273},
    {LAYOUT_ONE_BYTE, -3018,  913, 293},
};

// The later builds' NOP padding in the register block.
constexpr std::uint8_t PADDING_BYTE = 0x90;
constexpr std::uint32_t PADDING_A = 0x16E;
constexpr std::size_t PADDING_A_SIZE = 24;
constexpr std::uint32_t PADDING_B = 0x221;
constexpr std::size_t PADDING_B_SIZE = 5;

// Bytes that only ever hold known values in the 1.51 register block.
constexpr std::uint32_t IRQ_FLAG_151 = 0x16E;       // 1: 0x00 or 0x80
constexpr std::uint32_t IRQ_FLAG_LATER = 0x186;     // 1: the same flag after the padding
constexpr std::uint32_t VOICE_FLAGS_151 = 0x210;    // 8: per-voice flags, never written: 0x01
constexpr std::size_t VOICE_FLAGS_SIZE = 8;
constexpr std::uint8_t VOICE_FLAG_VALUE = 0x01;
constexpr std::uint32_t SPARE_151 = 0xA3B;           // zero up to WRAM
constexpr std::uint32_t SPARE_20 = 0xA58;            // zero up to WRAM
constexpr std::uint32_t SPARE_21 = 0xA58;            // to 0xC30
constexpr std::uint32_t SPARE_22 = 0xA5C;            // to 0xC34, after a 4-byte counter

// Where the boot ROM image ends at its farthest place, 2.2's.
constexpr std::uint32_t SOUND_BOOT_ROM_FARTHEST_END = SOUND_BOOT_ROM_AT + 34 + sizeof SOUND_BOOT_ROM;

static_assert(WramShifts[1].layout == LAYOUT_21 && WramShifts[1].shift == 0xC31 - 0xC13);
static_assert(WramShifts[2].layout == LAYOUT_22 && WramShifts[2].shift == 0xC35 - 0xC13);

std::int32_t wram_shift(StateLayout layout)
{
    return static_cast<std::int32_t>(StateSegments[STATE_SEGMENT_COUNT - 1].file_start[layout]) -
           static_cast<std::int32_t>(ST_WRAM_7E);
}

bool all_bytes(const std::uint8_t* file, std::uint32_t from, std::uint32_t to, std::uint8_t value)
{
    return std::all_of(file + from, file + to, [value](std::uint8_t byte) { return byte == value; });
}

bool padded(const std::uint8_t* file)
{
    return all_bytes(file, PADDING_A, PADDING_A + PADDING_A_SIZE, PADDING_BYTE) &&
           all_bytes(file, PADDING_B, PADDING_B + PADDING_B_SIZE, PADDING_BYTE);
}

bool irq_flag(std::uint8_t value) { return value == 0x00 || value == 0x80; }

// Where WRAM lies, from the boot ROM image or else the size; nullptr when neither places it.
const WramShift* place_wram(const std::uint8_t* file, std::size_t got, std::uint64_t size)
{
    for (const WramShift& place : WramShifts) {
        const std::size_t at = static_cast<std::size_t>(SOUND_BOOT_ROM_AT + place.shift);
        if (at + sizeof SOUND_BOOT_ROM <= got && std::memcmp(file + at, SOUND_BOOT_ROM, sizeof SOUND_BOOT_ROM) == 0) {
            return &place;
        }
    }
    const std::uint32_t residue = static_cast<std::uint32_t>(size % SIZE_RESIDUE_UNIT);
    for (const WramShift& place : WramShifts) {
        if (residue == place.residue_sound_on || residue == place.residue_sound_off) {
            return &place;
        }
    }
    return nullptr;
}

// WRAM at 0xC13: the 2.0 layout when padded, else 1.51 when its marker
// bytes hold, else a 2.0 session that had loaded an older state (the padding
// then holds what that state had there).
StateLayout tell_151_from_20(const std::uint8_t* file)
{
    const bool spare_20 = all_bytes(file, SPARE_20, ST_WRAM_7E, 0);
    if (padded(file) && spare_20) {
        return LAYOUT_20;
    }
    if (irq_flag(file[IRQ_FLAG_151]) &&
        all_bytes(file, VOICE_FLAGS_151, VOICE_FLAGS_151 + VOICE_FLAGS_SIZE, VOICE_FLAG_VALUE) &&
        all_bytes(file, SPARE_151, ST_WRAM_7E, 0)) {
        return LAYOUT_151;
    }
    if (irq_flag(file[IRQ_FLAG_LATER]) && spare_20) {
        return LAYOUT_20;
    }
    return LAYOUT_UNKNOWN;
}

}  // namespace

std::size_t state_layout_file_size(StateLayout layout)
{
    return STATE_IMAGE_SIZE + static_cast<std::size_t>(wram_shift(layout));
}

std::size_t v143_layout_told_size() { return SOUND_BOOT_ROM_AT + sizeof SOUND_BOOT_ROM; }

StateLayout find_v143_layout(const std::uint8_t* file, std::size_t got, std::uint64_t size)
{
    const WramShift* place = place_wram(file, got, size);
    if (place == nullptr) {
        // A file that ends before the farthest place of the boot ROM image,
        // and whose size fits no layout, lost its end.
        return size < SOUND_BOOT_ROM_FARTHEST_END ? LAYOUT_CUT_SHORT : LAYOUT_UNKNOWN;
    }
    if (place->layout == LAYOUT_ONE_BYTE) {
        return LAYOUT_ONE_BYTE;
    }
    // Every test below reads the register block, before WRAM.
    if (got < ST_WRAM_7E + static_cast<std::size_t>(place->shift)) {
        return LAYOUT_UNKNOWN;
    }
    if (place->layout == LAYOUT_151) {
        return tell_151_from_20(file);
    }
    const std::uint32_t spare = place->layout == LAYOUT_21 ? SPARE_21 : SPARE_22;
    const bool marked = padded(file) || irq_flag(file[IRQ_FLAG_LATER]);
    if (marked && all_bytes(file, spare, ST_WRAM_7E + place->shift, 0)) {
        return place->layout;
    }
    return LAYOUT_UNKNOWN;
}

void place_state_image(const std::uint8_t* file, StateLayout layout, std::uint8_t* image)
{
    for (const StateSegment& segment : StateSegments) {
        const std::uint32_t from = segment.file_start[layout];
        const std::size_t size = segment.image_end - segment.image_start;
        if (from == NOT_IN_FILE) {
            std::memset(image + segment.image_start, 0, size);
        } else if (file + from != image + segment.image_start) {
            std::memmove(image + segment.image_start, file + from, size);
        }
    }
}

const char* state_layout_name(StateLayout layout)
{
    switch (layout) {
    case LAYOUT_151: return "1.51";
    case LAYOUT_20: return "2.0";
    case LAYOUT_21: return "2.1";
    case LAYOUT_22: return "2.2";
    case LAYOUT_ONE_BYTE: return "1-byte";
    case LAYOUT_UNKNOWN:
    case LAYOUT_CUT_SHORT: break;
    }
    return "unknown";
}

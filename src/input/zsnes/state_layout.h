// The layouts that ZSNES builds write under the state signatures, and where
// each keeps the bytes of StateImage. StateImage always holds the 1.51
// layout (the offsets of state_offsets.h); a file of another layout is
// placed into it through StateSegments.
#pragma once

#include <cstddef>
#include <cstdint>

enum StateLayout {
    LAYOUT_151,       // ZSNES up to the 1.51 release; every V0.6 file
    LAYOUT_20,        // builds after 1.51, the fork's releases up to 2.0.12: padded register block
    LAYOUT_21,        // the fork's 2.1.x: padded, 30 bytes longer
    LAYOUT_22,        // the fork's 2.2.x: padded, 34 bytes longer
    LAYOUT_ONE_BYTE,  // the fork's development builds of 2025-06 to 2026-01: no picture registers at all
    LAYOUT_UNKNOWN,   // signed V143, but fits no layout
    LAYOUT_CUT_SHORT, // signed V143, and too short to hold where the layout is told: the file was cut
};

inline constexpr int STATE_LAYOUT_COLUMNS = 4;  // the convertible ones, in enum order

// Everything a state file of any convertible layout needs up to the end of
// the sound processor's boot ROM image, with room for SRAM; a longer file
// (co-processor data) is placed by that image alone.
inline constexpr std::size_t STATE_FILE_READ_SIZE = 0x80000;  // 512 KiB

// A segment of StateImage and where each layout keeps it in the file.
inline constexpr std::uint32_t NOT_IN_FILE = 0xFFFFFFFF;  // zero in the image
struct StateSegment {
    std::uint32_t image_start;
    std::uint32_t image_end;
    std::uint32_t file_start[STATE_LAYOUT_COLUMNS];
};

// The later builds pad the register block with NOPs (0x90): 24 bytes at
// 0x16E and 5 at 0x221, so the fields from 0x16E on move by 24, those from
// 0x209 on by 29; 2.1 and 2.2 lengthen the block by 30 and 34 bytes, which
// moves WRAM and VRAM.
inline constexpr int STATE_SEGMENT_COUNT = 5;
inline constexpr StateSegment StateSegments[STATE_SEGMENT_COUNT] = {
    // image range          1.51     2.0          2.1          2.2
    {0x000,  0x16E,   {0x000,  0x000,       0x000,       0x000}},        // header, processor, register block to DMA byte 0x80
    {0x16E,  0x209,   {0x16E,  0x186,       0x186,       0x186}},        // DMA bytes 0x81-0xFF to the fixed colour
    {0x209,  0xA3B,   {0x209,  0x226,       0x226,       0x226}},        // fixed colour, OAM, CGRAM, last register fields
    {0xA3B,  0xC13,   {0xA3B,  NOT_IN_FILE, NOT_IN_FILE, NOT_IN_FILE}},  // spare bytes, always zero
    {0xC13,  0x30C13, {0xC13,  0xC13,       0xC31,       0xC35}},        // WRAM, then VRAM
};

// Every segment lies at its image place or further on in the file, so the
// image can be placed within the file's own buffer.
constexpr bool segments_move_down()
{
    for (const StateSegment& segment : StateSegments) {
        for (const std::uint32_t from : segment.file_start) {
            if (from != NOT_IN_FILE && from < segment.image_start) {
                return false;
            }
        }
    }
    return true;
}
static_assert(segments_move_down());

// How many bytes of the file the layout's StateImage comes from.
std::size_t state_layout_file_size(StateLayout layout);

// How many bytes a V143 file needs before its layout can be told: up to the
// end of the sound processor's boot ROM image at its nearest place (1.51's).
std::size_t v143_layout_told_size();

// Which layout the first `got` bytes of a V143 file are, the whole file
// being `size` bytes long.
StateLayout find_v143_layout(const std::uint8_t* file, std::size_t got, std::uint64_t size);

// Fills `image` (STATE_IMAGE_SIZE bytes) from a file of a convertible layout
// that holds at least state_layout_file_size(layout) bytes. `image` may be
// the file itself: every segment moves down, in order, so none overwrites
// bytes still to be moved.
void place_state_image(const std::uint8_t* file, StateLayout layout, std::uint8_t* image);

// "1.51", "2.0", "2.1", "2.2", "1-byte", "unknown".
const char* state_layout_name(StateLayout layout);

// PpuRegisterPage ($2100-$21FF) and LatchBytes from the state's picture-unit
// fields. Each term keeps the width of its operand and only its low 8 bits
// reach the page byte; nothing is masked to its register field, so a value too
// wide for its field spills into the neighbouring bits through the OR.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "input/zsnes/state_image.h"
#include "input/zsnes/object_size_table.h"
#include "input/zsnes/register_pages.h"
#include "input/zsnes/translate_parts.h"

namespace {

// $2101: second-table distance, tile-data base and object-size row.
// The emulator forms the second table's pointer from the base with a 16-bit
// add, so it wraps at 0x10000 and can lie below the base: the distance is
// taken modulo 2^16. (Modulo 2^32, base 3 with gap 2 would come back as
// 0xD3, sprite size row 6, instead of 0x13.)
constexpr std::uint32_t VRAM_ADDRESS_MASK = 0xFFFF;

std::uint8_t object_settings()
{
    const std::uint32_t distance = (d(ST_OBJ_TABLE2) - d(ST_OBJ_BASE)) & VRAM_ADDRESS_MASK;
    const int row = object_size_row(b(ST_OBJ_SIZE_SMALL), b(ST_OBJ_SIZE_LARGE));  // 8: no match, size bits 0
    return low8(distance >> 10) | low8(d(ST_OBJ_BASE) >> 14) | low8(row << 5);
}

// $2103: the high bit of the OAM address the game wrote, and in bit 7 the
// priority-rotation flag. The address is the one the game set (0x63), which
// the console reloads at every vertical blank, not the running pointer
// (0x61) as it stood when the state was saved mid-transfer.
constexpr std::uint8_t PRIORITY_ROTATION_BIT = 0x80;

std::uint8_t oam_address_high()
{
    const std::uint8_t rotation = b(ST_OAM_PRIORITY_ROTATION) != 0 ? PRIORITY_ROTATION_BIT : 0;
    return low8(w(ST_OAM_ADDRESS) >> 9) | rotation;
}

// $2132: the OR of the three intensities, plus a plane bit for each that is set.
std::uint8_t fixed_colour()
{
    std::uint8_t value = b(ST_FIXED_RED) | b(ST_FIXED_GREEN) | b(ST_FIXED_BLUE);
    if (b(ST_FIXED_RED) != 0) value |= 0x20;
    if (b(ST_FIXED_GREEN) != 0) value |= 0x40;
    if (b(ST_FIXED_BLUE) != 0) value |= 0x80;
    return value;
}

// $2133: the 239-line picture (bit 2) when the whole visible-line word is 239.
constexpr std::uint16_t VISIBLE_LINES_239 = 0x00EF;

std::uint8_t display_settings()
{
    std::uint8_t value = b(ST_DISPLAY_SETTINGS);
    if (w(ST_VISIBLE_LINES) == VISIBLE_LINES_239) value |= 0x04;
    return value;
}

// The registers written twice, low byte first: the page keeps the high byte
// (written second), the latch byte the low one. In register order.
struct WriteTwice {
    std::uint8_t page_byte;
    std::uint32_t state_word;
};

constexpr WriteTwice WriteTwiceRegisters[LATCH_BYTES_SIZE] = {
    {0x0D, ST_BG1_HSCROLL},  // $210D, latch byte 0
    {0x0E, ST_BG1_VSCROLL},  // $210E, latch byte 1
    {0x0F, ST_BG2_HSCROLL},  // $210F, latch byte 2
    {0x10, ST_BG2_VSCROLL},  // $2110, latch byte 3
    {0x11, ST_BG3_HSCROLL},  // $2111, latch byte 4
    {0x12, ST_BG3_VSCROLL},  // $2112, latch byte 5
    {0x13, ST_BG4_HSCROLL},  // $2113, latch byte 6
    {0x14, ST_BG4_VSCROLL},  // $2114, latch byte 7
    {0x1B, ST_MODE7_A},      // $211B, latch byte 8
    {0x1C, ST_MODE7_B},      // $211C, latch byte 9
    {0x1D, ST_MODE7_C},      // $211D, latch byte 10
    {0x1E, ST_MODE7_D},      // $211E, latch byte 11
    {0x1F, ST_MODE7_X},      // $211F, latch byte 12
    {0x20, ST_MODE7_Y},      // $2120, latch byte 13
};

}  // namespace

void build_ppu_page()
{
    std::uint8_t* page = PpuRegisterPage;
    // Data ports ($2104, $2118, $2119, $2122) and $2134-$21FF stay zero.
    std::fill(page, page + REGISTER_PAGE_SIZE, 0);

    page[0x00] = b(ST_DISPLAY_A) | b(ST_DISPLAY_B);                                  // $2100
    page[0x01] = object_settings();                                                  // $2101
    page[0x02] = low8(w(ST_OAM_ADDRESS) >> 1);                                       // $2102
    page[0x03] = oam_address_high();                                                 // $2103
    page[0x05] = b(ST_BG_MODE) | low8(b(ST_BG3_PRIORITY) << 3) | low8(b(ST_BG_TILE_SIZES) << 4);  // $2105
    page[0x06] = b(ST_MOSAIC_ENABLES) | low8(b(ST_MOSAIC_SIZE) << 4);                // $2106
    page[0x07] = low8((w(ST_BG1_MAP_BASE) >> 9) | b(ST_BG1_MAP_SIZE));               // $2107
    page[0x08] = low8((w(ST_BG2_MAP_BASE) >> 9) | b(ST_BG2_MAP_SIZE));               // $2108
    page[0x09] = low8((w(ST_BG3_MAP_BASE) >> 9) | b(ST_BG3_MAP_SIZE));               // $2109
    page[0x0A] = low8((w(ST_BG4_MAP_BASE) >> 9) | b(ST_BG4_MAP_SIZE));               // $210A
    page[0x0B] = low8((w(ST_BG1_TILE_BASE) >> 13) | (w(ST_BG2_TILE_BASE) >> 9));     // $210B
    page[0x0C] = low8((w(ST_BG3_TILE_BASE) >> 13) | (w(ST_BG4_TILE_BASE) >> 9));     // $210C
    // $210D-$2114: write-twice registers, below
    page[0x15] = b(ST_VRAM_INCREMENT);                                               // $2115
    page[0x16] = low8(d(ST_VRAM_ADDRESS) >> 1);                                      // $2116
    page[0x17] = low8(d(ST_VRAM_ADDRESS) >> 9);                                      // $2117
    page[0x1A] = b(ST_MODE7_SETTINGS);                                               // $211A
    // $211B-$2120: write-twice registers, below
    page[0x21] = low8(w(ST_CGRAM_ADDRESS) >> 1);                                     // $2121
    page[0x23] = b(ST_BG1_WINDOW) | low8(b(ST_BG2_WINDOW) << 4);                     // $2123
    page[0x24] = b(ST_BG3_WINDOW) | low8(b(ST_BG4_WINDOW) << 4);                     // $2124
    page[0x25] = b(ST_OBJ_WINDOW) | low8(b(ST_COLOUR_WINDOW) << 4);                  // $2125
    page[0x26] = b(ST_WINDOW1_LEFT);                                                 // $2126
    page[0x27] = b(ST_WINDOW1_RIGHT);                                                // $2127
    page[0x28] = b(ST_WINDOW2_LEFT);                                                 // $2128
    page[0x29] = b(ST_WINDOW2_RIGHT);                                                // $2129
    page[0x2A] = b(ST_WINDOW_LOGIC_BG);                                              // $212A
    page[0x2B] = b(ST_WINDOW_LOGIC_OBJ);                                             // $212B
    page[0x2C] = b(ST_MAIN_SCREEN);                                                  // $212C
    page[0x2D] = b(ST_SUB_SCREEN);                                                   // $212D
    page[0x2E] = b(ST_MAIN_WINDOW_MASK);                                             // $212E
    page[0x2F] = b(ST_SUB_WINDOW_MASK);                                              // $212F
    page[0x30] = b(ST_COLOUR_MATH_CONTROL);                                          // $2130
    page[0x31] = b(ST_COLOUR_MATH_DESIGNATION);                                      // $2131
    page[0x32] = fixed_colour();                                                     // $2132
    page[0x33] = display_settings();                                                 // $2133

    for (std::size_t n = 0; n < LATCH_BYTES_SIZE; ++n) {
        const WriteTwice& reg = WriteTwiceRegisters[n];
        page[reg.page_byte] = b(reg.state_word + 1);
        LatchBytes[n] = b(reg.state_word);
    }
}

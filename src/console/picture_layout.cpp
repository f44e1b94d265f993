/*
 * Decodes the register bytes of one page, indexed by the low byte of their address, into a
 * PictureLayout returned by value.
 */
#include "console/picture_layout.h"

#include <cstdint>

PictureLayout picture_layout(const std::uint8_t* ppu_page)
{
    PictureLayout layout = {};
    layout.bg_mode = ppu_page[0x05] & 7;
    // Modes 5 and 6, and pseudo-hires ($2133 bit 3), have 512 pixels a line.
    const bool hires = layout.bg_mode == 5 || layout.bg_mode == 6 || (ppu_page[0x33] & 0x08);
    layout.width = hires ? 2 * PICTURE_WIDTH : PICTURE_WIDTH;
    layout.height = (ppu_page[0x33] & 0x04) ? PICTURE_LINES_OVERSCAN : PICTURE_LINES;
    // Interlace ($2133 bit 0) shows both fields: twice the lines, interleaved.
    layout.interlace = (ppu_page[0x33] & 0x01) != 0;
    if (layout.interlace) layout.height *= 2;
    // A layer on both screens counts once, as the two enable bytes are merged.
    const std::uint8_t on = ppu_page[0x2C] | ppu_page[0x2D];
    const bool extbg = layout.bg_mode == 7 && (ppu_page[0x33] & 0x40);
    // The objects count in every mode. Mode 1 with `on` 0x13 gives layers 4, layers_on 3.
    layout.layers = 1;
    layout.layers_on = (on & 0x10) ? 1 : 0;
    for (int bg = 0; bg < 4; ++bg) {
        const bool has = BgBitsPerPixel[layout.bg_mode][bg] != 0 || (bg == 1 && extbg);
        if (!has) continue;
        ++layout.layers;
        if (on & (1 << bg)) ++layout.layers_on;
    }
    return layout;
}

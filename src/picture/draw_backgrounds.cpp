// The backgrounds of modes 0-6, a line at a time as the unit fetches them:
// map entries, tiles of 2, 4 and 8 bits a pixel, scroll, mosaic, and
// offset-per-tile in modes 2, 4 and 6.
#include "picture/picture_unit.h"

#include <cstdint>
#include <cstring>

namespace picture_unit {

namespace {

// The entry of a background's tile map at tile column and row, as its
// base and size ($2107-$210A) place it: 32x32 screens side by side, then
// below.
std::uint16_t map_entry(int bg, unsigned tx, unsigned ty)
{
    const std::uint8_t sc = reg(0x2107 + static_cast<unsigned>(bg));
    const bool wide = sc & 1, tall = sc & 2;
    tx &= wide ? 63 : 31;
    ty &= tall ? 63 : 31;
    unsigned screen = 0;
    if (tx >= 32) screen += 1;
    if (ty >= 32) screen += wide ? 2 : 1;
    return vram_word(((sc >> 2) << 10) + screen * 0x400 + (ty & 31) * 32 + (tx & 31));
}

// What a background's pixels share in one frame.
struct BgSetup {
    int bpp;
    int tile_width, tile_height;
    unsigned hofs, vofs;
    int mosaic;  // the block size where mosaic is on for it, else 1
};
BgSetup Bgs[4];

// Offset-per-tile in modes 2, 4 and 6, for the fetch the unit makes at
// `dot`: from the second fetch on, BG3's map row at its own scroll gives
// the fetch a horizontal offset (and the row 8 lines down a vertical one;
// mode 4 one entry, bit 15 saying which), for BG1 where bit 13 is set and
// BG2 where bit 14 is. BG3's map is read with BG3's tile size, 16 pixels
// wide in mode 6. The offsets replace the scroll and the position on the
// line (not the line doubled in interlace, nor the mosaic's).
void offset_per_tile(int bg, int mode, int dot, unsigned hscroll, int line, unsigned& hoffset, unsigned& voffset)
{
    const unsigned offset_x = static_cast<std::uint16_t>(dot + static_cast<int>(hscroll & 7));
    if (offset_x < 8) return;
    const BgSetup& bg3 = Bgs[2];
    const unsigned tx = ((offset_x - 8) + (bg3.hofs & ~7u)) / static_cast<unsigned>(bg3.tile_width);
    const unsigned ty = bg3.vofs / static_cast<unsigned>(bg3.tile_height);
    const unsigned ty_below = (bg3.vofs + 8) / static_cast<unsigned>(bg3.tile_height);
    const unsigned applies = 0x2000u << bg;
    const unsigned y = static_cast<unsigned>(line);
    if (mode == 4) {
        const unsigned entry = map_entry(BG3, tx, ty);
        if (!(entry & applies)) return;
        if (entry & 0x8000) {
            voffset = y + entry;
        } else {
            hoffset = offset_x + (entry & ~7u);
        }
        return;
    }
    const unsigned h = map_entry(BG3, tx, ty), v = map_entry(BG3, tx, ty_below);
    if (h & applies) hoffset = offset_x + (h & ~7u);
    if (v & applies) voffset = y + v;
}

// A tile's plane byte spread over a pixel's byte each, left pixel in the
// low byte: bit 7 goes to pixel 0 (or, flipped, bit 0 does).
struct PlaneSpread {
    std::uint64_t plain[256];
    std::uint64_t flipped[256];
};
constexpr PlaneSpread spread_planes()
{
    PlaneSpread table = {};
    for (unsigned byte = 0; byte < 256; ++byte) {
        for (unsigned pixel = 0; pixel < 8; ++pixel) {
            table.plain[byte] |= std::uint64_t{(byte >> (7 - pixel)) & 1} << (8 * pixel);
            table.flipped[byte] |= std::uint64_t{(byte >> pixel) & 1} << (8 * pixel);
        }
    }
    return table;
}
constexpr PlaneSpread Spread = spread_planes();

}  // namespace

void set_up_backgrounds(int mode)
{
    const std::uint8_t mosaic = reg(0x2106);
    for (int bg = 0; bg < 4; ++bg) {
        BgSetup& s = Bgs[bg];
        s.bpp = BgBitsPerPixel[mode][bg];
        const bool big = (reg(0x2105) >> (4 + bg)) & 1;
        s.tile_width = big || mode == 5 || mode == 6 ? 16 : 8;
        s.tile_height = big ? 16 : 8;
        s.hofs = twice(0x210D + 2 * bg) & 0x3FF;
        s.vofs = twice(0x210E + 2 * bg) & 0x3FF;
        s.mosaic = (mosaic & (1 << bg)) ? (mosaic >> 4) + 1 : 1;
    }
}

BgPixel BgLines[4][PICTURE_MAX_WIDTH];

// Draws a background's line as the unit fetches it: 8 pixels at a time,
// each fetch one map entry and one row of a tile. In modes 5 and 6 x counts
// the line's 512 pixels, and the scroll is doubled.
void draw_bg_line(int bg, int mode, int line)
{
    BgPixel* out = BgLines[bg];
    const BgSetup& setup = Bgs[bg];
    const int bpp = setup.bpp;
    const bool wide_line = mode == 5 || mode == 6;
    const int width = wide_line ? PICTURE_MAX_WIDTH : PICTURE_WIDTH;
    if (bpp == 0) {
        std::memset(out, 0, sizeof BgLines[bg]);
        return;
    }
    const int unmosaicked_line = line;
    if (setup.mosaic > 1) line -= (line - 1) % setup.mosaic;
    const unsigned tile_width = static_cast<unsigned>(setup.tile_width);
    const unsigned tile_height = static_cast<unsigned>(setup.tile_height);
    const int unit = wide_line ? 2 : 1;
    const int fine = static_cast<int>(setup.hofs & 7);
    const unsigned hscroll = static_cast<unsigned>(unit) * setup.hofs;
    // Interlaced, modes 5 and 6 draw 448 lines: each field takes every other.
    const bool field_lines = wide_line && (reg(0x2133) & 1);
    const unsigned y = static_cast<unsigned>(field_lines ? line * 2 + Field : line);
    const unsigned char_base = ((bg < 2 ? reg(0x210B) : reg(0x210C)) >> (4 * (bg & 1)) & 0x0F) << 12;
    const unsigned words = static_cast<unsigned>(bpp) * 4;
    const bool direct = bpp == 8 && (reg(0x2130) & 1);
    const unsigned palette_base = bpp == 2 && mode == 0 ? static_cast<unsigned>(bg) * 32 : 0;
    int x = 0;
    for (int scrolled = unit * fine; x < width; scrolled = (scrolled | 7) + 1) {
        const int fetch = scrolled >> 3;
        // The dot the unit is at as it makes this fetch (negative: before the line's first).
        const int dot = (8 / unit) * fetch - fine;
        unsigned hoffset = hscroll + static_cast<unsigned>(unit * dot);
        unsigned voffset = setup.vofs + y;
        if (mode == 2 || mode == 4 || mode == 6) {
            offset_per_tile(bg, mode, dot, hscroll, unmosaicked_line, hoffset, voffset);
        }
        const unsigned X = hoffset & 0xFFF8, Y = voffset & 0xFFFF;
        const std::uint16_t entry = map_entry(bg, X / tile_width, Y / tile_height);
        const bool hflip = entry & 0x4000, vflip = entry & 0x8000;
        unsigned px = X % tile_width, py = Y % tile_height;
        if (hflip) px = tile_width - 1 - px;
        if (vflip) py = tile_height - 1 - py;
        const unsigned tile = ((entry & 0x3FF) + (px >> 3) + (py >> 3) * 16) & 0x3FF;
        const unsigned row = char_base + tile * words + (py & 7);
        // The colour indices of the fetch's 8 pixels, a byte each.
        const std::uint64_t* spread = hflip ? Spread.flipped : Spread.plain;
        std::uint64_t indices = 0;
        for (int pair = 0; pair < bpp / 2; ++pair) {
            const std::uint16_t planes = vram_word(row + static_cast<unsigned>(pair) * 8);
            indices |= spread[planes & 0xFF] << (2 * pair) | spread[planes >> 8] << (2 * pair + 1);
        }
        const unsigned palette = (entry >> 10) & 7;
        const unsigned palette_start = bpp == 8 ? 0 : palette_base + palette * (1u << bpp);
        const int priority = (entry >> 13) & 1;
        for (int j = scrolled & 7; j < 8 && x < width; ++j, ++x) {
            const unsigned index = static_cast<unsigned>(indices >> (8 * j)) & 0xFF;
            BgPixel& pixel = out[x];
            pixel.index = index;
            pixel.priority = priority;
            if (index == 0) continue;
            pixel.colour = direct ? direct_colour(index, palette) : cgram_colour(palette_start + index);
        }
    }
    // Mosaic: each block shows its first pixel.
    if (setup.mosaic > 1) {
        for (int at = 0; at < width; ++at) out[at] = out[at - at % setup.mosaic];
    }
}

}  // namespace picture_unit

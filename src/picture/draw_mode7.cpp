// Mode 7's BG1: the 1024x1024 map turned by the matrix about its centre,
// with flips, repeat, transparency or tile 0 outside; EXTBG's BG2 the same pixel.
#include "picture/picture_unit.h"

#include <cstdint>

namespace picture_unit {

namespace {

// Bit 12 is the sign and higher bits are ignored: 0x1FFF gives -1.
int sign13(unsigned v) { return (v & 0x1000) ? static_cast<int>(v | ~0x1FFFu) : static_cast<int>(v & 0x1FFF); }
int sign16(unsigned v) { return static_cast<std::int16_t>(v); }
// The difference of two 13-bit values can need 14 bits, so bit 13 is its sign; the rest wraps at
// 1024: 1030 gives 6, -1030 gives -6.
int clip13(int n) { return (n & 0x2000) ? (n | ~1023) : (n & 1023); }

}  // namespace

unsigned mode7_index(int x, int line)
{
    const std::uint8_t sel = reg(0x211A);
    const int a = sign16(twice(0x211B)), b = sign16(twice(0x211C));
    const int c = sign16(twice(0x211D)), d = sign16(twice(0x211E));
    const int cx = sign13(twice(0x211F)), cy = sign13(twice(0x2120));
    const int hofs = sign13(twice(0x210D)), vofs = sign13(twice(0x210E));
    const int sy = (sel & 2) ? 255 - line : line;
    const int sx = (sel & 1) ? 255 - x : x;
    // Each product here drops its low 6 bits before the sum, so the terms can't be merged; a * sx,
    // added later, keeps its own. With a = 256, b = 0 and hofs - cx = 10, X is hofs + sx.
    const int psx = ((a * clip13(hofs - cx)) & ~63) + ((b * clip13(vofs - cy)) & ~63) + ((b * sy) & ~63) + (cx << 8);
    const int psy = ((c * clip13(hofs - cx)) & ~63) + ((d * clip13(vofs - cy)) & ~63) + ((d * sy) & ~63) + (cy << 8);
    int X = (psx + a * sx) >> 8;
    int Y = (psy + c * sx) >> 8;
    const int repeat = sel >> 6;
    unsigned tile = 0;
    const bool outside = X < 0 || X > 1023 || Y < 0 || Y > 1023;
    if (outside && repeat == 2) return 0;
    if (outside && repeat == 3) {
        tile = 0;
    } else {
        // Repeat codes 0 and 1 wrap here; inside the map the masks change nothing.
        X &= 1023;
        Y &= 1023;
        tile = vram_word(static_cast<unsigned>((Y >> 3) * 128 + (X >> 3))) & 0xFF;
    }
    // The pixel is the high byte of a word whose low byte serves the map.
    return vram_word(tile * 64 + static_cast<unsigned>((Y & 7) * 8 + (X & 7))) >> 8;
}

}  // namespace picture_unit

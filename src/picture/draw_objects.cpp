// The objects of one line: the first 32 in range, their slivers from the
// last back up to 34, sizes, name base and gap, flips, palettes and priorities.
#include "picture/picture_unit.h"

#include <cstdint>
#include <cstring>

namespace picture_unit {

ObjLine Objects;

namespace {

constexpr int ObjSizes[8][2][2] = {  // [size code][small, large][width, height]
    {{8, 8}, {16, 16}}, {{8, 8}, {32, 32}}, {{8, 8}, {64, 64}}, {{16, 16}, {32, 32}},
    {{16, 16}, {64, 64}}, {{32, 32}, {64, 64}}, {{16, 32}, {32, 64}}, {{16, 32}, {32, 32}},
};
constexpr int OBJECTS_PER_LINE = 32;
constexpr int SLIVERS_PER_LINE = 34;

}  // namespace

void draw_objects(int line, std::uint8_t range_obsel)
{
    std::memset(&Objects, 0, sizeof Objects);
    const std::uint8_t* oam = Parts->oam;
    const std::uint8_t obsel = reg(0x2101);
    const int range_size_code = range_obsel >> 5;
    const unsigned base = (obsel & 7) << 13;
    const unsigned gap = ((obsel >> 3) & 3u) + 1;
    const int size_code = obsel >> 5;
    const bool obj_interlace = reg(0x2133) & 2;
    // The first 32 objects on the line, from the object the OAM address
    // names when priority rotation is on, else from object 0.
    const int first = (reg(0x2103) & 0x80) ? (((reg(0x2103) & 1) << 7 | reg(0x2102) >> 1) & 0x7F) : 0;
    int on_line[OBJECTS_PER_LINE];
    int count = 0;
    for (int k = 0; k < 128 && count < OBJECTS_PER_LINE; ++k) {
        const int n = (first + k) & 127;
        const std::uint8_t high = static_cast<std::uint8_t>(oam[512 + n / 4] >> ((n % 4) * 2));
        const int* size = ObjSizes[range_size_code][(high >> 1) & 1];
        const int x = oam[n * 4] | (high & 1) << 8;
        const int row = (line - oam[n * 4 + 1]) & 0xFF;
        if (row >= (obj_interlace ? size[1] / 2 : size[1])) continue;
        // Past the right edge and not wrapping round: not in range. X = 256 is.
        if (x > 256 && x + size[0] - 1 < 512) continue;
        on_line[count++] = n;
    }
    // Slivers are taken from the last object on the line back; past 34 the
    // first objects' are lost. Lower-numbered objects are drawn over higher.
    int slivers = 0;
    for (int k = count - 1; k >= 0; --k) {
        const int n = on_line[k];
        const std::uint8_t high = static_cast<std::uint8_t>(oam[512 + n / 4] >> ((n % 4) * 2));
        const int* size = ObjSizes[size_code][(high >> 1) & 1];
        const int x = oam[n * 4] | (high & 1) << 8;
        const std::uint8_t attr = oam[n * 4 + 3];
        int row = (line - oam[n * 4 + 1]) & 0xFF;
        // With object interlace a line shows every other row of the object:
        // the first field the even rows, the second the odd.
        if (obj_interlace) row = (row * 2) & 0xFF;
        // A tall object flips as two squares of its width, each in place:
        // its top square stays on top.
        if (attr & 0x80) {
            const int w = size[0], h = size[1];
            row = w == h ? h - 1 - row : row < w ? w - 1 - row : w + (w - 1 - (row - w));
        }
        if (obj_interlace) row = (row + ((attr & 0x80) ? -Field : Field)) & 0xFF;
        const unsigned palette = (attr >> 1) & 7;
        const int priority = (attr >> 4) & 3;
        const unsigned name = oam[n * 4 + 2] | (attr & 1u) << 8;
        for (int column = 0; column < size[0] / 8; ++column) {
            const int sliver = (x + column * 8) & 511;
            // Slivers off the right edge are not fetched, except for an object
            // at X = 256, whose every sliver is fetched and counts.
            if (x != 256 && sliver >= 256 && sliver + 7 < 512) continue;
            if (++slivers > SLIVERS_PER_LINE) return;
            const int sliver_x = sliver >= 256 ? sliver - 512 : sliver;
            const int tile_column = (attr & 0x40) ? size[0] / 8 - 1 - column : column;
            const unsigned tile = (name & 0x100) | (((name >> 4) + row / 8) & 15) << 4 | ((name + tile_column) & 15);
            const unsigned address = base + ((tile & 0x100) ? gap << 12 : 0) + (tile & 0xFF) * 16 + (row & 7);
            const std::uint16_t w01 = vram_word(address), w23 = vram_word(address + 8);
            for (int i = 0; i < 8; ++i) {
                const int sx = sliver_x + i;
                if (sx < 0 || sx >= 256) continue;
                const int bit = (attr & 0x40) ? i : 7 - i;
                const unsigned index = ((w01 >> bit) & 1) | ((w01 >> (8 + bit)) & 1) << 1 | ((w23 >> bit) & 1) << 2 |
                                       ((w23 >> (8 + bit)) & 1) << 3;
                if (index == 0) continue;
                Objects.opaque[sx] = true;
                Objects.colour[sx] = cgram_colour(128 + palette * 16 + index);
                Objects.priority[sx] = static_cast<std::uint8_t>(priority);
                Objects.math[sx] = palette >= 4;
            }
        }
    }
}

}  // namespace picture_unit

// What the parts of the picture unit share as they draw one frame: the
// memories and registers drawn from, the field, and each stage's results.
// Register bytes come from the $21xx page; the first byte of each
// write-twice register from the latch bytes.
#pragma once

#include <cstdint>

#include "picture/picture.h"

namespace picture_unit {

extern const PictureParts* Parts;

// The registers and CGRAM as the frame has them at the line being drawn:
// the save's, then as HDMA changes them.
extern std::uint8_t Page[256];
extern std::uint8_t Latch[14];
extern std::uint8_t Cgram[512];
extern std::uint16_t FixedColour;  // $2132's three intensities, BGR555

// The field being drawn: 0 or 1. Interlaced, the frame's even rows are the
// first field's lines and its odd rows the second's. A frame that is not
// interlaced is one field, and the save does not say which: it is drawn as
// the second, the one the unit shows every other frame.
extern int Field;
inline constexpr int FIELD_OF_A_PLAIN_FRAME = 1;

inline std::uint8_t reg(unsigned address) { return Page[address - 0x2100]; }

// A write-twice register's value: latch byte (first written) and page byte.
// The latch bytes hold $210D-$2114, then $211B-$2120.
inline unsigned twice(unsigned address)
{
    const unsigned latch = address <= 0x2114 ? address - 0x210D : address - 0x211B + 8;
    return unsigned{reg(address)} << 8 | Latch[latch];
}

inline std::uint16_t vram_word(unsigned word_address)
{
    const unsigned at = (word_address & 0x7FFF) * 2;
    return static_cast<std::uint16_t>(Parts->vram[at] | Parts->vram[at + 1] << 8);
}

inline std::uint16_t cgram_colour(unsigned index)
{
    return static_cast<std::uint16_t>((Cgram[index * 2] | Cgram[index * 2 + 1] << 8) & 0x7FFF);
}

// An 8-bit pixel's colour with direct colour on ($2130 bit 0): the index
// as BBGGGRRR, the palette bits below each channel.
inline std::uint16_t direct_colour(unsigned index, unsigned palette)
{
    const unsigned r = (index & 7) << 2 | (palette & 1) << 1;
    const unsigned g = ((index >> 3) & 7) << 2 | (palette & 2);
    const unsigned b = ((index >> 6) & 3) << 3 | (palette & 4);
    return static_cast<std::uint16_t>(r | g << 5 | b << 10);
}

// HDMA: each channel the save has on starts its table at the top of the
// frame (or field); each line's transfers then change the registers. The
// channels whose tables cannot be read (in a ROM not given) are left out.
// `first`: the unit's latches are taken from the save's registers.
void start_hdma(bool first);
// One line's transfers, before the line is drawn: true when a register changed.
bool run_hdma_line();
// A byte written to $21xx, as the unit takes a write.
void write_register(unsigned address, std::uint8_t value);

// Layers, as the priority tables name them.
enum Layer { BG1, BG2, BG3, BG4, OBJ, BACKDROP };

// The front pixel of a screen.
struct Pixel {
    bool opaque;
    std::uint16_t colour;  // BGR555
    bool math;             // colour math may apply to this layer's pixel
    Layer layer;
};

// One background layer's pixel: its colour index (0 transparent), palette
// colour, and priority bit.
struct BgPixel {
    unsigned index;
    std::uint16_t colour;
    int priority;
};

// Backgrounds (modes 0-6): each layer's line, 512 pixels in modes 5 and 6.
extern BgPixel BgLines[4][PICTURE_MAX_WIDTH];
void set_up_backgrounds(int mode);
void draw_bg_line(int bg, int mode, int line);

// Mode 7's BG1 at x on a line (and EXTBG's BG2: the same pixel, bit 7 its priority).
unsigned mode7_index(int x, int line);

// The objects on one line: the colour, palette and priority at each x.
struct ObjLine {
    bool opaque[256];
    std::uint16_t colour[256];
    std::uint8_t priority[256];
    bool math[256];
};
extern ObjLine Objects;
// The objects in range are found with `range_obsel` ($2101 during the line
// before, ahead of that line's HDMA), their slivers fetched with $2101 as it stands.
void draw_objects(int line, std::uint8_t range_obsel);

// Whether each layer's window (BG1-BG4, OBJ, the colour window) covers
// each x: the same on every line of the frame.
extern bool InWindow[6][256];
void set_up_windows();

// One screen's order: each layer's rank at each priority (0 where the
// screen does not show it; the higher, the nearer the front), and whether
// the layer's window masks it on this screen.
struct ScreenOrder {
    std::uint8_t rank[OBJ + 1][4];
    bool shown[OBJ + 1];
    bool windowed[OBJ + 1];
};
extern ScreenOrder MainOrder, SubOrder;
void set_up_screens(int mode);
// bg_x: x among the backgrounds' pixels (the main screen's odd, the sub
// screen's even ones in modes 5 and 6).
Pixel screen_pixel(const ScreenOrder& screen, int mode, int x, int bg_x, unsigned mode7);

// The colour that colour math makes of a front pixel and the other screen's.
std::uint16_t combined(const Pixel& front, const Pixel& other, bool colour_window);

}  // namespace picture_unit

// The picture unit's frame, line by line: each line's backgrounds and
// objects, the front pixel of the main and sub screens, colour math, and
// the brightness.
#include "picture/picture.h"
#include "picture/picture_unit.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

Picture Frame;

namespace picture_unit {

const PictureParts* Parts;
int Field;
std::uint8_t Page[256];
std::uint8_t Latch[14];
std::uint8_t Cgram[512];
std::uint16_t FixedColour;

namespace {

// Each 5-bit channel's 8-bit value: widened, then dimmed by the brightness.
std::uint8_t Channel[32];

void set_up_brightness(int brightness)
{
    for (unsigned v = 0; v < 32; ++v) {
        Channel[v] = static_cast<std::uint8_t>((v << 3 | v >> 2) * static_cast<unsigned>(brightness + 1) / 16);
    }
}

void put_pixel(int x, int y, std::uint16_t colour)
{
    std::uint8_t* p = Frame.rgb + (static_cast<std::size_t>(y) * Frame.layout.width + x) * 3;
    p[0] = Channel[colour & 31];
    p[1] = Channel[(colour >> 5) & 31];
    p[2] = Channel[(colour >> 10) & 31];
}

// One line of the unit, drawn into row `row` of the frame.
void draw_line(int y, int row)
{
    const int mode = reg(0x2105) & 7;
    const std::uint8_t inidisp = reg(0x2100);
    const bool hires = Frame.layout.width > PICTURE_WIDTH;
    const bool bg_hires = mode == 5 || mode == 6;
    // Output line y is the unit's line y + 1.
    const int line = y + 1;
    if (mode != 7) {
        for (int n = 0; n < 4; ++n) draw_bg_line(n, mode, line);
    }
    for (int x = 0; x < PICTURE_WIDTH; ++x) {
        if (inidisp & 0x80) {
            put_pixel(hires ? 2 * x : x, row, 0);
            if (hires) put_pixel(2 * x + 1, row, 0);
            continue;
        }
        // In modes 5 and 6 the backgrounds have 512 pixels a line: the
        // sub screen takes the even ones, the main screen the odd.
        const unsigned mode7 = mode == 7 ? mode7_index(x, line) : 0;
        const Pixel main = screen_pixel(MainOrder, mode, x, bg_hires ? 2 * x + 1 : x, mode7);
        const Pixel sub = screen_pixel(SubOrder, mode, x, bg_hires ? 2 * x : x, mode7);
        const bool colour_window = InWindow[5][x];
        put_pixel(hires ? 2 * x + 1 : x, row, combined(main, sub, colour_window));
        if (hires) {
            // The even pixel is the sub screen's, with the main screen's
            // pixel as the other operand.
            put_pixel(2 * x, row, combined(sub, main, colour_window));
        }
    }
}

// The save's registers, as each field starts.
void take_registers()
{
    std::memcpy(Page, Parts->ppu_page, sizeof Page);
    std::memcpy(Latch, Parts->latch, sizeof Latch);
    std::memcpy(Cgram, Parts->cgram, sizeof Cgram);
    const std::uint8_t v = reg(0x2132);
    const unsigned intensity = v & 0x1F;
    FixedColour = static_cast<std::uint16_t>(((v & 0x20) ? intensity : 0) | ((v & 0x40) ? intensity : 0) << 5 |
                                             ((v & 0x80) ? intensity : 0) << 10);
}

void set_up_line()
{
    set_up_backgrounds(reg(0x2105) & 7);
    set_up_windows();
    set_up_brightness(reg(0x2100) & 0x0F);
    set_up_screens(reg(0x2105) & 7);
}

// One field's lines, into every `step`th row from `first`. The registers
// HDMA writes are first taken through a whole frame of it, as the frames
// before leave them; then, line by line, HDMA changes the registers and the
// line is drawn, its objects found in range with $2101 as it stood before
// (the unit looks for them during the line before).
void draw_field(int lines, int first, int step)
{
    take_registers();
    start_hdma(true);
    for (int y = 0; y < lines; ++y) run_hdma_line();
    start_hdma(false);
    set_up_line();
    for (int y = 0; y < lines; ++y) {
        const std::uint8_t range_obsel = reg(0x2101);
        draw_objects(y, range_obsel);
        if (run_hdma_line()) set_up_line();
        draw_line(y, first + step * y);
    }
}

}  // namespace

}  // namespace picture_unit

void draw_picture(const PictureParts& parts)
{
    using namespace picture_unit;
    Parts = &parts;
    Frame.layout = picture_layout(parts.ppu_page);
    if (!Frame.layout.interlace) {
        Field = FIELD_OF_A_PLAIN_FRAME;
        draw_field(Frame.layout.height, 0, 1);
        return;
    }
    for (Field = 0; Field < 2; ++Field) {
        draw_field(Frame.layout.height / 2, Field, 2);
    }
}

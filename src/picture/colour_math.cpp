// Colour math between the main and sub screens: add or subtract the sub
// screen's pixel or the fixed colour, halved or not, where the colour
// window and each layer's enable allow.
#include "picture/picture_unit.h"

#include <cstdint>

namespace picture_unit {

namespace {

bool window_rule(unsigned rule, bool inside)
{
    switch (rule & 3) {
    case 0: return false;
    case 1: return !inside;
    case 2: return inside;
    default: return true;
    }
}

std::uint16_t blend(std::uint16_t main, std::uint16_t sub, bool subtract, bool half)
{
    std::uint16_t out = 0;
    for (int shift = 0; shift <= 10; shift += 5) {
        int m = (main >> shift) & 31, s = (sub >> shift) & 31;
        int v = subtract ? m - s : m + s;
        if (half) v >>= 1;
        if (v < 0) v = 0;
        if (v > 31) v = 31;
        out = static_cast<std::uint16_t>(out | v << shift);
    }
    return out;
}

}  // namespace

// The pixel that colour math makes of a front pixel and the other screen's.
std::uint16_t combined(const Pixel& front, const Pixel& other, bool colour_window)
{
    const std::uint8_t cgwsel = reg(0x2130), cgadsub = reg(0x2131);
    std::uint16_t colour = front.colour;
    if (window_rule(cgwsel >> 6, colour_window)) colour = 0;  // clipped to black
    const int math_bit = front.layer == BACKDROP ? 5 : front.layer;
    if (!(cgadsub & (1 << math_bit)) || !front.math || window_rule(cgwsel >> 4, colour_window)) {
        return colour;
    }
    const bool from_sub = cgwsel & 2;
    const bool sub_real = from_sub && other.opaque;
    const std::uint16_t operand = sub_real ? other.colour : FixedColour;
    const bool half = (cgadsub & 0x40) && (!from_sub || other.opaque) && !window_rule(cgwsel >> 6, colour_window);
    return blend(colour, operand, cgadsub & 0x80, half);
}

}  // namespace picture_unit

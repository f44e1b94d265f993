// The two windows: each layer's settings and logic, and the colour window's.
#include "picture/picture_unit.h"

#include <cstdint>

namespace picture_unit {

namespace {

// A window's verdict at x for a layer's settings nibble and logic.
bool in_window(int x, unsigned settings, unsigned logic)
{
    const bool w1_on = settings & 2, w2_on = settings & 8;
    if (!w1_on && !w2_on) return false;
    bool w1 = x >= reg(0x2126) && x <= reg(0x2127);
    bool w2 = x >= reg(0x2128) && x <= reg(0x2129);
    if (settings & 1) w1 = !w1;
    if (settings & 4) w2 = !w2;
    if (!w1_on) return w2;
    if (!w2_on) return w1;
    switch (logic & 3) {
    case 0: return w1 || w2;
    case 1: return w1 && w2;
    case 2: return w1 != w2;
    default: return w1 == w2;
    }
}

unsigned window_settings(int layer)
{
    const std::uint8_t r = layer < 2 ? reg(0x2123) : layer < 4 ? reg(0x2124) : reg(0x2125);
    return (r >> (4 * (layer & 1))) & 0x0F;
}

unsigned window_logic(int layer)
{
    return layer < 4 ? (reg(0x212A) >> (2 * layer)) & 3 : (reg(0x212B) >> (2 * (layer - 4))) & 3;
}

}  // namespace

bool InWindow[6][256];

void set_up_windows()
{
    for (int layer = 0; layer < 6; ++layer) {
        const unsigned settings = window_settings(layer), logic = window_logic(layer);
        for (int x = 0; x < 256; ++x) InWindow[layer][x] = in_window(x, settings, logic);
    }
}

}  // namespace picture_unit

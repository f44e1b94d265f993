// Which layer is in front on each screen: each mode's priority order, the
// layers each screen shows, and the windows that mask them.
#include "picture/picture_unit.h"

#include <cstddef>
#include <cstdint>

namespace picture_unit {

ScreenOrder MainOrder, SubOrder;

namespace {

// A layer and the priority it shows at, in a mode's order front to back.
struct Slot {
    Layer layer;
    int priority;
};

// The priority orders, front to back.
constexpr Slot Mode0[] = {{OBJ, 3}, {BG1, 1}, {BG2, 1}, {OBJ, 2}, {BG1, 0}, {BG2, 0}, {OBJ, 1}, {BG3, 1}, {BG4, 1}, {OBJ, 0}, {BG3, 0}, {BG4, 0}};
constexpr Slot Mode1[] = {{OBJ, 3}, {BG1, 1}, {BG2, 1}, {OBJ, 2}, {BG1, 0}, {BG2, 0}, {OBJ, 1}, {BG3, 1}, {OBJ, 0}, {BG3, 0}};
constexpr Slot Mode1High[] = {{BG3, 1}, {OBJ, 3}, {BG1, 1}, {BG2, 1}, {OBJ, 2}, {BG1, 0}, {BG2, 0}, {OBJ, 1}, {OBJ, 0}, {BG3, 0}};
constexpr Slot Mode2To5[] = {{OBJ, 3}, {BG1, 1}, {OBJ, 2}, {BG2, 1}, {OBJ, 1}, {BG1, 0}, {OBJ, 0}, {BG2, 0}};
constexpr Slot Mode6[] = {{OBJ, 3}, {BG1, 1}, {OBJ, 2}, {OBJ, 1}, {BG1, 0}, {OBJ, 0}};
constexpr Slot Mode7[] = {{OBJ, 3}, {OBJ, 2}, {OBJ, 1}, {BG1, 0}, {OBJ, 0}};
constexpr Slot Mode7Ext[] = {{OBJ, 3}, {OBJ, 2}, {BG2, 1}, {OBJ, 1}, {BG1, 0}, {BG2, 0}, {OBJ, 0}};

struct Order {
    const Slot* slots;
    int count;
};

template <std::size_t N>
constexpr Order order_of(const Slot (&slots)[N]) { return {slots, static_cast<int>(N)}; }

Order priority_order(int mode)
{
    switch (mode) {
    case 0: return order_of(Mode0);
    case 1: return (reg(0x2105) & 8) ? order_of(Mode1High) : order_of(Mode1);
    case 6: return order_of(Mode6);
    case 7: return (reg(0x2133) & 0x40) ? order_of(Mode7Ext) : order_of(Mode7);
    default: return order_of(Mode2To5);
    }
}

void set_up_screen_order(ScreenOrder& screen, int mode, std::uint8_t enables, std::uint8_t window_mask)
{
    const Order order = priority_order(mode);
    screen = ScreenOrder{};
    for (int layer = BG1; layer <= OBJ; ++layer) {
        screen.shown[layer] = enables & (1 << layer);
        screen.windowed[layer] = window_mask & (1 << layer);
    }
    // The front slot gets the highest rank.
    for (int i = 0; i < order.count; ++i) {
        const Slot& slot = order.slots[i];
        if (screen.shown[slot.layer]) screen.rank[slot.layer][slot.priority] = static_cast<std::uint8_t>(order.count - i);
    }
}

}  // namespace

void set_up_screens(int mode)
{
    set_up_screen_order(MainOrder, mode, reg(0x212C), reg(0x212E));
    set_up_screen_order(SubOrder, mode, reg(0x212D), reg(0x212F));
}

// The front pixel of one screen (main or sub) at x: of the layers with a
// pixel there that no window masks, the one whose slot is nearest the front.
Pixel screen_pixel(const ScreenOrder& screen, int mode, int x, int bg_x, unsigned mode7)
{
    Pixel front = {false, cgram_colour(0), true, BACKDROP};
    int front_rank = 0;
    const auto take = [&](int layer, int priority, std::uint16_t colour, bool math) {
        const int rank = screen.rank[layer][priority];
        if (rank <= front_rank || (screen.windowed[layer] && InWindow[layer][x])) return;
        front_rank = rank;
        front = {true, colour, math, static_cast<Layer>(layer)};
    };
    if (mode == 7) {
        // BG1 the pixel's 8 bits; EXTBG's BG2 its low 7, bit 7 the priority.
        if (mode7 != 0) take(BG1, 0, (reg(0x2130) & 1) ? direct_colour(mode7, 0) : cgram_colour(mode7), true);
        if (mode7 & 0x7F) take(BG2, static_cast<int>(mode7 >> 7), cgram_colour(mode7 & 0x7F), true);
    } else {
        for (int layer = BG1; layer <= BG4; ++layer) {
            const BgPixel& pixel = BgLines[layer][bg_x];
            if (pixel.index != 0) take(layer, pixel.priority, pixel.colour, true);
        }
    }
    if (Objects.opaque[x]) take(OBJ, Objects.priority[x], Objects.colour[x], Objects.math[x]);
    return front;
}

}  // namespace picture_unit

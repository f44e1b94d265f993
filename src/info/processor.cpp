/*
 * Masks four raw register bytes into separate screen settings, keeping no state between calls.
 */
#include "info/processor.h"

#include <cstdint>

namespace {

constexpr std::uint8_t BRIGHTNESS_BITS = 0x0F;
constexpr std::uint8_t FORCED_BLANK_BIT = 0x80;
constexpr std::uint8_t BG_MODE_BITS = 0x07;
constexpr std::uint8_t LAYER_BITS = 0x1F;

}  // namespace

ScreenSettings decode_screen(std::uint8_t inidisp, std::uint8_t bgmode, std::uint8_t main_screen,
                             std::uint8_t sub_screen)
{
    ScreenSettings screen;
    screen.brightness = inidisp & BRIGHTNESS_BITS;
    // Blanking leaves the brightness as it is: 0x8F gives brightness 15 and forced_blank true.
    screen.forced_blank = (inidisp & FORCED_BLANK_BIT) != 0;
    screen.bg_mode = bgmode & BG_MODE_BITS;
    screen.main_layers = main_screen & LAYER_BITS;
    screen.sub_layers = sub_screen & LAYER_BITS;
    return screen;
}

// What the information mode shows of a machine: the 65816's registers and
// the picture unit's main settings, decoded the same way from a state and
// from a real-time save, so that the two can be held against each other.
#pragma once

#include <cstdint>

struct ProcessorState {
    std::uint8_t pb;
    std::uint16_t pc;
    std::uint16_t a;
    std::uint16_t x;
    std::uint16_t y;
    std::uint16_t s;
    std::uint16_t d;
    std::uint8_t db;
    std::uint8_t p;
    bool emulation;
};

struct ScreenSettings {
    std::uint8_t brightness;  // $2100 bits 0-3
    bool forced_blank;        // $2100 bit 7
    std::uint8_t bg_mode;     // $2105 bits 0-2
    std::uint8_t main_layers; // $212C: bits 0-3 BG1-BG4, bit 4 objects
    std::uint8_t sub_layers;  // $212D
};

// From the four register bytes $2100, $2105, $212C and $212D.
ScreenSettings decode_screen(std::uint8_t inidisp, std::uint8_t bgmode, std::uint8_t main_screen,
                             std::uint8_t sub_screen);

inline bool operator==(const ProcessorState& l, const ProcessorState& r)
{
    return l.pb == r.pb && l.pc == r.pc && l.a == r.a && l.x == r.x && l.y == r.y && l.s == r.s && l.d == r.d &&
           l.db == r.db && l.p == r.p && l.emulation == r.emulation;
}

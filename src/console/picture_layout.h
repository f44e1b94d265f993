// Which picture a $21xx page sets: the background mode, the frame's size
// and how many of the mode's layers (its backgrounds and the objects) are
// on the main or the sub screen. The information mode says it; the picture
// is drawn to it.
#pragma once

#include <cstdint>

inline constexpr int PICTURE_WIDTH = 256;
inline constexpr int PICTURE_LINES = 224;
inline constexpr int PICTURE_LINES_OVERSCAN = 239;  // $2133 bit 2

struct PictureLayout {
    int bg_mode;
    int width;
    int height;
    bool interlace; // double height, the two fields interleaved
    int layers;     // the mode's backgrounds, and the objects
    int layers_on;  // of those, on the main or the sub screen
};

// Bits per pixel of BG1-BG4 in each mode, 0 where the mode has no such
// background (mode 7's BG1 is 8 bits; its EXTBG BG2 7).
inline constexpr int BgBitsPerPixel[8][4] = {
    {2, 2, 2, 2}, {4, 4, 2, 0}, {4, 4, 0, 0}, {8, 4, 0, 0}, {8, 2, 0, 0}, {4, 2, 0, 0}, {4, 0, 0, 0}, {8, 0, 0, 0},
};

PictureLayout picture_layout(const std::uint8_t* ppu_page);

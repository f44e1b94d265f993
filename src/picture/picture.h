// The frame the console's picture unit draws from one moment's memories and
// registers: what a state or a real-time save holds of VRAM, CGRAM, OAM,
// the $21xx page and the latch bytes. Effects made by changing registers
// within the frame (HDMA gradients, split screens) cannot show.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/picture_layout.h"

struct PictureParts {
    const std::uint8_t* vram;      // 65,536 bytes
    const std::uint8_t* cgram;     // 512 bytes, little-endian colours
    const std::uint8_t* oam;       // 544 bytes
    const std::uint8_t* ppu_page;  // $2100-$21FF
    const std::uint8_t* latch;     // first bytes of $210D-$2114, $211B-$2120
};

inline constexpr int PICTURE_MAX_WIDTH = 2 * PICTURE_WIDTH;
inline constexpr int PICTURE_MAX_LINES = 2 * PICTURE_LINES_OVERSCAN;

struct Picture {
    PictureLayout layout;
    std::uint8_t rgb[PICTURE_MAX_WIDTH * PICTURE_MAX_LINES * 3];  // row by row, 8 bits a channel
};

extern Picture Frame;

// Draws the frame into Frame.
void draw_picture(const PictureParts& parts);

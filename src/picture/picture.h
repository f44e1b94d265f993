// The frame the console's picture unit draws when the save resumes: from
// what a state or a real-time save holds of VRAM, CGRAM, OAM, the $21xx
// page and the latch bytes, with the HDMA channels the save has on changing
// the registers between lines from their tables (in WRAM, or in the game's
// ROM when it is given).
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/picture_layout.h"
#include "rom/rom_image.h"

struct PictureParts {
    const std::uint8_t* vram;      // 65,536 bytes
    const std::uint8_t* cgram;     // 512 bytes, little-endian colours
    const std::uint8_t* oam;       // 544 bytes
    const std::uint8_t* ppu_page;  // $2100-$21FF
    const std::uint8_t* latch;     // first bytes of $210D-$2114, $211B-$2120
    const std::uint8_t* cpu_page;  // $4200-$42FF: $420C, the HDMA channels
    const std::uint8_t* dma_page;  // $4300-$43FF: each channel's mode, register and table
    const std::uint8_t* wram;      // 131,072 bytes, $7E0000 first
    const std::uint8_t* rom;       // the game's image, or nullptr: a table in ROM is not followed
    const RomImage* rom_image;     // how it is mapped, with rom
};

inline constexpr int PICTURE_MAX_WIDTH = 2 * PICTURE_WIDTH;
inline constexpr int PICTURE_MAX_LINES = 2 * PICTURE_LINES_OVERSCAN;

struct Picture {
    PictureLayout layout;
    std::uint8_t hdma_followed;    // the channels whose tables the frame follows
    std::uint8_t hdma_in_rom;      // the channels whose tables lie in a ROM not given: left out
    std::uint8_t rgb[PICTURE_MAX_WIDTH * PICTURE_MAX_LINES * 3];  // row by row, 8 bits a channel
};

extern Picture Frame;

// Draws the frame into Frame.
void draw_picture(const PictureParts& parts);

// An SF7 real-time save, decoded for the information mode: the registers,
// and the resume frame read back off the game's stack.
#pragma once

#include <cstdint>

#include "info/processor.h"
#include "rom/rom_tag.h"

struct SaveSummary {
    std::uint8_t title[ROM_TITLE_SIZE];
    std::uint8_t vectors[ROM_VECTOR_SIZE];
    ProcessorState cpu;          // s is the game's S, above the frame
    std::uint16_t reg_s;         // as stored: below the frame
    std::uint8_t status_second;  // the second copy of P in the frame
    std::uint8_t status_last;    // the frame's last byte: P with E in bit 0
    ScreenSettings screen;
};

// Over the 229,376 bytes of a save.
SaveSummary summarize_save(const std::uint8_t* save);

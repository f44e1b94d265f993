// The sound processor and the battery RAM of a bsnes-family state.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/bsnes/bsnes_layout.h"

// Fills Battery from the cartridge RAM, and Sound where the layout's sound
// fields are known (bsnes-mercury's accuracy and balanced profiles).
void take_bsnes_sound(const std::uint8_t* state, BsnesLayout layout, std::size_t cartridge_ram);

// The sound processor and the battery RAM from Snes9x's SND, FIL and SRA
// blocks.
#pragma once

#include <cstdint>

#include "input/snes9x/freeze_blocks.h"

// Fills Sound and Battery from the blocks.
void take_snes9x_sound(const FreezeData& freeze);

// The sound processor from blargg's sound code's state (69,640 bytes: the
// SND block of snes9x2010, Snes9x 1.52 and 1.53, snes9x2005_plus's sound part).
void take_blargg_sound(const std::uint8_t* state);

// The sound processor and the battery RAM from Snes9x's SND, FIL and SRA
// blocks.
#pragma once

#include "input/snes9x/freeze_blocks.h"

// Fills Sound and Battery from the blocks.
void take_snes9x_sound(const FreezeData& freeze);

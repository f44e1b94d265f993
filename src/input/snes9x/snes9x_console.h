// The console parts from Snes9x's freeze blocks.
#pragma once

#include "input/snes9x/freeze_blocks.h"

// Fills the register pages, the latch bytes and the processor's registers,
// and points the console parts at the blocks' memories.
void take_snes9x_console(const FreezeData& freeze);

// The console parts from Snes9x's freeze blocks.
#pragma once

#include <cstdint>

#include "input/snes9x/freeze_blocks.h"

// Fills the register pages, the latch bytes and the processor's registers,
// and points the console parts at the blocks' memories.
void take_snes9x_console(const FreezeData& freeze);

// Every Snes9x keeps the I/O area of its memory map, indexed by address
// (FIL, FillRAM), with each port as the game last wrote it: $2100-$2133
// (the data ports left zero) and $4200-$420D into the pages, as every
// Snes9x reader takes them.
void take_fil_pages(const std::uint8_t* fil);

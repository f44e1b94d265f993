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

// The 65816's registers from a REG block (its 16 bytes the same in every
// freeze format, snes9x2002's included) into the reader's processor bytes.
void take_reg_block(const std::uint8_t* reg, std::uint8_t* processor);

// $4300-$437F from the I/O area, where snes9x2002 and snes9x2005 keep them
// as written, but for an HDMA channel ($420C) $43x5-$43x6, which HDMA
// overwrites there: `written_count` holds what the DMA structure kept of
// each channel's count.
void take_fil_dma_page(const std::uint8_t* fil, const std::uint16_t* written_count);

// Snes9x's PPU and DMA blocks from a real-time save's register pages: every
// field decoded as the emulator's own register writes decode them, since
// loading a state does not replay the bytes of its I/O area.
#pragma once

#include <cstdint>

// The PPU block (2,652 bytes, zeroed first) from the record.
void write_ppu_block(const std::uint8_t* save, std::uint8_t* ppu);

// The DMA block (152 bytes) from the record's $4300-$437F.
void write_dma_block(const std::uint8_t* save, std::uint8_t* dma);

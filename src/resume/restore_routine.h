// The 65816 routine that a resume ROM starts with: it restores the console
// from the save's bytes, which lie in ROM beside it, and returns into the
// game through the save's resume frame. It runs from ROM, touches WRAM only
// through DMA, and uses no stack until the final pulls.
#pragma once

#include <cstddef>
#include <cstdint>

// Where the save's bytes lie in the console's address space.
struct SaveInRom {
    std::uint32_t bank;        // bank of save byte 0
    std::uint32_t bank_bytes;  // ROM bytes per bank: 0x8000 (low-ROM, at $8000) or 0x10000 (high-ROM, at $0000)
};

// The console address (bank << 16 | address) of save byte `offset`.
std::uint32_t save_address(const SaveInRom& save, std::uint32_t offset);

inline constexpr std::size_t RESTORE_ROUTINE_MAX = 2048;

// Assembles the routine into `out`; its size in bytes.
std::size_t assemble_restore_routine(const SaveInRom& save, std::uint8_t* out);

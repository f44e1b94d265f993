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

// Where the sound processor's bytes lie, as console addresses, when the
// resume ROM restores it (what each one is: resume/sound_routine.h).
// Three 32 KiB banks hold the bulk's 256 headers and 65,280 bytes.
inline constexpr int SOUND_BULK_PARTS_MAX = 3;
struct SoundInRom {
    std::uint32_t loader;
    std::size_t loader_size;
    std::uint32_t dsp;
    std::uint32_t page_zero;
    std::uint32_t bulk[SOUND_BULK_PARTS_MAX];  // the groups of three, a ROM bank's worth each
    std::size_t bulk_groups[SOUND_BULK_PARTS_MAX];
    std::uint8_t page_zero_count;
    std::uint8_t ports[4];                     // $2140-$2143 as the game last wrote them
};

// Assembles the routine into `out`; its size in bytes. With `sound`, the
// sound processor is restored too, after the memories.
std::size_t assemble_restore_routine(const SaveInRom& save, const SoundInRom* sound, std::uint8_t* out);

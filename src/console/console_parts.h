// The console's parts that a real-time save carries, as the reader of
// whichever emulator saved the state leaves them: its memories where they
// lie in the reader's own buffers, the three register pages and the latch
// bytes (every reader fills them, ZSNES's through its translation), and the
// processor's registers. The resume frame and the record's
// writer work from these alone, whatever the emulator.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t WRAM_BANK_SIZE = 0x10000;  // $7E0000-$7EFFFF, then $7F0000-$7FFFFF
inline constexpr std::size_t WRAM_SIZE = 2 * WRAM_BANK_SIZE;
inline constexpr std::size_t VRAM_SIZE = 0x10000;
inline constexpr std::size_t CGRAM_SIZE = 512;           // 256 colours, little-endian words
inline constexpr std::size_t OAM_SIZE = 544;
inline constexpr std::size_t REGISTER_PAGE_SIZE = 256;
inline constexpr std::size_t LATCH_BYTES_SIZE = 14;

// Byte k of a page stands for the register whose address has low byte k.
extern std::uint8_t PpuRegisterPage[REGISTER_PAGE_SIZE];  // $2100-$21FF
extern std::uint8_t LatchBytes[LATCH_BYTES_SIZE];         // low bytes of $210D-$2114, $211B-$2120
extern std::uint8_t CpuRegisterPage[REGISTER_PAGE_SIZE];  // $4200-$42FF
extern std::uint8_t DmaRegisterPage[REGISTER_PAGE_SIZE];  // $4300-$43FF

struct ConsoleParts {
    std::uint8_t* wram;          // WRAM_SIZE bytes; the resume frame goes onto the stack in bank $7E
    const std::uint8_t* vram;    // VRAM_SIZE bytes
    const std::uint8_t* cgram;   // CGRAM_SIZE bytes
    const std::uint8_t* oam;     // OAM_SIZE bytes
    // The 65816's registers: two bytes, low byte first, where the register is a word.
    const std::uint8_t* reg_a;
    const std::uint8_t* reg_x;
    const std::uint8_t* reg_y;
    std::uint8_t* reg_s;         // lowered by the resume frame
    const std::uint8_t* reg_d;
    const std::uint8_t* reg_db;
    const std::uint8_t* reg_pb;
    const std::uint8_t* reg_p;
    const std::uint8_t* reg_e;   // the emulation flag in bit 0
    const std::uint8_t* reg_pc;
    // The state's record of its game: the SHA-256 of the ROM image as 64
    // lowercase hex characters, or nullptr where the state records none.
    const std::uint8_t* game_sha256;
    // Or the CRC-32 of that image, a u32 little-endian (Mednafen's snes
    // module), or nullptr.
    const std::uint8_t* game_crc32;
};

// Until a reader points them at its own buffers, the parts are those of the
// ZSNES image, which the translation fills and reads in place: the state
// stage, which holds that image, defines them.
extern ConsoleParts Console;

// Back to the parts of the ZSNES image, as at the start of a run: nothing of
// an earlier run's state (the page runs many) is left in them.
void forget_console_parts();

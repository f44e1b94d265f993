// Snes9x's freeze data: "#!s9xsnp:NNNN" and a line feed (NNNN the decimal
// version), then blocks, each a three-letter name, ':', its length as six
// decimal digits, ':', and its bytes. The console's parts stand in the
// blocks up to TIM, in this order and of these lengths in every version
// read here (11, 12, 14: 13 and 14 changed only an MSU-1 block); chip,
// screenshot and movie blocks may follow, and are not read.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr char FREEZE_SIGNATURE[] = "#!s9xsnp:";
inline constexpr std::size_t FREEZE_SIGNATURE_SIZE = sizeof FREEZE_SIGNATURE - 1;
inline constexpr std::size_t FREEZE_VERSION_DIGITS = 4;
inline constexpr std::size_t FREEZE_HEADER_SIZE = FREEZE_SIGNATURE_SIZE + FREEZE_VERSION_DIGITS + 1;  // 14

// A block's head: "CPU:000048:", or in the long form, for a length that
// six digits do not hold, "SRA:------" and a 4-byte big-endian length,
// then ':'.
inline constexpr std::size_t BLOCK_NAME_SIZE = 3;
inline constexpr std::size_t BLOCK_LENGTH_DIGITS = 6;
inline constexpr std::size_t BLOCK_HEAD_SIZE = BLOCK_NAME_SIZE + 1 + BLOCK_LENGTH_DIGITS + 1;
// A block of more than 999,999 bytes: the emulator writes "NAM:------:"
// and overwrites bytes 6-9 with the length, big-endian; a head whose byte 4
// is '-' is of that form, 11 bytes like the other.
inline constexpr std::uint8_t BLOCK_LONG_MARK = '-';
inline constexpr std::size_t BLOCK_LONG_LENGTH_AT = BLOCK_NAME_SIZE + 3;  // after the name, ':' and "--"

enum FreezeBlock {
    BLOCK_NAM,  // the ROM's file name
    BLOCK_CPU,  // the processor's timing and interrupt state
    BLOCK_REG,  // the 65816's registers
    BLOCK_PPU,  // the picture unit, decoded; OAM and CGRAM
    BLOCK_DMA,  // the eight DMA channels, decoded
    BLOCK_VRA,  // VRAM
    BLOCK_RAM,  // WRAM
    BLOCK_SRA,  // the cartridge's SRAM, always 512 KiB
    BLOCK_FIL,  // the I/O area of the memory map, indexed by address
    BLOCK_SND,  // the sound processor
    BLOCK_CTL,  // the controllers
    BLOCK_TIM,  // the frame's timing
    FREEZE_BLOCK_COUNT,
};

inline constexpr std::size_t ANY_LENGTH = 0;
struct FreezeBlockRule {
    char name[BLOCK_NAME_SIZE + 1];
    std::size_t length;
};
inline constexpr FreezeBlockRule FreezeBlockRules[FREEZE_BLOCK_COUNT] = {
    {"NAM", ANY_LENGTH},
    {"CPU", 48},
    {"REG", 16},
    {"PPU", 2652},
    {"DMA", 152},
    {"VRA", 65536},
    {"RAM", 131072},
    {"SRA", 524288},
    {"FIL", 32768},
    {"SND", 66560},
    {"CTL", 91},
    {"TIM", 70},
};

// The versions whose blocks up to TIM are the table's: a file of one of
// them whose blocks do not match it is damaged, not of another version.
inline constexpr int FREEZE_FIRST_VERSION_READ = 11;
inline constexpr int FREEZE_LAST_VERSION_READ = 14;
bool is_freeze_version_read(int version);

// The blocks found, in place in the data.
struct FreezeData {
    int version;
    std::uint8_t* block[FREEZE_BLOCK_COUNT];
    std::size_t length[FREEZE_BLOCK_COUNT];
    bool more_blocks;  // chip, screenshot or movie blocks follow TIM
};

enum FreezeRead {
    FREEZE_READ,          // every block of the table, of its length
    FREEZE_NOT_FREEZE,    // no freeze signature
    FREEZE_OTHER_LAYOUT,  // a block missing, out of order or of another length
    FREEZE_CUT,           // the data ends inside the blocks
};

// True when the bytes begin with the signature and a version.
bool is_freeze_data(const std::uint8_t* data, std::size_t size);
// True when they begin with the signature, whatever follows it.
bool is_freeze_signed(const std::uint8_t* data, std::size_t size);

FreezeRead read_freeze_blocks(std::uint8_t* data, std::size_t size, FreezeData& freeze);

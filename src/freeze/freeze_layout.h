// Snes9x's freeze data: "#!s9xsnp:NNNN" and a line feed (NNNN the decimal
// version), then blocks, each a three-letter name, ':', its length as six
// decimal digits, ':', and its bytes. The console's parts stand in the
// blocks up to TIM, in this order, of the lengths of one row of the layout
// table below: the emulator's versions 6-14, from Snes9x 1.52 and the
// snes9x2010 core to the current one (13 and 14 changed only an MSU-1
// block); chip, screenshot and movie blocks may follow. The reader of these
// files and the writer of version 11 share these tables.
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

// The layouts, each a row of block lengths; the version number says which
// rows it may be, the lengths which one it is (version 10 is snes9x2010's
// or Snes9x 1.56's).
enum FreezeLayout {
    FREEZE_SNES9X_152,   // version 6
    FREEZE_SNES9X_153,   // 7
    FREEZE_SNES9X_154,   // 8 and 9: Snes9x 1.54 and 1.55, the same bytes
    FREEZE_SNES9X_156,   // 10
    FREEZE_SNES9X2010,   // 10: the snes9x2010 core
    FREEZE_SNES9X_157,   // 11-14: Snes9x 1.57 and later
    FREEZE_LAYOUT_COUNT,
};

inline constexpr std::size_t ANY_LENGTH = 0;
inline constexpr char FreezeBlockNames[FREEZE_BLOCK_COUNT][BLOCK_NAME_SIZE + 1] = {
    "NAM", "CPU", "REG", "PPU", "DMA", "VRA", "RAM", "SRA", "FIL", "SND", "CTL", "TIM",
};

struct FreezeLayoutRow {
    const char* name;      // as --info names the emulator (version 9 is Snes9x 1.55's)
    int first_version, last_version;
    std::size_t length[FREEZE_BLOCK_COUNT];
};
inline constexpr FreezeLayoutRow FreezeLayouts[FREEZE_LAYOUT_COUNT] = {
    //                       versions  NAM         CPU REG PPU   DMA  VRA    RAM     SRA     FIL    SND    CTL TIM
    {"Snes9x 1.52",          6, 6,   {ANY_LENGTH, 56, 16, 2649, 152, 65536, 131072, 131072, 32768, 69640, 86, 61}},
    {"Snes9x 1.53",          7, 7,   {ANY_LENGTH, 48, 16, 2649, 152, 65536, 131072, 131072, 32768, 69640, 86, 66}},
    {"Snes9x 1.54",          8, 9,    {ANY_LENGTH, 48, 16, 2649, 152, 65536, 131072, 131072, 32768, 66560, 86, 66}},
    {"Snes9x 1.56",          10, 10, {ANY_LENGTH, 48, 16, 2649, 152, 65536, 131072, 131072, 32768, 66560, 91, 66}},
    {"the snes9x2010 core",  10, 10, {ANY_LENGTH, 44, 16, 2649, 152, 65536, 131072, 524288, 32768, 69640, 85, 61}},
    {"Snes9x 1.57 or later", 11, 14, {ANY_LENGTH, 48, 16, 2652, 152, 65536, 131072, 524288, 32768, 66560, 91, 70}},
};

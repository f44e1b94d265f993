// The processor's registers as a reader that decodes them keeps them, in
// one buffer of its own, little-endian as the console parts hold them, and
// the console parts that point at that buffer and at the reader's memories;
// and what the readers that rebuild register bytes from decoded fields
// share: $2132, $2115's increment code, the write-twice registers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/console_parts.h"

inline constexpr std::size_t CPU_A = 0;    // 2
inline constexpr std::size_t CPU_X = 2;    // 2
inline constexpr std::size_t CPU_Y = 4;    // 2
inline constexpr std::size_t CPU_S = 6;    // 2
inline constexpr std::size_t CPU_D = 8;    // 2
inline constexpr std::size_t CPU_DB = 10;  // 1
inline constexpr std::size_t CPU_PB = 11;  // 1
inline constexpr std::size_t CPU_P = 12;   // 1
inline constexpr std::size_t CPU_E = 13;   // 1: bit 0
inline constexpr std::size_t CPU_PC = 14;  // 2
inline constexpr std::size_t CPU_SIZE = 16;

// The parts of a reader that filled the register pages itself.
inline ConsoleParts reader_console(std::uint8_t* wram, const std::uint8_t* vram, const std::uint8_t* cgram,
                                   const std::uint8_t* oam, std::uint8_t* processor)
{
    return ConsoleParts{wram,
                        vram,
                        cgram,
                        oam,
                        processor + CPU_A,
                        processor + CPU_X,
                        processor + CPU_Y,
                        processor + CPU_S,
                        processor + CPU_D,
                        processor + CPU_DB,
                        processor + CPU_PB,
                        processor + CPU_P,
                        processor + CPU_E,
                        processor + CPU_PC,
                        nullptr,
                        nullptr};
}

// $2132 as the one byte whose write gives these intensities: their OR, and
// a plane bit for each that is set. The console keeps no more of it.
inline std::uint8_t fixed_colour_byte(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    std::uint8_t value = static_cast<std::uint8_t>((red | green | blue) & 0x1F);
    if (red != 0) value |= 0x20;
    if (green != 0) value |= 0x40;
    if (blue != 0) value |= 0x80;
    return value;
}

// $2115's increment code (bits 0-1) from the step a reader keeps: 1, 32,
// 128 (codes 2 and 3 alike).
inline std::uint8_t vram_increment_code(std::uint32_t step) { return step == 1 ? 0 : step == 32 ? 1 : 2; }

// The registers written twice, in LatchBytes' order ($210D-$2114,
// $211B-$2120), and where each stands on the picture page.
inline constexpr std::uint8_t WriteTwicePageBytes[LATCH_BYTES_SIZE] = {0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13,
                                                                       0x14, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F, 0x20};

// The n-th of them: its first byte, the latch byte, is the low byte of
// `low_from`; its page byte the high byte of `high_from` (the same value,
// unless the reader keeps the two bytes in different fields).
inline void store_write_twice(std::size_t n, std::uint32_t low_from, std::uint32_t high_from)
{
    LatchBytes[n] = low8(low_from);
    PpuRegisterPage[WriteTwicePageBytes[n]] = low8(high_from >> 8);
}

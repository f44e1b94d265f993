// The processor's registers as a reader that decodes them keeps them, in
// one buffer of its own, little-endian as the console parts hold them, and
// the console parts that point at that buffer and at the reader's memories.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/console_parts.h"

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

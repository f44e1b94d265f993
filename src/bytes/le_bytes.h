// Little-endian access to byte buffers at any offset: no alignment and no
// host byte order is assumed, so a word at an odd state offset reads the same
// on every machine.
#pragma once

#include <cstdint>

inline std::uint8_t read_u8(const std::uint8_t* p) { return p[0]; }

inline std::uint16_t read_u16le(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t read_u32le(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
         | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline void store_u16le(std::uint8_t* p, std::uint16_t value)
{
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

// The low 8 bits of a term: all that reaches a register byte.
inline std::uint8_t low8(std::uint32_t x) { return static_cast<std::uint8_t>(x & 0xFF); }

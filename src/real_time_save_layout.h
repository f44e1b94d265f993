// RealTimeSave: the SF7 real-time save, a fixed record of 229,376 bytes with
// no header, magic number or checksum. Fields in file order, no gaps.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::uint32_t RTS_WRAM_7E = 0x00000;     // 65,536: work RAM bank $7E, frame on the stack
inline constexpr std::uint32_t RTS_WRAM_7F = 0x10000;     // 65,536: work RAM bank $7F
inline constexpr std::uint32_t RTS_VRAM = 0x20000;        // 65,536: video RAM
inline constexpr std::uint32_t RTS_RESERVED_A = 0x30000;  // 30,464: zeros
inline constexpr std::uint32_t RTS_RESERVED_B = 0x37700;  // 256: zeros
inline constexpr std::uint32_t RTS_PPU_PAGE = 0x37800;    // 256: registers $2100-$21FF
inline constexpr std::uint32_t RTS_CPU_PAGE = 0x37900;    // 256: registers $4200-$42FF
inline constexpr std::uint32_t RTS_DMA_PAGE = 0x37A00;    // 256: registers $4300-$43FF
inline constexpr std::uint32_t RTS_CGRAM = 0x37B00;       // 512: palette, before the object table
inline constexpr std::uint32_t RTS_OAM = 0x37D00;         // 544: object attribute memory
inline constexpr std::uint32_t RTS_RESERVED_C = 0x37F20;  // 2: zeros
inline constexpr std::uint32_t RTS_LATCH_BYTES = 0x37F22; // 14: low bytes of the write-twice registers
inline constexpr std::uint32_t RTS_RESERVED_D = 0x37F30;  // 160: zeros
inline constexpr std::uint32_t RTS_ROM_TAG = 0x37FD0;     // 24: title bytes, then vector bytes
inline constexpr std::uint32_t RTS_RESERVED_E = 0x37FE8;  // 8: zeros
inline constexpr std::uint32_t RTS_REG_A = 0x37FF0;       // 2: accumulator A
inline constexpr std::uint32_t RTS_REG_X = 0x37FF2;       // 2: index X
inline constexpr std::uint32_t RTS_REG_Y = 0x37FF4;       // 2: index Y
inline constexpr std::uint32_t RTS_REG_S = 0x37FF6;       // 2: stack pointer, below the resume frame
inline constexpr std::uint32_t RTS_REG_D = 0x37FF8;       // 2: direct page D
inline constexpr std::uint32_t RTS_RESERVED_F = 0x37FFA;  // 2: zeros
inline constexpr std::uint32_t RTS_RESERVED_G = 0x37FFC;  // 4: zeros

inline constexpr std::size_t RTS_SIZE = 0x38000;          // 229,376 bytes in all

inline constexpr std::size_t RTS_RESERVED_A_SIZE = 0x7700;
inline constexpr std::size_t RTS_RESERVED_B_SIZE = 0x100;
inline constexpr std::size_t RTS_RESERVED_C_SIZE = 2;
inline constexpr std::size_t RTS_RESERVED_D_SIZE = 0xA0;
inline constexpr std::size_t RTS_RESERVED_E_SIZE = 8;
inline constexpr std::size_t RTS_RESERVED_F_SIZE = 2;
inline constexpr std::size_t RTS_RESERVED_G_SIZE = 4;
inline constexpr std::size_t RTS_REGISTER_WORD_SIZE = 2;

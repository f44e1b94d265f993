// The fields the reader takes from Snes9x's freeze blocks, one table per
// block in block order: offset within the block, width, and what it feeds.
// Every integer is big-endian.
#pragma once

#include <cstddef>
#include <cstdint>

// REG (16 bytes): the 65816's registers
inline constexpr std::uint32_t REG_PB = 0;   // 1: program bank
inline constexpr std::uint32_t REG_DB = 1;   // 1: data bank
inline constexpr std::uint32_t REG_PW = 2;   // 2: P in the low byte, the emulation flag in bit 8
inline constexpr std::uint32_t REG_A = 4;    // 2: accumulator
inline constexpr std::uint32_t REG_D = 6;    // 2: direct page
inline constexpr std::uint32_t REG_S = 8;    // 2: stack pointer
inline constexpr std::uint32_t REG_X = 10;   // 2: index X
inline constexpr std::uint32_t REG_Y = 12;   // 2: index Y
inline constexpr std::uint32_t REG_PC = 14;  // 2: program counter
inline constexpr std::uint16_t REG_PW_EMULATION_BIT = 0x0100;

// PPU (2,652 bytes in versions 11-14, 2,649 in 6-10): the picture unit,
// decoded. Versions 6-10 lack CGSavedByte (at 63) and VRAMReadBuffer:
// their fields from CGDATA on sit one byte earlier.
inline constexpr std::uint32_t PPU_BG_FIRST = 14;            // BG[0], then BG[1]-BG[3], 11 bytes each
inline constexpr std::uint32_t PPU_BG_SIZE = 11;
inline constexpr std::uint32_t PPU_BG_HOFFSET = 2;           // 2: BGn horizontal scroll, within BG[n]
inline constexpr std::uint32_t PPU_BG_VOFFSET = 4;           // 2: BGn vertical scroll, within BG[n]

enum PpuField {
    PPU_CGDATA,      // 512: 256 colours, big-endian words
    PPU_OAM_DATA,    // 544: OAM, as the console's table
    PPU_MATRIX_A,    // 2: mode 7 matrix A ($211B)
    PPU_MATRIX_B,    // 2: $211C
    PPU_MATRIX_C,    // 2: $211D
    PPU_MATRIX_D,    // 2: $211E
    PPU_CENTRE_X,    // 2: $211F
    PPU_CENTRE_Y,    // 2: $2120
    PPU_FIXED_RED,   // 1: the fixed colour's red intensity
    PPU_FIXED_GREEN, // 1: green
    PPU_FIXED_BLUE,  // 1: blue
    PPU_FIELD_COUNT,
};
enum PpuLayout { PPU_VERSION_11, PPU_VERSION_6, PPU_LAYOUT_COUNT };
inline constexpr std::uint32_t PpuFieldAt[PPU_FIELD_COUNT][PPU_LAYOUT_COUNT] = {
    //   11-14  6-10
    {64, 63},       // CGDATA
    {2003, 2002},   // OAMData
    {2573, 2572},   // MatrixA
    {2575, 2574},   // MatrixB
    {2577, 2576},   // MatrixC
    {2579, 2578},   // MatrixD
    {2581, 2580},   // CentreX
    {2583, 2582},   // CentreY
    {2637, 2636},   // FixedColourRed
    {2638, 2637},   // FixedColourGreen
    {2639, 2638},   // FixedColourBlue
};

constexpr std::uint32_t ppu_bg_field(int n, std::uint32_t field) { return PPU_BG_FIRST + n * PPU_BG_SIZE + field; }

// DMA (152 bytes): eight channels of 19 bytes, decoded
inline constexpr std::uint32_t DMA_CHANNEL_SIZE = 19;
inline constexpr int DMA_CHANNELS = 8;
inline constexpr std::uint32_t DMA_REVERSE_TRANSFER = 0;      // 1: $43x0 bit 7
inline constexpr std::uint32_t DMA_HDMA_INDIRECT = 1;         // 1: $43x0 bit 6
inline constexpr std::uint32_t DMA_UNUSED_BIT = 2;            // 1: $43x0 bit 5
inline constexpr std::uint32_t DMA_A_ADDRESS_FIXED = 3;       // 1: $43x0 bit 3
inline constexpr std::uint32_t DMA_A_ADDRESS_DECREMENT = 4;   // 1: $43x0 bit 4
inline constexpr std::uint32_t DMA_TRANSFER_MODE = 5;         // 1: $43x0 bits 0-2
inline constexpr std::uint32_t DMA_B_ADDRESS = 6;             // 1: $43x1
inline constexpr std::uint32_t DMA_A_ADDRESS = 7;             // 2: $43x2-$43x3
inline constexpr std::uint32_t DMA_A_BANK = 9;                // 1: $43x4
inline constexpr std::uint32_t DMA_COUNT = 10;                // 2: $43x5-$43x6, the count or the HDMA indirect address
inline constexpr std::uint32_t DMA_INDIRECT_BANK = 12;        // 1: $43x7
inline constexpr std::uint32_t DMA_ADDRESS = 13;              // 2: $43x8-$43x9, the HDMA table address
inline constexpr std::uint32_t DMA_REPEAT = 15;               // 1: $43xA bit 7, inverted
inline constexpr std::uint32_t DMA_LINE_COUNT = 16;           // 1: $43xA bits 0-6
inline constexpr std::uint32_t DMA_UNKNOWN_BYTE = 17;         // 1: $43xB, and its mirror $43xF

// FIL (32,768 bytes): the I/O area of the memory map, indexed by address,
// holding what the game last wrote to each port.
inline constexpr std::uint32_t FIL_PPU_PORTS = 0x2100;       // $2100-$2133
inline constexpr std::size_t FIL_PPU_PORT_COUNT = 0x34;
inline constexpr std::uint32_t FIL_CPU_PORTS = 0x4200;       // $4200-$420D
inline constexpr std::size_t FIL_CPU_PORT_COUNT = 0x0E;

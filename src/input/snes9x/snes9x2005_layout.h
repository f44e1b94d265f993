// snes9x2005 and snes9x2005_plus: retro_serialize copies the emulator's C
// structures back to back in host byte order and layout, with no header:
// CPU, ICPU, PPU, DMA[8], VRAM, WRAM, SRAM, FillRAM, the sound part, then
// the co-processors' structures. The size names the core and the build;
// the offsets below are file offsets, a column a size class (aarch64
// builds lay the structures out as x86-64's). Every integer little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

enum Snes9x2005Build {
    S9X2005_64,        // snes9x2005, x86-64 and aarch64
    S9X2005_PLUS_64,   // snes9x2005_plus (blargg's sound code), x86-64 and aarch64
    S9X2005_32,        // snes9x2005, 32-bit ARM
    S9X2005_PLUS_32,   // snes9x2005_plus, 32-bit ARM
    S9X2005_BUILD_COUNT,
};

struct Snes9x2005BuildFacts {
    const char* kind;            // as --info names it
    std::size_t size;            // of retro_serialize's bytes
    bool blargg_sound;           // the sound part is blargg's 69,640-byte block
    std::size_t pointer_size;    // of the host pointers in CPU and IAPU
};
inline constexpr Snes9x2005BuildFacts Snes9x2005Builds[S9X2005_BUILD_COUNT] = {
    {"snes9x2005 state (64-bit build)", 562192, false, 8},
    {"snes9x2005_plus state (64-bit build)", 564544, true, 8},
    {"snes9x2005 state (32-bit ARM build)", 529132, false, 4},
    {"snes9x2005_plus state (32-bit ARM build)", 531668, true, 4},
};

enum Snes9x2005Field {
    S5_CPU_PC,          // pointer: the host address of the next opcode
    S5_CPU_PC_BASE,     // pointer: the host address of the program bank's $0000
    S5_REG_PB,          // 1: ICPU.Registers.PB
    S5_REG_DB,          // 1
    S5_REG_P,           // 2: P, the emulation flag in bit 8
    S5_REG_A,           // 2
    S5_REG_D,           // 2
    S5_REG_S,           // 2
    S5_REG_X,           // 2
    S5_REG_Y,           // 2
    S5_REG_PC,          // 2
    S5_SHIFTED_PB,      // 4: ICPU.ShiftedPB, PB << 16
    S5_PPU,             // the PPU structure (its fields below, from here)
    S5_DMA,             // DMA[0]; DMA[n] at 22n
    S5_VRAM,            // 65,536
    S5_WRAM,            // 131,072
    S5_SRAM,            // 131,072
    S5_FILL_RAM,        // 32,768: the I/O area, indexed by address
    S5_SOUND,           // the sound part: APU, or blargg's block
    S5_FIELD_COUNT,
};
inline constexpr std::uint32_t Snes9x2005At[S5_FIELD_COUNT][S9X2005_BUILD_COUNT] = {
    //  2005-64  plus-64  2005-32  plus-32
    {16, 16, 12, 12},                      // CPU.PC
    {24, 24, 16, 16},                      // CPU.PCBase
    {144, 144, 88, 88},                    // ICPU.Registers.PB
    {145, 145, 89, 89},                    // ICPU.Registers.DB
    {146, 146, 90, 90},                    // ICPU.Registers.P
    {148, 148, 92, 92},                    // ICPU.Registers.A
    {150, 150, 94, 94},                    // ICPU.Registers.D
    {152, 152, 96, 96},                    // ICPU.Registers.S
    {154, 154, 98, 98},                    // ICPU.Registers.X
    {156, 156, 100, 100},                  // ICPU.Registers.Y
    {158, 158, 102, 102},                  // ICPU.Registers.PC
    {168, 168, 112, 112},                  // ICPU.ShiftedPB
    {192, 192, 132, 132},                  // PPU
    {2972, 2972, 2912, 2912},              // DMA
    {3148, 3148, 3088, 3088},              // VRAM
    {68684, 68684, 68624, 68624},          // WRAM
    {199756, 199756, 199696, 199696},      // SRAM
    {330828, 330828, 330768, 330768},      // FillRAM
    {363596, 363596, 363536, 363536},      // APU, or blargg's block
};

// Within the PPU structure, the same on every build.
inline constexpr std::uint32_t S5_PPU_BG_VOFFSET = 16;  // 2: BG[0].VOffset; BG[n] 12 bytes on
inline constexpr std::uint32_t S5_PPU_BG_HOFFSET = 18;  // 2: BG[0].HOffset
inline constexpr std::uint32_t S5_PPU_BG_SIZE = 12;
inline constexpr std::uint32_t S5_PPU_CGDATA = 64;      // 512: 256 colours, little-endian words
inline constexpr std::uint32_t S5_PPU_MATRIX_A = 2134;  // 2: $211B; B, C, D, CentreX, CentreY follow
inline constexpr std::uint32_t S5_PPU_FIXED_RED = 2149; // 1: FixedColourRed; green, blue follow
inline constexpr std::uint32_t S5_PPU_OAM_DATA = 2170;  // 544

// DMA[n], 22 bytes each.
inline constexpr std::uint32_t S5_DMA_SIZE = 22;
inline constexpr std::uint32_t S5_DMA_TRANSFER_BYTES = 12;  // 2: $43x5-$43x6 as written

inline constexpr std::size_t S5_SRAM_SIZE = 0x20000;  // the emulator's block for every game

// snes9x2005's old sound code: APU, IAPU, the sound RAM and SoundData, as
// file offsets of its two builds (64-bit: x86-64 and aarch64; 32-bit ARM).
enum Snes9x2005SoundField {
    S5S_SHOW_ROM,       // 1: APU.ShowROM, $F1 bit 7
    S5S_KEYED,          // 1: APU.KeyedChannels
    S5S_OUT_PORTS,      // 4: APU.OutPorts, the SPC700's writes to $F4-$F7
    S5S_DSP,            // 128: APU.DSP
    S5S_EXTRA_RAM,      // 64: APU.ExtraRAM, the RAM under the IPL ROM
    S5S_TIMER_ENABLED,  // 3: APU.TimerEnabled, $F1 bits 0-2
    S5S_P,              // 1: IAPU.Registers.P
    S5S_A,              // 1: IAPU.Registers.YA, low byte
    S5S_Y,              // 1: its high byte
    S5S_X,              // 1
    S5S_SP,             // 1
    S5S_PC,             // 2: IAPU.Registers.PC, the live PC
    S5S_CARRY,          // 1: IAPU._Carry
    S5S_ZERO,           // 1: IAPU._Zero
    S5S_OVERFLOW,       // 1: IAPU._Overflow
    S5S_RAM,            // 65,536: the sound RAM
    S5S_CHANNELS,       // SoundData.channels[0].state, i32; channel n a stride on
    S5S_FIELD_COUNT,
};
enum Snes9x2005SoundBuild { S5S_64, S5S_32, S5S_BUILD_COUNT };
inline constexpr std::uint32_t Snes9x2005SoundAt[S5S_FIELD_COUNT][S5S_BUILD_COUNT] = {
    //  64-bit  32-bit
    {363600, 363540},  // APU.ShowROM
    {363602, 363542},  // APU.KeyedChannels
    {363603, 363543},  // APU.OutPorts
    {363607, 363547},  // APU.DSP
    {363735, 363675},  // APU.ExtraRAM
    {363812, 363752},  // APU.TimerEnabled
    {363828, 363764},  // IAPU.Registers.P
    {363830, 363766},  // IAPU.Registers.YA, A
    {363831, 363767},  // IAPU.Registers.YA, Y
    {363832, 363768},  // IAPU.Registers.X
    {363833, 363769},  // IAPU.Registers.S
    {363834, 363770},  // IAPU.Registers.PC
    {363880, 363800},  // IAPU._Carry
    {363881, 363801},  // IAPU._Zero
    {363882, 363802},  // IAPU._Overflow
    {363900, 363820},  // the sound RAM
    {429460, 429380},  // SoundData.channels[0].state
};
inline constexpr std::uint32_t Snes9x2005ChannelStride[S5S_BUILD_COUNT] = {176, 156};

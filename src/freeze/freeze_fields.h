// The fields of Snes9x's freeze blocks that the reader takes and the writer
// of version 11 gives, one table per block in block order: offset within
// the block, width, and the console part. Every integer is big-endian but
// in SND, whose fields are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

// CPU (48 bytes): the 65816's timing and interrupt state
inline constexpr std::uint32_t CPU_CYCLES = 0;            // 4: master cycles into the line
inline constexpr std::uint32_t CPU_PREV_CYCLES = 4;       // 4
inline constexpr std::uint32_t CPU_V_COUNTER = 8;         // 4: the line
inline constexpr std::uint32_t CPU_FLAGS = 12;            // 4
inline constexpr std::uint32_t CPU_MEM_SPEED = 20;        // 4: worked out again on loading
inline constexpr std::uint32_t CPU_MEM_SPEED_X2 = 24;     // 4
inline constexpr std::uint32_t CPU_FAST_ROM_SPEED = 28;   // 4: 6 where $420D bit 0 is set, else 8
inline constexpr std::uint32_t CPU_WHICH_EVENT = 37;      // 1: the next event's kind
inline constexpr std::uint32_t CPU_NEXT_EVENT = 38;       // 4: its cycle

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

// The rest of PPU that the writer fills, version 11; every other field is 0.
inline constexpr std::uint32_t PPU_VMA_HIGH = 0;              // 1: $2115 bit 7
inline constexpr std::uint32_t PPU_VMA_INCREMENT = 1;         // 1: $2115 bits 0-1 as 1, 32, 128, 128
inline constexpr std::uint32_t PPU_VMA_ADDRESS = 2;           // 2: $2116-$2117
inline constexpr std::uint32_t PPU_VMA_MASK1 = 4;             // 2: the remapping's mask
inline constexpr std::uint32_t PPU_VMA_FULL_GRAPHIC_COUNT = 6;  // 2: 32, 64 or 128 where $2115 bits 2-3 remap
inline constexpr std::uint32_t PPU_VMA_SHIFT = 8;             // 2: 5, 6 or 7
inline constexpr std::uint32_t PPU_BG_SC_BASE = 0;            // 2: within BG[n], $2107+n bits 2-6 << 8
inline constexpr std::uint32_t PPU_BG_BG_SIZE = 6;            // 1: $2105 bit 4+n
inline constexpr std::uint32_t PPU_BG_NAME_BASE = 7;          // 2: the $210B/$210C nibble & 7, << 12
inline constexpr std::uint32_t PPU_BG_SC_SIZE = 9;            // 2: $2107+n bits 0-1
inline constexpr std::uint32_t PPU_BG_MODE = 58;              // 1: $2105 bits 0-2
inline constexpr std::uint32_t PPU_BG3_PRIORITY = 59;         // 1: $2105 & 0x0F is 9
inline constexpr std::uint32_t PPU_CGADD = 62;                // 1: $2121
inline constexpr std::uint32_t PPU_OBJ_FIRST = 576;           // OBJ[0], then OBJ[1]-OBJ[127], 11 bytes each
inline constexpr std::uint32_t PPU_OBJ_SIZE = 11;
inline constexpr std::uint32_t PPU_OBJ_HPOS = 0;              // 2: X, 0xFF00 more where the high bit is set
inline constexpr std::uint32_t PPU_OBJ_VPOS = 2;              // 2: Y
inline constexpr std::uint32_t PPU_OBJ_HFLIP = 4;             // 1
inline constexpr std::uint32_t PPU_OBJ_VFLIP = 5;             // 1
inline constexpr std::uint32_t PPU_OBJ_NAME = 6;              // 2: the tile, the name table in bit 8
inline constexpr std::uint32_t PPU_OBJ_PRIORITY = 8;          // 1
inline constexpr std::uint32_t PPU_OBJ_PALETTE = 9;           // 1
inline constexpr std::uint32_t PPU_OBJ_SIZE_BIT = 10;         // 1: the high table's size bit as masked: 2, 8, 32, 128
inline constexpr std::uint32_t PPU_OBJ_NAME_BASE = 1987;      // 2: ($2101 & 3) << 14
inline constexpr std::uint32_t PPU_OBJ_NAME_SELECT = 1989;    // 2: (($2101 >> 3) & 3) << 13
inline constexpr std::uint32_t PPU_OBJ_SIZE_SELECT = 1991;    // 1: $2101 >> 5
inline constexpr std::uint32_t PPU_OAM_ADDR = 1992;           // 2: $2102 | ($2103 & 1) << 8
inline constexpr std::uint32_t PPU_SAVED_OAM_ADDR = 1994;     // 2: the same, reloaded every vertical blank
inline constexpr std::uint32_t PPU_OAM_PRIORITY_ROTATION = 1996;  // 1: $2103 bit 7
inline constexpr std::uint32_t PPU_FIRST_SPRITE = 2547;       // 1
inline constexpr std::uint32_t PPU_LAST_SPRITE = 2548;        // 1: 127
inline constexpr std::uint32_t PPU_H_TIMER_ENABLED = 2549;    // 1: $4200 bit 4
inline constexpr std::uint32_t PPU_V_TIMER_ENABLED = 2550;    // 1: $4200 bit 5
inline constexpr std::uint32_t PPU_H_TIMER_POSITION = 2551;   // 2: HTIME x 4 + 14, as worked out below
inline constexpr std::uint32_t PPU_V_TIMER_POSITION = 2553;   // 2: VTIME
inline constexpr std::uint32_t PPU_IRQ_H_BEAM_POS = 2555;     // 2: $4207-$4208
inline constexpr std::uint32_t PPU_IRQ_V_BEAM_POS = 2557;     // 2: $4209-$420A
inline constexpr std::uint32_t PPU_GUN_V_LATCH = 2567;        // 2: 1000
inline constexpr std::uint32_t PPU_MODE7_HFLIP = 2570;        // 1: $211A bit 0
inline constexpr std::uint32_t PPU_MODE7_VFLIP = 2571;        // 1: $211A bit 1
inline constexpr std::uint32_t PPU_MODE7_REPEAT = 2572;       // 1: $211A >> 6, 1 given as 0
inline constexpr std::uint32_t PPU_M7HOFS = 2585;             // 2: $210D as written twice
inline constexpr std::uint32_t PPU_M7VOFS = 2587;             // 2: $210E
inline constexpr std::uint32_t PPU_MOSAIC = 2589;             // 1: ($2106 >> 4) + 1, or 0 while $2106 is 0
inline constexpr std::uint32_t PPU_BG_MOSAIC = 2591;          // 4: $2106 bit n, a byte each
inline constexpr std::uint32_t PPU_WINDOW1_LEFT = 2595;       // 1: $2126, then $2127-$2129
inline constexpr std::uint32_t PPU_RECOMPUTE_CLIP_WINDOWS = 2599;  // 1: 1, the windows' tables rebuilt
inline constexpr std::uint32_t PPU_CLIP_FIRST = 2600;         // ClipCounts[0] ..., six bytes a layer
inline constexpr std::uint32_t PPU_CLIP_SIZE = 6;
inline constexpr std::uint32_t PPU_CLIP_OVERLAP_LOGIC = 1;    // $212A/$212B's two bits of the layer
inline constexpr std::uint32_t PPU_CLIP_WINDOW1_ENABLE = 2;   // the layer's nibble of $2123-$2125: bit 1
inline constexpr std::uint32_t PPU_CLIP_WINDOW2_ENABLE = 3;   // bit 3
inline constexpr std::uint32_t PPU_CLIP_WINDOW1_INSIDE = 4;   // NOT bit 0
inline constexpr std::uint32_t PPU_CLIP_WINDOW2_INSIDE = 5;   // NOT bit 2
inline constexpr std::uint32_t PPU_FORCED_BLANKING = 2636;    // 1: $2100 bit 7
inline constexpr std::uint32_t PPU_BRIGHTNESS = 2640;         // 1: $2100 & 15
inline constexpr std::uint32_t PPU_SCREEN_HEIGHT = 2641;      // 2: 239 where $2133 bit 2, else 224
inline constexpr std::uint32_t PPU_NEED_16X8_MULTIPLY = 2643; // 1: 1, the $2134-$2136 product worked out again
inline constexpr std::uint32_t PPU_VRAM_READ_BUFFER = 2650;   // 2: the VRAM word at the address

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
inline constexpr std::uint32_t FIL_SOUND_PORTS = 0x2140;     // $2140-$2143, what the 65816 last wrote

// SND (66,560 bytes in versions 8-11): the sound RAM, whose $F0-$FF bytes
// hold the registers the SPC700 last wrote there ($F4-$F7 its output
// ports); the SPC700 as 32-bit little-endian fields; the DSP, its 128
// registers first, then its inner state; the timing the two keep.
inline constexpr std::size_t SND_RAM = 0x00000;
inline constexpr std::size_t SND_OPCODE_CYCLE = 0x10008;  // 0 between two instructions
inline constexpr std::size_t SND_PC = 0x1000C;
inline constexpr std::size_t SND_SP = 0x10010;
inline constexpr std::size_t SND_A = 0x10014;
inline constexpr std::size_t SND_X = 0x10018;
inline constexpr std::size_t SND_Y = 0x1001C;
inline constexpr std::size_t SND_FLAGS = 0x10020;         // N, V, P, B, H, I, Z, C, a field each
inline constexpr std::size_t SND_FIELD = 4;
inline constexpr std::size_t SND_IPL_ROM = 0x10040;       // 1: the IPL ROM shown at $FFC0
inline constexpr std::size_t SND_DSP_ADDRESS = 0x10044;
inline constexpr std::size_t SND_AUX = 0x10048;           // $F8, then $F9
inline constexpr std::size_t SND_TIMERS = 0x10050;        // enable, target, three stages: a timer each
inline constexpr std::size_t SND_TIMER_STRIDE = 20;
inline constexpr std::size_t SND_TIMER_TARGET = 4;
inline constexpr std::size_t SND_DSP_V11 = 0x100A4;       // 128: the DSP's registers
inline constexpr std::size_t SND_VOICES = 0x10124;        // eight voices of 38 bytes
inline constexpr std::size_t SND_VOICE_SIZE = 38;
inline constexpr std::size_t SND_VOICE_BRR_ADDR = 26;     // 2: the sample's address
inline constexpr std::size_t SND_VOICE_ENV = 28;          // 2: the envelope
inline constexpr std::size_t SND_VOICE_HIDDEN_ENV = 30;   // 2
inline constexpr std::size_t SND_VOICE_BRR_OFFSET = 33;   // 1: 1 at rest
inline constexpr std::size_t SND_VOICE_ENV_MODE = 35;     // 1: 0 release, 1 attack, 2 decay, 3 sustain
inline constexpr std::size_t SND_EVERY_OTHER_SAMPLE = 0x10274;  // 1: 1
inline constexpr std::size_t SND_NOISE = 0x10276;         // 2: 0x4000
inline constexpr std::size_t SND_T_DIR = 0x10286;         // 1: DIR ($5D)
inline constexpr std::size_t SND_T_ESA = 0x1028E;         // 1: ESA ($6D)
inline constexpr std::size_t SND_REFERENCE_TIME = 0x102A6; // 4: the 65816's cycle count
inline constexpr std::size_t SND_CPU_PORTS = 0x102B2;     // 4: $2140-$2143 as the 65816 last wrote them

// CTL (91 bytes): the controller ports, nothing held
inline constexpr std::uint32_t CTL_VERSION = 0;            // 1: 4
inline constexpr std::uint8_t CTL_VERSION_WRITTEN = 4;
inline constexpr std::uint32_t CTL_PORT1_READ_INDEX = 1;   // 1: 16 while $4200 bit 0 reads the pads, else 0
inline constexpr std::uint32_t CTL_PORT2_READ_INDEX = 7;
inline constexpr std::uint32_t CTL_POINTER_DEFAULTS[2] = {52, 63};  // 1 each, as a reset sets them

// TIM (70 bytes in versions 11-14): the line's timing, a 4-byte field each
// but for InterlaceField and APUAllowTimeOverflow
inline constexpr std::uint32_t TIM_H_MAX_MASTER = 0;
inline constexpr std::uint32_t TIM_H_MAX = 4;
inline constexpr std::uint32_t TIM_V_MAX_MASTER = 8;
inline constexpr std::uint32_t TIM_V_MAX = 12;
inline constexpr std::uint32_t TIM_H_BLANK_START = 16;
inline constexpr std::uint32_t TIM_H_BLANK_END = 20;
inline constexpr std::uint32_t TIM_HDMA_INIT = 24;
inline constexpr std::uint32_t TIM_HDMA_START = 28;
inline constexpr std::uint32_t TIM_NMI_TRIGGER_POS = 32;
inline constexpr std::uint32_t TIM_WRAM_REFRESH_POS = 36;
inline constexpr std::uint32_t TIM_RENDER_POS = 40;
inline constexpr std::uint32_t TIM_INTERLACE_FIELD = 44;   // 1
inline constexpr std::uint32_t TIM_DMA_CPU_SYNC = 45;
inline constexpr std::uint32_t TIM_NMI_DMA_DELAY = 49;
inline constexpr std::uint32_t TIM_IRQ_FLAG_CHANGING = 53;
inline constexpr std::uint32_t TIM_APU_SPEEDUP = 57;
inline constexpr std::uint32_t TIM_IRQ_TRIGGER_CYCLES = 61;
inline constexpr std::uint32_t TIM_APU_ALLOW_TIME_OVERFLOW = 65;  // 1
inline constexpr std::uint32_t TIM_NEXT_IRQ_TIMER = 66;

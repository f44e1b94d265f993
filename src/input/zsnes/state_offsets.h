// Where the ZSNES state keeps each value that the conversion uses, in state
// order. Widths: 1 = b(o), 2 = w(o), 4 = d(o), all little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/console_parts.h"

inline constexpr std::size_t STATE_IMAGE_SIZE = 0x30C13;  // 199,699 bytes are loaded

// Header
inline constexpr std::uint32_t ST_SOUND_STATE = 0x24;  // 1: non-zero when the sound processor's state is in the file

// 65816 processor registers
inline constexpr std::uint32_t ST_REG_A = 0x29;   // 2: accumulator A
inline constexpr std::uint32_t ST_REG_DB = 0x2B;  // 1: data bank DB
inline constexpr std::uint32_t ST_REG_PB = 0x2C;  // 1: program bank PB
inline constexpr std::uint32_t ST_REG_S = 0x2D;   // 2: stack pointer S, an offset into bank $7E
inline constexpr std::uint32_t ST_REG_D = 0x2F;   // 2: direct page D
inline constexpr std::uint32_t ST_REG_X = 0x31;   // 2: index X
inline constexpr std::uint32_t ST_REG_Y = 0x33;   // 2: index Y
inline constexpr std::uint32_t ST_REG_P = 0x35;   // 1: processor status P
inline constexpr std::uint32_t ST_REG_E = 0x36;   // 1: emulation flag E in bit 0
inline constexpr std::uint32_t ST_REG_PC = 0x37;  // 2: program counter PC
inline constexpr std::uint32_t ST_ROM_SPEED = 0x39;  // 1: bit 7 set = fast ROM access

// Scattered register fields
inline constexpr std::uint32_t ST_INTERRUPT_ENABLES = 0x4A;  // 1: interrupt and joypad-read enables
inline constexpr std::uint32_t ST_VTIMER = 0x4C;             // 2: vertical timer position
inline constexpr std::uint32_t ST_DISPLAY_A = 0x4E;          // 1: display control, ORed with 0x50
inline constexpr std::uint32_t ST_DISPLAY_B = 0x50;          // 1: display control, ORed with 0x4E
inline constexpr std::uint32_t ST_OBJ_BASE = 0x51;           // 4: object tile-data base, VRAM bytes
inline constexpr std::uint32_t ST_OBJ_TABLE2 = 0x55;         // 4: second object tile table, VRAM bytes
inline constexpr std::uint32_t ST_OBJ_SIZE_SMALL = 0x59;     // 1: small object size, 8x8 tiles
inline constexpr std::uint32_t ST_OBJ_SIZE_LARGE = 0x5A;     // 1: large object size, 8x8 tiles
inline constexpr std::uint32_t ST_OAM_POINTER = 0x61;        // 2: oamaddrt, the running OAM pointer, bytes; not carried
inline constexpr std::uint32_t ST_OAM_ADDRESS = 0x63;        // 2: oamaddrs, the OAM address the game wrote, bytes
inline constexpr std::uint32_t ST_BG_MODE = 0x66;            // 1: background mode
inline constexpr std::uint32_t ST_BG3_PRIORITY = 0x67;       // 1: BG3 priority flag
inline constexpr std::uint32_t ST_BG_TILE_SIZES = 0x68;      // 1: tile-size flags, a bit per background
inline constexpr std::uint32_t ST_MOSAIC_ENABLES = 0x69;     // 1: mosaic enables, a bit per background
inline constexpr std::uint32_t ST_MOSAIC_SIZE = 0x6A;        // 1: mosaic size
inline constexpr std::uint32_t ST_BG1_MAP_BASE = 0x6B;       // 2: BG1 tile-map base, VRAM bytes
inline constexpr std::uint32_t ST_BG2_MAP_BASE = 0x6D;       // 2: BG2 tile-map base
inline constexpr std::uint32_t ST_BG3_MAP_BASE = 0x6F;       // 2: BG3 tile-map base
inline constexpr std::uint32_t ST_BG4_MAP_BASE = 0x71;       // 2: BG4 tile-map base
inline constexpr std::uint32_t ST_BG1_MAP_SIZE = 0x8B;       // 1: BG1 tile-map size
inline constexpr std::uint32_t ST_BG2_MAP_SIZE = 0x8C;       // 1: BG2 tile-map size
inline constexpr std::uint32_t ST_BG3_MAP_SIZE = 0x8D;       // 1: BG3 tile-map size
inline constexpr std::uint32_t ST_BG4_MAP_SIZE = 0x8E;       // 1: BG4 tile-map size
inline constexpr std::uint32_t ST_BG1_TILE_BASE = 0x8F;      // 2: BG1 tile-data base, VRAM bytes
inline constexpr std::uint32_t ST_BG2_TILE_BASE = 0x91;      // 2: BG2 tile-data base
inline constexpr std::uint32_t ST_BG3_TILE_BASE = 0x93;      // 2: BG3 tile-data base
inline constexpr std::uint32_t ST_BG4_TILE_BASE = 0x95;      // 2: BG4 tile-data base
inline constexpr std::uint32_t ST_BG1_HSCROLL = 0x97;        // 2: BG1 horizontal scroll
inline constexpr std::uint32_t ST_BG2_HSCROLL = 0x99;        // 2: BG2 horizontal scroll
inline constexpr std::uint32_t ST_BG3_HSCROLL = 0x9B;        // 2: BG3 horizontal scroll
inline constexpr std::uint32_t ST_BG4_HSCROLL = 0x9D;        // 2: BG4 horizontal scroll
inline constexpr std::uint32_t ST_BG1_VSCROLL = 0xA1;        // 2: BG1 vertical scroll
inline constexpr std::uint32_t ST_BG2_VSCROLL = 0xA3;        // 2: BG2 vertical scroll
inline constexpr std::uint32_t ST_BG3_VSCROLL = 0xA5;        // 2: BG3 vertical scroll
inline constexpr std::uint32_t ST_BG4_VSCROLL = 0xA7;        // 2: BG4 vertical scroll
inline constexpr std::uint32_t ST_VRAM_ADDRESS = 0xAD;       // 4: VRAM address, bytes
inline constexpr std::uint32_t ST_CGRAM_ADDRESS = 0xB1;      // 2: CGRAM address, bytes
inline constexpr std::uint32_t ST_MAIN_SCREEN = 0xB4;        // 1: main-screen layer enables
inline constexpr std::uint32_t ST_SUB_SCREEN = 0xB5;         // 1: sub-screen layer enables
inline constexpr std::uint32_t ST_VISIBLE_LINES = 0xB7;      // 2: visible-line setting; 239 counts
inline constexpr std::uint32_t ST_MULTIPLICAND = 0xB9;       // 1: multiplicand
inline constexpr std::uint32_t ST_DIVIDEND = 0xBA;           // 2: dividend
inline constexpr std::uint32_t ST_WINDOW1_LEFT = 0xC7;       // 1: window 1 left position
inline constexpr std::uint32_t ST_WINDOW1_RIGHT = 0xC8;      // 1: window 1 right position
inline constexpr std::uint32_t ST_WINDOW2_LEFT = 0xC9;       // 1: window 2 left position
inline constexpr std::uint32_t ST_WINDOW2_RIGHT = 0xCA;      // 1: window 2 right position
inline constexpr std::uint32_t ST_BG1_WINDOW = 0xCB;         // 1: BG1 window settings
inline constexpr std::uint32_t ST_BG2_WINDOW = 0xCC;         // 1: BG2 window settings
inline constexpr std::uint32_t ST_BG3_WINDOW = 0xCD;         // 1: BG3 window settings
inline constexpr std::uint32_t ST_BG4_WINDOW = 0xCE;         // 1: BG4 window settings
inline constexpr std::uint32_t ST_OBJ_WINDOW = 0xCF;         // 1: object window settings
inline constexpr std::uint32_t ST_COLOUR_WINDOW = 0xD0;      // 1: colour window settings
inline constexpr std::uint32_t ST_WINDOW_LOGIC_BG = 0xD1;    // 1: window mask logic, backgrounds
inline constexpr std::uint32_t ST_WINDOW_LOGIC_OBJ = 0xD2;   // 1: window mask logic, objects and colour
inline constexpr std::uint32_t ST_MAIN_WINDOW_MASK = 0xD3;   // 1: main-screen window masking
inline constexpr std::uint32_t ST_SUB_WINDOW_MASK = 0xD4;    // 1: sub-screen window masking
inline constexpr std::uint32_t ST_MODE7_SETTINGS = 0xD5;     // 1: mode 7 settings
inline constexpr std::uint32_t ST_MODE7_A = 0xD6;            // 2: mode 7 matrix parameter A
inline constexpr std::uint32_t ST_MODE7_B = 0xD8;            // 2: mode 7 matrix parameter B
inline constexpr std::uint32_t ST_MODE7_C = 0xDA;            // 2: mode 7 matrix parameter C
inline constexpr std::uint32_t ST_MODE7_D = 0xDC;            // 2: mode 7 matrix parameter D
inline constexpr std::uint32_t ST_MODE7_X = 0xDE;            // 2: mode 7 centre X
inline constexpr std::uint32_t ST_MODE7_Y = 0xE0;            // 2: mode 7 centre Y
inline constexpr std::uint32_t ST_DMA_BLOCK = 0xED;          // 256: image of $4300-$43FF
inline constexpr std::uint32_t ST_HDMA_ENABLES = 0x170;      // 1: HDMA enables, byte 0x83 of the DMA block
inline constexpr std::uint32_t ST_FIXED_RED = 0x20A;         // 1: fixed colour, red intensity
inline constexpr std::uint32_t ST_FIXED_GREEN = 0x20B;       // 1: fixed colour, green intensity
inline constexpr std::uint32_t ST_FIXED_BLUE = 0x20C;        // 1: fixed colour, blue intensity
inline constexpr std::uint32_t ST_COLOUR_MATH_CONTROL = 0x20E;      // 1: colour-math control
inline constexpr std::uint32_t ST_COLOUR_MATH_DESIGNATION = 0x20F;  // 1: colour-math designation

// Console memories and the last register fields
inline constexpr std::uint32_t ST_OAM = 0x218;               // 544: object attribute memory
inline constexpr std::uint32_t ST_CGRAM = 0x618;             // 512: palette memory
inline constexpr std::uint32_t ST_VRAM_INCREMENT = 0xA18;    // 1: VRAM address increment mode
inline constexpr std::uint32_t ST_OAM_PRIORITY_ROTATION = 0xA1F;  // 1: nexthprior, non-zero when $2103 bit 7 was set
inline constexpr std::uint32_t ST_DISPLAY_SETTINGS = 0xA26;  // 1: display settings
inline constexpr std::uint32_t ST_HTIMER = 0xA27;            // 2: horizontal timer position
inline constexpr std::uint32_t ST_WRAM_7E = 0xC13;           // 65,536: work RAM bank $7E, holds the stack
inline constexpr std::uint32_t ST_WRAM_7F = 0x10C13;         // 65,536: work RAM bank $7F
inline constexpr std::uint32_t ST_VRAM = 0x20C13;            // 65,536: video RAM, ends the image

inline constexpr std::size_t DMA_BLOCK_SIZE = 256;

static_assert(ST_WRAM_7F == ST_WRAM_7E + WRAM_BANK_SIZE);
static_assert(ST_VRAM == ST_WRAM_7F + WRAM_BANK_SIZE);
static_assert(ST_VRAM + VRAM_SIZE == STATE_IMAGE_SIZE);

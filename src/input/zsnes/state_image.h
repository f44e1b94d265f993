// StateImage: the first 199,699 bytes of a ZSNES state file, byte o of the
// image being byte o of the file. Read in place with b(o), w(o) and d(o).
#pragma once

#include <cstddef>
#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/console_parts.h"
#include "input/state_file_block.h"
#include "input/zsnes/state_layout.h"
#include "input/zsnes/state_offsets.h"

// The state file is read into StateFileBlock, and StateImage is its start:
// a file of the 1.51 layout is its own image, and the later layouts are
// moved down into place within the block, so the image needs no copy and
// no memory of its own.
extern std::uint8_t (&StateImage)[STATE_IMAGE_SIZE];

// The console's parts as they lie in the image: the memories, and the
// processor's registers at their state offsets.
inline constexpr ConsoleParts ZsnesConsoleParts = {
    StateFileBlock + ST_WRAM_7E,
    StateFileBlock + ST_VRAM,
    StateFileBlock + ST_CGRAM,
    StateFileBlock + ST_OAM,
    StateFileBlock + ST_REG_A,
    StateFileBlock + ST_REG_X,
    StateFileBlock + ST_REG_Y,
    StateFileBlock + ST_REG_S,
    StateFileBlock + ST_REG_D,
    StateFileBlock + ST_REG_DB,
    StateFileBlock + ST_REG_PB,
    StateFileBlock + ST_REG_P,
    StateFileBlock + ST_REG_E,
    StateFileBlock + ST_REG_PC,
    nullptr,
    nullptr,
};

inline std::uint8_t b(std::uint32_t o) { return read_u8(StateImage + o); }
inline std::uint16_t w(std::uint32_t o) { return read_u16le(StateImage + o); }
inline std::uint32_t d(std::uint32_t o) { return read_u32le(StateImage + o); }

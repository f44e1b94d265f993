// StateImage: the first 199,699 bytes of a ZSNES state file, byte o of the
// image being byte o of the file. Read in place with b(o), w(o) and d(o).
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/le_bytes.h"
#include "input/state_offsets.h"

extern std::uint8_t StateImage[STATE_IMAGE_SIZE];

inline std::uint8_t b(std::uint32_t o) { return read_u8(StateImage + o); }
inline std::uint16_t w(std::uint32_t o) { return read_u16le(StateImage + o); }
inline std::uint32_t d(std::uint32_t o) { return read_u32le(StateImage + o); }

// Loads the state file at path into StateImage: -1 on success, 0 on failure
// (one message printed).
int load_state_image(const char* path);

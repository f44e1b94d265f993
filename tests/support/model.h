// A model of a converted file, written from the record's field table and kept
// apart from the program's own code, so that the two can be held against each
// other byte for byte.
#pragma once

#include <cstddef>

#include "support/files.h"

// The real-time save that a ZSNES state (a 1.51-layout image of at least
// 199,699 bytes) and a ROM that converts (one with a plausible header)
// convert to.
Bytes model_real_time_save(const Bytes& state, const Bytes& rom);

// The file offset of the ROM's internal header block that the tag comes
// from, or MODEL_NOT_A_ROM when no place holds a plausible header.
inline constexpr std::size_t MODEL_NOT_A_ROM = ~std::size_t{0};
std::size_t model_header_block(const Bytes& rom);

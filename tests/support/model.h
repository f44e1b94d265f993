// A model of a converted file, written from the record's field table and kept
// apart from the program's own code, so that the two can be held against each
// other byte for byte.
#pragma once

#include "support/files.h"

// The real-time save that a ZSNES state (at least 199,699 bytes) and a ROM
// that converts (one that reaches offset 33,264, or has a plausible header
// elsewhere) convert to.
Bytes model_real_time_save(const Bytes& state, const Bytes& rom);

// The file offset of the ROM's internal header block that the tag comes from.
std::size_t model_header_block(const Bytes& rom);

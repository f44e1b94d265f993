// A model of a converted file, written from the record's field table and kept
// apart from the program's own code, so that the two can be held against each
// other byte for byte.
#pragma once

#include "support/files.h"

// The real-time save that a state (at least 199,699 bytes) and a ROM (at least
// 33,264 bytes) convert to.
Bytes model_real_time_save(const Bytes& state, const Bytes& rom);

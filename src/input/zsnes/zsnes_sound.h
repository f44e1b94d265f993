// The sound processor of a ZSNES state, where byte 0x24 says the file holds it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/zsnes/state_layout.h"

// Fills Sound from the file's first `got` bytes, of a convertible layout.
void take_zsnes_sound(const std::uint8_t* file, std::size_t got, StateLayout layout);

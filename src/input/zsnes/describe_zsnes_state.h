// What --info tells of a ZSNES state: its kind and layout, whether it
// converts (and why not), its sound byte; a convertible state's image is
// placed, its pages translated and its sound processor taken, as the
// conversion does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/state_facts.h"

// Over the first `got` bytes of a file of `size` bytes, which hold a ZSNES
// signature.
void describe_zsnes_state(std::uint8_t* file, std::size_t got, std::uint64_t size, StateFacts& facts);

// Sets StateImage up for the translation tests.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "input/zsnes/state_image.h"

inline void fill_state(std::uint8_t value) { std::fill(std::begin(StateImage), std::end(StateImage), value); }

inline void fill_state_with_offsets()
{
    for (std::size_t o = 0; o < STATE_IMAGE_SIZE; ++o) {
        StateImage[o] = static_cast<std::uint8_t>(o);
    }
}

// One state field to set: its offset, its width in bytes and its value.
struct Poke {
    std::uint32_t offset;
    int width;
    std::uint32_t value;
};

// Owned by the caller's table: a case keeps its pokes for as long as it lives.
using Pokes = std::vector<Poke>;

inline void apply(const Pokes& pokes)
{
    for (const Poke& p : pokes) {
        for (int i = 0; i < p.width; ++i) {
            StateImage[p.offset + i] = static_cast<std::uint8_t>(std::uint64_t{p.value} >> (8 * i));
        }
    }
}

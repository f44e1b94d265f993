// The state file as it was read, before it is placed into StateImage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "input/zsnes/state_layout.h"
#include "input/zsnes/state_signature.h"

// What a state file is: its signature, and for a signed one its layout.
struct StateKind {
    StateVersion version;
    StateLayout layout;  // LAYOUT_151 for V0.6; meaningful for V0.6 and V143 only
};

// The signature over the first `got` bytes (a file shorter than the
// signature counts as signed when all it has begins one), then the layout.
StateKind identify_state(const std::uint8_t* file, std::size_t got, std::uint64_t size);

// True when a file of this kind holds everything StateImage is placed from.
bool state_is_complete(StateKind kind, std::size_t got);

// How many bytes a file of this kind needs: StateImage's for a V0.6 file
// (or one cut inside its signature), its layout's for a V143 file of a
// convertible layout, and for a V143 file cut before its layout is told, as
// far as where it is told.
std::size_t state_needed_size(StateKind kind, std::size_t got);

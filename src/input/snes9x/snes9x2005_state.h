// Reading a snes9x2005 or snes9x2005_plus state: told by its exact size,
// checked by two fields the emulator keeps twice, and the console parts
// taken from its structures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/state_facts.h"
#include "input/snes9x/snes9x2005_layout.h"
#include "input/state_container.h"

enum Snes9x2005Verdict {
    S9X2005_READ,     // the console parts are taken
    S9X2005_DAMAGED,  // of a build's size, but its fields disagree, or a container that did not open
};

struct Snes9x2005State {
    Snes9x2005Verdict verdict;
    Snes9x2005Build build;
    UnwrappedState unwrapped;
};

// True when the core's bytes are of the size of one of the builds read.
bool holds_snes9x2005_state(const std::uint8_t* core, std::size_t size);

Snes9x2005State read_snes9x2005_state(const UnwrappedState& unwrapped, UnwrapResult unwrap);

// The state stage: -1 with the console parts taken, or 0 with one message printed.
int load_snes9x2005_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap);

void describe_snes9x2005_state(const Snes9x2005State& state, StateFacts& facts);

// Reading a Snes9x state file: its containers, its freeze blocks, and the
// console parts from them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/state_facts.h"
#include "input/snes9x/freeze_blocks.h"
#include "input/state_container.h"

enum Snes9xVerdict {
    SNES9X_READ,           // the console parts are taken
    SNES9X_NOT_A_STATE,    // a container with no freeze data within
    SNES9X_DAMAGED,        // a stream that does not inflate, or data cut short
    SNES9X_OTHER_VERSION,  // blocks that do not match the ones this program reads
};

struct Snes9xState {
    Snes9xVerdict verdict;
    UnwrappedState unwrapped;
    FreezeData freeze;
};

// True when the core's bytes are Snes9x's freeze data.
bool holds_snes9x_state(const std::uint8_t* core, std::size_t size);

// Over the file's core bytes, its containers taken off (or found damaged);
// on SNES9X_READ the console parts and the register pages hold the state.
Snes9xState read_snes9x_state(const UnwrappedState& unwrapped, UnwrapResult unwrap);

// The state stage for a Snes9x file: -1 with the console parts taken, or 0
// with one message printed.
int load_snes9x_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap);

// What --info says of the file.
void describe_snes9x_state(const Snes9xState& state, StateFacts& facts);

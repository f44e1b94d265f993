// Reading a Snes9x state file: its containers, its freeze blocks, and the
// console parts from them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/snes9x/freeze_blocks.h"
#include "input/snes9x/snes9x_container.h"

enum Snes9xVerdict {
    SNES9X_READ,           // the console parts are taken
    SNES9X_NOT_A_STATE,    // a container with no freeze data within
    SNES9X_DAMAGED,        // a stream that does not inflate, or data cut short
    SNES9X_OTHER_VERSION,  // blocks that do not match the ones this program reads
};

struct Snes9xState {
    Snes9xVerdict verdict;
    Snes9xUnwrapped unwrapped;
    FreezeData freeze;
};

// Over the whole file, in place; on SNES9X_READ the console parts and the
// register pages hold the state.
Snes9xState read_snes9x_state(std::uint8_t* file, std::size_t size);

// The state stage for a Snes9x file: -1 with the console parts taken, or 0
// with one message printed.
int load_snes9x_state(const char* path, std::uint8_t* file, std::size_t size);

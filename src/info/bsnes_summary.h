// A bsnes-family state, for the information mode: what its reader tells of
// the file, and the console parts it filled.
#pragma once

#include "info/console_summary.h"
#include "input/bsnes/bsnes_state.h"
#include "input/state_container.h"

struct BsnesSummary {
    BsnesState state;
    ConsoleSummary console;  // valid when read
};

// Over the file's core bytes, its containers taken off.
BsnesSummary summarize_bsnes(const UnwrappedState& unwrapped, UnwrapResult unwrap);

void print_bsnes(const BsnesSummary& summary);

// A Snes9x state, decoded for the information mode from the console parts
// that its reader fills.
#pragma once

#include <cstddef>
#include <cstdint>

#include "info/console_summary.h"
#include "input/snes9x/snes9x_state.h"
#include "input/state_container.h"

struct Snes9xSummary {
    Snes9xState state;
    ConsoleSummary console;  // valid when read
};

// Over the file's core bytes, its containers taken off.
Snes9xSummary summarize_snes9x(const UnwrappedState& unwrapped, UnwrapResult unwrap);

// "Snes9x state, version 11, RetroArch RZIP container".
void snes9x_kind_name(const Snes9xSummary& summary, char* text, std::size_t size);

void print_snes9x(const Snes9xSummary& summary);

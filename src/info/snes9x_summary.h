// A Snes9x state, decoded for the information mode from the console parts
// that its reader fills.
#pragma once

#include <cstddef>
#include <cstdint>

#include "info/processor.h"
#include "input/snes9x/snes9x_state.h"

struct Snes9xSummary {
    Snes9xState state;
    ProcessorState cpu;     // valid when read
    ScreenSettings screen;  // valid when read
};

// Over the whole file, in place.
Snes9xSummary summarize_snes9x(std::uint8_t* file, std::size_t size);

// "Snes9x state, version 11, RetroArch RZIP container".
void snes9x_kind_name(const Snes9xSummary& summary, char* text, std::size_t size);

void print_snes9x(const Snes9xSummary& summary);

// What the information mode shows of any state a reader has read: the
// processor and the screen from the console parts the reader filled.
#pragma once

#include "info/processor.h"

struct ConsoleSummary {
    ProcessorState cpu;
    ScreenSettings screen;
};

// From Console and the register pages, as the last reader left them.
ConsoleSummary summarize_console();

// The processor, the screen, the sound line given, and the picture.
void print_console(const ConsoleSummary& console, const char* sound);

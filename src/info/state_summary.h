// A ZSNES state, decoded for the information mode.
#pragma once

#include <cstddef>
#include <cstdint>

#include "info/processor.h"
#include "input/zsnes/state_file.h"

struct StateSummary {
    StateKind kind;
    bool complete;             // a conversion would find every byte it reads
    std::size_t got;
    ProcessorState cpu;        // valid when complete
    ScreenSettings screen;     // valid when complete
    std::uint8_t sound_state;  // byte 0x24: non-zero when the sound processor's state is in the file
};

// Over the first `got` bytes of a file of `size` bytes.
StateSummary summarize_state(const std::uint8_t* bytes, std::size_t got, std::uint64_t size);

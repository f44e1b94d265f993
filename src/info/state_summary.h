// A ZSNES state, decoded for the information mode.
#pragma once

#include <cstddef>
#include <cstdint>

#include "info/processor.h"
#include "input/state_signature.h"

struct StateSummary {
    StateVersion version;
    bool complete;             // all 199,699 bytes that a conversion reads are there
    std::size_t got;
    ProcessorState cpu;        // valid when complete
    ScreenSettings screen;     // valid when complete
    std::uint8_t sound_state;  // byte 0x24: non-zero when the sound processor's state is in the file
};

// Over the first `got` bytes of a file that begins with a ZSNES signature.
StateSummary summarize_state(const std::uint8_t* bytes, std::size_t got);

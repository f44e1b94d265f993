// Which emulator wrote a state file, told by its content alone, never by
// its name: the containers are taken off, then each emulator's row looks at
// the core's bytes. Another emulator is one more row and one more folder.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/state_facts.h"
#include "input/state_container.h"

enum StateEmulator { EMULATOR_ZSNES, EMULATOR_SNES9X, EMULATOR_ARES, EMULATOR_BSNES, EMULATOR_MESEN_S, EMULATOR_MESEN2,
                     EMULATOR_SNES9X2002, EMULATOR_SNES9X2005, EMULATOR_MEDNAFEN, EMULATOR_NONE };

// The file as the readers take it.
struct StateFile {
    StateEmulator emulator;
    UnwrappedState core;   // the core's bytes, the containers taken off
    UnwrapResult unwrap;   // UNWRAP_DAMAGED: a container that did not open whole
    std::uint64_t size;    // the file's own size, which may be more than was read
};

// Over the first `got` bytes of the file (all of it, for any state read
// here), inflating into the container's own block where there is one;
// `size` is the file's size where it is known, else `got`.
StateFile tell_state_emulator(std::uint8_t* file, std::size_t got, std::uint64_t size = 0);

// Whether a file's first bytes are a state of an emulator read here, by the
// readers' own signature tests over the bytes as they are: no container is
// opened (RetroArch's eight-byte signatures are enough; gzip's two bytes are
// not, as a ROM may begin so), and no reader told by size alone is asked.
// Nothing is read into any reader's buffer.
bool holds_any_state(const std::uint8_t* bytes, std::size_t got);

// The state stage for a state file of any emulator: -1 with the console
// parts and the register pages taken, or 0 with one message printed.
int load_told_state(const char* path, const StateFile& file);

// The reader's facts of such a file, its console parts taken where it reads.
void describe_told_state(const StateFile& file, StateFacts& facts);

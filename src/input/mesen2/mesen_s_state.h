// Reading a Mesen-S state: Mesen2's "MSS" with an emulator version 0.x,
// format 9 as its libretro core writes it (no compression, no
// screenshot), the ROM's file name, then the body's components, each a u32
// length and its bytes. The values are those Mesen2's keys name, each at
// its place in its component, and the console is built from them as from
// Mesen2's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/state_facts.h"
#include "input/mesen2/mesen2_state.h"
#include "input/state_container.h"

enum MesenSVerdict {
    MESEN_S_READ,           // the console parts are taken
    MESEN_S_DAMAGED,        // cut, or a component of another length or count
    MESEN_S_OTHER_FORMAT,   // a format other than 9: the standalone program's, compressed
    MESEN_S_GAME_BOY,       // a state of a Game Boy game
};

struct MesenSState {
    MesenSVerdict verdict;
    std::uint32_t version;             // major << 16, minor << 8, patch
    std::uint32_t format;
    char rom_name[MSS_ROM_NAME_MAX];   // the ROM's file name as the state names it
    std::size_t cartridge_ram;         // bytes, when read
    UnwrappedState unwrapped;
};

// Over the core's bytes (containers taken off); on MESEN_S_READ the console
// parts, the register pages, the sound processor and the battery RAM hold
// the state.
MesenSState read_mesen_s_state(const UnwrappedState& unwrapped, UnwrapResult unwrap);

// The state stage for a Mesen-S file: -1 with the console parts taken, or 0
// with one message printed.
int load_mesen_s_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap);

// What --info says of the file: "Mesen-S state, version 0.4.0 (format 9)",
// the ROM file it names, its battery RAM.
void describe_mesen_s_state(const MesenSState& state, StateFacts& facts);

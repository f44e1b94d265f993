#include "input/state_emulator.h"

#include <cstddef>
#include <cstdint>

#include "input/bsnes/bsnes_state.h"
#include "input/snes9x/snes9x_state.h"
#include "input/state_container.h"
#include "input/zsnes/state_signature.h"

namespace {

bool holds_zsnes_state(const std::uint8_t* core, std::size_t size) { return state_version(core, size) != STATE_NOT_ZSNES; }

struct EmulatorRow {
    StateEmulator emulator;
    const char* name;
    bool in_containers;  // its states come in gzip, RZIP or RASTATE containers
    bool (*holds)(const std::uint8_t* core, std::size_t size);
};

// In the order they are tried; the first row whose test holds reads the file.
constexpr EmulatorRow EmulatorRows[] = {
    // emulator        name      containers  the core's bytes begin with
    {EMULATOR_ZSNES,  "ZSNES",  false,      holds_zsnes_state},   // "ZSNES Save State File V"
    {EMULATOR_SNES9X, "Snes9x", true,       holds_snes9x_state},  // "#!s9xsnp:"
    {EMULATOR_BSNES,  "bsnes",  true,       holds_bsnes_state},   // "BST1", a .bst header, a .bsz archive
};

}  // namespace

StateFile tell_state_emulator(std::uint8_t* file, std::size_t got)
{
    StateFile state = {EMULATOR_NONE, UnwrappedState{COMPRESSION_NONE, false, file, got}, UNWRAPPED};
    const bool contained = is_state_container(file, got);
    if (contained) {
        state.unwrap = unwrap_state_container(file, got, state.core);
    }
    for (const EmulatorRow& row : EmulatorRows) {
        if ((row.in_containers || !contained) && row.holds(state.core.data, state.core.size)) {
            state.emulator = row.emulator;
            return state;
        }
    }
    // A container that did not open far enough to tell whose it is: the
    // reader of the first emulator whose states come in it calls it damaged.
    if (contained && state.unwrap == UNWRAP_DAMAGED) {
        state.emulator = EMULATOR_SNES9X;
    }
    return state;
}

const char* state_emulator_name(StateEmulator emulator)
{
    for (const EmulatorRow& row : EmulatorRows) {
        if (row.emulator == emulator) return row.name;
    }
    return "unknown";
}

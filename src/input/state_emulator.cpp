#include "input/state_emulator.h"

#include <cstddef>
#include <cstdint>

#include "console/sound_parts.h"
#include "console/state_facts.h"
#include "input/ares/ares_state.h"
#include "input/bsnes/bsnes_state.h"
#include "input/mednafen/mednafen_state.h"
#include "input/mesen2/mesen2_state.h"
#include "input/mesen2/mesen_s_state.h"
#include "input/snes9x/snes9x2002_state.h"
#include "input/snes9x/snes9x2005_state.h"
#include "input/snes9x/snes9x_state.h"
#include "input/state_container.h"
#include "input/zsnes/describe_zsnes_state.h"
#include "input/zsnes/load_zsnes_state.h"
#include "input/zsnes/state_signature.h"

namespace {

bool holds_zsnes_state(const std::uint8_t* core, std::size_t size) { return state_version(core, size) != STATE_NOT_ZSNES; }
int load_zsnes(const char* path, const StateFile& file) { return load_zsnes_state(path, file.core.size, file.size, false); }
void describe_zsnes(const StateFile& file, StateFacts& facts)
{
    describe_zsnes_state(file.core.data, file.core.size, file.size, facts);
}

// Each reader's two entries, over the core's bytes.
int load_snes9x(const char* path, const StateFile& file) { return load_snes9x_state(path, file.core, file.unwrap); }
void describe_snes9x(const StateFile& file, StateFacts& facts)
{
    describe_snes9x_state(read_snes9x_state(file.core, file.unwrap), facts);
}
int load_bsnes(const char* path, const StateFile& file) { return load_bsnes_state(path, file.core, file.unwrap); }
void describe_bsnes(const StateFile& file, StateFacts& facts)
{
    describe_bsnes_state(read_bsnes_state(file.core, file.unwrap), facts);
}
int load_mesen2(const char* path, const StateFile& file) { return load_mesen2_state(path, file.core.data, file.core.size); }
void describe_mesen2(const StateFile& file, StateFacts& facts)
{
    describe_mesen2_state(read_mesen2_state(file.core.data, file.core.size), container_words(file.core), facts);
}
int load_mesen_s(const char* path, const StateFile& file) { return load_mesen_s_state(path, file.core, file.unwrap); }
void describe_mesen_s(const StateFile& file, StateFacts& facts)
{
    describe_mesen_s_state(read_mesen_s_state(file.core, file.unwrap), facts);
}
int load_ares(const char* path, const StateFile& file) { return load_ares_state(path, file.core, file.unwrap); }
void describe_ares(const StateFile& file, StateFacts& facts)
{
    describe_ares_state(read_ares_state(file.core, file.unwrap), facts);
}

int load_snes9x2002(const char* path, const StateFile& file) { return load_snes9x2002_state(path, file.core, file.unwrap); }
void describe_snes9x2002(const StateFile& file, StateFacts& facts)
{
    describe_snes9x2002_state(read_snes9x2002_state(file.core, file.unwrap), facts);
}
int load_snes9x2005(const char* path, const StateFile& file) { return load_snes9x2005_state(path, file.core, file.unwrap); }
void describe_snes9x2005(const StateFile& file, StateFacts& facts)
{
    describe_snes9x2005_state(read_snes9x2005_state(file.core, file.unwrap), facts);
}
int load_mednafen(const char* path, const StateFile& file) { return load_mednafen_state(path, file.core, file.unwrap); }
void describe_mednafen(const StateFile& file, StateFacts& facts)
{
    describe_mednafen_state(read_mednafen_state(file.core, file.unwrap), facts);
}

struct EmulatorRow {
    StateEmulator emulator;
    bool in_containers;  // its states come in gzip, RZIP or RASTATE containers
    // Over the bytes read; a reader that tells its files by size alone is
    // given the core's whole size, which may be more than was read.
    bool (*holds)(const std::uint8_t* core, std::size_t size);
    bool by_size;
    int (*load)(const char* path, const StateFile& file);
    void (*describe)(const StateFile& file, StateFacts& facts);
};

// In the order they are tried; the first row whose test holds reads the file.
constexpr EmulatorRow EmulatorRows[] = {
    // emulator         containers  the core's bytes begin with      by size  load          describe
    {EMULATOR_ZSNES,   false,      holds_zsnes_state,   false, load_zsnes,  describe_zsnes},   // "ZSNES Save State File V"
    {EMULATOR_SNES9X,  true,       holds_snes9x_state,  false, load_snes9x, describe_snes9x},  // "#!s9xsnp:"
    {EMULATOR_ARES,    true,       holds_ares_state,    false, load_ares,   describe_ares},    // "BST1", 0 or 1, "125"
    {EMULATOR_BSNES,   true,       holds_bsnes_state,   false, load_bsnes,  describe_bsnes},   // "BST1", a .bst, a .bsz
    {EMULATOR_MESEN_S, true,       holds_mesen_s_state, false, load_mesen_s, describe_mesen_s},  // "MSS", version 0.x
    {EMULATOR_MESEN2,  false,      holds_mesen2_state,  false, load_mesen2, describe_mesen2},  // "MSS"
    {EMULATOR_SNES9X2002, true,    holds_snes9x2002_state, false, load_snes9x2002, describe_snes9x2002},  // "#!snes9x:"
    {EMULATOR_MEDNAFEN, true,      holds_mednafen_state, false, load_mednafen, describe_mednafen},  // "MDFNSVST", "MDFNRINP"
    // No signature at all: last, told by the exact size of one of its builds.
    {EMULATOR_SNES9X2005, true,    holds_snes9x2005_state, true, load_snes9x2005, describe_snes9x2005},
};

const EmulatorRow* row_of(StateEmulator emulator)
{
    for (const EmulatorRow& row : EmulatorRows) {
        if (row.emulator == emulator) return &row;
    }
    return nullptr;
}

}  // namespace

StateFile tell_state_emulator(std::uint8_t* file, std::size_t got, std::uint64_t size)
{
    // Whatever the file, no sound processor or battery RAM of an earlier one.
    forget_sound_parts();
    StateFile state = {EMULATOR_NONE, UnwrappedState{COMPRESSION_NONE, false, file, got}, UNWRAPPED, size != 0 ? size : got};
    const bool contained = is_state_container(file, got);
    if (contained) {
        state.unwrap = unwrap_state_container(file, got, state.core);
    }
    for (const EmulatorRow& row : EmulatorRows) {
        const std::size_t whole = contained ? state.core.size : static_cast<std::size_t>(state.size);
        if ((row.in_containers || !contained) && row.holds(state.core.data, row.by_size ? whole : state.core.size)) {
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

bool holds_any_state(const std::uint8_t* bytes, std::size_t got)
{
    if (is_retroarch_container(bytes, got)) return true;
    for (const EmulatorRow& row : EmulatorRows) {
        if (!row.by_size && row.holds(bytes, got)) return true;
    }
    return false;
}

int load_told_state(const char* path, const StateFile& file)
{
    return row_of(file.emulator)->load(path, file);
}

void describe_told_state(const StateFile& file, StateFacts& facts)
{
    facts = StateFacts{};
    row_of(file.emulator)->describe(file, facts);
}

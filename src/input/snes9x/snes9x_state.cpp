#include "input/snes9x/snes9x_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "bytes/text_bytes.h"
#include "console/sound_parts.h"
#include "console/state_facts.h"
#include "input/input_messages.h"
#include "input/snes9x/snes9x_console.h"
#include "input/snes9x/snes9x_sound.h"
#include "stage_result.h"

bool holds_snes9x_state(const std::uint8_t* core, std::size_t size) { return is_freeze_signed(core, size); }

Snes9xState read_snes9x_state(const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    Snes9xState state = {};
    state.unwrapped = unwrapped;
    if (unwrap == UNWRAP_DAMAGED) {
        state.verdict = SNES9X_DAMAGED;
        return state;
    }
    switch (read_freeze_blocks(state.unwrapped.data, state.unwrapped.size, state.freeze)) {
    case FREEZE_READ:
        // Chip blocks after TIM are not read: the console parts are what a
        // real-time save holds, as for a ZSNES state of such a game.
        take_snes9x_console(state.freeze);
        take_snes9x_sound(state.freeze);
        state.verdict = SNES9X_READ;
        break;
    case FREEZE_NOT_FREEZE: state.verdict = SNES9X_NOT_A_STATE; break;
    case FREEZE_OTHER_LAYOUT:
        // A version read here whose blocks do not match was spoiled.
        state.verdict = is_freeze_version_read(state.freeze.version) ? SNES9X_DAMAGED : SNES9X_OTHER_VERSION;
        break;
    case FREEZE_CUT: state.verdict = SNES9X_DAMAGED; break;
    }
    return state;
}

int load_snes9x_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    const Snes9xState state = read_snes9x_state(unwrapped, unwrap);
    switch (state.verdict) {
    case SNES9X_READ: return STAGE_OK;
    case SNES9X_NOT_A_STATE: std::printf(MSG_NOT_A_STATE, path); break;
    case SNES9X_DAMAGED: std::printf(MSG_DAMAGED_SNES9X_STATE, path); break;
    case SNES9X_OTHER_VERSION: std::printf(MSG_OTHER_SNES9X_VERSION, path, state.freeze.version); break;
    }
    return STAGE_FAILED;
}

namespace {

// The SPC700 at its IPL ROM's start with nothing in its RAM: what a state
// written from a real-time save holds, where the game's driver is gone.
bool sound_at_power_on()
{
    constexpr std::uint16_t IPL_ROM_START = 0xFFC0;
    return Sound.kept && Sound.pc == IPL_ROM_START && (Sound.control & CONTROL_IPL_ROM) != 0 &&
           std::all_of(Sound.ram, Sound.ram + SOUND_RAM_SIZE, [](std::uint8_t byte) { return byte == 0; });
}

}  // namespace

void describe_snes9x_state(const Snes9xState& state, StateFacts& facts)
{
    const char* container = container_words(state.unwrapped, ", gzip (the standalone program's freeze file)");
    const bool versioned = state.verdict == SNES9X_READ || state.verdict == SNES9X_OTHER_VERSION;
    if (state.verdict == SNES9X_READ && state.freeze.layout != FREEZE_SNES9X_157) {
        // The older versions name the emulator that wrote them; 8 and 9 share one layout.
        const bool one_55 = state.freeze.layout == FREEZE_SNES9X_154 && state.freeze.version == 9;
        std::snprintf(facts.kind, sizeof facts.kind, "Snes9x state, version %d (%s)%s", state.freeze.version,
                      one_55 ? "Snes9x 1.55" : FreezeLayouts[state.freeze.layout].name, container);
    } else if (versioned) {
        std::snprintf(facts.kind, sizeof facts.kind, "Snes9x state, version %d%s", state.freeze.version, container);
    } else {
        std::snprintf(facts.kind, sizeof facts.kind, "Snes9x state%s", container);
    }
    facts.read = state.verdict == SNES9X_READ;
    facts.sound = "the sound processor's state is in the file; it is not carried into a real-time save";
    if (facts.read && sound_at_power_on()) {
        facts.sound = "the sound processor stands at power-on, its RAM empty (a state written from a real-time save, "
                      "which holds none): the game must start its sound driver again";
    }
    switch (state.verdict) {
    case SNES9X_READ: break;
    case SNES9X_NOT_A_STATE: facts.why_not = "the container holds no Snes9x freeze data"; break;
    case SNES9X_DAMAGED: facts.why_not = "the file is damaged: a stream that does not inflate whole, or data cut short"; break;
    case SNES9X_OTHER_VERSION: facts.why_not = "its blocks are not of the lengths this program reads"; break;
    }
    if (facts.read && state.freeze.length[BLOCK_NAM] != 0) {
        // The ROM's file name as the emulator had it ("MemoryROM" where a
        // front end gave the game from memory), for pairing a ROM with it.
        char name[STATE_FACT_TEXT];
        file_name_text(state.freeze.block[BLOCK_NAM], state.freeze.length[BLOCK_NAM], name, sizeof name);
        if (name[0] != '\0') {
            add_state_fact(facts, "ROM file:", name);
        }
    }
    if (facts.read && state.freeze.more_blocks) {
        add_state_fact(facts, "More blocks:", "after the console's (a co-processor, a screenshot or a movie); not carried");
    }
}

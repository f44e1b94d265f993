/*
 * Checks an unwrapped Mesen-S state and hands its values to the console without copying them here.
 * read_mesen_s_state tests the header, walk_components finds and measures the components behind
 * the ROM name, place_values fills a table of pointers into them, and take_mesen2_console builds
 * the console from that table. The table is shared by the whole file and written only once every
 * check has passed, so a refused state leaves it alone. Loading and describing both work from the
 * returned verdict.
 */
#include "input/mesen2/mesen_s_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bytes/le_bytes.h"
#include "bytes/text_bytes.h"
#include "console/sound_parts.h"
#include "input/input_messages.h"
#include "input/mesen2/mesen2_console.h"
#include "input/mesen2/mesen_s_layout.h"
#include "stage_result.h"

namespace {

// One row's offset is pinned: a row added or dropped ahead of this key would move another row to
// its index and stop the build, unless that row had offset 72 too.
static_assert(MesenSPlaces[MK_SPC_TIMER_ENABLED].offset == 72, "a place for every key, in the keys' order");

// Holds pointers into the unwrapped bytes, so that buffer must live as long as they are used; the
// next state read overwrites them.
MesenValues Values;
// What Mesen-S keeps nowhere reads as zeros: $43xB, and no port write pending.
std::uint8_t Zeros[4];

// The components' first bytes, after their lengths, and their lengths.
struct Components {
    std::uint8_t* at[MESEN_S_COMPONENT_COUNT];
    std::uint32_t length[MESEN_S_COMPONENT_COUNT];
};

// The eight components from `at` on, each whole within the file, each of
// its length and with its arrays' counts.
bool walk_components(std::uint8_t* data, std::size_t size, std::size_t at, Components& parts)
{
    for (int c = 0; c < MESEN_S_COMPONENT_COUNT; ++c) {
        // `at` never passes `size`, so this subtraction cannot wrap; the caller ensures it for the
        // start, and the length test below for each later component.
        if (size - at < 4) return false;
        const std::uint32_t length = read_u32le(data + at);
        at += 4;
        if (size - at < length) return false;
        // The counts below and the places in place_values are read at fixed offsets with no bounds
        // test of their own, so a wrong length has to be refused here.
        if (MesenSLengths[c] != ANY_COMPONENT_LENGTH && length != MesenSLengths[c]) return false;
        parts.at[c] = data + at;
        parts.length[c] = length;
        at += length;
    }
    for (const MesenSCount& count : MesenSCounts) {
        if (read_u32le(parts.at[count.component] + count.offset) != count.count) return false;
    }
    // The cartridge: its battery RAM's size and bytes, nothing else.
    const std::uint32_t ram = parts.length[MSC_CARTRIDGE] < 4 ? 0 : read_u32le(parts.at[MSC_CARTRIDGE] + MESEN_S_SAVE_RAM_COUNT);
    return parts.length[MSC_CARTRIDGE] >= 4 && ram == parts.length[MSC_CARTRIDGE] - 4 && cartridge_ram_size(ram);
}

// Every key's copies at their places.
void place_values(const Components& parts)
{
    for (int k = 0; k < MESEN_KEY_COUNT; ++k) {
        const MesenKeyRule& rule = MesenKeys[k];
        const MesenSPlace& place = MesenSPlaces[k];
        for (int outer = 0; outer < rule.outer; ++outer) {
            for (int inner = 0; inner < rule.inner; ++inner) {
                // Copies lie row by row: with 4 inner copies, outer 2 and inner 3 give index 11.
                const int index = outer * rule.inner + inner;
                // All copies of a key without a place share the same four zero bytes, so such a
                // key's size must not exceed 4.
                Values.value[k][index] = place.component == MSC_NONE
                                             ? Zeros
                                             : parts.at[place.component] + place.offset +
                                                   place.outer_step * static_cast<std::uint32_t>(outer) +
                                                   place.inner_step * static_cast<std::uint32_t>(inner);
                Values.size[k][index] = rule.size;
            }
        }
    }
    // The loop gave this key its rule's fixed size; the real one varies by file. walk_components
    // has shown the length to be at least 4, so this cannot wrap.
    Values.size[MK_SAVE_RAM][0] = parts.length[MSC_CARTRIDGE] - 4;
}

// "0.4.0 (format 9)": the emulator's version, then the format's.
constexpr std::size_t VERSION_TEXT = 48;
void version_text(const MesenSState& state, char (&text)[VERSION_TEXT])
{
    // Version 0x000400 prints as 0.4.0. The longest text these numbers can give, with its
    // terminator, stays under 48 characters.
    std::snprintf(text, sizeof text, "%u.%u.%u (format %u)", state.version >> 16, state.version >> 8 & 0xFF,
                  state.version & 0xFF, state.format);
}

}  // namespace

MesenSState read_mesen_s_state(const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    MesenSState state = {};
    state.unwrapped = unwrapped;
    // Set first, so that each plain early return below reports damage.
    state.verdict = MESEN_S_DAMAGED;
    std::uint8_t* data = unwrapped.data;
    const std::size_t size = unwrapped.size;
    if (unwrap == UNWRAP_DAMAGED || !holds_mesen_s_state(data, size)) {
        return state;
    }
    state.version = read_u32le(data + MSS_EMULATOR_VERSION);
    state.format = read_u32le(data + MSS_FORMAT);
    if (state.format != MESEN_S_FORMAT_READ) {
        state.verdict = MESEN_S_OTHER_FORMAT;
        return state;
    }
    // Also keeps `size - MESEN_S_NAME` below from wrapping.
    if (size < MESEN_S_NAME) return state;
    if (data[MESEN_S_GAME_BOY_FLAG] != 0) {
        state.verdict = MESEN_S_GAME_BOY;
        return state;
    }
    const std::uint32_t name_size = read_u32le(data + MESEN_S_NAME_LENGTH);
    if (name_size > size - MESEN_S_NAME) return state;
    file_name_text(data + MESEN_S_NAME, name_size, state.rom_name, sizeof state.rom_name);
    Components parts = {};
    if (!walk_components(data, size, MESEN_S_NAME + name_size, parts)) return state;
    place_values(parts);
    state.cartridge_ram = Values.size[MK_SAVE_RAM][0];
    take_mesen2_console(Values);
    state.verdict = MESEN_S_READ;
    return state;
}

int load_mesen_s_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    const MesenSState state = read_mesen_s_state(unwrapped, unwrap);
    char version[VERSION_TEXT];
    version_text(state, version);
    switch (state.verdict) {
    case MESEN_S_READ: return STAGE_OK;
    case MESEN_S_DAMAGED: std::printf(MSG_DAMAGED_MESEN_S_STATE, path); break;
    case MESEN_S_OTHER_FORMAT: std::printf(MSG_MESEN_S_STATE, path, version); break;
    case MESEN_S_GAME_BOY: std::printf(MSG_MESEN_S_GAME_BOY, path); break;
    }
    return STAGE_FAILED;
}

void describe_mesen_s_state(const MesenSState& state, StateFacts& facts)
{
    char version[VERSION_TEXT];
    version_text(state, version);
    std::snprintf(facts.kind, sizeof facts.kind, "Mesen-S state, version %s%s", version, container_words(state.unwrapped));
    facts.read = state.verdict == MESEN_S_READ;
    facts.sound = "the sound processor's state is in the file; it is not carried into a real-time save";
    switch (state.verdict) {
    case MESEN_S_READ: break;
    case MESEN_S_DAMAGED:
        facts.why_not = "the file is damaged: cut, or a component of a length or with an array of a size its format "
                        "does not have";
        // Refused states return before the ROM name and RAM facts, even when the name had been
        // read before the damage was found.
        return;
    case MESEN_S_OTHER_FORMAT: facts.why_not = "a version this program cannot read"; return;
    case MESEN_S_GAME_BOY: facts.why_not = "a state of a Game Boy game"; return;
    }
    add_state_fact(facts, "ROM file:", state.rom_name);
    add_cartridge_ram_fact(facts, state.cartridge_ram);
}

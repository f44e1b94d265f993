/*
 * Recognises a bsnes-family state, finds its layout from the header's text and the length, and has
 * the console and sound parts taken from it. read_bsnes_state opens the standalone program's
 * containers first, then tries the bsnes-mercury header, and turns to the other headers only if
 * the version text is still empty. The verdict starts as BSNES_DAMAGED, so a step that gives up
 * without setting one reports damage. The result points into the state's bytes and the shared
 * Entries array, which must both stay unchanged while it is used.
 */
#include "input/bsnes/bsnes_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "bytes/le_bytes.h"
#include "bytes/text_bytes.h"
#include "console/console_parts.h"
#include "console/sound_parts.h"
#include "input/bsnes/bsnes_console.h"
#include "input/bsnes/bsnes_sound.h"
#include "input/input_messages.h"
#include "stage_result.h"

namespace {

// bsnes-mercury's profiles, each a layout of its own.
struct MercuryProfile {
    const char* text;
    const char* name;
    BsnesLayout layout;
};
constexpr MercuryProfile MercuryProfiles[] = {
    {"Accuracy", "accuracy", BSNES_MERCURY_ACCURACY},
    {"Balanced", "balanced", BSNES_MERCURY_BALANCED},
    {"Performance", "performance", BSNES_MERCURY_PERFORMANCE},
};

// bsnes's version texts read here, with the layout of each PPU; bsnes-hd
// says 114.2 and keeps its fast PPU's VRAM in a larger area.
struct BsnesVersion {
    const char* text;
    BsnesLayout fast;
    BsnesLayout accurate;
};
// A version text may stand in several rows: read_bsnes tries them in order and takes the first
// whose layout fits the length, so "115" with the accurate PPU is tried as BSNES_115_ACCURATE,
// then as BSNES_JG.
constexpr BsnesVersion BsnesVersions[] = {
    {"115", BSNES_115_FAST, BSNES_115_ACCURATE},
    {"115", BSNES_115_FAST, BSNES_JG},             // bsnes-jg: told from 115's accurate PPU by its length
    {"115.1", BSNES_1151_FAST, BSNES_1151_ACCURATE},
    {"114.2", BSNES_HD_FAST, BSNES_115_ACCURATE},
    {"114.2", BSNES_115_FAST, BSNES_115_ACCURATE},  // mainline bsnes said 114.2 for a while, with 115's fields
    {"112", BSNES_112_FAST, BSNES_112_ACCURATE},    // bsnes 112-114
};

// bsnes 109-111's version texts, in their header of their own; 109's
// accurate PPU is a layout of its own, not read.
constexpr BsnesVersion OldBsnesVersions[] = {
    {"110", BSNES_110_FAST, BSNES_110_ACCURATE},    // bsnes 110 and 111
    {"109", BSNES_110_FAST, BSNES_LAYOUT_COUNT},
};

// A zero-padded text field of the header, printable or shown as '?'.
void header_text(const std::uint8_t* field, std::size_t size, char* text)
{
    // The text buffer needs size + 1 bytes, because a field without a zero is copied whole and the
    // terminator follows it.
    std::size_t n = 0;
    while (n < size && field[n] != 0) {
        text[n] = is_printable(field[n]) ? static_cast<char>(field[n]) : '?';
        ++n;
    }
    text[n] = '\0';
}

bool text_is(const std::uint8_t* field, std::size_t size, const char* text)
{
    const std::size_t length = std::strlen(text);
    // The rest of the field must be zero, and at least one byte of it must remain, so "115" does
    // not match a field that holds "115.1".
    return length < size && std::memcmp(field, text, length) == 0 &&
           std::all_of(field + length, field + size, [](std::uint8_t byte) { return byte == 0; });
}

// The cartridge RAM that makes the state's length the layout's: none, or
// 1 KiB << n bytes.
bool cartridge_ram_of(std::size_t size, BsnesLayout layout, std::size_t& ram)
{
    const std::size_t base = BsnesLayouts[layout].size;
    if (size < base) {
        return false;
    }
    // Written before it is judged, so ram means something only when the result is true. A state
    // 8192 bytes longer than its base gives 8192, which is 1 KiB << 3.
    ram = size - base;
    return cartridge_ram_size(ram);
}

// Leaves state.version empty when no profile matches, which tells read_bsnes_state to try the
// other headers. It reads as far as the profile field, so the caller must have checked the length.
void read_mercury(const std::uint8_t* data, std::size_t size, BsnesState& state)
{
    const std::uint32_t version = read_u32le(data + MERCURY_VERSION);
    for (const MercuryProfile& profile : MercuryProfiles) {
        if (!text_is(data + MERCURY_PROFILE, MERCURY_PROFILE_SIZE, profile.text)) continue;
        // Filled before the version is tested, so that a refusal can name it. The longest text, a
        // ten-digit version with the performance profile, takes 47 characters of the 56 bytes.
        std::snprintf(state.version, sizeof state.version, "%u (bsnes-mercury, %s profile)", version, profile.name);
        if (version != MERCURY_VERSION_READ) {
            state.verdict = BSNES_OTHER_VERSION;
            return;
        }
        state.hash = data + MERCURY_HASH;
        state.layout = profile.layout;
        state.verdict = cartridge_ram_of(size, state.layout, state.cartridge_ram) ? BSNES_READ : BSNES_DAMAGED;
        return;
    }
}

// A 109-111 state, told by a version text's digit where later ones keep
// their length (whose low byte is no digit in any layout).
bool read_old_bsnes(const std::uint8_t* data, std::size_t size, BsnesState& state)
{
    // The result says whether the header is of the old kind, not whether the state was read: after
    // true, the verdict tells the outcome and read_bsnes stops.
    if (size < BSNES_OLD_HEADER_SIZE || data[BSNES_OLD_VERSION] < '0' || data[BSNES_OLD_VERSION] > '9') return false;
    header_text(data + BSNES_OLD_VERSION, BSNES_VERSION_SIZE, state.version);
    const BsnesVersion* version = nullptr;
    for (const BsnesVersion& v : OldBsnesVersions) {
        if (text_is(data + BSNES_OLD_VERSION, BSNES_VERSION_SIZE, v.text)) version = &v;
    }
    if (version == nullptr) {
        state.verdict = BSNES_OTHER_VERSION;
        return true;
    }
    if (data[BSNES_OLD_FAST_PPU] > 1) return true;  // damaged
    const BsnesLayout layout = data[BSNES_OLD_FAST_PPU] == 1 ? version->fast : version->accurate;
    // BSNES_LAYOUT_COUNT stands for a PPU without a layout here. It must be caught before
    // cartridge_ram_of, which would use it as an index into BsnesLayouts.
    if (layout == BSNES_LAYOUT_COUNT) {
        std::strncat(state.version, " (accurate PPU)", sizeof state.version - std::strlen(state.version) - 1);
        state.verdict = BSNES_OTHER_VERSION;
        return true;
    }
    if (cartridge_ram_of(size, layout, state.cartridge_ram)) {
        state.layout = layout;
        state.verdict = BSNES_READ;
    }
    return true;
}

void read_bsnes(const std::uint8_t* data, std::size_t size, BsnesState& state)
{
    if (read_old_bsnes(data, size, state)) return;
    header_text(data + BSNES_VERSION, BSNES_VERSION_SIZE, state.version);
    // Settled before the length and the layouts are checked, so that an unknown version is refused
    // as one and not called damaged.
    const bool known = std::any_of(std::begin(BsnesVersions), std::end(BsnesVersions), [data](const BsnesVersion& version) {
        return text_is(data + BSNES_VERSION, BSNES_VERSION_SIZE, version.text);
    });
    if (!known) {
        state.verdict = BSNES_OTHER_VERSION;
        return;
    }
    // A run-ahead state, saved mid-instruction with more data after it,
    // whatever its length says.
    if (data[BSNES_SYNCHRONIZED] != 1) {
        // The bound is the room left after the text, less one for the terminator: "115.1" and
        // these 36 characters make 41, within the 55 that fit.
        std::strncat(state.version, " (an unsynchronized run-ahead state)", sizeof state.version - std::strlen(state.version) - 1);
        state.verdict = BSNES_OTHER_VERSION;
        return;
    }
    if (read_u32le(data + BSNES_STATE_SIZE) != size || data[BSNES_FAST_PPU] > 1) {
        return;  // damaged: cut, or more after it
    }
    const bool fast = data[BSNES_FAST_PPU] == 1;
    // When no row of this version fits the length, the loop runs out and the verdict stays
    // BSNES_DAMAGED.
    for (const BsnesVersion& version : BsnesVersions) {
        if (!text_is(data + BSNES_VERSION, BSNES_VERSION_SIZE, version.text)) continue;
        const BsnesLayout layout = fast ? version.fast : version.accurate;
        if (cartridge_ram_of(size, layout, state.cartridge_ram)) {
            state.layout = layout;
            state.verdict = BSNES_READ;
            return;
        }
    }
}

// Shared by all calls: state.entry points in here and describe_bsnes_state lists from here, so
// reading another archive overwrites what an earlier result refers to.
BszEntry Entries[BSZ_ENTRIES_MAX];

// The standalone program's containers taken off: from a .bsz the state
// chosen (or its only one), from a .bst the unpacked state. False with the
// verdict set when that cannot be done.
bool open_standalone_files(std::uint8_t*& data, std::size_t& size, BsnesState& state)
{
    // A bare state needs no unpacking: data and size stay as they came.
    if (!is_bsnes_file(data, size)) {
        return true;
    }
    const std::uint8_t* bst = data;
    std::size_t bst_size = size;
    if (read_u32le(data) == ZIP_LOCAL_SIGNATURE) {
        state.entries = list_bsz_entries(data, size, Entries, BSZ_ENTRIES_MAX);
        // A failed listing may give a negative count; it is reset to 0, which elsewhere means no
        // archive.
        if (state.entries <= 0) {
            state.entries = 0;
            return false;
        }
        const char* chosen = chosen_bsz_entry();
        // Stops at the first match. With no name chosen, a lone state is taken, while an archive
        // of three matches nothing and ends as BSNES_SEVERAL_STATES.
        for (int n = 0; n < state.entries && state.entry == nullptr; ++n) {
            if (chosen == nullptr ? state.entries == 1 : std::strcmp(Entries[n].name, chosen) == 0) {
                state.entry = &Entries[n];
            }
        }
        if (state.entry == nullptr) {
            state.verdict = chosen == nullptr ? BSNES_SEVERAL_STATES : BSNES_NO_SUCH_ENTRY;
            return false;
        }
        if (!open_bsz_entry(*state.entry, bst, bst_size)) {
            return false;
        }
    }
    // Both paths meet here: bst is the file itself or the entry just taken from the archive. The
    // unpacked state replaces the caller's data and size.
    if (unpack_bst(bst, bst_size, data, size) != BST_FILE_READ) {
        return false;
    }
    state.standalone = true;
    return true;
}

}  // namespace

bool holds_bsnes_state(const std::uint8_t* core, std::size_t size)
{
    return (size >= BST_SIGNATURE_SIZE && std::memcmp(core, BST_SIGNATURE, BST_SIGNATURE_SIZE) == 0) ||
           is_bsnes_file(core, size);
}

BsnesState read_bsnes_state(const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    BsnesState state = {};
    state.unwrapped = unwrapped;
    state.verdict = BSNES_DAMAGED;
    std::uint8_t* data = unwrapped.data;
    std::size_t size = unwrapped.size;
    // The order matters: opening the containers changes data and size, so the length is tested
    // after it, and the signature only once enough bytes are known to be there. The 600 bytes
    // cover each header field read later.
    if (unwrap == UNWRAP_DAMAGED || !open_standalone_files(data, size, state) || size < MERCURY_CARTRIDGE_RAM ||
        std::memcmp(data, BST_SIGNATURE, BST_SIGNATURE_SIZE) != 0) {
        return state;
    }
    // bsnes-mercury names its profile where bsnes 115 has its description.
    read_mercury(data, size, state);
    if (state.version[0] == '\0') {
        read_bsnes(data, size, state);
    }
    // A refused state gets no further than this, so the parts taken from an earlier one are not
    // overwritten by it.
    if (state.verdict == BSNES_READ) {
        take_bsnes_console(data, state.layout, state.cartridge_ram);
        take_bsnes_sound(data, state.layout, state.cartridge_ram);
        Console.game_sha256 = state.hash;  // MERCURY_HASH_SIZE hex characters
    }
    return state;
}

int load_bsnes_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    const BsnesState state = read_bsnes_state(unwrapped, unwrap);
    switch (state.verdict) {
    case BSNES_READ: return STAGE_OK;
    case BSNES_DAMAGED: std::printf(MSG_DAMAGED_BSNES_STATE, path); break;
    case BSNES_OTHER_VERSION: std::printf(MSG_OTHER_BSNES_VERSION, path, state.version); break;
    case BSNES_SEVERAL_STATES: std::printf(MSG_SEVERAL_BSNES_STATES, path, state.entries); break;
    // This verdict is set only when a name was chosen, so there is a name to print.
    case BSNES_NO_SUCH_ENTRY: std::printf(MSG_NO_SUCH_BSNES_STATE, path, chosen_bsz_entry()); break;
    }
    return STAGE_FAILED;
}

namespace {

void bsnes_kind_name(const BsnesState& state, char* text, std::size_t size)
{
    const UnwrappedState& unwrapped = state.unwrapped;
    // The outermost container is named. The entries are tested before standalone, because a state
    // from a .bsz sets both.
    const char* container = unwrapped.compression == COMPRESSION_RZIP ? ", RetroArch RZIP container"
                            : unwrapped.compression == COMPRESSION_GZIP ? ", gzip"
                            : unwrapped.rastate                         ? ", RetroArch container"
                            : state.entries > 0                         ? ", the standalone program's .bsz archive"
                            : state.standalone                          ? ", the standalone program's .bst"
                                                                        : "";
    // Without BSNES_READ the layout was not settled, so the table is not consulted; the version
    // may be empty too, and is then left out with its label.
    if (state.verdict != BSNES_READ) {
        std::snprintf(text, size, "bsnes state%s%s%s", state.version[0] ? ", version " : "", state.version, container);
        return;
    }
    const BsnesLayoutFacts& facts = BsnesLayouts[state.layout];
    if (facts.family == FAMILY_MERCURY) {
        // state.version is not printed here, since for bsnes-mercury it already repeats the name
        // and the profile.
        std::snprintf(text, size, "bsnes-mercury state, %s%s", facts.ppu, container);
    } else {
        std::snprintf(text, size, "%s state, version %s, %s%s", facts.core, state.version, facts.ppu, container);
    }
}

}  // namespace

void describe_bsnes_state(const BsnesState& state, StateFacts& facts)
{
    bsnes_kind_name(state, facts.kind, sizeof facts.kind);
    facts.read = state.verdict == BSNES_READ;
    facts.sound = "the sound processor's state is in the file; it is not carried into a real-time save";
    // An archive's states by the names --entry takes.
    for (int n = 0; n < state.entries; ++n) {
        // The 16 bytes beyond the name hold the 13 characters of " (shown here)" and the
        // terminator.
        char line[BSZ_NAME_MAX + 16];
        std::snprintf(line, sizeof line, "%.255s%s", Entries[n].name, &Entries[n] == state.entry ? " (shown here)" : "");
        add_state_fact(facts, n == 0 ? "States:" : "", line);
    }
    // The refusals return from here; only a state that was read goes on to the ROM's hash and the
    // cartridge RAM.
    switch (state.verdict) {
    case BSNES_READ: break;
    case BSNES_DAMAGED:
        facts.why_not = "the file is damaged: cut, a container that does not open whole, or a length that no layout has "
                        "with any cartridge RAM";
        return;
    case BSNES_OTHER_VERSION: facts.why_not = "a version this program cannot read"; return;
    case BSNES_SEVERAL_STATES: facts.why_not = "choose one of its states with --entry \"NAME\""; return;
    case BSNES_NO_SUCH_ENTRY: facts.why_not = "it holds no state of the name chosen"; return;
    }
    if (state.hash != nullptr) {
        // The ROM it was saved with, so that a user can hold the ROM given against it.
        char hash[MERCURY_HASH_SIZE + 1];
        header_text(state.hash, MERCURY_HASH_SIZE, hash);
        add_state_fact(facts, "ROM SHA-256:", hash);
    }
    add_cartridge_ram_fact(facts, state.cartridge_ram);
}

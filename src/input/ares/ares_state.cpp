/*
 * Recognizes an ares state, decides whether it can be read, and reports the result as a load stage
 * or as facts about the file. read_ares_state starts from the damaged verdict, and read_ares
 * changes it only when the version, the synchronize byte or the length settles the matter. Only a
 * read verdict passes the bytes on to the bsnes readers, which fill the shared console parts; a
 * refused file never reaches them. load_ares_state and describe_ares_state both work from the
 * resulting AresState.
 */
#include "input/ares/ares_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "console/sound_parts.h"
#include "input/bsnes/bsnes_console.h"
#include "input/bsnes/bsnes_layout.h"
#include "input/bsnes/bsnes_sound.h"
#include "input/bsnes/bsnes_state.h"
#include "input/input_messages.h"
#include "stage_result.h"

namespace {

bool is_digit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

// The version text as it stands, without its padding (holds_ares_state
// let only digits, dots and a leading "v" through).
void version_text(const std::uint8_t* core, char* text)
{
    // The field may fill all 16 bytes with no zero, so the terminator goes in the byte after it;
    // text needs at least 17.
    std::memcpy(text, core + ARES_VERSION, ARES_VERSION_SIZE);
    text[ARES_VERSION_SIZE] = '\0';
}

// Needs bytes that holds_ares_state accepted and a verdict already set to ARES_DAMAGED, which a
// failed length test leaves standing.
void read_ares(const std::uint8_t* data, std::size_t size, AresState& state)
{
    version_text(data, state.version);
    if (std::strcmp(state.version, ARES_VERSION_READ) != 0) {
        state.verdict = ARES_OTHER_VERSION;
        return;
    }
    // A run-ahead state stops inside an instruction, with more after it.
    if (data[ARES_SYNCHRONIZE] != 1) {
        // The longest version, 16 characters, and these 36 fit the 56-byte field with its
        // terminator.
        std::strncat(state.version, " (an unsynchronized run-ahead state)", sizeof state.version - std::strlen(state.version) - 1);
        state.verdict = ARES_OTHER_VERSION;
        return;
    }
    // The length is the layout's and the battery RAM's, nothing else: the
    // format holds no length, and a chip cartridge's parts, of a size only
    // the chip tells, follow the DSP.
    const std::size_t base = BsnesLayouts[ARES_125].size;
    // Testing size against base first keeps the subtraction from wrapping to a huge RAM size.
    if (size < base || !cartridge_ram_size(size - base)) {
        return;
    }
    state.cartridge_ram = size - base;
    state.verdict = ARES_READ;
}

}  // namespace

bool holds_ares_state(const std::uint8_t* core, std::size_t size)
{
    if (size < ARES_HEADER_SIZE || std::memcmp(core, BST_SIGNATURE, BST_SIGNATURE_SIZE) != 0 || core[ARES_SYNCHRONIZE] > 1) {
        return false;
    }
    const std::uint8_t* text = core + ARES_VERSION;
    // For v143.1, n starts at 1 and stops at 6, and bytes 6 to 15 must then be zero. A lone v
    // fails, as a digit has to follow it.
    std::size_t n = text[0] == 'v' ? 1 : 0;
    if (!is_digit(text[n])) return false;
    while (n < ARES_VERSION_SIZE && (is_digit(text[n]) || text[n] == '.')) ++n;
    for (; n < ARES_VERSION_SIZE; ++n) {
        if (text[n] != 0) return false;
    }
    return true;
}

AresState read_ares_state(const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    AresState state = {};
    state.unwrapped = unwrapped;
    state.verdict = ARES_DAMAGED;
    if (unwrap == UNWRAP_DAMAGED || !holds_ares_state(unwrapped.data, unwrapped.size)) {
        return state;
    }
    read_ares(unwrapped.data, unwrapped.size, state);
    if (state.verdict == ARES_READ) {
        take_bsnes_console(unwrapped.data, ARES_125, state.cartridge_ram);
        take_bsnes_sound(unwrapped.data, ARES_125, state.cartridge_ram);
    }
    return state;
}

int load_ares_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    const AresState state = read_ares_state(unwrapped, unwrap);
    switch (state.verdict) {
    case ARES_READ: return STAGE_OK;
    case ARES_DAMAGED: std::printf(MSG_DAMAGED_ARES_STATE, path); break;
    case ARES_OTHER_VERSION: std::printf(MSG_OTHER_ARES_VERSION, path, state.version); break;
    }
    return STAGE_FAILED;
}

void describe_ares_state(const AresState& state, StateFacts& facts)
{
    const char* ppu = state.verdict == ARES_READ ? ", performance PPU" : "";
    // A file refused before its version was read has an empty text, so the version words drop out.
    std::snprintf(facts.kind, sizeof facts.kind, "ares state%s%s%s%s", state.version[0] ? ", version " : "", state.version,
                  ppu, container_words(state.unwrapped));
    facts.read = state.verdict == ARES_READ;
    facts.sound = "the sound processor's state is in the file; it is not carried into a real-time save";
    switch (state.verdict) {
    case ARES_READ: add_cartridge_ram_fact(facts, state.cartridge_ram); return;
    case ARES_DAMAGED:
        facts.why_not = "the file is damaged: cut, or of a length that no battery RAM makes (a co-processor's parts "
                        "follow, which this program cannot size)";
        return;
    case ARES_OTHER_VERSION: facts.why_not = "a version this program cannot read"; return;
    }
}

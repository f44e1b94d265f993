#include "input/ares/ares_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "input/bsnes/bsnes_state.h"
#include "input/input_messages.h"
#include "stage_result.h"

namespace {

bool is_digit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

// The version text as it stands, without its padding.
void version_text(const std::uint8_t* core, char (&text)[ARES_VERSION_SIZE + 1])
{
    std::memcpy(text, core + ARES_VERSION, ARES_VERSION_SIZE);
    text[ARES_VERSION_SIZE] = '\0';
}

}  // namespace

bool holds_ares_state(const std::uint8_t* core, std::size_t size)
{
    if (size < ARES_HEADER_SIZE || std::memcmp(core, BST_SIGNATURE, BST_SIGNATURE_SIZE) != 0 || core[ARES_SYNCHRONIZE] > 1) {
        return false;
    }
    const std::uint8_t* text = core + ARES_VERSION;
    std::size_t n = text[0] == 'v' ? 1 : 0;
    if (!is_digit(text[n])) return false;
    while (n < ARES_VERSION_SIZE && (is_digit(text[n]) || text[n] == '.')) ++n;
    for (; n < ARES_VERSION_SIZE; ++n) {
        if (text[n] != 0) return false;
    }
    return true;
}

int load_ares_state(const char* path, const UnwrappedState& unwrapped)
{
    char version[ARES_VERSION_SIZE + 1];
    version_text(unwrapped.data, version);
    std::printf(MSG_OTHER_ARES_VERSION, path, version);
    return STAGE_FAILED;
}

void describe_ares_state(const UnwrappedState& unwrapped, StateFacts& facts)
{
    char version[ARES_VERSION_SIZE + 1];
    version_text(unwrapped.data, version);
    std::snprintf(facts.kind, sizeof facts.kind, "ares state, version %s%s", version, container_words(unwrapped));
    facts.read = false;
    facts.why_not = "a version this program cannot read";
}

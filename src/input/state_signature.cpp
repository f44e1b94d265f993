/*
 * Sorts a file by its fixed text first and its four version bytes second, and makes those bytes
 * printable for messages. Neither function takes a length, so the caller must have all 26
 * signature bytes in memory.
 */
#include "input/state_signature.h"

#include <cstring>

#include "input/text_bytes.h"

namespace {

constexpr char ZSNES_PREFIX[] = "ZSNES Save State File ";
constexpr char VERSION_06[] = "V0.6";
constexpr char VERSION_143[] = "V143";
// The - 1 leaves out the literal's closing NUL, which is not part of the compared bytes.
static_assert(sizeof ZSNES_PREFIX - 1 == ZSNES_PREFIX_SIZE);
static_assert(sizeof VERSION_06 - 1 == ZSNES_VERSION_SIZE && sizeof VERSION_143 - 1 == ZSNES_VERSION_SIZE);

}  // namespace

StateVersion state_version(const std::uint8_t* image)
{
    if (std::memcmp(image, ZSNES_PREFIX, ZSNES_PREFIX_SIZE) != 0) {
        return STATE_NOT_ZSNES;
    }
    const std::uint8_t* version = image + ZSNES_PREFIX_SIZE;
    if (std::memcmp(version, VERSION_06, ZSNES_VERSION_SIZE) == 0) {
        return STATE_V06;
    }
    if (std::memcmp(version, VERSION_143, ZSNES_VERSION_SIZE) == 0) {
        return STATE_V143;
    }
    // The prefix matched, so this is told apart from a file with no ZSNES text.
    return STATE_OTHER_VERSION;
}

void state_version_text(const std::uint8_t* image, char (&text)[ZSNES_VERSION_SIZE + 1])
{
    for (std::size_t i = 0; i < ZSNES_VERSION_SIZE; ++i) {
        const std::uint8_t byte = image[ZSNES_PREFIX_SIZE + i];
        text[i] = is_printable(byte) ? static_cast<char>(byte) : '?';
    }
    text[ZSNES_VERSION_SIZE] = '\0';
}

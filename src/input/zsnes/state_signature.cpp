/*
 * Sorts a file by its opening bytes, prefix before version, and turns the version bytes into
 * printable text. A truncated file is matched on the bytes it has.
 */
#include "input/zsnes/state_signature.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bytes/text_bytes.h"

namespace {

constexpr char ZSNES_PREFIX[] = "ZSNES Save State File ";
constexpr char VERSION_06[] = "V0.6";
constexpr char VERSION_143[] = "V143";
static_assert(sizeof ZSNES_PREFIX - 1 == ZSNES_PREFIX_SIZE);
static_assert(sizeof VERSION_06 - 1 == ZSNES_VERSION_SIZE && sizeof VERSION_143 - 1 == ZSNES_VERSION_SIZE);

}  // namespace

namespace {

// Whether the first `got` bytes (at most `size`) equal the text's.
bool begins(const std::uint8_t* bytes, std::size_t got, const char* text, std::size_t size)
{
    // Zero bytes would compare equal, so state_version tests for an empty file first.
    return std::memcmp(bytes, text, got < size ? got : size) == 0;
}

}  // namespace

StateVersion state_version(const std::uint8_t* file, std::size_t got)
{
    if (got == 0 || !begins(file, got, ZSNES_PREFIX, ZSNES_PREFIX_SIZE)) {
        return STATE_NOT_ZSNES;
    }
    if (got <= ZSNES_PREFIX_SIZE) {
        return STATE_V143;  // cut before the version: only the size can be wrong
    }
    const std::uint8_t* version = file + ZSNES_PREFIX_SIZE;
    const std::size_t version_got = got - ZSNES_PREFIX_SIZE;
    // A file cut inside the version can fit both texts: 23 bytes ending in "V" come out as
    // STATE_V06, which is tested first.
    if (begins(version, version_got, VERSION_06, ZSNES_VERSION_SIZE)) {
        return STATE_V06;
    }
    if (begins(version, version_got, VERSION_143, ZSNES_VERSION_SIZE)) {
        return STATE_V143;
    }
    // Cut short and fitting neither text, as 24 bytes ending in "V2" do, the file is no state.
    return version_got >= ZSNES_VERSION_SIZE ? STATE_OTHER_VERSION : STATE_NOT_ZSNES;
}

void state_version_text(const std::uint8_t* image, char (&text)[ZSNES_VERSION_SIZE + 1])
{
    // No length is passed: image must hold at least 26 bytes.
    for (std::size_t i = 0; i < ZSNES_VERSION_SIZE; ++i) {
        const std::uint8_t byte = image[ZSNES_PREFIX_SIZE + i];
        text[i] = is_printable(byte) ? static_cast<char>(byte) : '?';
    }
    text[ZSNES_VERSION_SIZE] = '\0';
}

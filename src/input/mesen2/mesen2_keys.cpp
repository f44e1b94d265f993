/*
 * Walks a body of records, each a NUL-ended key, a 32-bit length and the value, and files a
 * pointer to each known value under its rule and index. Unknown keys are passed over. Only after
 * the last record are the required keys checked, so the records may come in any order.
 */
#include "input/mesen2/mesen2_keys.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bytes/le_bytes.h"

namespace {

constexpr std::size_t RECORD_LENGTH_SIZE = 4;
constexpr std::uint8_t KEY_FIRST = 0x21;
constexpr std::uint8_t KEY_LAST = 0x7E;

// Whether `key` is the rule's name with its '#'s as decimal indexes; the
// index, outer first, when it is.
bool key_matches(const char* rule, const char* key, int& index, int inner)
{
    int indexes[2] = {0, 0};
    int found = 0;
    while (*rule != '\0') {
        if (*rule == '#') {
            if (*key < '0' || *key > '9' || found == 2) return false;
            // Digits stop being taken once the value reaches MESEN_INDEX_MAX, so a long number
            // cannot overflow; its remaining digits then fail the match.
            int value = 0;
            while (*key >= '0' && *key <= '9' && value < MESEN_INDEX_MAX) value = value * 10 + (*key++ - '0');
            indexes[found++] = value;
            ++rule;
            continue;
        }
        if (*rule++ != *key++) return false;
    }
    if (*key != '\0') return false;
    // With an inner count of 4, indexes 1 and 2 give 1 * 4 + 2 = 6.
    index = found == 2 ? indexes[0] * inner + indexes[1] : indexes[0];
    return true;
}

void take_record(const char* key, std::uint8_t* value, std::uint32_t size, MesenValues& values)
{
    for (int k = 0; k < MESEN_KEY_COUNT; ++k) {
        const MesenKeyRule& rule = MesenKeys[k];
        // Most keys share no first letter past "ppu.": a cheap test first.
        if (rule.name[0] != key[0]) continue;
        int index = 0;
        if (!key_matches(rule.name, key, index, rule.inner)) continue;
        // An index past the rule's count is dropped without an error; a repeated key replaces the
        // earlier value.
        if (index < rule.outer * rule.inner) {
            values.value[k][index] = value;
            values.size[k][index] = size;
        }
        return;
    }
}

}  // namespace

MesenBodyRead find_mesen_keys(std::uint8_t* body, std::size_t size, MesenValues& values)
{
    values = MesenValues{};
    std::size_t at = 0;
    while (at < size) {
        const std::size_t key = at;
        while (at < size && body[at] >= KEY_FIRST && body[at] <= KEY_LAST) ++at;
        // Refuses an empty key, one cut off by the body's end, and one ended by anything but NUL.
        // take_record relies on that NUL to compare the key in place.
        if (at == key || at == size || body[at] != 0) return MESEN_BODY_DAMAGED;
        ++at;
        if (size - at < RECORD_LENGTH_SIZE) return MESEN_BODY_DAMAGED;
        const std::uint32_t length = read_u32le(body + at);
        at += RECORD_LENGTH_SIZE;
        if (size - at < length) return MESEN_BODY_DAMAGED;
        take_record(reinterpret_cast<const char*>(body + key), body + at, length, values);
        at += length;
    }
    for (int k = 0; k < MESEN_KEY_COUNT; ++k) {
        const MesenKeyRule& rule = MesenKeys[k];
        for (int i = 0; i < rule.outer * rule.inner; ++i) {
            const bool fits = values.value[k][i] != nullptr && (rule.size == ANY_SIZE || values.size[k][i] == rule.size);
            if (!fits && !rule.optional) {
                return MESEN_BODY_DAMAGED;
            }
            if (!fits) {
                values.value[k][i] = nullptr;  // an optional key not there, or not as known: not read
            }
        }
    }
    return MESEN_BODY_READ;
}

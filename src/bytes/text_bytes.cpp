/*
 * Turns raw title and file name bytes into NUL-terminated text in the caller's buffer, and finds
 * the last part of a path without copying, as a pointer into the argument.
 */
#include "bytes/text_bytes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// JIS X 0201's katakana 0xA1-0xDF are U+FF61-U+FF9F, in UTF-8 EF BD A1 to
// EF BD BF, then EF BE 80 to EF BE 9F.
constexpr std::uint8_t KATAKANA_FIRST = 0xA1;
constexpr std::uint8_t KATAKANA_LAST = 0xDF;
constexpr unsigned KATAKANA_CODE_POINT = 0xFF61;

}  // namespace

void title_text(const std::uint8_t* bytes, std::size_t count, char (&text)[TITLE_TEXT_SIZE])
{
    // The cap bounds the output: 21 katakana at 3 bytes each plus the NUL fill the 64 bytes of
    // text exactly.
    if (count > TITLE_BYTES_MAX) {
        count = TITLE_BYTES_MAX;
    }
    while (count > 0 && bytes[count - 1] == ' ') {
        --count;
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t byte = bytes[i];
        if (byte >= KATAKANA_FIRST && byte <= KATAKANA_LAST) {
            // 0xB1 gives U+FF71, stored as EF BD B1.
            const unsigned code = KATAKANA_CODE_POINT + (byte - KATAKANA_FIRST);
            text[at++] = static_cast<char>(0xE0 | (code >> 12));
            text[at++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text[at++] = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text[at++] = is_printable(byte) ? static_cast<char>(byte) : '.';
        }
    }
    text[at] = '\0';
}

void file_name_text(const std::uint8_t* bytes, std::size_t count, char* text, std::size_t size)
{
    // Cut at the NUL first, so that a separator in leftover bytes after it cannot move the start.
    const std::uint8_t* end = static_cast<const std::uint8_t*>(std::memchr(bytes, 0, count));
    count = end == nullptr ? count : static_cast<std::size_t>(end - bytes);
    std::size_t from = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Both separators count on every host, unlike in base_name; a path ending in one gives an
        // empty name.
        if (bytes[i] == '/' || bytes[i] == '\\') from = i + 1;
    }
    std::size_t n = 0;
    // Keeps one byte for the NUL, which is stored even when nothing is copied, so size must be at
    // least 1.
    for (std::size_t i = from; i < count && n + 1 < size; ++i, ++n) {
        text[n] = is_printable(bytes[i]) || bytes[i] >= 0x80 ? static_cast<char>(bytes[i]) : '?';
    }
    text[n] = '\0';
}

const char* base_name(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p) {
#if defined(_WIN32)
        if (*p == '/' || *p == '\\' || *p == ':') name = p + 1;
#else
        if (*p == '/') name = p + 1;
#endif
    }
    return name;
}

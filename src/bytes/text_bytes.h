// Bytes of the files' fixed texts (the state signature, the ROM title):
// printable ASCII is 0x20-0x7E.
#pragma once

#include <cstddef>
#include <cstdint>

inline bool is_printable(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x7E; }

// An ASCII letter in capitals; any other character as it is.
inline char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// A title of at most 21 bytes as text: its trailing blanks dropped,
// printable ASCII as it is, half-width katakana (JIS X 0201, 0xA1-0xDF) as
// the UTF-8 characters they are, as ROM tools show them, and any other
// byte as '.'.
inline constexpr std::size_t TITLE_BYTES_MAX = 21;
inline constexpr std::size_t TITLE_TEXT_SIZE = TITLE_BYTES_MAX * 3 + 1;  // a katakana takes 3 bytes of UTF-8
void title_text(const std::uint8_t* bytes, std::size_t count, char (&text)[TITLE_TEXT_SIZE]);

// A file name as a state keeps it (a path, or a name, ended by its size or
// a NUL): the last part of the path, each byte below 0x20 or 0x7F shown as
// '?', cut to fit `size` with its NUL.
void file_name_text(const std::uint8_t* bytes, std::size_t count, char* text, std::size_t size);

// The last part of a path: after its last '/' (or '\' and ':' on Windows).
const char* base_name(const char* path);

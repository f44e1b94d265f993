// Temporary files and the state and ROM fixtures the tests build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// A fresh directory under the system's temporary folder, removed with its
// contents when the object goes.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& name) const;
    std::string root;
};

void write_file(const std::string& path, const Bytes& bytes);
Bytes read_file(const std::string& path);
bool file_exists(const std::string& path);

// A state of the loaded size whose every byte is the low byte of its offset,
// so a misplaced copy shows.
Bytes offset_pattern(std::size_t size);
Bytes filled(std::size_t size, std::uint8_t value);
// Reproducible pseudo-random bytes.
Bytes random_bytes(std::size_t size, std::uint32_t seed);

// Writes the signature of a V0.6 ZSNES state over the first 26 bytes, so that
// any pattern of state bytes is read as such a state. (A V143 file also
// needs the layout of a real one: v143_state_file in zsnes_layouts.h.)
Bytes as_zsnes_state(Bytes state, const char* version = "V0.6");

// A modification time far in the past, to the nanosecond, and whether a
// file (or a link itself) still has it: a file that was rewritten has not.
void set_old_mtime(const std::string& path);
bool has_old_mtime(const std::string& path);

void put16(Bytes& bytes, std::size_t offset, std::uint16_t value);
void put32(Bytes& bytes, std::size_t offset, std::uint32_t value);
std::uint16_t get16(const Bytes& bytes, std::size_t offset);

// Where two byte strings first differ, as "byte 0x1234 is 0x56, expected
// 0x78" (or a length mismatch); empty when they are equal.
std::string first_difference(const Bytes& actual, const Bytes& expected);

inline constexpr std::size_t STATE_SIZE = 199699;
inline constexpr std::size_t ROM_SIZE = 33280;  // the smallest SF7 file: a copier header and 32 KiB
inline constexpr std::size_t SAVE_SIZE = 229376;

/*
 * Gives tests scratch directories, whole-file reads and writes, reproducible byte patterns,
 * little-endian field access and a readable comparison. A directory object owns everything under
 * its root, so files written through its paths go with it. The two timestamp functions share one
 * constant: one stamps it on a path, the other tells whether it is still there.
 */
#include "support/files.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

TempDir::TempDir()
{
    // mkdtemp fills in the X's in place, so it needs a writable string, and the root is taken from
    // that string only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "savemorph-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    root = pattern;
}

TempDir::~TempDir()
{
    // Errors go into a discarded code, because an exception leaving a destructor would end the
    // program. The owner's rights are added back first: entries of a root left read-only could not
    // be unlinked.
    std::error_code ignored;
    std::filesystem::permissions(root, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(root, ignored);
}

std::string TempDir::path(const std::string& name) const { return root + "/" + name; }

void write_file(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One test covers both steps, as a failed open leaves the stream failed and the write then
    // does nothing.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

Bytes read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty, not as an error.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool file_exists(const std::string& path) { return std::filesystem::exists(path); }

Bytes offset_pattern(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i);
    }
    return bytes;
}

Bytes filled(std::size_t size, std::uint8_t value) { return Bytes(size, value); }

Bytes random_bytes(std::size_t size, std::uint32_t seed)
{
    // The standard fixes this engine's output, so a seed gives the same bytes on every platform.
    std::mt19937 engine(seed);
    Bytes bytes(size);
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(engine());
    }
    return bytes;
}

Bytes as_zsnes_state(Bytes state, const char* version)
{
    const std::string signature = std::string("ZSNES Save State File ") + version;
    // The state must already be at least as long as the signature; the copy does not grow it.
    std::copy(signature.begin(), signature.end(), state.begin());
    return state;
}

namespace {
constexpr timespec OldTime = {1000000000, 123456789};
}

void set_old_mtime(const std::string& path)
{
    const timespec times[2] = {OldTime, OldTime};
    // Stamps a link itself and not its target, to match the lstat in the check.
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

bool has_old_mtime(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && info.st_mtim.tv_sec == OldTime.tv_sec &&
           info.st_mtim.tv_nsec == OldTime.tv_nsec;
}

void put16(Bytes& bytes, std::size_t offset, std::uint16_t value)
{
    bytes.at(offset) = static_cast<std::uint8_t>(value);
    bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void put32(Bytes& bytes, std::size_t offset, std::uint32_t value)
{
    // Low half first: 0x12345678 is stored as 78 56 34 12. An offset past the end throws through
    // at().
    put16(bytes, offset, static_cast<std::uint16_t>(value));
    put16(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

std::uint16_t get16(const Bytes& bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

std::string first_difference(const Bytes& actual, const Bytes& expected)
{
    std::ostringstream text;
    const std::size_t common = std::min(actual.size(), expected.size());
    // Contents are compared before lengths, so a differing byte in the common part is reported
    // even when the sizes differ too.
    for (std::size_t i = 0; i < common; ++i) {
        if (actual[i] != expected[i]) {
            text << std::hex << "byte 0x" << i << " is 0x" << int(actual[i]) << ", expected 0x" << int(expected[i]);
            return text.str();
        }
    }
    if (actual.size() != expected.size()) {
        text << actual.size() << " bytes, expected " << expected.size();
    }
    return text.str();
}

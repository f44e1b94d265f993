#include "rom/state_game.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "input/console_parts.h"
#include "rom/sha256.h"

namespace {

// The rest of a ROM file, a block at a time.
constexpr std::size_t READ_BLOCK = 0x40000;
std::uint8_t Block[READ_BLOCK];

bool matches(Sha256& sha)
{
    char text[SHA256_TEXT_SIZE];
    sha256_text(sha, text);
    return std::memcmp(text, Console.game_sha256, SHA256_TEXT_SIZE) == 0;
}

}  // namespace

bool image_is_states_game(const std::uint8_t* image, std::size_t size)
{
    if (Console.game_sha256 == nullptr) {
        return true;
    }
    Sha256 sha;
    sha256_start(sha);
    sha256_take(sha, image, size);
    return matches(sha);
}

bool file_is_states_game(std::FILE* in, const std::uint8_t* start, std::size_t got, std::size_t image_start,
                         bool& read_error)
{
    read_error = false;
    if (Console.game_sha256 == nullptr) {
        return true;
    }
    Sha256 sha;
    sha256_start(sha);
    if (got > image_start) {
        sha256_take(sha, start + image_start, got - image_start);
    }
    for (std::size_t part = std::fread(Block, 1, READ_BLOCK, in); part != 0; part = std::fread(Block, 1, READ_BLOCK, in)) {
        sha256_take(sha, Block, part);
    }
    read_error = std::ferror(in) != 0;
    return !read_error && matches(sha);
}

/*
 * Tells whether a ROM is the game the loaded state was saved with, by hashing the image and
 * comparing with the hashes Console points to. Both entry points follow one path: hash_start,
 * hash_take for each piece, then matches once. With neither hash recorded they answer true before
 * hashing or reading anything; with both recorded, both must agree.
 */
#include "rom/state_game.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bytes/le_bytes.h"
#include "console/console_parts.h"
#include "rom/crc32.h"
#include "rom/sha256.h"

namespace {

// The rest of a ROM file, a block at a time.
constexpr std::size_t READ_BLOCK = 0x40000;
std::uint8_t Block[READ_BLOCK];

bool recorded() { return Console.game_sha256 != nullptr || Console.game_crc32 != nullptr; }

// Both hashes taken in the one pass, each only where the state records it.
struct GameHash {
    Sha256 sha;
    std::uint32_t crc;
};

void hash_start(GameHash& hash)
{
    sha256_start(hash.sha);
    hash.crc = CRC32_START;
}

void hash_take(GameHash& hash, const std::uint8_t* bytes, std::size_t count)
{
    if (Console.game_sha256 != nullptr) sha256_take(hash.sha, bytes, count);
    if (Console.game_crc32 != nullptr) hash.crc = crc32_update(hash.crc, bytes, count);
}

bool matches(GameHash& hash)
{
    if (Console.game_crc32 != nullptr && hash.crc != read_u32le(Console.game_crc32)) {
        return false;
    }
    if (Console.game_sha256 == nullptr) {
        return true;
    }
    char text[SHA256_TEXT_SIZE];
    sha256_text(hash.sha, text);
    return std::memcmp(text, Console.game_sha256, SHA256_TEXT_SIZE) == 0;
}

}  // namespace

bool image_is_states_game(const std::uint8_t* image, std::size_t size)
{
    if (!recorded()) {
        return true;
    }
    GameHash hash;
    hash_start(hash);
    hash_take(hash, image, size);
    return matches(hash);
}

bool file_is_states_game(std::FILE* in, const std::uint8_t* start, std::size_t got, std::size_t image_start,
                         bool& read_error)
{
    read_error = false;
    if (!recorded()) {
        return true;
    }
    GameHash hash;
    hash_start(hash);
    // Bytes before image_start stay out of the hash; the test also keeps the unsigned subtraction
    // from wrapping where the file ended before the image.
    if (got > image_start) {
        hash_take(hash, start + image_start, got - image_start);
    }
    for (std::size_t part = std::fread(Block, 1, READ_BLOCK, in); part != 0; part = std::fread(Block, 1, READ_BLOCK, in)) {
        hash_take(hash, Block, part);
    }
    // fread returns 0 at the end of the file and on an error alike, so ferror is what tells a
    // whole image from a partly hashed one.
    read_error = std::ferror(in) != 0;
    return !read_error && matches(hash);
}

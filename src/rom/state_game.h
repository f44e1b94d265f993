// The game a state was saved with, where the state records it by a hash
// of the ROM image without a copier header (bsnes-mercury: its SHA-256, as
// lowercase hex; Mednafen's snes module: its CRC-32): a ROM whose hash
// differs is another game, and a save made with it would resume into
// garbage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// True when the state loaded records no hash of its game, or the image's
// hash is the one it records.
bool image_is_states_game(const std::uint8_t* image, std::size_t size);

// The same for a ROM file being read: `start` holds its first `got` bytes,
// the image begins at `image_start` among them, and the rest is read from
// `in` to its end. `read_error` tells of a failed read.
bool file_is_states_game(std::FILE* in, const std::uint8_t* start, std::size_t got, std::size_t image_start,
                         bool& read_error);

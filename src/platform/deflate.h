// Compressing a block into one zlib stream, for the PNG files this program
// writes.
#pragma once

#include <cstddef>
#include <cstdint>

// zlib's fastest level: a frame's rows are mostly runs, and its file stays
// a few KiB; the default level takes more than twice the time for a smaller
// one. The page's fflate writes a stream of the same bytes at that level.
inline constexpr int DEFLATE_LEVEL = 1;

// The zlib stream of `size` bytes into `out`, which has `room` bytes: its
// length, or 0 when it could not be made or does not fit.
std::size_t deflate_block(const std::uint8_t* in, std::size_t size, std::uint8_t* out, std::size_t room);

// CRC-32 (the polynomial of ZIP and PNG, 0xEDB88320 reflected), the value ROM
// sets and databases list for an image, streamed block by block.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::uint32_t CRC32_START = 0;

// The CRC of what came before (`crc`, CRC32_START for none) and these bytes.
std::uint32_t crc32_update(std::uint32_t crc, const std::uint8_t* bytes, std::size_t count);

// What the CRC of some bytes becomes when `length` more bytes follow, as
// an operator on it: the CRC of A then B is crc32_follow(shift by B's
// length, CRC of A) XOR the CRC of B. So parts of a file taken in one order
// give the CRC of another order without being read again.
struct Crc32Shift {
    std::uint32_t columns[32];
};
Crc32Shift crc32_shift_by(std::uint64_t length);
std::uint32_t crc32_follow(const Crc32Shift& shift, std::uint32_t crc_before);

// The same, adding the bytes' sum to `byte_sum` in the one pass.
std::uint32_t crc32_and_sum(std::uint32_t crc, const std::uint8_t* bytes, std::size_t count, std::uint64_t& byte_sum);

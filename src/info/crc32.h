// CRC-32 (the polynomial of ZIP and PNG, 0xEDB88320 reflected), the value ROM
// sets and databases list for an image, streamed block by block.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::uint32_t CRC32_START = 0;

// The CRC of what came before (`crc`, CRC32_START for none) and these bytes.
std::uint32_t crc32_update(std::uint32_t crc, const std::uint8_t* bytes, std::size_t count);

// The same, adding the bytes' sum to `byte_sum` in the one pass.
std::uint32_t crc32_and_sum(std::uint32_t crc, const std::uint8_t* bytes, std::size_t count, std::uint64_t& byte_sum);

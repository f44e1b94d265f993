// CRC-32 (the polynomial of ZIP and PNG, 0xEDB88320 reflected), the value ROM
// sets and databases list for an image, streamed block by block.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::uint32_t CRC32_START = 0;

// The CRC of what came before (`crc`, CRC32_START for none) and these bytes.
std::uint32_t crc32_update(std::uint32_t crc, const std::uint8_t* bytes, std::size_t count);

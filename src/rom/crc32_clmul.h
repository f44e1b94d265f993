// The carry-less-multiplication CRC-32, where the processor has it (x86-64
// with PCLMULQDQ); the table version does the rest and the other processors.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define SAVEMORPH_CRC32_CLMUL 1
// True when this processor has the instructions.
bool crc32_clmul_available();
// The CRC register (not inverted) after `count` bytes, count a multiple of
// 16 and at least 64; the bytes' sum is added to `byte_sum` on the way.
std::uint32_t crc32_clmul(std::uint32_t register_value, const std::uint8_t* bytes, std::size_t count,
                          std::uint64_t& byte_sum);
#else
#define SAVEMORPH_CRC32_CLMUL 0
#endif

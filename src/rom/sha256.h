// SHA-256 (FIPS 180-4), for a state that records its game by that hash.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t SHA256_SIZE = 32;
inline constexpr std::size_t SHA256_TEXT_SIZE = 2 * SHA256_SIZE;  // lowercase hex
inline constexpr std::size_t SHA256_BLOCK = 64;

struct Sha256 {
    std::uint32_t h[8];
    std::uint8_t pending[SHA256_BLOCK];
    std::size_t pending_size;
    std::uint64_t length;  // bytes taken so far
};

void sha256_start(Sha256& sha);
void sha256_take(Sha256& sha, const std::uint8_t* bytes, std::size_t size);
// The digest as SHA256_TEXT_SIZE lowercase hex characters, no NUL.
void sha256_text(Sha256& sha, char* text);

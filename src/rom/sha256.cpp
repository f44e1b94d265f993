/*
 * Hashes a message handed over in pieces of any size and writes its digest as hex text.
 * sha256_start has to come first; sha256_take then compresses whole blocks into the eight words of
 * `h` and holds the remainder, under 64 bytes, in `pending` for the next call. sha256_text pads
 * the message through sha256_take itself and so uses up the state: another message, or a second
 * digest, needs sha256_start again.
 */
#include "rom/sha256.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bytes/be_bytes.h"

namespace {

constexpr std::uint32_t ROUND_CONSTANTS[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};
constexpr std::uint32_t INITIAL_HASH[8] = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

constexpr std::uint32_t rotate(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

void compress(std::uint32_t* h, const std::uint8_t* block)
{
    std::uint32_t w[64];
    for (int t = 0; t < 16; ++t) {
        w[t] = read_u32be(block + 4 * t);
    }
    for (int t = 16; t < 64; ++t) {
        const std::uint32_t s0 = rotate(w[t - 15], 7) ^ rotate(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const std::uint32_t s1 = rotate(w[t - 2], 17) ^ rotate(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int t = 0; t < 64; ++t) {
        const std::uint32_t t1 = k + (rotate(e, 6) ^ rotate(e, 11) ^ rotate(e, 25)) + ((e & f) ^ (~e & g)) +
                                 ROUND_CONSTANTS[t] + w[t];
        const std::uint32_t t2 = (rotate(a, 2) ^ rotate(a, 13) ^ rotate(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        k = g;
        g = f;
        f = e;
        // Reads d before the next line overwrites it: the copies run from k down to a so that each
        // takes its neighbour's old value.
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The result is added to the words the block began with, which is why the rounds work on
    // copies.
    h[0] += a; h[1] += b; h[2] += c; h[3] += d;
    h[4] += e; h[5] += f; h[6] += g; h[7] += k;
}

}  // namespace

void sha256_start(Sha256& sha)
{
    std::memcpy(sha.h, INITIAL_HASH, sizeof sha.h);
    sha.pending_size = 0;
    sha.length = 0;
}

void sha256_take(Sha256& sha, const std::uint8_t* bytes, std::size_t size)
{
    sha.length += size;
    if (sha.pending_size != 0) {
        const std::size_t part = size < SHA256_BLOCK - sha.pending_size ? size : SHA256_BLOCK - sha.pending_size;
        std::memcpy(sha.pending + sha.pending_size, bytes, part);
        sha.pending_size += part;
        bytes += part;
        size -= part;
        // A block still short ends the call here; going on would set pending_size to 0 and lose
        // what is held. With 60 bytes held, 10 new ones give 4 to this block and leave 6 for the
        // lines below.
        if (sha.pending_size < SHA256_BLOCK) {
            return;
        }
        compress(sha.h, sha.pending);
        sha.pending_size = 0;
    }
    for (; size >= SHA256_BLOCK; bytes += SHA256_BLOCK, size -= SHA256_BLOCK) {
        compress(sha.h, bytes);
    }
    std::memcpy(sha.pending, bytes, size);
    sha.pending_size = size;
}

void sha256_text(Sha256& sha, char* text)
{
    // The message ends with a 1 bit, zeros, and its length in bits, big-endian.
    constexpr std::size_t LENGTH_SIZE = 8;
    // Worked out before the padding goes through sha256_take, which adds to `length` too.
    const std::uint64_t bits = sha.length * 8;
    std::uint8_t tail[2 * SHA256_BLOCK] = {0x80};
    // The padding takes at least 9 bytes, the 0x80 and the length: 55 pending bytes leave exactly
    // 9 in the block, while 56 carry it through a second one, 128 - 56 = 72 bytes.
    const std::size_t fill = (sha.pending_size < SHA256_BLOCK - LENGTH_SIZE ? SHA256_BLOCK : 2 * SHA256_BLOCK) - sha.pending_size;
    for (std::size_t i = 0; i < LENGTH_SIZE; ++i) {
        tail[fill - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    sha256_take(sha, tail, fill);
    constexpr char HEX[] = "0123456789abcdef";
    for (std::size_t i = 0; i < SHA256_SIZE; ++i) {
        const std::uint32_t word = sha.h[i / 4];
        const std::uint8_t byte = static_cast<std::uint8_t>(word >> (24 - 8 * (i % 4)));
        text[2 * i] = HEX[byte >> 4];
        text[2 * i + 1] = HEX[byte & 0x0F];
    }
}

#include "rom/crc32.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>

#include "rom/crc32_clmul.h"

namespace {

constexpr std::uint32_t POLYNOMIAL = 0xEDB88320;
constexpr int SLICES = 8;

// Table k gives the CRC of a byte followed by k zero bytes, so that eight
// bytes are folded in with eight look-ups.
using Tables = std::array<std::array<std::uint32_t, 256>, SLICES>;

constexpr Tables make_tables()
{
    Tables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1) ? (c >> 1) ^ POLYNOMIAL : c >> 1;
        }
        t[0][n] = c;
    }
    for (std::uint32_t n = 0; n < 256; ++n) {
        for (int k = 1; k < SLICES; ++k) {
            t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
        }
    }
    return t;
}

constexpr Tables CrcTables = make_tables();

}  // namespace

std::uint32_t crc32_and_sum(std::uint32_t crc, const std::uint8_t* bytes, std::size_t count, std::uint64_t& byte_sum)
{
    std::uint32_t c = ~crc;
#if SAVEMORPH_CRC32_CLMUL
    constexpr std::size_t CLMUL_MIN = 64;
    static const bool clmul = crc32_clmul_available();
    if (clmul && count >= CLMUL_MIN) {
        const std::size_t whole = count & ~std::size_t{15};
        c = crc32_clmul(c, bytes, whole, byte_sum);
        bytes += whole;
        count -= whole;
    }
#endif
    byte_sum = std::accumulate(bytes, bytes + count, byte_sum);
    while (count >= SLICES) {
        // The bytes are read one by one, so the result is the same on a
        // big-endian host.
        const std::uint32_t low = c ^ (bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24);
        c = CrcTables[7][low & 0xFF] ^ CrcTables[6][(low >> 8) & 0xFF] ^ CrcTables[5][(low >> 16) & 0xFF] ^
            CrcTables[4][low >> 24] ^ CrcTables[3][bytes[4]] ^ CrcTables[2][bytes[5]] ^ CrcTables[1][bytes[6]] ^
            CrcTables[0][bytes[7]];
        bytes += SLICES;
        count -= SLICES;
    }
    while (count-- > 0) {
        c = (c >> 8) ^ CrcTables[0][(c ^ *bytes++) & 0xFF];
    }
    return ~c;
}

std::uint32_t crc32_update(std::uint32_t crc, const std::uint8_t* bytes, std::size_t count)
{
    std::uint64_t unused = 0;
    return crc32_and_sum(crc, bytes, count, unused);
}

namespace {

// The operator as a 32 x 32 matrix over GF(2): column k is where bit k goes.
std::uint32_t apply(const Crc32Shift& shift, std::uint32_t crc)
{
    std::uint32_t result = 0;
    for (int bit = 0; crc != 0; ++bit, crc >>= 1) {
        if (crc & 1) {
            result ^= shift.columns[bit];
        }
    }
    return result;
}

Crc32Shift compose(const Crc32Shift& first, const Crc32Shift& then)
{
    Crc32Shift result;
    for (int bit = 0; bit < 32; ++bit) {
        result.columns[bit] = apply(then, first.columns[bit]);
    }
    return result;
}

}  // namespace

Crc32Shift crc32_shift_by(std::uint64_t length)
{
    // One zero byte: eight steps of the reflected register.
    Crc32Shift step;
    for (int bit = 0; bit < 32; ++bit) {
        std::uint32_t c = std::uint32_t{1} << bit;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? (c >> 1) ^ POLYNOMIAL : c >> 1;
        }
        step.columns[bit] = c;
    }
    // Squaring: the shift by 1, 2, 4, ... bytes, taken where the length has a bit.
    Crc32Shift result;
    for (int bit = 0; bit < 32; ++bit) {
        result.columns[bit] = std::uint32_t{1} << bit;
    }
    for (; length != 0; length >>= 1) {
        if (length & 1) {
            result = compose(result, step);
        }
        step = compose(step, step);
    }
    return result;
}

std::uint32_t crc32_follow(const Crc32Shift& shift, std::uint32_t crc_before) { return apply(shift, crc_before); }

// CRC-32 of long runs by carry-less multiplication (PCLMULQDQ): 64 bytes are
// folded into four 128-bit remainders at a time, then one, then reduced to 32
// bits by Barrett reduction. The constants are powers of x modulo the
// reflected polynomial 0x1DB710641.
#include "rom/crc32_clmul.h"

#if SAVEMORPH_CRC32_CLMUL
#include <cstddef>
#include <cstdint>
#include <immintrin.h>

namespace {

// x^(4*128+32) and x^(4*128-32) mod P: folding across 64 bytes.
constexpr long long FOLD_64_LOW = 0x154442BD4LL;
constexpr long long FOLD_64_HIGH = 0x1C6E41596LL;
// x^(128+32) and x^(128-32) mod P: folding across 16 bytes.
constexpr long long FOLD_16_LOW = 0x1751997D0LL;
constexpr long long FOLD_16_HIGH = 0x0CCAA009ELL;
// x^64 mod P: 64 bits to 32.
constexpr long long FOLD_8 = 0x163CD6124LL;
// P itself and floor(x^64 / P), for the Barrett reduction.
constexpr long long POLYNOMIAL = 0x1DB710641LL;
constexpr long long MU = 0x1F7011641LL;

__attribute__((target("pclmul,sse4.1"))) __m128i fold(__m128i value, __m128i constants, __m128i data)
{
    const __m128i low = _mm_clmulepi64_si128(value, constants, 0x00);
    const __m128i high = _mm_clmulepi64_si128(value, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(low, high), data);
}

// Each 16 bytes loaded for the CRC are also added up (PSADBW against zero
// gives the sum of each half's eight bytes), so the checksum costs no second pass.
__attribute__((target("pclmul,sse4.1"))) __m128i load(const __m128i* p, __m128i& sum)
{
    const __m128i data = _mm_loadu_si128(p);
    sum = _mm_add_epi64(sum, _mm_sad_epu8(data, _mm_setzero_si128()));
    return data;
}

// The last 16-byte blocks folded into x1, then 128 bits reduced to 32.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t finish(__m128i x1, const __m128i* p, std::size_t count,
                                                             __m128i& sum)
{
    const __m128i by16 = _mm_set_epi64x(FOLD_16_HIGH, FOLD_16_LOW);
    while (count >= 16) {
        x1 = fold(x1, by16, load(p, sum));
        ++p;
        count -= 16;
    }
    // 128 bits to 64, then to 32.
    const __m128i mask32 = _mm_set_epi32(0, 0, 0, -1);
    __m128i x2 = _mm_srli_si128(x1, 8);
    x1 = _mm_clmulepi64_si128(x1, by16, 0x10);
    x1 = _mm_xor_si128(x1, x2);
    x2 = _mm_and_si128(x1, mask32);
    x1 = _mm_srli_si128(x1, 4);
    x2 = _mm_clmulepi64_si128(x2, _mm_set_epi64x(0, FOLD_8), 0x00);
    x1 = _mm_xor_si128(x1, x2);
    // Barrett reduction.
    const __m128i poly = _mm_set_epi64x(MU, POLYNOMIAL);
    x2 = _mm_and_si128(x1, mask32);
    x2 = _mm_clmulepi64_si128(x2, poly, 0x10);
    x2 = _mm_and_si128(x2, mask32);
    x2 = _mm_clmulepi64_si128(x2, poly, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

__attribute__((target("pclmul,sse4.1"))) std::uint64_t lanes_sum(__m128i sum)
{
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(sum)) + static_cast<std::uint64_t>(_mm_extract_epi64(sum, 1));
}

// With 512-bit registers (VPCLMULQDQ): 256 bytes folded at a time in four
// registers of four 128-bit lanes each. (The masked forms of the lane
// extracts fill with zeros, where the plain ones leave bits undefined.)
constexpr long long FOLD_256_LOW = 0x11542778ALL;   // x^(2048+32) mod P
constexpr long long FOLD_256_HIGH = 0x1322D1430LL;  // x^(2048-32) mod P
constexpr long long FOLD_48_LOW = 0x3DB1ECDCLL;     // x^(384+32): lane 0 onto lane 3
constexpr long long FOLD_48_HIGH = 0x174359406LL;
constexpr long long FOLD_32_LOW = 0xF1DA05AALL;     // x^(256+32): lane 1 onto lane 3
constexpr long long FOLD_32_HIGH = 0x15A546366LL;

#define SAVEMORPH_WIDE_TARGET __attribute__((target("avx512f,avx512bw,vpclmulqdq,pclmul,sse4.1")))

SAVEMORPH_WIDE_TARGET __m512i fold_wide(__m512i value, __m512i constants, __m512i data)
{
    const __m512i low = _mm512_clmulepi64_epi128(value, constants, 0x00);
    const __m512i high = _mm512_clmulepi64_epi128(value, constants, 0x11);
    return _mm512_ternarylogic_epi64(low, high, data, 0x96);  // low ^ high ^ data
}

SAVEMORPH_WIDE_TARGET __m512i load_wide(const std::uint8_t* p, __m512i& sum)
{
    const __m512i data = _mm512_loadu_si512(p);
    sum = _mm512_add_epi64(sum, _mm512_sad_epu8(data, _mm512_setzero_si512()));
    return data;
}

SAVEMORPH_WIDE_TARGET std::uint32_t crc32_wide(std::uint32_t c, const std::uint8_t* bytes, std::size_t count,
                                               std::uint64_t& byte_sum)
{
    __m512i wide_sum = _mm512_setzero_si512();
    const __m512i first = _mm512_maskz_mov_epi32(0x0001, _mm512_set1_epi32(static_cast<int>(c)));  // c, then zeros
    __m512i z1 = _mm512_xor_si512(load_wide(bytes, wide_sum), first);
    __m512i z2 = load_wide(bytes + 64, wide_sum);
    __m512i z3 = load_wide(bytes + 128, wide_sum);
    __m512i z4 = load_wide(bytes + 192, wide_sum);
    bytes += 256;
    count -= 256;
    const __m512i by256 = _mm512_set_epi64(FOLD_256_HIGH, FOLD_256_LOW, FOLD_256_HIGH, FOLD_256_LOW, FOLD_256_HIGH,
                                           FOLD_256_LOW, FOLD_256_HIGH, FOLD_256_LOW);
    while (count >= 256) {
        z1 = fold_wide(z1, by256, load_wide(bytes, wide_sum));
        z2 = fold_wide(z2, by256, load_wide(bytes + 64, wide_sum));
        z3 = fold_wide(z3, by256, load_wide(bytes + 128, wide_sum));
        z4 = fold_wide(z4, by256, load_wide(bytes + 192, wide_sum));
        bytes += 256;
        count -= 256;
    }
    const __m512i by64 = _mm512_set_epi64(FOLD_64_HIGH, FOLD_64_LOW, FOLD_64_HIGH, FOLD_64_LOW, FOLD_64_HIGH,
                                          FOLD_64_LOW, FOLD_64_HIGH, FOLD_64_LOW);
    z1 = fold_wide(z1, by64, z2);
    z1 = fold_wide(z1, by64, z3);
    z1 = fold_wide(z1, by64, z4);
    // The four lanes onto the last: lane 0 by 48 bytes, lane 1 by 32, lane 2 by 16.
    const __m128i lane0 = _mm512_maskz_extracti32x4_epi32(0xF, z1, 0);
    const __m128i lane1 = _mm512_maskz_extracti32x4_epi32(0xF, z1, 1);
    const __m128i lane2 = _mm512_maskz_extracti32x4_epi32(0xF, z1, 2);
    const __m128i lane3 = _mm512_maskz_extracti32x4_epi32(0xF, z1, 3);
    __m128i x1 = fold(lane0, _mm_set_epi64x(FOLD_48_HIGH, FOLD_48_LOW), lane3);
    x1 = fold(lane1, _mm_set_epi64x(FOLD_32_HIGH, FOLD_32_LOW), x1);
    x1 = fold(lane2, _mm_set_epi64x(FOLD_16_HIGH, FOLD_16_LOW), x1);
    std::uint64_t lanes[8];
    _mm512_storeu_si512(lanes, wide_sum);
    for (const std::uint64_t lane : lanes) {
        byte_sum += lane;
    }
    __m128i sum = _mm_setzero_si128();
    const std::uint32_t result = finish(x1, reinterpret_cast<const __m128i*>(bytes), count, sum);
    byte_sum += lanes_sum(sum);
    return result;
}

bool Wide = false;

}  // namespace

bool crc32_clmul_available()
{
    Wide = __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx512f") &&
           __builtin_cpu_supports("avx512bw");
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

__attribute__((target("pclmul,sse4.1"))) std::uint32_t crc32_clmul(std::uint32_t c, const std::uint8_t* bytes,
                                                                  std::size_t count, std::uint64_t& byte_sum)
{
    constexpr std::size_t WIDE_MIN = 256;
    if (Wide && count >= WIDE_MIN) {
        return crc32_wide(c, bytes, count, byte_sum);
    }
    const auto* p = reinterpret_cast<const __m128i*>(bytes);
    __m128i sum = _mm_setzero_si128();
    __m128i x1 = _mm_xor_si128(load(p + 0, sum), _mm_cvtsi32_si128(static_cast<int>(c)));
    __m128i x2 = load(p + 1, sum);
    __m128i x3 = load(p + 2, sum);
    __m128i x4 = load(p + 3, sum);
    p += 4;
    count -= 64;
    const __m128i by64 = _mm_set_epi64x(FOLD_64_HIGH, FOLD_64_LOW);
    while (count >= 64) {
        x1 = fold(x1, by64, load(p + 0, sum));
        x2 = fold(x2, by64, load(p + 1, sum));
        x3 = fold(x3, by64, load(p + 2, sum));
        x4 = fold(x4, by64, load(p + 3, sum));
        p += 4;
        count -= 64;
    }
    const __m128i by16 = _mm_set_epi64x(FOLD_16_HIGH, FOLD_16_LOW);
    x1 = fold(x1, by16, x2);
    x1 = fold(x1, by16, x3);
    x1 = fold(x1, by16, x4);
    const std::uint32_t result = finish(x1, p, count, sum);
    byte_sum += lanes_sum(sum);
    return result;
}
#endif

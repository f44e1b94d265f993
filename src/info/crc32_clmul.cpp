// CRC-32 of long runs by carry-less multiplication (PCLMULQDQ): 64 bytes are
// folded into four 128-bit remainders at a time, then one, then reduced to 32
// bits by Barrett reduction. The constants are powers of x modulo the
// reflected polynomial 0x1DB710641.
#include "info/crc32_clmul.h"

#if SAVEMORPH_CRC32_CLMUL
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

}  // namespace

bool crc32_clmul_available() { return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1"); }

__attribute__((target("pclmul,sse4.1"))) std::uint32_t crc32_clmul(std::uint32_t c, const std::uint8_t* bytes,
                                                                  std::size_t count, std::uint64_t& byte_sum)
{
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
    while (count >= 16) {
        x1 = fold(x1, by16, load(p, sum));
        ++p;
        count -= 16;
    }
    byte_sum += static_cast<std::uint64_t>(_mm_cvtsi128_si64(sum)) +
                static_cast<std::uint64_t>(_mm_extract_epi64(sum, 1));
    // 128 bits to 64, then to 32.
    const __m128i mask32 = _mm_set_epi32(0, 0, 0, -1);
    __m128i x2r = _mm_srli_si128(x1, 8);
    x1 = _mm_clmulepi64_si128(x1, by16, 0x10);
    x1 = _mm_xor_si128(x1, x2r);
    x2r = _mm_and_si128(x1, mask32);
    x1 = _mm_srli_si128(x1, 4);
    x2r = _mm_clmulepi64_si128(x2r, _mm_set_epi64x(0, FOLD_8), 0x00);
    x1 = _mm_xor_si128(x1, x2r);
    // Barrett reduction.
    const __m128i poly = _mm_set_epi64x(MU, POLYNOMIAL);
    x2r = _mm_and_si128(x1, mask32);
    x2r = _mm_clmulepi64_si128(x2r, poly, 0x10);
    x2r = _mm_and_si128(x2r, mask32);
    x2r = _mm_clmulepi64_si128(x2r, poly, 0x00);
    x1 = _mm_xor_si128(x1, x2r);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}
#endif

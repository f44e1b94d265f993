// The console's mirroring of an image whose size is no power of two, held
// against its definition for every image of two or three parts.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <vector>

#include "rom/rom_header.h"
#include "rom/rom_mirror.h"
#include "support/files.h"
#include "support/rom_images.h"

namespace {

// Every size up to 6 MiB that is the sum of two or three different powers
// of two from 32 KiB to 4 MiB, and the powers themselves.
std::vector<std::size_t> image_sizes()
{
    std::vector<std::size_t> sizes;
    constexpr std::size_t SMALLEST = 0x8000;
    constexpr std::size_t LARGEST = 0x400000;
    constexpr std::size_t MOST = 0x600000;
    for (std::size_t a = SMALLEST; a <= LARGEST; a *= 2) {
        sizes.push_back(a);
        for (std::size_t b = SMALLEST; b < a; b *= 2) {
            if (a + b <= MOST) sizes.push_back(a + b);
            for (std::size_t c = SMALLEST; c < b; c *= 2) {
                if (a + b + c <= MOST) sizes.push_back(a + b + c);
            }
        }
    }
    return sizes;
}

}  // namespace

TEST(RomMirror, EveryImageOfTwoOrThreePartsMirrorsAsItsDefinitionSays)
{
    const std::vector<std::size_t> sizes = image_sizes();
    ASSERT_FALSE(sizes.empty());
    for (const std::size_t size : sizes) {
        const Bytes image = random_bytes(size, static_cast<std::uint32_t>(size / 0x8000));
        const Bytes model = mirrored_model(image);
        ASSERT_EQ(mirrored_size(size), model.size()) << size;
        Bytes mirrored(model.size(), 0);
        std::copy(image.begin(), image.end(), mirrored.begin());
        mirror_rom_image(mirrored.data(), size, mirrored.size());
        ASSERT_EQ(first_difference(mirrored, model), "") << "an image of " << size / 1024 << " KiB";
        // Each part counts as often in the sum as it stands in the mirrored image.
        const RomImageParts parts = rom_image_parts(size);
        std::uint64_t counted = 0;
        for (int i = 0; i < parts.count; ++i) counted += parts.size[i] * parts.weight[i];
        EXPECT_EQ(counted, model.size()) << size;
    }
}

TEST(RomMirror, A448KiBImageRepeatsItsLast64KiBAndAPowerOfTwoRepeatsWhole)
{
    constexpr std::size_t KIB = 1024;
    Bytes image(448 * KIB);
    for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(i / (64 * KIB));
    Bytes mirrored(1024 * KIB, 0xEE);
    std::copy(image.begin(), image.end(), mirrored.begin());
    mirror_rom_image(mirrored.data(), image.size(), mirrored.size());
    // 448-512 KiB are 384-448 KiB again (part 6), then the whole 512 KiB twice.
    EXPECT_EQ(mirrored[448 * KIB], 6);
    EXPECT_EQ(mirrored[511 * KIB], 6);
    EXPECT_EQ(mirrored[512 * KIB + 448 * KIB], 6);
    EXPECT_EQ(mirrored[512 * KIB + 100 * KIB], 1);
    const RomImageParts parts = rom_image_parts(image.size());
    ASSERT_EQ(parts.count, 3);
    EXPECT_EQ(parts.weight[0], 1u);
    EXPECT_EQ(parts.weight[1], 1u);
    EXPECT_EQ(parts.weight[2], 2u);
}

TEST(RomMirror, AnImageOfARealTimeSavesSizeStaysNoRom)
{
    // 224 KiB is 128 + 64 + 32 KiB, a size the mirroring handles, and the
    // size of every real-time save: a file that long is never a ROM.
    const Bytes save(229376, 0);
    EXPECT_TRUE(is_never_a_rom(save.data(), save.size(), save.size()));
    EXPECT_EQ(mirrored_size(229376), 0x40000u);
}

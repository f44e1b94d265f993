// How the console's mapping repeats a ROM image whose size is no power of
// two, up to the next one: the part past the largest power of two is itself
// mirrored, by the same rule, up to that power of two.
//   448 KiB = 256 + mirror(128 + mirror(64)) = 256 + 128 + 2 x 64
// The header checksum counts the mirrored image, and a resume ROM holds it.
#pragma once

#include <cstddef>
#include <cstdint>

// The image cut at its size's set bits, largest part first: 448 KiB is the
// parts 256, 128 and 64 KiB. Each part is a power of two, and counts
// `weight` times in the mirrored image.
inline constexpr int ROM_PARTS_MAX = 64;
struct RomImageParts {
    int count;
    std::uint64_t start[ROM_PARTS_MAX];
    std::uint64_t size[ROM_PARTS_MAX];
    std::uint64_t weight[ROM_PARTS_MAX];
};
RomImageParts rom_image_parts(std::uint64_t image_size);

// The power of two at or above the size: what the mirroring fills.
std::uint64_t mirrored_size(std::uint64_t image_size);

// Fills image[image_size, target) with the mirrored image, repeated where
// `target` is larger than mirrored_size (target a multiple of it).
void mirror_rom_image(std::uint8_t* image, std::size_t image_size, std::size_t target);

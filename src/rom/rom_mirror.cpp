#include "rom/rom_mirror.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The rule, from the last part up: the last part alone is repeated up to
// the size of the part before it; that part and what now follows it (twice
// its size) are repeated up to the size of the part before them; and so on,
// until the first part and everything after it fill the mirrored size.

RomImageParts rom_image_parts(std::uint64_t image_size)
{
    RomImageParts parts = {};
    std::uint64_t start = 0;
    for (int bit = ROM_PARTS_MAX - 1; bit >= 0; --bit) {
        const std::uint64_t part = std::uint64_t{1} << bit;
        if ((image_size & part) != 0) {
            parts.start[parts.count] = start;
            parts.size[parts.count] = part;
            ++parts.count;
            start += part;
        }
    }
    // Each part fills what it repeats up to: the last its own size up to the
    // part before it; every earlier one, with all after it, twice its size.
    std::uint64_t weight = 1;
    std::uint64_t fills = mirrored_size(image_size);
    for (int i = 0; i < parts.count; ++i) {
        const bool last = i == parts.count - 1;
        const std::uint64_t group = last ? parts.size[i] : 2 * parts.size[i];
        weight *= fills / group;
        parts.weight[i] = weight;
        fills = parts.size[i];
    }
    return parts;
}

std::uint64_t mirrored_size(std::uint64_t image_size)
{
    std::uint64_t size = 1;
    while (size < image_size) {
        size *= 2;
    }
    return size;
}

void mirror_rom_image(std::uint8_t* image, std::size_t image_size, std::size_t target)
{
    const RomImageParts parts = rom_image_parts(image_size);
    if (parts.count == 0) {
        return;
    }
    std::size_t group = 0;
    for (int i = parts.count - 1; i >= 0; --i) {
        const std::size_t start = static_cast<std::size_t>(parts.start[i]);
        group += static_cast<std::size_t>(parts.size[i]);
        const std::size_t fills = i == 0 ? target : static_cast<std::size_t>(parts.size[i - 1]);
        // Doubling block copies: each copies what is already in place.
        while (group < fills) {
            const std::size_t copy = group < fills - group ? group : fills - group;
            std::memcpy(image + start + group, image + start, copy);
            group += copy;
        }
    }
}

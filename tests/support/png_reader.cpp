/*
 * Walks the file's chunks once, taking the size from IHDR and joining the IDAT data, then inflates
 * it in one call and packs each RGB triple into a 0xRRGGBB word. The picture is filled in only
 * after the checks pass, so each early return hands back a default one.
 */
#include "support/png_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <zlib.h>

namespace {

std::uint32_t get32be(const Bytes& b, std::size_t at)
{
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

}  // namespace

Picture read_png(const std::string& path)
{
    Picture picture;
    const Bytes file = read_file(path);
    if (file.size() < 8 || std::memcmp(file.data(), "\x89PNG\r\n\x1a\n", 8) != 0) return picture;
    Bytes idat;
    unsigned width = 0, height = 0;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = get32be(file, at);
        const std::string type(file.begin() + static_cast<long>(at + 4), file.begin() + static_cast<long>(at + 8));
        const std::size_t data = at + 8;
        if (type == "IHDR") {
            width = get32be(file, data);
            height = get32be(file, data + 4);
            if (file[data + 8] != 8 || file[data + 9] != 2) return picture;
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so none can be inflated on
            // its own.
            idat.insert(idat.end(), file.begin() + static_cast<long>(data), file.begin() + static_cast<long>(data + length));
        }
        // Steps over the four CRC bytes, which are not checked.
        at = data + length + 4;
    }
    // A filter byte leads each row: a width of 2 gives 7 bytes.
    const std::size_t row = 1 + std::size_t{width} * 3;
    Bytes raw(row * height);
    uLongf raw_size = static_cast<uLongf>(raw.size());
    // Fewer bytes than IHDR's size calls for also means no picture.
    if (uncompress(raw.data(), &raw_size, idat.data(), static_cast<uLong>(idat.size())) != Z_OK || raw_size != raw.size()) {
        return picture;
    }
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(std::size_t{width} * height);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            const std::uint8_t* p = raw.data() + y * row + 1 + x * 3;
            picture.pixels[std::size_t{y} * width + x] = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
        }
    }
    return picture;
}

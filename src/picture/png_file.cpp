/*
 * Packs the drawn frame's rows into one static buffer, compresses them whole into another, and
 * only then writes the signature and the chunks in the order PNG requires. Both buffers are shared
 * by every call, so calls must not overlap. The first short write ends the chain, leaving a
 * partial file in the stream.
 */
#include "picture/png_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "rom/crc32.h"
#include "platform/deflate.h"

namespace {

constexpr std::size_t IHDR_SIZE = 13;
constexpr std::uint8_t BIT_DEPTH = 8;
constexpr std::uint8_t COLOUR_TYPE_RGB = 2;
constexpr std::size_t ROW_FILTER_SIZE = 1;  // filter type 0, none

// Room for the widest and tallest frame; a smaller one fills only the front.
constexpr std::size_t RAW_SIZE = PICTURE_MAX_LINES * (ROW_FILTER_SIZE + PICTURE_MAX_WIDTH * 3);
std::uint8_t Raw[RAW_SIZE];
// zlib's bound for a block of RAW_SIZE, with room to spare.
constexpr std::size_t DEFLATED_SIZE = RAW_SIZE + RAW_SIZE / 1000 + 1024;
std::uint8_t Deflated[DEFLATED_SIZE];

// IEND's data: none, from a block that is there.
const std::uint8_t NoData[1] = {};

// PNG stores integers high byte first: a width of 256 becomes 00 00 01 00.
void store_u32be(std::uint8_t* p, std::uint32_t value)
{
    p[0] = static_cast<std::uint8_t>(value >> 24);
    p[1] = static_cast<std::uint8_t>(value >> 16);
    p[2] = static_cast<std::uint8_t>(value >> 8);
    p[3] = static_cast<std::uint8_t>(value);
}

// A chunk: its length, type, data and the CRC of type and data.
bool write_chunk(std::FILE* out, const char* type, const std::uint8_t* data, std::size_t size)
{
    std::uint8_t head[8];
    store_u32be(head, static_cast<std::uint32_t>(size));
    for (int i = 0; i < 4; ++i) head[4 + i] = static_cast<std::uint8_t>(type[i]);
    std::uint32_t crc = crc32_update(CRC32_START, head + 4, 4);
    // Carries on from the type's CRC, as if type and data were contiguous; the length stays out.
    crc = crc32_update(crc, data, size);
    std::uint8_t tail[4];
    store_u32be(tail, crc);
    return std::fwrite(head, 1, sizeof head, out) == sizeof head && std::fwrite(data, 1, size, out) == size &&
           std::fwrite(tail, 1, sizeof tail, out) == sizeof tail;
}

}  // namespace

bool write_png(std::FILE* out, const Picture& picture)
{
    const PictureLayout& layout = picture.layout;
    // Rows lie packed at the frame's own width, as put_pixel stores them, not at the maximum: 256
    // pixels make a stride of 768 bytes.
    const std::size_t row = static_cast<std::size_t>(layout.width) * 3;
    std::size_t raw = 0;
    for (int y = 0; y < layout.height; ++y) {
        Raw[raw++] = 0;
        std::memcpy(Raw + raw, picture.rgb + static_cast<std::size_t>(y) * row, row);
        raw += row;
    }
    // Bytes 10 to 12 stay zero: deflate compression, the standard filter set, no interlace.
    std::uint8_t header[IHDR_SIZE] = {};
    store_u32be(header, static_cast<std::uint32_t>(layout.width));
    store_u32be(header + 4, static_cast<std::uint32_t>(layout.height));
    header[8] = BIT_DEPTH;
    header[9] = COLOUR_TYPE_RGB;
    // A result of 0 counts as failure, before anything reaches the stream.
    const std::size_t deflated = deflate_block(Raw, raw, Deflated, sizeof Deflated);
    return deflated != 0 && std::fwrite(PNG_SIGNATURE, 1, sizeof PNG_SIGNATURE, out) == sizeof PNG_SIGNATURE &&
           write_chunk(out, "IHDR", header, sizeof header) && write_chunk(out, "IDAT", Deflated, deflated) &&
           write_chunk(out, "IEND", NoData, 0);
}

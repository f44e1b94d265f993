// Inflating through zlib.
#include "platform/inflate.h"

#include <cstddef>
#include <cstdint>
#include <zlib.h>

namespace {

// What is inflated past the kept part goes through here, and is dropped.
constexpr std::size_t DROP_BLOCK_SIZE = 0x10000;
std::uint8_t DropBlock[DROP_BLOCK_SIZE];

constexpr int GZIP_WINDOW_BITS = 16 + MAX_WBITS;  // zlib's own gzip framing
constexpr int ZLIB_WINDOW_BITS = MAX_WBITS;
constexpr int RAW_WINDOW_BITS = -MAX_WBITS;       // no framing: a ZIP entry's data

}  // namespace

InflateEnd inflate_stream(const std::uint8_t* in, std::size_t in_size, DeflateWrapper wrapper, InflateSink& sink)
{
    z_stream stream = {};
    const int window_bits = wrapper == WRAPPED_GZIP ? GZIP_WINDOW_BITS : wrapper == WRAPPED_ZLIB ? ZLIB_WINDOW_BITS : RAW_WINDOW_BITS;
    if (inflateInit2(&stream, window_bits) != Z_OK) {
        return INFLATE_DAMAGED;
    }
    stream.next_in = const_cast<Bytef*>(in);
    stream.avail_in = static_cast<uInt>(in_size);
    InflateEnd end = INFLATE_DAMAGED;
    for (;;) {
        const bool keeping = sink.total < sink.keep_size;
        std::uint8_t* into = keeping ? sink.keep + sink.total : DropBlock;
        std::size_t room = keeping ? sink.keep_size - static_cast<std::size_t>(sink.total) : DROP_BLOCK_SIZE;
        if (sink.total + room > sink.total_max) {
            room = static_cast<std::size_t>(sink.total_max - sink.total) + 1;  // one byte over tells a bomb
        }
        stream.next_out = into;
        stream.avail_out = static_cast<uInt>(room);
        const int result = inflate(&stream, Z_NO_FLUSH);
        sink.total += room - stream.avail_out;
        if (sink.total > sink.total_max) {
            end = INFLATE_TOO_LARGE;
            break;
        }
        if (result == Z_STREAM_END) {
            end = INFLATE_DONE;  // what may follow the stream's end is no part of it
            break;
        }
        if (result != Z_OK || (stream.avail_in == 0 && stream.avail_out != 0)) {
            break;  // corrupt, or the input ended inside the stream
        }
    }
    inflateEnd(&stream);
    return end;
}

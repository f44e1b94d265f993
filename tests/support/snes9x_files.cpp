/*
 * Wraps bytes in the containers that state files come in, and reads back two of the formats. The
 * one-shot streams share one zlib helper whose window argument picks gzip, zlib or bare deflate
 * framing, and the chunked container calls it once a chunk. The makers of long zero runs feed one
 * 64 KiB block repeatedly instead, so memory for their input does not grow with the size.
 */
#include "support/snes9x_files.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <zlib.h>

namespace {

void append(Bytes& out, const char* text, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(text[i]));
}

void put32le(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes deflated(const Bytes& data, int window_bits)
{
    z_stream stream = {};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, window_bits, 8, Z_DEFAULT_STRATEGY);
    // A single deflate call has to finish the stream, so the buffer starts at zlib's upper bound
    // plus 64 bytes; total_out then cuts it to what was written.
    Bytes out(deflateBound(&stream, data.size()) + 64);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace

// Adding 16 to the window bits asks zlib for a gzip header and trailer; a negative value asks for
// no framing.
Bytes gzip_of(const Bytes& data) { return deflated(data, 16 + MAX_WBITS); }

Bytes raw_deflate_of(const Bytes& data) { return deflated(data, -MAX_WBITS); }

void write_gzip_of_zeros(const std::string& path, std::size_t size, const Bytes& first)
{
    gzFile file = gzopen(path.c_str(), "wb1");
    if (!first.empty()) gzwrite(file, first.data(), static_cast<unsigned>(first.size()));
    const Bytes block(0x10000, 0);
    for (std::size_t left = size; left > 0;) {
        const std::size_t part = std::min(left, block.size());
        gzwrite(file, block.data(), static_cast<unsigned>(part));
        left -= part;
    }
    gzclose(file);
}

Bytes rastate_of(const Bytes& data)
{
    Bytes out;
    append(out, "RASTATE\x01MEM ", 12);
    put32le(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    // Zeros pad to a multiple of 8, but the stored size stays that of the data: 5 bytes end at 21,
    // so END starts at 24.
    out.resize((out.size() + 7) / 8 * 8, 0);
    append(out, "END ", 4);
    put32le(out, 0);
    return out;
}

Bytes rzip_of(const Bytes& data, std::size_t chunk_size)
{
    Bytes out;
    append(out, "#RZIPv\x01#", 8);
    put32le(out, static_cast<std::uint32_t>(chunk_size));
    put32le(out, static_cast<std::uint32_t>(data.size()));
    put32le(out, static_cast<std::uint32_t>(std::uint64_t{data.size()} >> 32));
    // Each chunk is a complete zlib stream behind its compressed size; empty data gives the header
    // alone.
    for (std::size_t at = 0; at < data.size(); at += chunk_size) {
        const std::size_t part = std::min(chunk_size, data.size() - at);
        const Bytes chunk = deflated(Bytes(data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + part)), MAX_WBITS);
        put32le(out, static_cast<std::uint32_t>(chunk.size()));
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

std::size_t freeze_block(const Bytes& data, const char* name)
{
    std::size_t at = 14;  // "#!s9xsnp:NNNN\n"
    while (at + 11 <= data.size()) {
        // Six decimal digits after the name and a colon give the length. With 000100 in the block
        // at 14, the next begins at 14 + 11 + 100 = 125.
        const std::size_t length = std::stoul(std::string(data.begin() + static_cast<long>(at + 4), data.begin() + static_cast<long>(at + 10)));
        if (std::memcmp(data.data() + at, name, 3) == 0) return at + 11;
        at += 11 + length;
    }
    return 0;
}

Bytes zlib_of(const Bytes& data) { return deflated(data, MAX_WBITS); }

Bytes unzlib(const Bytes& stream, std::size_t size)
{
    Bytes out(size);
    uLongf length = static_cast<uLongf>(size);
    // The stream must unpack to at most `size` bytes, or the result is empty.
    if (uncompress(out.data(), &length, stream.data(), static_cast<uLong>(stream.size())) != Z_OK) return {};
    out.resize(length);
    return out;
}

Bytes zlib_of_zeros(std::size_t size)
{
    z_stream stream = {};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    const Bytes block(0x10000, 0);
    Bytes out;
    std::uint8_t piece[0x10000];
    for (std::size_t left = size;;) {
        const std::size_t part = std::min(left, block.size());
        left -= part;
        stream.next_in = const_cast<Bytef*>(block.data());
        stream.avail_in = static_cast<uInt>(part);
        // A size of zero finishes on the first pass and still gives a complete stream.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A full piece may leave output inside zlib, so the call repeats until space is left over.
        do {
            stream.next_out = piece;
            stream.avail_out = sizeof piece;
            deflate(&stream, flush);
            out.insert(out.end(), piece, piece + (sizeof piece - stream.avail_out));
        } while (stream.avail_out == 0);
        if (left == 0) break;
    }
    deflateEnd(&stream);
    return out;
}

#include "input/state_container.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bytes/le_bytes.h"
#include "platform/inflate.h"

namespace {

// gzip: the stream's first two bytes.
constexpr std::uint8_t GZIP_MAGIC[] = {0x1F, 0x8B};

// RZIP: "#RZIPv", 0x01, "#", u32 chunk size, u64 total size, then chunks,
// each a u32 length and that many bytes of one zlib stream.
constexpr std::uint8_t RZIP_MAGIC[] = {'#', 'R', 'Z', 'I', 'P', 'v', 0x01, '#'};
constexpr std::size_t RZIP_TOTAL_SIZE = 12;   // 8: after the magic and the chunk size
constexpr std::size_t RZIP_HEADER_SIZE = 20;
constexpr std::size_t RZIP_CHUNK_HEAD = 4;

// RASTATE: "RASTATE", 0x01, then blocks of a 4-byte tag, a u32 length and
// the data padded to a multiple of 8; MEM holds the core's bytes.
constexpr std::uint8_t RASTATE_MAGIC[] = {'R', 'A', 'S', 'T', 'A', 'T', 'E', 0x01};
constexpr std::size_t RASTATE_BLOCK_HEAD = 8;
constexpr std::size_t RASTATE_ALIGNMENT = 8;
constexpr char RASTATE_MEM[] = "MEM ";
constexpr char RASTATE_END[] = "END ";
constexpr std::size_t RASTATE_TAG_SIZE = 4;

// The inflated state: the largest real one (the standalone Snes9x's, with
// its screenshot, about 1.6 MB) is kept whole; the inflating goes on past
// this only to check the stream, and stops at INFLATED_MAX, past anything a
// real state holds.
constexpr std::size_t INFLATED_KEEP_SIZE = 0x200000;    // 2 MiB
constexpr std::uint64_t INFLATED_MAX = 0x1000000;      // 16 MiB
std::uint8_t Inflated[INFLATED_KEEP_SIZE];

template <std::size_t N>
bool begins_with(const std::uint8_t* bytes, std::size_t size, const std::uint8_t (&magic)[N])
{
    return size >= N && std::memcmp(bytes, magic, N) == 0;
}

InflateSink inflated_sink() { return InflateSink{Inflated, INFLATED_KEEP_SIZE, 0, INFLATED_MAX}; }

// What was inflated, as far as it was kept; true when that is the whole
// stream (what was inflated past the kept block is no state that can be read).
bool inflated_whole(const InflateSink& sink, std::uint8_t*& data, std::size_t& size)
{
    data = Inflated;
    size = static_cast<std::size_t>(sink.total < INFLATED_KEEP_SIZE ? sink.total : INFLATED_KEEP_SIZE);
    return sink.total <= INFLATED_KEEP_SIZE;
}

// A damaged stream still shows what it began with, which tells whose it was.
UnwrapResult damaged(const InflateSink& sink, std::uint8_t*& data, std::size_t& size)
{
    inflated_whole(sink, data, size);
    return UNWRAP_DAMAGED;
}

UnwrapResult inflate_gzip(const std::uint8_t* file, std::size_t size, std::uint8_t*& data, std::size_t& out)
{
    InflateSink sink = inflated_sink();
    if (inflate_stream(file, size, WRAPPED_GZIP, sink) != INFLATE_DONE) {
        return damaged(sink, data, out);
    }
    return inflated_whole(sink, data, out) ? UNWRAPPED : UNWRAP_DAMAGED;
}

UnwrapResult inflate_rzip(const std::uint8_t* file, std::size_t size, std::uint8_t*& data, std::size_t& out)
{
    if (size < RZIP_HEADER_SIZE) {
        return UNWRAP_DAMAGED;
    }
    const std::uint64_t total = std::uint64_t{read_u32le(file + RZIP_TOTAL_SIZE)} |
                                std::uint64_t{read_u32le(file + RZIP_TOTAL_SIZE + 4)} << 32;
    // A header that claims more than any real state is refused before any inflating.
    if (total > INFLATED_KEEP_SIZE) {
        return UNWRAP_DAMAGED;
    }
    InflateSink sink = inflated_sink();
    std::size_t at = RZIP_HEADER_SIZE;
    while (at < size) {
        if (size - at < RZIP_CHUNK_HEAD) {
            return UNWRAP_DAMAGED;
        }
        const std::uint32_t length = read_u32le(file + at);
        at += RZIP_CHUNK_HEAD;
        if (size - at < length || inflate_stream(file + at, length, WRAPPED_ZLIB, sink) != INFLATE_DONE) {
            return damaged(sink, data, out);
        }
        at += length;
    }
    if (sink.total != total) {
        return damaged(sink, data, out);
    }
    return inflated_whole(sink, data, out) ? UNWRAPPED : UNWRAP_DAMAGED;
}

// The MEM block of a RASTATE container, in place.
UnwrapResult open_rastate(std::uint8_t* bytes, std::size_t size, std::uint8_t*& data, std::size_t& out)
{
    std::size_t at = sizeof RASTATE_MAGIC;
    while (size - at >= RASTATE_BLOCK_HEAD) {
        const std::uint8_t* tag = bytes + at;
        const std::uint32_t length = read_u32le(bytes + at + RASTATE_TAG_SIZE);
        at += RASTATE_BLOCK_HEAD;
        if (std::memcmp(tag, RASTATE_END, RASTATE_TAG_SIZE) == 0) {
            break;
        }
        if (std::memcmp(tag, RASTATE_MEM, RASTATE_TAG_SIZE) == 0) {
            // Cut inside the core's bytes: damaged, though what is there still tells whose they are.
            data = bytes + at;
            out = size - at < length ? size - at : length;
            return size - at < length ? UNWRAP_DAMAGED : UNWRAPPED;
        }
        if (size - at < length) {
            return UNWRAP_DAMAGED;
        }
        const std::size_t padded = (length + RASTATE_ALIGNMENT - 1) / RASTATE_ALIGNMENT * RASTATE_ALIGNMENT;
        if (size - at < padded) {
            return UNWRAP_DAMAGED;
        }
        at += padded;
    }
    return UNWRAP_DAMAGED;  // a container without the core's bytes
}

}  // namespace

bool is_retroarch_container(const std::uint8_t* file, std::size_t got)
{
    return begins_with(file, got, RZIP_MAGIC) || begins_with(file, got, RASTATE_MAGIC);
}

bool is_state_container(const std::uint8_t* file, std::size_t got)
{
    return begins_with(file, got, GZIP_MAGIC) || begins_with(file, got, RZIP_MAGIC) ||
           begins_with(file, got, RASTATE_MAGIC);
}

UnwrapResult unwrap_state_container(std::uint8_t* file, std::size_t size, UnwrappedState& unwrapped)
{
    unwrapped = UnwrappedState{COMPRESSION_NONE, false, file, size};
    UnwrapResult result = UNWRAPPED;
    if (begins_with(file, size, GZIP_MAGIC)) {
        unwrapped.compression = COMPRESSION_GZIP;
        result = inflate_gzip(file, size, unwrapped.data, unwrapped.size);
    } else if (begins_with(file, size, RZIP_MAGIC)) {
        unwrapped.compression = COMPRESSION_RZIP;
        result = inflate_rzip(file, size, unwrapped.data, unwrapped.size);
    }
    // A damaged stream is looked into as far as it inflated.
    if (begins_with(unwrapped.data, unwrapped.size, RASTATE_MAGIC)) {
        unwrapped.rastate = true;
        const UnwrapResult opened = open_rastate(unwrapped.data, unwrapped.size, unwrapped.data, unwrapped.size);
        return result == UNWRAPPED ? opened : result;
    }
    return result;
}

const char* container_words(const UnwrappedState& unwrapped, const char* gzip)
{
    return unwrapped.compression == COMPRESSION_GZIP   ? gzip
           : unwrapped.compression == COMPRESSION_RZIP ? ", RetroArch RZIP container"
           : unwrapped.rastate                         ? ", RetroArch container"
                                                       : "";
}

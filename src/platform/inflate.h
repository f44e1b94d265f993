// Inflating the deflate streams that emulators wrap their states in: a
// gzip stream (a whole file) or a zlib stream (one chunk of a file).
#pragma once

#include <cstddef>
#include <cstdint>

// Where the inflated bytes go: the first `keep_size` are kept in `keep`;
// bytes past them are inflated and dropped, so that a stream is checked to
// its end without being held. `total` counts every byte inflated so far, over
// several streams; past `total_max` the inflating stops.
struct InflateSink {
    std::uint8_t* keep;
    std::size_t keep_size;
    std::uint64_t total;
    std::uint64_t total_max;
};

enum InflateEnd {
    INFLATE_DONE,       // the stream ended where it should, its check value right
    INFLATE_DAMAGED,    // cut short, corrupt, or with a wrong check value
    INFLATE_TOO_LARGE,  // it would inflate past total_max
};

// A gzip stream, a zlib stream, or a bare deflate stream (a ZIP entry's).
enum DeflateWrapper { WRAPPED_ZLIB, WRAPPED_GZIP, WRAPPED_NONE };

// Inflates the one stream that fills `in`, adding to what the sink holds.
InflateEnd inflate_stream(const std::uint8_t* in, std::size_t in_size, DeflateWrapper wrapper, InflateSink& sink);

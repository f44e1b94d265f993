// Inflating in the browser, where the page's bundled fflate does it: the
// page's Module.savemorphInflate inflates one gzip, zlib or bare deflate
// stream from the program's memory, keeping what fits in the sink's block
// and counting the rest, and tests its check value, as zlib's inflating
// does on the command line.
#include "platform/inflate.h"

#include <cstddef>
#include <cstdint>
#include <emscripten.h>

namespace {

// Returns the end (0 done, 1 damaged, 2 too large) and updates the total
// through `total` (a double, exact for any size a state reaches).
EM_JS(int, page_inflate,
      (const std::uint8_t* input, std::size_t input_size, int wrapper, std::uint8_t* keep, std::size_t keep_size,
       double* total, double total_max),
      { return Module.savemorphInflate(input, input_size, wrapper, keep, keep_size, total, total_max); });

}  // namespace

InflateEnd inflate_stream(const std::uint8_t* in, std::size_t in_size, DeflateWrapper wrapper, InflateSink& sink)
{
    double total = static_cast<double>(sink.total);
    // The wrapper's number, as the page reads it: 0 zlib, 1 gzip, 2 none.
    const int end = page_inflate(in, in_size, static_cast<int>(wrapper), sink.keep, sink.keep_size, &total,
                                 static_cast<double>(sink.total_max));
    sink.total = static_cast<std::uint64_t>(total);
    return end == 0 ? INFLATE_DONE : end == 2 ? INFLATE_TOO_LARGE : INFLATE_DAMAGED;
}

// Compressing in the browser, through the page's bundled fflate: a zlib
// stream of the same bytes, though not bit for bit the one zlib itself
// writes (a PNG's pixels are the command line's; its IDAT may differ).
#include "platform/deflate.h"

#include <cstddef>
#include <cstdint>
#include <emscripten.h>

namespace {

EM_JS(int, page_deflate, (const std::uint8_t* input, std::size_t size, std::uint8_t* out, std::size_t room, int level), {
    const stream = fflate.zlibSync(HEAPU8.subarray(input, input + size), { level: level });
    if (stream.length > room) return 0;
    HEAPU8.set(stream, out);
    return stream.length;
});

}  // namespace

std::size_t deflate_block(const std::uint8_t* in, std::size_t size, std::uint8_t* out, std::size_t room)
{
    return static_cast<std::size_t>(page_deflate(in, size, out, room, DEFLATE_LEVEL));
}

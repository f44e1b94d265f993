// Compressing in the browser, through the page's bundled pako.
#include "platform/deflate.h"

#include <cstddef>
#include <cstdint>
#include <emscripten.h>

namespace {

EM_JS(int, page_deflate, (const std::uint8_t* input, std::size_t size, std::uint8_t* out, std::size_t room, int level), {
    const stream = pako.deflate(HEAPU8.subarray(input, input + size), { level: level });
    if (stream.length > room) return 0;
    HEAPU8.set(stream, out);
    return stream.length;
});

}  // namespace

std::size_t deflate_block(const std::uint8_t* in, std::size_t size, std::uint8_t* out, std::size_t room)
{
    return static_cast<std::size_t>(page_deflate(in, size, out, room, DEFLATE_LEVEL));
}

// Compressing through zlib.
#include "platform/deflate.h"

#include <cstddef>
#include <cstdint>
#include <zlib.h>

// One compress2 call makes the whole stream: `length` goes in as the room and comes back as the
// stream's size.
std::size_t deflate_block(const std::uint8_t* in, std::size_t size, std::uint8_t* out, std::size_t room)
{
    uLongf length = static_cast<uLongf>(room);
    if (compress2(out, &length, in, static_cast<uLong>(size), DEFLATE_LEVEL) != Z_OK) {
        return 0;
    }
    return static_cast<std::size_t>(length);
}

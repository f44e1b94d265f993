#include <cstdio>

#include "input/input_messages.h"
#include "input/rom_tag.h"
#include "platform/stream_io.h"
#include "stage_result.h"

RomTagRecord RomTag;

// The stream's buffer is exactly as long as the part of the file that is used,
// so a regular file is taken in by one read that stops at offset 33,264.
static char RomStreamBuffer[ROM_FILE_END];

// Skipped bytes go through the stream one at a time and are dropped; running
// past the end is silent and shows at the next block read.
static void skip_bytes(std::FILE* in, std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i) {
        (void)stream_getc(in);
    }
}

static bool read_block(std::FILE* in, std::uint8_t* into, std::size_t size)
{
    return std::fread(into, 1, size, in) == size && !std::ferror(in);
}

int read_rom_tag(const char* path)
{
    std::FILE* in = std::fopen(path, "rb");
    if (in == nullptr) {
        std::printf(MSG_CANT_OPEN_FOR_READING, path);
        return STAGE_FAILED;
    }
    std::setvbuf(in, RomStreamBuffer, _IOFBF, sizeof RomStreamBuffer);

    skip_bytes(in, ROM_FILE_HEADER_SIZE);
    skip_bytes(in, ROM_IMAGE_TITLE);
    bool ok = read_block(in, RomTag.title_bytes, ROM_TITLE_SIZE);
    if (ok) {
        skip_bytes(in, ROM_FILE_VECTORS - ROM_FILE_TITLE - ROM_TITLE_SIZE);
        ok = read_block(in, RomTag.vector_bytes, ROM_VECTOR_SIZE);
    }
    std::fclose(in);
    if (!ok) {
        std::printf(MSG_ERROR_READING, path);
        return STAGE_FAILED;
    }
    return STAGE_OK;
}

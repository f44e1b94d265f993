#include <cstdio>

#include "input/input_messages.h"
#include "input/state_image.h"
#include "stage_result.h"

int load_state_image(const char* path)
{
    std::FILE* in = std::fopen(path, "rb");
    if (in == nullptr) {
        std::printf(MSG_CANT_OPEN_FOR_READING, path);
        return STAGE_FAILED;
    }
    // One block read of the whole image; anything after it is never looked at.
    const std::size_t got = std::fread(StateImage, 1, STATE_IMAGE_SIZE, in);
    const bool complete = got == STATE_IMAGE_SIZE && !std::ferror(in);
    std::fclose(in);
    if (!complete) {
        std::printf(MSG_COULDNT_READ_BYTES, static_cast<int>(STATE_IMAGE_SIZE), path);
        return STAGE_FAILED;
    }
    return STAGE_OK;
}

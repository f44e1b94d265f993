#include <cstdio>

#include "input/input_messages.h"
#include "input/state_image.h"
#include "input/state_signature.h"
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
    // Converting another emulator's state, or another layout, would write a
    // save that cannot resume: it is refused.
    switch (state_version(StateImage)) {
    case STATE_V06:
    case STATE_V143:
        return STAGE_OK;
    case STATE_OTHER_VERSION: {
        char version[ZSNES_VERSION_SIZE + 1];
        state_version_text(StateImage, version);
        std::printf(MSG_OTHER_STATE_VERSION, path, version);
        return STAGE_FAILED;
    }
    case STATE_NOT_ZSNES:
        break;
    }
    std::printf(MSG_NOT_A_STATE, path);
    return STAGE_FAILED;
}

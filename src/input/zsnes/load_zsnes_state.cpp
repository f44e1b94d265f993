#include "input/zsnes/load_zsnes_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "console/console_parts.h"
#include "input/input_messages.h"
#include "input/zsnes/register_pages.h"
#include "input/zsnes/state_file.h"
#include "input/zsnes/state_image.h"
#include "input/zsnes/zsnes_sound.h"
#include "stage_result.h"

// The file as read: its first STATE_FILE_READ_SIZE bytes at most are
// enough to find its layout, which needs the bytes after VRAM or the size.
static std::uint8_t* const StateFile = StateFileBlock;

namespace {

int refuse(const char* message, const char* path)
{
    std::printf(message, path);
    return STAGE_FAILED;
}

}  // namespace

int load_zsnes_state(const char* path, std::size_t got, std::uint64_t size, bool read_error)
{
    got = std::min(got, STATE_FILE_READ_SIZE);
    const StateKind kind = identify_state(StateFile, got, size);
    // Converting another emulator's state, or another layout, would write a
    // save that cannot resume: it is refused. The signature is judged first,
    // so a file that is no state is not reported as a short one.
    if (!read_error) {
        switch (kind.version) {
        case STATE_V06:
        case STATE_V143:
            break;
        case STATE_OTHER_VERSION: {
            char version[ZSNES_VERSION_SIZE + 1];
            state_version_text(StateFile, version);
            std::printf(MSG_OTHER_STATE_VERSION, path, version);
            return STAGE_FAILED;
        }
        case STATE_NOT_ZSNES:
            return refuse(MSG_NOT_A_STATE, path);
        }
    }
    if (read_error || got < STATE_IMAGE_SIZE) {
        std::printf(MSG_COULDNT_READ_BYTES, static_cast<int>(state_needed_size(kind, got)), path);
        return STAGE_FAILED;
    }
    if (kind.layout == LAYOUT_ONE_BYTE) {
        return refuse(MSG_STATE_WITHOUT_PICTURE_REGISTERS, path);
    }
    if (kind.layout == LAYOUT_UNKNOWN) {
        return refuse(MSG_UNKNOWN_STATE_LAYOUT, path);
    }
    if (!state_is_complete(kind, got)) {
        std::printf(MSG_COULDNT_READ_BYTES, static_cast<int>(state_needed_size(kind, got)), path);
        return STAGE_FAILED;
    }
    // The sound processor lies after VRAM, which placing the image leaves.
    take_zsnes_sound(StateFile, got, kind.layout);
    place_state_image(StateFile, kind.layout, StateImage);
    Console = ZsnesConsoleParts;
    // Its fields translated into the register pages, as every reader leaves them.
    build_register_pages();
    return STAGE_OK;
}

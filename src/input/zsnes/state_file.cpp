/*
 * Sorts a state file by signature and layout, then judges its length. The kind that identify_state
 * returns feeds the other two functions, which expect the same byte count.
 */
#include "input/zsnes/state_file.h"

#include <cstddef>
#include <cstdint>

#include "input/zsnes/state_offsets.h"

StateKind identify_state(const std::uint8_t* file, std::size_t got, std::uint64_t size)
{
    StateKind kind = {state_version(file, got), LAYOUT_151};
    // A shorter V143 file keeps LAYOUT_151, and state_is_complete then rejects it by length.
    if (kind.version == STATE_V143 && got >= STATE_IMAGE_SIZE) {
        kind.layout = find_v143_layout(file, got, size);
    }
    return kind;
}

bool state_is_complete(StateKind kind, std::size_t got)
{
    if (got < STATE_IMAGE_SIZE) {
        return false;
    }
    switch (kind.layout) {
    case LAYOUT_151:
    case LAYOUT_20:
    case LAYOUT_21:
    case LAYOUT_22:
        return got >= state_layout_file_size(kind.layout);
    // These have no column in StateSegments, so no file size can be looked up for them.
    case LAYOUT_ONE_BYTE:
    case LAYOUT_UNKNOWN:
    case LAYOUT_CUT_SHORT:
        break;
    }
    return false;
}

std::size_t state_needed_size(StateKind kind, std::size_t got)
{
    // A file cut inside its signature could be of either version.
    if (kind.version != STATE_V143 || got < ZSNES_SIGNATURE_SIZE) {
        return STATE_IMAGE_SIZE;
    }
    if (got >= STATE_IMAGE_SIZE && kind.layout != LAYOUT_CUT_SHORT) {
        return state_layout_file_size(kind.layout);
    }
    return v143_layout_told_size();
}

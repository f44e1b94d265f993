/*
 * Names the kind of a ZSNES state and either gives the reason it cannot convert or prepares it as
 * a conversion would. The signature and layout are told first, and both the name and the reason
 * follow from them and the byte count. A refused file returns early, with StateImage, Console and
 * the register pages untouched. An accepted one fills those shared blocks, so describing a state
 * replaces whatever they held.
 */
#include "input/zsnes/describe_zsnes_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "console/console_parts.h"
#include "console/state_facts.h"
#include "input/zsnes/register_pages.h"
#include "input/zsnes/state_file.h"
#include "input/zsnes/state_image.h"
#include "input/zsnes/state_layout.h"
#include "input/zsnes/state_offsets.h"
#include "input/zsnes/state_signature.h"
#include "input/zsnes/zsnes_sound.h"

namespace {

// The texts with a number in them, filled for the one file described.
char WhyNot[STATE_FACT_TEXT];
// The facts point into this buffer and WhyNot after the call returns, so both are static, and the
// next file described overwrites their text.
char SoundLine[STATE_FACT_TEXT];

const char* kind_name(StateKind kind, std::size_t got)
{
    if (kind.version == STATE_V06) {
        return "ZSNES save state V0.6";
    }
    // Tested before the layout, because the file size alone can match a layout even when the image
    // is incomplete; such a file is named without one.
    if (got < STATE_IMAGE_SIZE) {
        return "ZSNES save state V143";
    }
    switch (kind.layout) {
    case LAYOUT_151: return "ZSNES save state V143, 1.51 layout";
    case LAYOUT_20: return "ZSNES save state V143, 2.0 layout";
    case LAYOUT_21: return "ZSNES save state V143, 2.1 layout";
    case LAYOUT_22: return "ZSNES save state V143, 2.2 layout";
    case LAYOUT_ONE_BYTE: return "ZSNES save state V143, 1-byte layout";
    case LAYOUT_CUT_SHORT: return "ZSNES save state V143";
    case LAYOUT_UNKNOWN: break;
    }
    return "ZSNES save state V143, unknown layout";
}

// 199699 as "199,699".
void thousands(std::size_t value, char* text, std::size_t size)
{
    if (value >= 1000000) {
        std::snprintf(text, size, "%zu,%03zu,%03zu", value / 1000000, value / 1000 % 1000, value % 1000);
    } else if (value >= 1000) {
        // The zero padding keeps inner zeros: 1005 gives 1 and 005, so "1,005" and not "1,5".
        std::snprintf(text, size, "%zu,%03zu", value / 1000, value % 1000);
    } else {
        std::snprintf(text, size, "%zu", value);
    }
}

// Why a state of a version read here does not convert, or nullptr.
const char* why_not_converted(StateKind kind, std::size_t got)
{
    char count[32];
    thousands(got, count, sizeof count);
    // The layout reasons need a full image's worth of bytes; a shorter file falls through to the
    // byte count below, whatever its layout.
    if (got >= STATE_IMAGE_SIZE && kind.layout == LAYOUT_ONE_BYTE) {
        return "this build keeps no picture registers, OAM or CGRAM in its states; save the state again with a newer build";
    }
    if (got >= STATE_IMAGE_SIZE && kind.layout == LAYOUT_UNKNOWN) {
        return "the register block fits no layout this program reads";
    }
    // Such a file has at least 199,699 bytes but a size below 265,220, where the boot ROM image
    // ends at its farthest place.
    if (got >= STATE_IMAGE_SIZE && kind.layout == LAYOUT_CUT_SHORT) {
        std::snprintf(WhyNot, sizeof WhyNot, "the file is cut short: it ends at %s bytes, before the part after VRAM that "
                      "tells its layout", count);
        return WhyNot;
    }
    if (!state_is_complete(kind, got)) {
        std::snprintf(WhyNot, sizeof WhyNot, "the file has %s bytes; a conversion reads 199,699", count);
        return WhyNot;
    }
    return nullptr;
}

}  // namespace

void describe_zsnes_state(std::uint8_t* file, std::size_t got, std::uint64_t size, StateFacts& facts)
{
    got = std::min(got, STATE_FILE_READ_SIZE);
    const StateKind kind = identify_state(file, got, size);
    if (kind.version == STATE_OTHER_VERSION) {
        char version[ZSNES_VERSION_SIZE + 1];
        state_version_text(file, version);
        std::snprintf(facts.kind, sizeof facts.kind, "ZSNES save state %s (this program cannot read it)", version);
        facts.why_not = "a version this program cannot read";
        return;
    }
    std::snprintf(facts.kind, sizeof facts.kind, "%s", kind_name(kind, got));
    facts.why_not = why_not_converted(kind, got);
    // Reading on is allowed only without a reason against it: placing the image indexes the
    // segment table by layout, which has columns for the four convertible layouts only.
    facts.read = facts.why_not == nullptr;
    if (!facts.read) {
        return;
    }
    // As the conversion reads it: the sound processor after VRAM, then the
    // image placed and its fields translated into the pages.
    take_zsnes_sound(file, got, kind.layout);
    place_state_image(file, kind.layout, StateImage);
    Console = ZsnesConsoleParts;
    // Reads its fields through StateImage, so the image must be placed by now.
    build_register_pages();
    // Still the file's own byte if the image was placed over it: 0x24 lies in the first segment,
    // which starts at 0 in every convertible layout.
    const std::uint8_t sound = file[ST_SOUND_STATE];
    std::snprintf(SoundLine, sizeof SoundLine,
                  sound != 0 ? "the sound processor's state is in the file (byte 0x24 = %02X); it is not carried into a "
                               "real-time save"
                             : "the sound processor's state is not in the file (byte 0x24 = %02X); none is carried into a "
                               "real-time save",
                  sound);
    facts.sound = SoundLine;
    facts.battery_not_read = "not read from this file (ZSNES keeps it after chip data of varying length): "
                             "a resume ROM writes no .srm beside the image";
}

// Writing a Snes9x freeze file of version 11 ("#!s9xsnp:0011", what Snes9x
// 1.61's core writes and every Snes9x since loads) from a real-time save's
// record, the one form every state and save read here takes, with the
// sound processor and the battery RAM where a state gave them. The file
// stands where every state the core saves stands: at the start of line 225
// (240 with overscan), the first line of vertical blank.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/sound_parts.h"
#include "freeze/freeze_layout.h"

struct Snes9xSource {
    const std::uint8_t* save;        // the record, RTS_SIZE bytes
    const SoundParts* sound;         // nullptr: the sound processor at power-on
    const std::uint8_t* battery;     // the state's battery RAM, or nullptr
    std::size_t battery_size;        // its bytes
    bool pal;                        // the ROM's region: 312 lines a frame, not 262
    const char* rom_name;            // for the NAM block
};

inline constexpr int FREEZE_VERSION_WRITTEN = 11;
inline constexpr std::size_t FREEZE_NAME_MAX = 256;  // NAM's text, then its NUL

// The largest file written: the header, the blocks' heads, the longest NAM
// and every other block of version 11's lengths.
constexpr std::size_t freeze_file_max()
{
    std::size_t size = FREEZE_HEADER_SIZE + FREEZE_BLOCK_COUNT * BLOCK_HEAD_SIZE + FREEZE_NAME_MAX + 1;
    for (int b = BLOCK_CPU; b < FREEZE_BLOCK_COUNT; ++b) size += FreezeLayouts[FREEZE_SNES9X_157].length[b];
    return size;
}
inline constexpr std::size_t FREEZE_FILE_MAX = freeze_file_max();

// The file into `out` (FREEZE_FILE_MAX bytes); its size.
std::size_t write_freeze_file(const Snes9xSource& source, std::uint8_t* out);

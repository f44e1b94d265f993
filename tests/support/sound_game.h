// A small game with a sound driver of its own, as commercial games have:
// the 65816 sends the driver to the sound processor through the IPL ROM's
// transfer protocol; the driver plays a sequence of notes of changing
// loudness on voice 0, paced by timer 0, and echoes port 0. Each NMI the
// game counts a frame in WRAM, writes the count to $2140 and waits until the
// driver echoes it (a game whose driver does not answer hangs there), then
// shows the count as the backdrop colour and keeps it in battery RAM.
#pragma once

#include <cstdint>

#include "rom/rom_header.h"
#include "support/files.h"

struct SoundGame {
    Bytes rom;  // 128 KiB, low-ROM or high-ROM, 8 KiB of battery RAM declared
};

// With the echo on, voice 0 sounds again 32 ms later from a 4 KiB echo
// area at $8000 in sound RAM.
enum SoundEcho { SOUND_WITHOUT_ECHO, SOUND_WITH_ECHO };

SoundGame build_sound_game(RomMapping mapping, SoundEcho echo = SOUND_WITHOUT_ECHO);

inline constexpr std::size_t SOUND_GAME_SRAM = 0x2000;
inline constexpr std::uint32_t SOUND_GAME_COUNTER = 0x0000;  // WRAM: the frames the NMI has counted
inline constexpr std::uint16_t SOUND_DRIVER_AT = 0x0200;      // the driver's code in sound RAM

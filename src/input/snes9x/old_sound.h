// Snes9x's old sound code, which snes9x2002 and snes9x2005 (not _plus)
// carry: an SPC700 of its own, its timers and ports, and a model of the
// DSP's voices, each kept in its own form. A reader takes the fields out of
// its format (the 2005 core's structures, little-endian, or the 2002 core's
// packed blocks, big-endian); this turns them into the console's sound
// processor.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/sound_parts.h"

inline constexpr std::size_t OLD_EXTRA_RAM_SIZE = 64;    // the RAM under the IPL ROM, $FFC0-$FFFF
inline constexpr std::int32_t OLD_CHANNEL_SILENT = 0;    // a voice's state: 0 silent, 1-9 sounding

struct OldSoundFields {
    const std::uint8_t* ram;        // 64 KiB as the code keeps it: the IPL ROM at $FFC0 while shown
    const std::uint8_t* extra_ram;  // 64: the RAM under the IPL ROM, always current
    const std::uint8_t* dsp;        // 128: the registers as written
    const std::uint8_t* out_ports;  // 4: what the SPC700 last wrote to $F4-$F7
    std::uint16_t pc;
    std::uint8_t a, x, y, sp, psw;
    bool show_rom;                  // $F1 bit 7
    bool timer_enabled[SOUND_TIMER_COUNT];
    std::uint8_t keyed_channels;    // set by KON, cleared by KOFF and at a sample's end
    std::uint8_t voices_sounding;   // the voices whose channel state is not silent
};

// The PSW of a build that keeps C, Z, N and V outside the flags byte: C is
// `carry` not 0, Z is `zero` 0, N bit 7 of `zero`, V `overflow` not 0.
std::uint8_t old_sound_psw(std::uint8_t p, std::uint8_t carry, std::uint8_t zero, std::uint8_t overflow);

// Sound from the old code's fields; the 64 KiB the console holds is
// rebuilt in a buffer of its own.
void take_old_sound(const OldSoundFields& fields);

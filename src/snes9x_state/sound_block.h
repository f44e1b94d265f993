// Snes9x's SND block, version 11: blargg's SPC700 and DSP as Snes9x keeps
// them, little-endian, from the console's sound processor; or, where the
// source holds none (a real-time save), the sound processor at power-on,
// which runs the IPL ROM and waits for the game to upload its driver again.
#pragma once

#include <cstdint>

#include "console/sound_parts.h"

inline constexpr std::uint32_t SND_WRITTEN_REFERENCE_TIME = 8;  // the 65816's cycles into the written line

// The block (66,560 bytes, zeroed first) from the sound processor, or
// nullptr for one at power-on.
void write_sound_block(const SoundParts* sound, std::uint8_t* snd);

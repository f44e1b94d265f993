// A resume ROM: the game's image, mirrored up to half of a new size, with
// the real-time save and the restore routine in the upper half, and the
// reset vector pointing at a JML to the routine. Started in any SNES
// emulator, it restores the save and continues the game.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rom/rom_header.h"
#include "resume/sound_routine.h"

// The largest game that leaves room for the upper half in the console's
// address space: 2 MiB, so that the new image is at most 4 MiB.
inline constexpr std::size_t RESUME_GAME_MAX = 0x200000;
inline constexpr std::size_t RESUME_IMAGE_MAX = 2 * RESUME_GAME_MAX;
inline constexpr std::size_t RESUME_IMAGE_MIN = 2 * 0x40000;  // a game of 256 KiB or less gets 512 KiB
// With the sound processor the upper half holds its 64 KiB too, from 0x40000 on.
inline constexpr std::size_t RESUME_SOUND_IMAGE_MIN = 2 * 0x80000;

// Where the JML to the routine goes: $00:FFF0-$FFF3, four bytes the 65816
// never reads as vectors; the reset vector ($FFFC) points there.
inline constexpr std::uint16_t RESUME_ENTRY = 0xFFF0;

// The new image's size for a game of `game_size` bytes.
std::size_t resume_image_size(std::size_t game_size, bool with_sound);


// Builds the resume ROM in `image`, which holds the game's image (no copier
// header, not interleaved) in its first `game_size` bytes and has room for
// resume_image_size(game_size) bytes; `header` is the image offset of the
// game's internal header block (0x7FC0 low-ROM, 0xFFC0 high-ROM).
// With `sound`, the sound processor is restored as the plan says.
void build_resume_rom(std::uint8_t* image, std::size_t game_size, RomMapping mapping, std::uint32_t header,
                      const std::uint8_t* save, const SoundPlan* sound);


// An accurate SNES emulator core (Debian's libretro-bsnes-mercury-accuracy)
// driven by a small libretro front end: a ROM from memory, N frames with no
// input, the last frame's pixels. Each run is a child process of its own, so
// the core starts fresh, and it is bounded in time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/files.h"

struct Picture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row
    bool operator==(const Picture& other) const = default;
};

struct CoreRun {
    bool ran = false;
    std::string error;  // why it did not run
    Picture last_frame;
    Bytes wram;  // the console's work RAM after the last frame
    Bytes vram;  // its video RAM, where the core gives it (zeros where not)
    Bytes state; // the core's retro_serialize bytes after the last frame, when asked for
    std::vector<double> loudness;  // each frame's sound: the root mean square of its samples, 0-32768
    Bytes save_ram;  // the cartridge's battery RAM after the last frame, as the core gives it
};

// The path of the core, or empty when it is not installed.
std::string snes_core_path();

CoreRun run_on_snes_core(const Bytes& rom, int frames);

// Debian's Snes9x core (libretro-snes9x), unpacked by the suite under the
// build folder; empty when it could not be fetched.
std::string snes9x_core_path();

// Any libretro core at `core`, as run_on_snes_core runs the accurate one;
// with `serialize`, the core's state after the last frame too; with
// `state`, the run goes on from that state (retro_unserialize) after the
// game is loaded.
CoreRun run_on_core(const std::string& core, const Bytes& rom, int frames, bool serialize, const Bytes* state = nullptr);

// How many pixels two pictures differ in; both sizes added where the sizes differ.
std::size_t differing_pixels(const Picture& a, const Picture& b);

// Writes the picture as a PNG file, for a reader to look at after a failure.
void write_png(const std::string& path, const Picture& picture);

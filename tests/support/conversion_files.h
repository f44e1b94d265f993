// A state, a ROM and an output path in a fresh folder, for the end-to-end tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/rom_images.h"

struct ConversionFiles {
    explicit ConversionFiles(std::uint32_t seed = 1)
        : state_bytes(as_zsnes_state(random_bytes(STATE_SIZE, seed))), rom_bytes(random_sf7_rom(ROM_SIZE, seed + 1))
    {
        write_file(state, state_bytes);
        write_file(rom, rom_bytes);
    }
    std::vector<std::string> args() const { return {state, rom, out}; }

    TempDir dir;
    std::string state = dir.path("game.zst");
    std::string rom = dir.path("game.rom");
    std::string out = dir.path("game.s01");
    Bytes state_bytes;
    Bytes rom_bytes;
};

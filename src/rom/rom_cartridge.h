// The internal header's cartridge-type byte: what besides the ROM is on the
// board, and whether a copier can run the game.
#pragma once

#include <cstdint>

// The cartridge-type byte's meaning, and the co-processor it names, if any.
struct CartridgeType {
    const char* contents;     // "ROM only", "ROM, RAM and battery", ...
    const char* coprocessor;  // nullptr when none
    bool copier_cannot_run;   // a copier has no such chip: the game cannot run from it
};
CartridgeType cartridge_type(std::uint8_t rom_type, std::uint8_t map_mode);

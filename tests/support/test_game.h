// A small game that the suite builds, and the real-time save of its state as
// it enters its main loop: mode 0 and mode 1 backgrounds (switched by HDMA
// half way down) with colour math, sprites of every size code (HDMA sets
// $2101 in eight bands), a write-twice scroll whose low and high bytes both
// show on a 512-pixel map, and an NMI handler that reads WRAM through D,
// DB+X, DB+Y and a long address in bank $7F each frame into the BG3 and BG4
// scrolls, and the main loop's A into the mosaic and the backdrop colour.
// The picture is the same in every frame once the first NMI has run.
#pragma once

#include <cstdint>

#include "rom/rom_header.h"
#include "support/files.h"

struct TestGame {
    Bytes rom;        // 128 KiB, no copier header
    Bytes save;       // the state on entering the main loop, before the first NMI
    std::uint16_t stop_address;  // a STP instruction, for a wrong PC
};

TestGame build_test_game(RomMapping mapping);

// What the game keeps where, for cases that spoil one part of the save.
inline constexpr std::uint32_t GAME_D = 0x0300;
inline constexpr std::uint32_t GAME_X = 0x0400;
inline constexpr std::uint32_t GAME_Y = 0x0500;
inline constexpr std::uint32_t GAME_S = 0x1FF0;
inline constexpr std::uint32_t GAME_LONG = 0x7F1000;

// The state file as it is read, in one block read, before any emulator's
// reader looks at it: as large as the largest state of any emulator read
// here (a Snes9x freeze file with its screenshot and chip blocks), so that
// every reader finds the whole file in place.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t STATE_FILE_BLOCK_SIZE = 0x400000;  // 4 MiB
extern std::uint8_t StateFileBlock[STATE_FILE_BLOCK_SIZE];

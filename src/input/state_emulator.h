// Which emulator wrote a state file, told by its first bytes alone, never
// by its name. A reader of another emulator is one more line here.
#pragma once

#include <cstddef>
#include <cstdint>

enum StateEmulator { EMULATOR_ZSNES, EMULATOR_SNES9X, EMULATOR_NONE };

StateEmulator tell_state_emulator(const std::uint8_t* file, std::size_t got);

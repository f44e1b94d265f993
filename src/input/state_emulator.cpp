#include "input/state_emulator.h"

#include <cstddef>
#include <cstdint>

#include "input/snes9x/snes9x_container.h"
#include "input/zsnes/state_signature.h"

StateEmulator tell_state_emulator(const std::uint8_t* file, std::size_t got)
{
    if (state_version(file, got) != STATE_NOT_ZSNES) return EMULATOR_ZSNES;
    if (looks_like_snes9x(file, got)) return EMULATOR_SNES9X;
    return EMULATOR_NONE;
}

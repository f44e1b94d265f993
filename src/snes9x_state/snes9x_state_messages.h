// Messages of the Snes9x-state mode, exactly as users and scripts see them.
#pragma once

// %s is the chip's name, as the conversion names it.
inline constexpr char MSG_CHIP_NOT_WRITTEN[] =
    "\nERROR: File [%s] is of a game that needs its %s chip, whose parts a Snes9x state written here cannot hold.\n";
// A save holds no sound processor: the state's stands at power-on.
inline constexpr char MSG_SOUND_AT_POWER_ON[] =
    "NOTE: File [%s] is a real-time save, which holds no sound processor: the Snes9x state's stands at power-on, and the game's sound driver must be started again by the game.\n";

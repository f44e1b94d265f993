// Messages of the ROM reader, exactly as users and scripts see them.
#pragma once

#include "file_messages.h"

inline constexpr char MSG_NOT_A_ROM[] = "\nERROR: File [%s] is not a SNES ROM image.\n";
inline constexpr char MSG_NOT_THE_STATES_GAME[] = "\nERROR: File [%s] is not the game the state was saved with.\n";
// In the information mode's own words; %s is the chip's name.
inline constexpr char MSG_COPIER_CANNOT_RUN[] =
    "\nERROR: File [%s] is of a game that needs its %s chip, which a copier cannot run.\n";

// Messages of the resume-ROM mode, exactly as users and scripts see them.
#pragma once

inline constexpr char MSG_SAVE_IN_EMULATION_MODE[] =
    "\nERROR: File [%s] resumes the game in emulation mode, which a resume ROM cannot restore.\n";
// %s is the chip's name, as the conversion names it.
inline constexpr char MSG_CHIP_NOT_SERVED[] =
    "\nERROR: File [%s] is of a game that needs its %s chip, which a resume ROM cannot serve.\n";
inline constexpr char MSG_MAP_NOT_SERVED[] =
    "\nERROR: File [%s] needs a co-processor or a map that a resume ROM cannot serve (larger than 2 MiB, or neither low-ROM nor high-ROM).\n";
// An image named .srm would be replaced by the battery RAM written beside it.
inline constexpr char MSG_IMAGE_NAMED_AS_BATTERY_FILE[] =
    "\nERROR: File [%s] ends in .srm, the name of the battery RAM file written beside the resume ROM: name the ROM .sfc or .smc.\n";

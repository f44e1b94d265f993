// Messages of reading an input file, shared by the state stage, the ROM
// reader and the modes, exactly as users and scripts see them.
#pragma once

inline constexpr char MSG_CANT_OPEN_FOR_READING[] = "\nERROR: Can't open file [%s] for reading.\n";
inline constexpr char MSG_ERROR_READING[] = "\nERROR: Error reading from file [%s].\n";
inline constexpr char MSG_NOT_A_SAVE[] = "\nERROR: File [%s] is not an SF7 real-time save (229,376 bytes).\n";
// The save's title bytes, then the ROM's, as text.
inline constexpr char MSG_SAVE_OF_ANOTHER_GAME[] =
    "\nERROR: File [%s] is a save of \"%s\", not of the game in [%s] (\"%s\").\n";

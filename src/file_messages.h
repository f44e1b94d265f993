// Messages of reading an input file, shared by the state stage, the ROM
// reader and the modes, exactly as users and scripts see them.
#pragma once

inline constexpr char MSG_CANT_OPEN_FOR_READING[] = "\nERROR: Can't open file [%s] for reading.\n";
inline constexpr char MSG_ERROR_READING[] = "\nERROR: Error reading from file [%s].\n";

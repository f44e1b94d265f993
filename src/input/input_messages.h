// Messages of the two input stages, exactly as users and scripts see them.
#pragma once

// Shared by the state loader and the ROM tag reader.
inline constexpr char MSG_CANT_OPEN_FOR_READING[] = "\nERROR: Can't open file [%s] for reading.\n";
// %d is always the required count, never what arrived.
inline constexpr char MSG_COULDNT_READ_BYTES[] = "\nERROR: Couldn't read %d bytes from file [%s].\n";
inline constexpr char MSG_ERROR_READING[] = "\nERROR: Error reading from file [%s].\n";

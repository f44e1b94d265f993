// Messages of the output stage, exactly as users and scripts see them.
#pragma once

inline constexpr char MSG_CANT_OPEN_FOR_WRITING[] = "\nERROR: Can't open file [%s] for writing.\n";
inline constexpr char MSG_ERROR_WRITING[] = "\nERROR: Error writing to file [%s].\n";
// The output names the state or the ROM (links followed): nothing is touched.
inline constexpr char MSG_ALSO_AN_INPUT[] = "\nERROR: File [%s] is also an input.\n";

// The overwrite question ends at the question mark; scripts match its text,
// the spelling of "alreagy" included.
inline constexpr char MSG_OVERWRITE_QUESTION[] = "\nWARNING: File [%s] alreagy exists. Overwrite [Y/N]?";
inline constexpr char MSG_CONTINUING[] = "\nContinuing...\n";
inline constexpr char MSG_USER_ABORT[] = "\nUser selected abort...\n";

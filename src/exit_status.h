// Exit statuses of every mode of the program: the contract with scripts,
// listed in the README. The front end and each mode return them.
#pragma once

inline constexpr int EXIT_DONE = 0;            // converted, or the usage text shown
inline constexpr int EXIT_STATE_FAILED = 1;    // state file not opened or not read in full
inline constexpr int EXIT_ROM_FAILED = 2;      // ROM file not opened or too short
inline constexpr int EXIT_OUTPUT_FAILED = 3;   // output not written

#pragma once

// Exit statuses of a run.
inline constexpr int EXIT_DONE = 0;            // converted, or the usage text shown
inline constexpr int EXIT_STATE_FAILED = 1;    // state file not opened or not read in full
inline constexpr int EXIT_ROM_FAILED = 2;      // ROM file not opened or too short
inline constexpr int EXIT_OUTPUT_FAILED = 3;   // output not written

// Runs a whole conversion from the command line; returns the exit status.
int run_savemorph(int argc, char** argv);

// savemorph --info FILE...: what each file holds, read only.
#pragma once

// Exit statuses of the information mode.
inline constexpr int INFO_ALL_KNOWN = 0;
inline constexpr int INFO_NOT_READ = 1;   // a file could not be opened or read
inline constexpr int INFO_UNKNOWN = 2;    // a file is of no kind this program knows

// Shows a block for each path, a blank line between blocks; returns the status.
int run_info(int count, char** paths);

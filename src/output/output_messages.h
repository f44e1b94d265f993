// Messages of the output stage, exactly as users and scripts see them.
#pragma once

inline constexpr char MSG_CANT_OPEN_FOR_WRITING[] = "\nERROR: Can't open file [%s] for writing.\n";
inline constexpr char MSG_ERROR_WRITING[] = "\nERROR: Error writing to file [%s].\n";

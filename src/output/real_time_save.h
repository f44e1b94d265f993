// The stage that writes the real-time save, laid out as real_time_save_layout.h says.
#pragma once

#include <cstdint>

#include "real_time_save_layout.h"

// Writes the real-time save to path, asking first when a file is there:
// -1 on success, 0 when nothing or not all was written (a message printed).
int write_real_time_save(const char* path);

// The same record in memory, for a resume ROM: RTS_SIZE bytes at `out`.
// The resume frame goes onto the console parts' stack, as for the file.
void assemble_real_time_save(std::uint8_t* out);

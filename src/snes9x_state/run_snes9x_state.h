#pragma once

// savemorph --snes9x-state FILE ROM OUT: writes a Snes9x state (freeze
// version 11, uncompressed) that Snes9x and its cores load and play on,
// from a state of any emulator read here or a real-time save. Status 0
// written, 1 the file refused, 2 the ROM refused, 3 the output not written.
int run_snes9x_state(const char* source_path, const char* rom_path, const char* output_path);

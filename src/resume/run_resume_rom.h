#pragma once

// savemorph --resume-rom file.s01 file.rom out.sfc: writes a ROM image that
// restores the save and continues the game in any emulator. Status 0
// written, 1 the save refused, 2 the ROM refused, 3 the output not written.
int run_resume_rom(const char* save_path, const char* rom_path, const char* output_path);

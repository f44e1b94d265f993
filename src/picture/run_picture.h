// savemorph --picture FILE OUT.png [ROM]: the frame that a state or a
// real-time save holds, drawn and written with the same output rules as a
// save; with the game's ROM, HDMA tables in ROM are followed too.
#pragma once

// rom_path: nullptr when no ROM is given.
int run_picture(const char* file_path, const char* output_path, const char* rom_path);

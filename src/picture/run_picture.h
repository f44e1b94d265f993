// savemorph --picture FILE OUT.png: the frame that a state or a real-time
// save holds, drawn and written with the same output rules as a save.
#pragma once

int run_picture(const char* file_path, const char* output_path);

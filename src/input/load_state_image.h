// The state stage of the run: the state file at path, of any emulator read
// here, into the console parts (a ZSNES state into StateImage): -1 on
// success, 0 on failure (one message printed).
#pragma once

int load_state_image(const char* path);

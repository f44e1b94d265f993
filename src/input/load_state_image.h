// The state stage of the run: the state file at path, of any emulator read
// here, into the console parts (a ZSNES state into StateImage): -1 on
// success, 0 on failure (one message printed).
#pragma once

int load_state_image(const char* path);

// The state of an archive that holds several (a bsnes .bsz) the next
// loads take, by the name --entry gives; nullptr for none.
void choose_state_entry(const char* name);

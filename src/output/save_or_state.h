// The input of the modes that take a real-time save or a state of any
// emulator: told by content, a state read as a conversion reads it (its
// refusals and messages too), a save taken as it is.
#pragma once

#include <cstdint>


// Reads the file at `path`: a save into `save` (RTS_SIZE bytes, and room for
// one more to tell a longer file), or a state into the console parts, with
// `from_state` set. An exit status: EXIT_DONE, or EXIT_STATE_FAILED with one
// message printed.
int read_save_or_state(const char* path, std::uint8_t* save, bool& from_state);

// Whether the save's title bytes are the game's; false with one message
// printed: restored into another game's image a save resumes into garbage.
// `title` is the game's ROM_TITLE_SIZE title bytes.
bool save_is_of_game(const std::uint8_t* save, const std::uint8_t* title, const char* save_path, const char* rom_path);

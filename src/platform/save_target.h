// The steps of replacing a save that each platform does its own way, and
// the state they share with the portable sequence in save_file.cpp.
#pragma once

#include <cstddef>
#include <cstdio>

#include "platform/stream_io.h"

inline constexpr std::size_t SAVE_PATH_BUFFER = 4096;

// The file that the new one replaces (links followed), and the new file
// beside it: "<folder>.savemorph-<unique part>", whatever the target's name,
// so that a long name never keeps the new file from being made.
extern char TargetPath[SAVE_PATH_BUFFER];
extern char NewFilePath[SAVE_PATH_BUFFER];
inline constexpr char NEW_FILE_PREFIX[] = ".savemorph-";

// Where the folder part of a path ends: just after its last separator, or 0.
std::size_t folder_length(const char* path);

// NewFilePath from TargetPath's folder and `unique`; false when it does not fit.
bool make_new_file_name(const char* unique);

// Removes a new file that was made but cannot be written after all, and
// disarms its cleanup, as one step.
void abandon_new_file();

enum NewFile {
    NEW_FILE_MADE,         // `out` writes the new file, and the cleanup is armed for it
    NEW_FILE_IN_PLACE,     // write the regular file `in_place` itself: its folder refuses new files
    NEW_FILE_UNREPLACEABLE,  // write `in_place` itself, never removing it: a device, a FIFO, a terminal
    NEW_FILE_CANT_OPEN,    // the output may not be written at all
    NEW_FILE_CANT_CREATE,  // the new file could not be made for another reason
};

// Each platform's own steps.
void begin_saving();  // handlers that remove an armed file when the process is ended
void end_saving();
NewFile make_new_file(const char* path, const FileFacts& facts, std::FILE*& out, const char*& in_place);
std::FILE* open_in_place(const char* path);
// While held, the ending handlers wait, so that creating and arming, or
// removing and disarming, happen as one step.
void hold_ending_events();
void release_ending_events();
void arm_cleanup(const char* path, std::FILE* stream);
void disarm_cleanup();
bool sync_new_file(std::FILE* out);
bool put_new_file_in_place();
void remove_file(const char* path);

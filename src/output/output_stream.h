// The output file's life, the same for every file this program writes: no
// question about a directory, the overwrite question, the safe replacement.
#pragma once

#include <cstdio>

// Opens the output for writing after asking when a file is there; nullptr
// (one message printed, or the question's answer) when it is not written.
// An output that is one of the run's inputs (links followed) is refused first.
std::FILE* begin_output(const char* path);

// Finishes the output opened by begin_output: false (one message printed)
// when a write, the flush, the sync, the close or the rename failed; an
// existing file is then left as it was.
bool end_output(const char* path, std::FILE* out, bool written);

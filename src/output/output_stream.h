// The output file's life, the same for every file this program writes: no
// question about a directory, the overwrite question, the safe replacement.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/stream_io.h"

// The files an output may replace: any, or (with a signature) only a
// regular file that begins with it, or is empty; devices, FIFOs and
// terminals are written whatever the signature.
struct Replaceable {
    const std::uint8_t* signature;  // nullptr: any file
    std::size_t size;
    const char* refusal;            // printed with the path for any other file
};
inline constexpr Replaceable ANY_FILE = {nullptr, 0, nullptr};

// Opens the output for writing after asking when a file is there; nullptr
// (one message printed, or the question's answer) when it is not written.
// An output that is one of the run's inputs (links followed), or a file of
// a kind it may not replace, is refused first.
std::FILE* begin_output(const char* path, Replaceable replaceable = ANY_FILE);

// The two halves of begin_output, for a run that writes more than one file:
// every output is checked (and asked about) before the first is opened.
// `facts` is the look at the path that the checks took, for the open.
bool may_write_output(const char* path, FileFacts& facts, Replaceable replaceable = ANY_FILE);
std::FILE* open_output(const char* path, const FileFacts& facts);

// Finishes the output opened by begin_output: false (one message printed)
// when a write, the flush, the sync, the close or the rename failed; an
// existing file is then left as it was.
bool end_output(const char* path, std::FILE* out, bool written);

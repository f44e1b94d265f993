// Where the real-time save's bytes go. A regular file (or a path that names
// none yet) is replaced whole: the record is written into a new hidden file
// beside it, which takes the target's name only once every byte, the flush
// and the close have succeeded, so a failure at any point leaves the old
// file as it was. Devices, FIFOs and terminals are written in place, and so
// is a regular file in a folder that refuses new files.
#pragma once

#include <cstdio>

enum SaveOpen {
    SAVE_OPENED,
    SAVE_CANT_OPEN,    // the output cannot be written at all (a missing folder, a directory, a read-only file)
    SAVE_CANT_CREATE,  // the new file could not be made (a full disk, too many open files, ...): nothing was touched
};

// Opens the stream that receives the record into `out`.
SaveOpen open_save_stream(const char* path, std::FILE*& out);

// Flushes and closes the stream opened by open_save_stream and, when `ok`
// and all of that succeeded, puts the new file in place. False when any
// step failed; then no new file is left behind, and a regular file written
// in place, which now holds a cut-short record, is removed.
bool finish_save_stream(std::FILE* out, bool ok);

// Where the real-time save's bytes go. A regular file (or a path that names
// none yet) is replaced whole: the record is written into a new hidden file
// beside it, which takes the target's name only once every byte, the flush
// and the close have succeeded, so a failure at any point leaves the old
// file as it was. Devices, FIFOs and terminals are written in place, and so
// is a regular file in a folder that refuses new files.
#pragma once

#include <cstddef>
#include <cstdio>

#include "platform/stream_io.h"

enum SaveOpen {
    SAVE_OPENED,
    SAVE_CANT_OPEN,    // the output cannot be written at all (a missing folder, a directory, a read-only file)
    SAVE_CANT_CREATE,  // the new file could not be made (a full disk, too many open files, ...): nothing was touched
};

// Opens the stream that receives the record into `out`; `facts` is the look
// at the path taken just before.
SaveOpen open_save_stream(const char* path, const FileFacts& facts, std::FILE*& out);

// One piece of the output: `size` bytes from `bytes`.
struct WritePiece {
    const void* bytes;
    std::size_t size;
};
inline constexpr int WRITE_PIECES_MAX = 64;

// Writes the pieces, in order, after whatever the stream already holds: on
// POSIX systems as one gathering write, so that a whole record reaches the
// file in one call without being put together in memory first. False when
// any byte was not written.
bool write_pieces(std::FILE* out, const WritePiece* pieces, int count);

// Flushes and closes the stream opened by open_save_stream and, when `ok`
// and all of that succeeded, puts the new file in place. False when any
// step failed; then no new file is left behind, and a regular file written
// in place, which now holds a cut-short record, is removed.
bool finish_save_stream(std::FILE* out, bool ok);

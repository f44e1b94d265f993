// Stream helpers of the platform.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// What one look tells of a file: whether a path names one and of which kind,
// its size, its identity (device and inode; on Windows the volume and file
// index) and, on POSIX systems, its permission bits and owner.
struct FileFacts {
    bool found;       // the path names a file (links followed)
    bool unknown;     // the path could not be looked at for another reason than its absence
    bool link;        // the path itself is a symbolic link
    bool directory;
    bool regular;     // a regular file, not a device, FIFO or terminal
    std::uint64_t size;   // regular files only
    std::uint64_t device;
    std::uint64_t inode;
    std::uint32_t mode;   // permission bits
    std::uint32_t owner;
    std::uint32_t group;
};

// fopen(path, "rb") and one look at the open file. The stream is unbuffered:
// every block read goes straight into the caller's buffer. A directory,
// which POSIX systems let open for reading, counts as not opened: nullptr.
// Every file opened here is remembered for was_opened_for_reading.
std::FILE* open_for_reading(const char* path, FileFacts& facts);

// How many bytes a block read of the file's start should ask for: its size
// where that is known (not 0, as files of /proc say) and smaller than
// `limit`, else `limit`. A read of exactly what is there needs no second
// call to see the end.
std::size_t start_read_size(const FileFacts& facts, std::size_t limit);

// True when the file is one that open_for_reading opened in this run: an
// output that would destroy an input.
bool was_opened_for_reading(const FileFacts& facts);

// A run begins with no file opened: what earlier runs in the same process
// opened (and may since have been removed, its inode given to another file)
// is forgotten.
void forget_opened_files();

// One look at a path without opening it (a link is followed, and said to be one).
void look_at_path(const char* path, FileFacts& facts);

// True when the open stream is a regular file (not a device, pipe or terminal).
bool stream_is_regular_file(std::FILE* f);

// True when the path opens for reading; it is closed again at once. Never
// waits, not even for a FIFO that has no writer.
bool path_opens_for_reading(const char* path);

// True when the regular file at path begins with `size` bytes equal to
// `bytes`, or is empty. Read with one block read; the file is not
// remembered as an input.
bool regular_file_begins_with(const char* path, const std::uint8_t* bytes, std::size_t size);

// Stream helpers of the platform.
#pragma once

#include <cstdint>
#include <cstdio>

// True when the open stream is a regular file (not a device, pipe or terminal).
bool stream_is_regular_file(std::FILE* f);

// fopen(path, "rb"), except that a directory, which POSIX systems let open
// for reading, counts as not opened: nullptr.
std::FILE* open_for_reading(const char* path);

// The size of an open regular file; false (size untouched) for a pipe,
// device or terminal, whose size is not known ahead.
bool stream_regular_file_size(std::FILE* f, std::uint64_t& size);

// True when the path opens for reading; it is closed again at once. Never
// waits, not even for a FIFO that has no writer.
bool path_opens_for_reading(const char* path);

// True when the path (links followed) is a directory.
bool path_is_directory(const char* path);

// True when the two paths name the same file, links followed: the same
// device and inode (on Windows the same volume and file index).
bool same_file(const char* a, const char* b);

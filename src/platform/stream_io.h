// Stream helpers of the platform.
#pragma once

#include <cstdio>

#if defined(_WIN32)
inline int stream_getc(std::FILE* f) { return _getc_nolock(f); }
inline int stream_putc(int c, std::FILE* f) { return _putc_nolock(c, f); }
#else
inline int stream_getc(std::FILE* f) { return getc_unlocked(f); }
inline int stream_putc(int c, std::FILE* f) { return putc_unlocked(c, f); }
#endif

// True when the open stream is a regular file (not a device, pipe or terminal).
bool stream_is_regular_file(std::FILE* f);

// True when the path opens for reading; it is closed again at once. Never
// waits, not even for a FIFO that has no writer.
bool path_opens_for_reading(const char* path);

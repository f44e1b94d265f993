// Single-byte stream calls without per-call locking: the program has one
// thread, and the ROM skip and the zero runs make tens of thousands of them.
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

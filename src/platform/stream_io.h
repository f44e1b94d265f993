// Stream helpers of the platform.
#pragma once

#include <cstdio>

// True when the open stream is a regular file (not a device, pipe or terminal).
bool stream_is_regular_file(std::FILE* f);

// True when the path opens for reading; it is closed again at once. Never
// waits, not even for a FIFO that has no writer.
bool path_opens_for_reading(const char* path);

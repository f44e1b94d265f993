// The frame as a PNG file: 8-bit RGB, no interlace, one IDAT chunk of the
// rows (each with filter 0) in one zlib stream.
#pragma once

#include <cstdio>

#include "picture/picture.h"

// Writes the whole file into the stream; false when a write failed.
bool write_png(std::FILE* out, const Picture& picture);

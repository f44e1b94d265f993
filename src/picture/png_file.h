// The frame as a PNG file: 8-bit RGB, no interlace, one IDAT chunk of the
// rows (each with filter 0) in one zlib stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "picture/picture.h"

// Every PNG file begins with these eight bytes.
inline constexpr std::uint8_t PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
inline constexpr std::size_t PNG_SIGNATURE_SIZE = sizeof PNG_SIGNATURE;

// Writes the whole file into the stream; false when a write failed.
bool write_png(std::FILE* out, const Picture& picture);

// Reads the PNG files the program writes (8-bit RGB, filter 0 rows) back
// into pixels, to hold them against the accurate core's.
#pragma once

#include <string>

#include "support/snes_core.h"

// Empty (width 0) when the file is no such PNG file.
Picture read_png(const std::string& path);

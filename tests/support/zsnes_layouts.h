// State files in each layout that ZSNES builds write under "V143", made
// from a 1.51-layout image by the measured rules (an independent reading of
// them: plain offset arithmetic, not the program's segment table).
#pragma once

#include <cstddef>

#include "support/files.h"

enum class ZsnesBuild { v151, v20, v21, v22, one_byte };

// `image` is a 1.51-layout image of at least STATE_SIZE bytes, signature
// included. The 1.51 marker bytes are set (IRQ flag at 0x16E, the voice
// flags at 0x210, zero spare bytes from 0xA3B), then the file is laid out as
// the build writes it, followed by a sound part with the boot ROM image and
// filler to the size such a file has. `sound` false leaves the sound part out.
Bytes zsnes_state_file(const Bytes& image, ZsnesBuild build, bool sound = true);

// The 1.51 image that a conversion of that file reads: `image` with the
// marker bytes set as zsnes_state_file sets them.
Bytes with_151_markers(Bytes image);

// Where a 1.51 offset lies in a file of the 2.0, 2.1 and 2.2 layouts.
std::size_t later_build_offset(std::size_t offset_151);

// A V143 file of the 1.51 layout whose first STATE_SIZE bytes are `image`
// with the signature and the marker bytes set.
Bytes v143_state_file(const Bytes& image);

// What a Snes9x user's state file is wrapped in, outside in, each told by
// its content: the standalone program's freeze files are gzip streams;
// RetroArch's state files are RZIP-compressed or not, and hold the core's
// bytes in a RASTATE container or as they are.
#pragma once

#include <cstddef>
#include <cstdint>

enum Snes9xCompression { COMPRESSION_NONE, COMPRESSION_GZIP, COMPRESSION_RZIP };

struct Snes9xUnwrapped {
    Snes9xCompression compression;
    bool rastate;          // RetroArch's container, around the core's bytes
    std::uint8_t* data;    // the freeze data, in the file's block or the inflated one
    std::size_t size;
};

enum UnwrapResult {
    UNWRAPPED,
    UNWRAP_NOT_SNES9X,  // no container and no freeze data within
    UNWRAP_DAMAGED,     // a stream that does not inflate whole, or a container cut short
};

// True when the file's first bytes are one of the containers or freeze data.
bool looks_like_snes9x(const std::uint8_t* file, std::size_t got);

// Takes the containers off, inflating into a block of the reader's own that
// holds the largest real state; a stream that would inflate past what any
// real state holds is damaged.
UnwrapResult unwrap_snes9x(std::uint8_t* file, std::size_t size, Snes9xUnwrapped& unwrapped);

// What an emulator's state file may be wrapped in, outside in, each told by
// its content: the standalone Snes9x's freeze files are gzip streams;
// RetroArch's state files are RZIP-compressed or not, and hold the core's
// bytes (of any core: Snes9x, bsnes) in a RASTATE container or as they are.
// The containers come off here, before any emulator's reader looks at the
// core's bytes.
#pragma once

#include <cstddef>
#include <cstdint>

enum StateCompression { COMPRESSION_NONE, COMPRESSION_GZIP, COMPRESSION_RZIP };

struct UnwrappedState {
    StateCompression compression;
    bool rastate;          // RetroArch's container, around the core's bytes
    std::uint8_t* data;    // the core's bytes, in the file's block or the inflated one
    std::size_t size;      // for a damaged container, what could be taken out of it
};

enum UnwrapResult {
    UNWRAPPED,       // the core's bytes, or the file itself when it is in no container
    UNWRAP_DAMAGED,  // a stream that does not inflate whole, or a container cut short
};

// True when the file's first bytes begin one of the containers.
bool is_state_container(const std::uint8_t* file, std::size_t got);

// True when they begin one of RetroArch's two (RZIP, RASTATE).
bool is_retroarch_container(const std::uint8_t* file, std::size_t got);

// True when they begin one of RetroArch's two (RZIP, RASTATE).
bool is_retroarch_container(const std::uint8_t* file, std::size_t got);

// Takes the containers off, inflating into a block of its own that holds
// the largest real state; a stream that would inflate past what any real
// state holds is damaged. A file in no container is its own core bytes.
UnwrapResult unwrap_state_container(std::uint8_t* file, std::size_t size, UnwrappedState& unwrapped);

// The container as --info names it after the kind: ", RetroArch RZIP
// container", ", RetroArch container", `gzip` for a gzip stream (its
// emulator's words for it), or "" for none.
const char* container_words(const UnwrappedState& unwrapped, const char* gzip = ", gzip");

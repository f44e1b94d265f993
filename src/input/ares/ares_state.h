// Reading an ares state: bsnes's "BST1", then one synchronize byte (where
// bsnes 115 has a u32 length and bsnes-mercury its version 27), then the
// version text, a description, and the serializer's bytes with no length,
// container or checksum. ares v126 ("125") is read: its fields are a
// column of the bsnes table. Later versions are refused with their text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/state_facts.h"
#include "input/state_container.h"

inline constexpr std::size_t ARES_SYNCHRONIZE = 4;      // 1: 1 from the menu, 0 a run-ahead state
inline constexpr std::size_t ARES_VERSION = 5;          // 16: "125", "v131", "v143.1", zero-padded
inline constexpr std::size_t ARES_VERSION_SIZE = 16;
inline constexpr std::size_t ARES_HEADER_SIZE = ARES_VERSION + ARES_VERSION_SIZE;
inline constexpr std::size_t ARES_DESCRIPTION = 21;     // 512: zeros from the menu
inline constexpr std::size_t ARES_DATA = 533;           // the random generator's 20 bytes, then the battery RAM
inline constexpr char ARES_VERSION_READ[] = "125";      // ares v126

enum AresVerdict {
    ARES_READ,           // the console parts are taken
    ARES_DAMAGED,        // cut, or of a length no battery RAM makes (a chip cartridge's parts follow)
    ARES_OTHER_VERSION,  // another version text, or a run-ahead state
};

struct AresState {
    AresVerdict verdict;
    std::size_t cartridge_ram;  // bytes, when read
    char version[ARES_VERSION_SIZE + 40];  // as the refusal and --info name it
    UnwrappedState unwrapped;
};

// True when the core's bytes begin with "BST1", a byte 0 or 1, and a
// version text: digits, or "v" and digits, with dots, zero-padded.
bool holds_ares_state(const std::uint8_t* core, std::size_t size);

// Over the core's bytes; on ARES_READ the console parts, the register
// pages, the sound processor and the battery RAM hold the state.
AresState read_ares_state(const UnwrappedState& unwrapped, UnwrapResult unwrap);

// The state stage for an ares file: -1 with the console parts taken, or 0
// with one message printed.
int load_ares_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap);

// What --info says of the file: "ares state, version 125, performance PPU",
// the battery RAM.
void describe_ares_state(const AresState& state, StateFacts& facts);

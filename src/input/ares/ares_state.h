// Telling an ares state: bsnes's "BST1", then one synchronize byte (where
// bsnes 115 has a u32 length and bsnes-mercury its version 27), then the
// version text. Its body is not read yet: every ares state is refused as
// ares's, with its version.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/state_facts.h"
#include "input/state_container.h"

inline constexpr std::size_t ARES_SYNCHRONIZE = 4;      // 1: 1 from the menu, 0 a run-ahead state
inline constexpr std::size_t ARES_VERSION = 5;          // 16: "125", "v131", "v143.1", zero-padded
inline constexpr std::size_t ARES_VERSION_SIZE = 16;
inline constexpr std::size_t ARES_HEADER_SIZE = ARES_VERSION + ARES_VERSION_SIZE;

// True when the core's bytes begin with "BST1", a byte 0 or 1, and a
// version text: digits, or "v" and digits, with dots, zero-padded.
bool holds_ares_state(const std::uint8_t* core, std::size_t size);

// The state stage for an ares file: 0, with its one message printed.
int load_ares_state(const char* path, const UnwrappedState& unwrapped);

// What --info says of the file: "ares state, version 125".
void describe_ares_state(const UnwrappedState& unwrapped, StateFacts& facts);

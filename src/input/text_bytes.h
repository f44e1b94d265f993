// Bytes of the files' fixed texts (the state signature, the ROM title):
// printable ASCII is 0x20-0x7E.
#pragma once

#include <cstdint>

inline bool is_printable(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x7E; }

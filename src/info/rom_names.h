// What the internal header's codes stand for, as ROM-scene tools name them:
// the destination country, the licensee (maker).
#pragma once

#include <cstdint>

struct Region {
    const char* name;   // nullptr when the code names no region known here
    const char* video;  // "NTSC" or "PAL"
};
Region region_of(std::uint8_t country);

// The maker that licensee code `code` names, or nullptr where no name is
// known here: a number is shown then, never a guess.
const char* maker_name(std::uint8_t code);

// The licensee byte that means "see the extended header's maker code".
inline constexpr std::uint8_t LICENSEE_EXTENDED = 0x33;

// The first 26 bytes of a ZSNES state file: a fixed text, then a four-byte
// version. The emulator itself compares these 26 bytes and nothing more.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t ZSNES_PREFIX_SIZE = 22;     // "ZSNES Save State File "
inline constexpr std::size_t ZSNES_VERSION_SIZE = 4;     // "V0.6", "V143", ...
inline constexpr std::size_t ZSNES_SIGNATURE_SIZE = ZSNES_PREFIX_SIZE + ZSNES_VERSION_SIZE;

// Releases up to 1.42 write V0.6, 1.50 and 1.51 write V143; both keep the
// registers at 0x29, the register block, work RAM at 0xC13 and video RAM at
// 0x20C13 where the conversion reads them.
enum StateVersion {
    STATE_V06,
    STATE_V143,
    STATE_OTHER_VERSION,  // the emulator's text, a version this program cannot read
    STATE_NOT_ZSNES,
};

StateVersion state_version(const std::uint8_t* image);

// The four version bytes after the prefix as text, each byte outside
// 0x20-0x7E shown as '?'.
void state_version_text(const std::uint8_t* image, char (&text)[ZSNES_VERSION_SIZE + 1]);

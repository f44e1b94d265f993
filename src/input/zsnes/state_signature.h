// The first 26 bytes of a ZSNES state file: a fixed text, then a four-byte
// version. The emulator itself compares these 26 bytes and nothing more.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t ZSNES_PREFIX_SIZE = 22;     // "ZSNES Save State File "
inline constexpr std::size_t ZSNES_VERSION_SIZE = 4;     // "V0.6", "V143", ...
inline constexpr std::size_t ZSNES_SIGNATURE_SIZE = ZSNES_PREFIX_SIZE + ZSNES_VERSION_SIZE;

// Releases up to 1.42 write V0.6; 1.50 and every later build write V143,
// in one of several layouts (state_layout.h).
enum StateVersion {
    STATE_V06,
    STATE_V143,
    STATE_OTHER_VERSION,  // the emulator's text, a version this program cannot read
    STATE_NOT_ZSNES,
};

// Over the first `got` bytes of a file. A file shorter than the signature
// is signed when all it has is the start of one (a state cut short); an
// empty file is not a state.
StateVersion state_version(const std::uint8_t* file, std::size_t got);

// The four version bytes after the prefix as text, each byte outside
// 0x20-0x7E shown as '?'.
void state_version_text(const std::uint8_t* image, char (&text)[ZSNES_VERSION_SIZE + 1]);

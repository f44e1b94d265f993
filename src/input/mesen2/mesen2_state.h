// Reading a Mesen2 state (.mss): an uncompressed header (the versions, the
// console, a screenshot, the ROM's file name), then a zlib body of records
// of named keys.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/state_facts.h"
#include "input/mesen2/mesen2_keys.h"

inline constexpr char MSS_SIGNATURE[] = "MSS";
inline constexpr std::size_t MSS_SIGNATURE_SIZE = 3;
inline constexpr std::size_t MSS_EMULATOR_VERSION = 3;  // u32: major << 16, minor << 8, patch
inline constexpr std::size_t MSS_FORMAT = 7;            // u32: 4 (3: 40 more bytes of '0' follow)
inline constexpr std::size_t MSS_CONSOLE = 11;          // u32: 0 for the Super Nintendo
inline constexpr std::size_t MSS_FORMAT_3_PADDING = 40;
inline constexpr std::size_t MSS_SCREENSHOT_HEAD = 20;  // five u32: size, width, height, scale, compressed length
inline constexpr std::size_t MSS_SCREENSHOT_COMPRESSED = 16;
inline constexpr std::size_t MSS_NAME_LENGTH_SIZE = 4;
inline constexpr std::size_t MSS_BODY_SIZES = 8;        // u32 raw size, u32 compressed size
inline constexpr std::uint32_t MSS_FORMAT_READ = 4;
inline constexpr std::uint32_t MSS_FORMAT_PADDED = 3;
inline constexpr std::uint32_t MSS_CONSOLE_SNES = 0;
inline constexpr std::uint32_t MESEN_S_MAJOR = 0;       // Mesen2's predecessor, bodies without names
inline constexpr std::size_t MSS_ROM_NAME_MAX = 256;

// The largest body any state has: the console's memories, the sound
// processor and the largest cartridge RAM; a header that claims more is
// refused before anything is inflated.
inline constexpr std::size_t MESEN_BODY_MAX = 0x100000;  // 1 MiB

enum MesenVerdict {
    MESEN_READ,            // the console parts are taken
    MESEN_DAMAGED,         // cut, a body that does not inflate to its size, a key needed missing
    MESEN_OTHER_FORMAT,    // a format without named keys, or not known
    MESEN_OTHER_CONSOLE,   // a state of another console
};

struct MesenState {
    MesenVerdict verdict;
    std::uint32_t format;
    std::uint32_t version;               // major << 16, minor << 8, patch
    char rom_name[MSS_ROM_NAME_MAX];     // the ROM's file name as the state names it
    std::size_t cartridge_ram;           // bytes of cart.saveRam, when read
};

// True when the bytes begin with "MSS".
bool holds_mesen2_state(const std::uint8_t* file, std::size_t size);

// True when they begin with "MSS" and an emulator version 0.x: Mesen-S's,
// raw or in RetroArch's containers (its libretro core's).
bool holds_mesen_s_state(const std::uint8_t* file, std::size_t size);

// Over the whole file; on MESEN_READ the console parts and the register
// pages hold the state.
MesenState read_mesen2_state(const std::uint8_t* file, std::size_t size);

// The state stage for a Mesen2 file: -1 with the console parts taken, or 0
// with one message printed.
int load_mesen2_state(const char* path, const std::uint8_t* file, std::size_t size);

// What --info says of the file: "Mesen2 state, format 4, version 2.1.1",
// the ROM file it names, its cartridge RAM; `container` follows the kind.
void describe_mesen2_state(const MesenState& state, const char* container, StateFacts& facts);

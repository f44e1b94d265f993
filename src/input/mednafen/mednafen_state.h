// Reading Mednafen's SNES states: the standalone's slots (.mc0-.mc9), a
// "MDFNSVST" header, a preview picture and named sections, gzip-compressed
// or not; its two SNES modules, snes_faust and the older snes (one
// DATA/OmniCat entry, bsnes 0.059's own state); and Supafaust's
// retro_serialize output, unnamed sections with no header, raw or in
// RetroArch's containers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/state_facts.h"
#include "input/state_container.h"

inline constexpr char MDFN_SIGNATURE[] = "MDFNSVST";
inline constexpr std::size_t MDFN_SIGNATURE_SIZE = 8;
inline constexpr char MDFN_OLD_SIGNATURE[] = "MEDNAFENSVESTATE";  // very old Mednafen
inline constexpr std::size_t MDFN_OLD_SIGNATURE_SIZE = 16;
inline constexpr std::size_t MDFN_VERSION = 16;         // u32: 0x00102900 is 1.29.0
inline constexpr std::size_t MDFN_LENGTH = 20;          // u32: bits 0-30 the length from offset 0; bit 31 big-endian
inline constexpr std::size_t MDFN_PREVIEW_WIDTH = 24;   // u32
inline constexpr std::size_t MDFN_PREVIEW_HEIGHT = 28;  // u32
inline constexpr std::size_t MDFN_HEADER_SIZE = 32;     // then the preview, R, G, B bytes per pixel
inline constexpr std::uint64_t MDFN_PREVIEW_BYTES_PER_PIXEL = 3;
inline constexpr std::uint32_t MDFN_BIG_ENDIAN = 0x80000000;
inline constexpr std::uint32_t MDFN_VERSION_MIN = 0x900;  // below it Mednafen itself refuses a state

// The snes module's DATA/OmniCat: "BST1", the serializer's version, the
// CRC-32 of the ROM, then bsnes 0.059's fields.
inline constexpr char OMNICAT_SIGNATURE[] = "BST1";
inline constexpr std::size_t OMNICAT_SIGNATURE_SIZE = 4;
inline constexpr std::size_t OMNICAT_VERSION = 4;   // u32: 4
inline constexpr std::size_t OMNICAT_ROM_CRC = 8;   // u32
inline constexpr std::uint32_t OMNICAT_VERSION_READ = 4;

// MEDNAFEN_NAMED: a standalone's file whose module is not known (another
// console's, or one not read far enough to tell).
enum MednafenKind { MEDNAFEN_NAMED, MEDNAFEN_FAUST, MEDNAFEN_SNES_MODULE, MEDNAFEN_SUPAFAUST };

enum MednafenVerdict {
    MEDNAFEN_READ,
    MEDNAFEN_DAMAGED,        // cut, a length that does not match, an entry missing or of another size
    MEDNAFEN_OTHER_VERSION,  // "MEDNAFENSVESTATE", entries big-endian, or a version before 0x900
    MEDNAFEN_OTHER_CONSOLE,  // no SNES module's sections
};

struct MednafenState {
    MednafenVerdict verdict;
    MednafenKind kind;
    std::uint32_t version;       // the header's, for the standalone's files
    std::size_t cartridge_ram;   // bytes of the cartridge RAM the state holds
    std::uint32_t rom_crc;       // the snes module's CRC-32 of the ROM
    UnwrappedState unwrapped;
};

// True when the core's bytes begin a Mednafen state of any kind.
bool holds_mednafen_state(const std::uint8_t* core, std::size_t size);

MednafenState read_mednafen_state(const UnwrappedState& unwrapped, UnwrapResult unwrap);

// The state stage for a Mednafen file: -1 with the console parts taken,
// or 0 with one message printed.
int load_mednafen_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap);

// What --info says: "Mednafen state (snes_faust), version 1.29.0",
// "Mednafen state (snes module)", "Beetle Supafaust state".
void describe_mednafen_state(const MednafenState& state, StateFacts& facts);

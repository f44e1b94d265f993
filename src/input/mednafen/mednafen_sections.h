// Mednafen's two ways of writing a state's sections, read into one set of
// entry values: named (the standalone's files: each section its name and
// length, each entry its name and size) and unnamed (Supafaust's
// retro_serialize: each section its name and an 8-byte marker, the entries'
// values back to back, those of 64 KiB or more aligned to 16 from the
// state's first byte).
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/mednafen/mednafen_entries.h"

inline constexpr std::size_t SECTION_NAME_SIZE = 32;     // NUL-padded
inline constexpr std::size_t SECTION_LENGTH_SIZE = 4;    // named: u32, the entries' bytes
inline constexpr std::size_t ENTRY_SIZE_SIZE = 4;        // named: u32 after the entry's name
inline constexpr std::size_t SECTION_MARKER_SIZE = 8;    // unnamed: after the name
inline constexpr std::uint8_t SECTION_MARKER[SECTION_MARKER_SIZE] = {0x42, 0xA3, 0x10, 0x87, 0xBC, 0x6D, 0xF2, 0x79};
inline constexpr std::size_t LARGE_ENTRY = 0x10000;      // unnamed: from this size on, aligned
inline constexpr std::size_t LARGE_ENTRY_ALIGNMENT = 16;

// The snes module's one entry: bsnes 0.059's serializer output.
inline constexpr char OMNICAT_SECTION[] = "DATA";
inline constexpr char OMNICAT_ENTRY[] = "OmniCat";
// snes_faust before Mednafen 1.24 (versions up to 0x00102399) keeps the ROM
// speed as SNES/MemSelect, a bool (1: FastROM), and reads it in place of
// CPU/CPUM.MemSelectCycles.
inline constexpr char MEM_SELECT_SECTION[] = "SNES";
inline constexpr char MEM_SELECT_ENTRY[] = "MemSelect";
inline constexpr std::uint32_t LAST_VERSION_WITH_MEM_SELECT = 0x00102399;

// Where each part's value lies (nullptr until found), and its size.
struct MednafenValues {
    std::uint8_t* value[MEDNAFEN_PART_COUNT][MEDNAFEN_INDEX_MAX];
    std::uint32_t size[MEDNAFEN_PART_COUNT][MEDNAFEN_INDEX_MAX];
    bool snes_section;       // a section named SNES: snes_faust's
    std::uint8_t* omnicat;   // DATA/OmniCat, the snes module's
    std::uint32_t omnicat_size;
    const std::uint8_t* mem_select;  // SNES/MemSelect of one byte, in an older snes_faust's state
    std::uint32_t version;   // the header's (0: an unnamed state, which has none)
};

enum SectionsRead {
    SECTIONS_READ,     // every section and entry whole, every part there and of its size
    SECTIONS_DAMAGED,  // cut, a length that does not fit, a part missing or of another size
};

// Named sections from `at` to `end`, the length the header gives.
SectionsRead read_named_sections(std::uint8_t* data, std::size_t at, std::size_t end, MednafenValues& values);

// Unnamed sections from the state's first byte: each must begin where the
// one before ended, in snes_faust's order with Supafaust's four resampler
// sections after DSP, up to INPUT, within `size` (the port devices'
// sections and a front end's spare bytes follow it).
SectionsRead walk_unnamed_sections(std::uint8_t* data, std::size_t size, MednafenValues& values);

// Every part there and of the table's size (the cartridge RAM may be
// missing: a cartridge without it; the ROM speed may be an older state's
// SNES/MemSelect).
bool all_parts_found(const MednafenValues& values);

// True when the ROM speed is an older state's SNES/MemSelect.
bool older_rom_speed(const MednafenValues& values);

// True when the bytes begin with an unnamed state's first section head:
// "MDFNRINP", NULs to 32 bytes, the marker.
bool begins_unnamed_state(const std::uint8_t* data, std::size_t size);

// RomTag: 24 bytes of the game's internal header, found by choose_rom_header
// wherever the ROM file keeps it. The writer copies it into the real-time
// save as one block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "rom/rom_cartridge.h"
#include "rom/rom_header.h"
#include "platform/stream_io.h"

inline constexpr std::size_t ROM_TITLE_SIZE = 18;   // first 18 of the 21 title characters
inline constexpr std::size_t ROM_VECTOR_SIZE = 6;   // native NMI vector, reserved word, IRQ vector
inline constexpr std::size_t ROM_TAG_SIZE = ROM_TITLE_SIZE + ROM_VECTOR_SIZE;

struct RomTagRecord {
    std::uint8_t title_bytes[ROM_TITLE_SIZE];   // header block + RH_TITLE
    std::uint8_t vector_bytes[ROM_VECTOR_SIZE]; // header block + RH_NATIVE_NMI
};
static_assert(sizeof(RomTagRecord) == ROM_TAG_SIZE);

extern RomTagRecord RomTag;

// What else read_rom_tag finds in the header: the cartridge's type, the
// battery RAM it declares, and its region (a PAL console's, countries 2-12).
struct RomCartridgeFacts {
    CartridgeType type;
    std::size_t battery_size;
    bool pal;
};
extern RomCartridgeFacts RomFacts;

// One block read of the file's first ROM_READ_SIZE bytes, or as many as it
// has. The stream is unbuffered, so nothing past them is taken from a pipe.
// False on a read error; `got` says how many bytes arrived.
bool read_rom_start(std::FILE* in, const FileFacts& facts, std::uint8_t* into, std::size_t& got);

// Opens the ROM file and reads its start into `into` (ROM_READ_SIZE bytes,
// or as many as it has); the stream is left open after them, for a reader
// that wants the rest. nullptr, with one message printed, when the file does
// not open, cannot be read, or holds no plausible header (or is never a ROM):
// then nothing is left open.
std::FILE* open_rom_file(const char* path, std::uint8_t* into, std::size_t& got, RomHeaderChoice& choice);

// The 24 tag bytes of the header block at `block`.
void take_rom_tag(const std::uint8_t* block, RomTagRecord& tag);

// Fills RomTag from the ROM file at path without seeking: -1 on success,
// 0 on failure (one message printed).
int read_rom_tag(const char* path);

// A game's ROM image as the console maps it: read whole from the ROM file,
// without its copier header, a copier's interleaved high-ROM put in bank
// order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rom/rom_cartridge.h"
#include "rom/rom_header.h"
#include "rom/rom_tag.h"

struct RomImage {
    std::size_t size;        // of the image read
    bool cut;                // the file holds more than the room given
    RomMapping mapping;
    std::uint32_t header;    // image offset of its internal header block
    CartridgeType type;
    std::uint8_t title[ROM_TITLE_SIZE];  // the title bytes a save of it carries
    std::size_t battery_size;            // the battery RAM its header declares
};

// Reads the ROM file at `path` into `image` (`capacity` bytes; `scratch`,
// as large, for putting an interleaved image in order): -1, or 0 with one
// message printed. RomTag is taken from its header too.
int read_rom_image(const char* path, std::uint8_t* image, std::size_t capacity, std::uint8_t* scratch, RomImage& rom);

// The copier's interleaved high-ROM image (each bank's upper 32 KiB in the
// first half of the file, its lower 32 KiB in the second) put in bank order.
void deinterleave_high_rom(std::uint8_t* image, std::size_t size, std::uint8_t* scratch);

// The image offset of console address `bank:address` in the mapping, or
// `size` (no byte) where the ROM is not mapped there.
std::size_t rom_offset(const RomImage& rom, std::uint8_t bank, std::uint16_t address);

// ROM files built in the tests: a cartridge image with a valid internal
// header at the place its layout puts it, with or without a copier header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "support/files.h"

enum class RomLayout {
    Sf7,             // 512-byte copier header, low-ROM: header block at 0x81C0
    LowNoHeader,     // plain low-ROM image: 0x7FC0
    HighNoHeader,    // plain high-ROM image: 0xFFC0
    HighWithHeader,  // copier header, high-ROM: 0x101C0
};

struct RomImage {
    Bytes bytes;
    std::size_t block;  // file offset of the internal header block
};

// A file of `size` bytes (zero filled) with a header block that scores 16:
// a printable title, the layout's map mode, a checksum and complement that
// add up to 0xFFFF, native NMI 0x8010, IRQ 0x8020, reset 0x8000, and SEI as
// the first instruction. Byte i of the image outside the header is i * 7.
RomImage make_rom(RomLayout layout, std::size_t size, const std::string& title = "SAVEMORPH TEST GAME");

// The console's mirroring of an image, written as its definition: an image
// of a power-of-two size is itself; any other is its largest power of two,
// then the rest, mirrored the same way, repeated up to that power of two.
Bytes mirrored_model(const Bytes& image);

// The header's checksum pair of the image from `image_start` on set to what
// its mirrored image sums to; for a 24 Mbit SPC7110 image, the sum doubled.
void set_true_checksum(Bytes& rom, std::size_t block, std::size_t image_start, bool spc7110 = false);

// A test game's internal header block at `at`: the title, map mode, cartridge
// type, 128 KiB and the battery RAM's size code; the NMI and reset vectors,
// every other vector `other`; and the checksum pair of the whole image.
struct GameHeader {
    std::string title;         // 21 characters
    std::uint8_t map_mode;     // 0x20 low-ROM, 0x21 high-ROM
    std::uint8_t rom_type;     // 0x00 ROM only, 0x02 ROM, RAM and battery
    std::uint8_t sram_size;    // 1 KiB << n, 0 for none
    unsigned reset, nmi, other;
};
void write_game_header(Bytes& rom, std::size_t at, const GameHeader& header);

// The 24 tag bytes a real-time save carries for the block at `block`.
Bytes tag_of(const Bytes& rom, std::size_t block);

// Random bytes whose SF7 place (0x81C0) holds a plausible header: a
// printable title, map mode 0x20, a board without a co-processor, reset
// 0x8000 and SEI there; the vectors and everything else random. `size` is at least 33,264.
Bytes random_sf7_rom(std::size_t size, std::uint32_t seed);

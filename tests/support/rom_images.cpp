/*
 * Builds ROM images in memory and works out the checksum and tag that belong to them. Header
 * blocks are given as file offsets, so they include the 512 bytes that come before the image in
 * some layouts. The checksum is a sum over the bytes, so it has to be written after every other
 * change to the image.
 */
#include "support/rom_images.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>

RomImage make_rom(RomLayout layout, std::size_t size, const std::string& title)
{
    struct Place { std::size_t image_start, in_image; bool high; };
    // With 512 bytes in front, the low block lands at 0x81C0 and the high one at 0x101C0; size
    // must reach 64 bytes past that.
    const Place place = layout == RomLayout::Sf7            ? Place{512, 0x7FC0, false}
                        : layout == RomLayout::LowNoHeader  ? Place{0, 0x7FC0, false}
                        : layout == RomLayout::HighNoHeader ? Place{0, 0xFFC0, true}
                                                            : Place{512, 0xFFC0, true};
    RomImage rom{Bytes(size, 0), place.image_start + place.in_image};
    // Counting from the image start leaves the leading 512 bytes zero and gives the same pattern
    // with or without them.
    for (std::size_t i = place.image_start; i < size; ++i) {
        rom.bytes[i] = static_cast<std::uint8_t>((i - place.image_start) * 7);
    }
    std::uint8_t* h = rom.bytes.data() + rom.block;
    std::fill(h, h + 64, 0);
    std::string padded = title;
    padded.resize(21, ' ');
    std::copy(padded.begin(), padded.end(), h);
    h[0x15] = place.high ? 0x21 : 0x20;
    // The pair matches (0xA55A and 0x5AA5) but is not summed from the image; set_true_checksum
    // does that.
    put16(rom.bytes, rom.block + 0x1C, 0x5AA5 ^ 0xFFFF);  // complement
    put16(rom.bytes, rom.block + 0x1E, 0x5AA5);           // checksum
    put16(rom.bytes, rom.block + 0x2A, 0x8010);           // native NMI
    put16(rom.bytes, rom.block + 0x2C, 0x0000);           // reserved
    put16(rom.bytes, rom.block + 0x2E, 0x8020);           // native IRQ
    put16(rom.bytes, rom.block + 0x3C, 0x8000);           // reset
    // Where the reset vector's 0x8000 falls in the image: its start for LoROM, 0x8000 for HiROM.
    const std::size_t reset_at = place.image_start + (place.high ? 0x8000 : 0);
    if (reset_at < size) rom.bytes[reset_at] = 0x78;      // SEI
    return rom;
}

// Repeats the part beyond the largest power of two until it is as long as that power. The part is
// mirrored first, so it always fits a whole number of times: of 7 units, the last 3 become 4, and
// 4 + 4 makes 8.
Bytes mirrored_model(const Bytes& image)
{
    std::size_t base = 1;
    while (base * 2 <= image.size()) base *= 2;
    if (image.empty() || base == image.size()) return image;
    const Bytes rest = mirrored_model(Bytes(image.begin() + static_cast<long>(base), image.end()));
    Bytes whole(image.begin(), image.begin() + static_cast<long>(base));
    while (whole.size() < 2 * base) whole.insert(whole.end(), rest.begin(), rest.end());
    return whole;
}

void set_true_checksum(Bytes& rom, std::size_t block, std::size_t image_start, bool spc7110)
{
    // Each byte and its complement add up to 0xFF, so the four bytes give 0x1FE both now and once
    // the real pair is in. The sum therefore stays true after it is stored.
    put16(rom, block + 0x1C, 0xFFFF);
    put16(rom, block + 0x1E, 0x0000);
    const Bytes image(rom.begin() + static_cast<long>(image_start), rom.end());
    const Bytes summed = spc7110 ? image : mirrored_model(image);
    unsigned sum = std::accumulate(summed.begin(), summed.end(), 0u);
    if (spc7110) sum *= 2;
    put16(rom, block + 0x1E, sum & 0xFFFF);
    put16(rom, block + 0x1C, ~sum & 0xFFFF);
}

// Only 18 of the 21 title bytes count; the other six are the words at 0x2A, 0x2C and 0x2E.
Bytes tag_of(const Bytes& rom, std::size_t block)
{
    Bytes tag(24);
    std::copy_n(rom.data() + block, 18, tag.data());
    std::copy_n(rom.data() + block + 0x2A, 6, tag.data() + 18);
    return tag;
}

// The checksum pair is left as generated; size must reach past the reset vector at 0x81FC.
Bytes random_sf7_rom(std::size_t size, std::uint32_t seed)
{
    Bytes rom = random_bytes(size, seed);
    const std::size_t block = 0x81C0;
    for (std::size_t i = 0; i < 21; ++i) {
        rom[block + i] = static_cast<std::uint8_t>('A' + rom[block + i] % 26);
    }
    rom[block + 0x15] = 0x20;                   // LoROM
    rom[block + 0x16] %= 3;                     // ROM, RAM, battery: no chip, so a copier runs it
    put16(rom, block + 0x3C, 0x8000);           // reset
    rom[512] = 0x78;                            // SEI at the reset routine
    return rom;
}

// The title needs at least 21 characters. The sum covers the whole buffer from offset 0, without
// mirroring, so fill in the rest of the ROM before this call.
void write_game_header(Bytes& rom, std::size_t at, const GameHeader& header)
{
    std::fill(rom.begin() + static_cast<long>(at), rom.begin() + static_cast<long>(at + 64), 0x00);
    std::copy(header.title.begin(), header.title.begin() + 21, rom.begin() + static_cast<long>(at));
    rom[at + 0x15] = header.map_mode;
    rom[at + 0x16] = header.rom_type;
    rom[at + 0x17] = 0x07;  // 128 KiB
    rom[at + 0x18] = header.sram_size;
    for (const unsigned vector : {0x24u, 0x26u, 0x28u, 0x2Eu, 0x34u, 0x38u, 0x3Au, 0x3Eu}) put16(rom, at + vector, header.other);
    put16(rom, at + 0x2A, header.nmi);
    put16(rom, at + 0x3C, header.reset);
    put16(rom, at + 0x1C, 0xFFFF);
    put16(rom, at + 0x1E, 0x0000);
    unsigned sum = 0;
    for (const std::uint8_t byte : rom) sum += byte;
    put16(rom, at + 0x1E, sum & 0xFFFF);
    put16(rom, at + 0x1C, ~sum & 0xFFFF);
}

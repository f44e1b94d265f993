// A ROM file as the information mode reads it.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "info/rom_report.h"
#include "support/files.h"
#include "support/rom_images.h"

TEST(RomReport, NamesTheLayoutAndTheCopierHeader)
{
    // The three SF7 rows have the same size and layout and differ only in map mode, so that byte
    // alone must decide between low-ROM and interleaved high-ROM. Modes 0x21 and 0x31 count alike.
    struct Case { const char* name; RomLayout layout; std::size_t size; std::uint8_t map_mode; RomImageLayout shown; bool copier; } cases[] = {
        {"SF7, low-ROM", RomLayout::Sf7, 512 + 0x8000, 0x20, LAYOUT_LOW_ROM, true},
        {"SF7, interleaved high-ROM", RomLayout::Sf7, 512 + 0x8000, 0x21, LAYOUT_SF7_INTERLEAVED, true},
        {"SF7, interleaved fast high-ROM", RomLayout::Sf7, 512 + 0x8000, 0x31, LAYOUT_SF7_INTERLEAVED, true},
        {"plain low-ROM", RomLayout::LowNoHeader, 0x8000, 0x20, LAYOUT_LOW_ROM, false},
        {"plain high-ROM", RomLayout::HighNoHeader, 0x10000, 0x21, LAYOUT_HIGH_ROM, false},
        {"copier header, high-ROM", RomLayout::HighWithHeader, 0x10200, 0x21, LAYOUT_HIGH_ROM, true},
    };
    for (const Case& c : cases) {
        RomImage rom = make_rom(c.layout, c.size, "LAYOUT");
        // Written after the image is built, so it replaces whatever map mode make_rom chose for
        // the layout.
        rom.bytes[rom.block + 0x15] = c.map_mode;
        const RomReport report = report_rom(rom.bytes.data(), rom.bytes.size());
        // Stops the test here, as the other fields mean nothing when no header was found.
        ASSERT_TRUE(report.found) << c.name;
        EXPECT_EQ(report.layout, c.shown) << c.name;
        EXPECT_EQ(report.copier_header, c.copier) << c.name;
        // The title is compared as 21 raw bytes, padding included, without relying on a
        // terminator.
        EXPECT_EQ(std::memcmp(report.title, "LAYOUT               ", 21), 0) << c.name;
        // The vectors are the same in every row, so they must be read relative to the header found
        // and not from a fixed file offset.
        EXPECT_EQ(report.nmi, 0x8010) << c.name;
        EXPECT_EQ(report.irq, 0x8020) << c.name;
        EXPECT_EQ(report.reset, 0x8000) << c.name;
    }
    // As long as the copier-header row above, so the refusal comes from the contents and not from
    // a short file.
    const Bytes zeros(0x10200, 0);
    EXPECT_FALSE(report_rom(zeros.data(), zeros.size()).found) << "no plausible header: not a ROM image";
}

TEST(RomReport, TellsEachCoprocessorAndWhetherACopierRunsIt)
{
    // A null chip means no coprocessor. The type's high digit picks the chip once the low digit is
    // 3 or more, and for 0xF_ types the map mode can matter: 0xF5 is SPC7110 with 0x3A but ST018
    // with 0x30.
    struct Case { std::uint8_t type, map_mode; const char* chip; bool warned; } cases[] = {
        {0x00, 0x20, nullptr, false},   {0x01, 0x20, nullptr, false},  {0x02, 0x20, nullptr, false},
        {0x03, 0x20, "DSP", true},      {0x05, 0x30, "DSP", true},     {0x13, 0x20, "SuperFX (GSU)", true},
        {0x1A, 0x20, "SuperFX (GSU)", true}, {0x25, 0x30, "OBC1", true}, {0x35, 0x23, "SA-1", true},
        {0x43, 0x32, "S-DD1", true},    {0x45, 0x32, "S-DD1", true},   {0x55, 0x35, "S-RTC", false},
        {0xE3, 0x20, "Super Game Boy or Satellaview", false},
        {0xF3, 0x20, "Cx4", true},      {0xF5, 0x3A, "SPC7110", true}, {0xF9, 0x3A, "SPC7110", true},
        {0xF5, 0x30, "ST018", true},    {0xF6, 0x30, "ST010/ST011", true},
    };
    for (const Case& c : cases) {
        const CartridgeType type = cartridge_type(c.type, c.map_mode);
        if (c.chip == nullptr) {
            // The cast to int makes the stream print a number; a std::uint8_t would come out as a
            // character.
            EXPECT_EQ(type.coprocessor, nullptr) << std::hex << int(c.type);
        } else {
            ASSERT_NE(type.coprocessor, nullptr) << std::hex << int(c.type);
            EXPECT_STREQ(type.coprocessor, c.chip) << std::hex << int(c.type);
        }
        // The warning does not follow from having a chip: S-RTC and the Super Game Boy row name
        // one and still expect no warning.
        EXPECT_EQ(type.copier_cannot_run, c.warned) << std::hex << int(c.type);
    }
    EXPECT_STREQ(cartridge_type(0x02, 0x20).contents, "ROM, RAM and battery");
    EXPECT_STREQ(map_mode_mapping(0x20), "LoROM");
    // The low digit gives the mapping (0, 1 and 5 here), and bit 4 gives the speed: 0x20 and 0x30
    // differ in nothing else.
    EXPECT_STREQ(map_mode_mapping(0x31), "HiROM");
    EXPECT_STREQ(map_mode_mapping(0x35), "ExHiROM");
    EXPECT_STREQ(map_mode_speed(0x20), "2.68 MHz");
    EXPECT_STREQ(map_mode_speed(0x30), "3.58 MHz");
}

TEST(RomReport, TheImageSumMirrorsTheLastPartUpToAPowerOfTwo)
{
    struct Case { const char* name; std::size_t size; std::uint64_t expected; } cases[] = {
        // 64 KiB of 1s: a power of two, summed once.
        {"64 KiB", 0x10000, 0x10000},
        // 96 KiB: 64 KiB, then the last 32 KiB twice.
        {"96 KiB", 0x18000, 0x10000 + 2 * 0x8000},
        // 80 KiB: 64 KiB, then the last 16 KiB four times.
        {"80 KiB", 0x14000, 0x10000 + 4 * 0x4000},
    };
    for (const Case& c : cases) {
        // With every byte 1, the sum is simply the number of bytes counted, repeats included.
        const Bytes ones(c.size, 1);
        // In pieces of odd sizes, as a stream delivers them.
        ImageSum sum = start_image_sum(c.size);
        // 7777 does not divide the boundary at 65,536: the ninth piece runs from 62,216 to 69,993
        // and must be split inside the sum.
        for (std::size_t at = 0; at < c.size; at += 7777) {
            add_to_image_sum(sum, ones.data() + at, std::min<std::size_t>(7777, c.size - at));
        }
        EXPECT_EQ(image_checksum(sum), static_cast<std::uint16_t>(c.expected)) << c.name;
    }
    // Every image of two or three parts sums as its mirrored image does.
    for (const std::size_t size : {std::size_t{0x70000}, std::size_t{0x1C0000}, std::size_t{0x380000},
                                   std::size_t{0x50000}, std::size_t{0x5C0000}}) {
        const Bytes image = random_bytes(size, 11);
        // The model lays the mirrored image out in full, so a plain total of its bytes is the
        // reference.
        const Bytes model = mirrored_model(image);
        ImageSum sum = start_image_sum(size);
        for (std::size_t at = 0; at < size; at += 65521) {
            add_to_image_sum(sum, image.data() + at, std::min<std::size_t>(65521, size - at));
        }
        // Only the low 16 bits are kept, as in the header's checksum field.
        EXPECT_EQ(image_checksum(sum), std::accumulate(model.begin(), model.end(), 0u) & 0xFFFF) << size;
    }
    // The bytes past the power of two count in the mirrored part only.
    Bytes marked(0x18000, 0);
    // The two marks sit on either side of the 64 KiB boundary. The right split gives 5 + 2 * 3 =
    // 11; a boundary one byte late would give 8, one byte early 16.
    marked[0x10000] = 3;
    marked[0x0FFFF] = 5;
    ImageSum sum = start_image_sum(marked.size());
    add_to_image_sum(sum, marked.data(), marked.size());
    EXPECT_EQ(image_checksum(sum), 5 + 2 * 3);
}

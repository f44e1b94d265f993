// The internal header's fields as --info shows them for crafted images: a
// table of headers, each line a user looks for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "rom/crc32.h"
#include "support/files.h"
#include "support/process.h"
#include "support/rom_images.h"

namespace {

// A copier's form of a high-ROM image: a 512-byte header, then each bank's
// upper 32 KiB, then each bank's lower 32 KiB.
Bytes interleaved(const Bytes& image)
{
    // The 512 header bytes are all zero, so bank k's upper half starts at 512 + k * 0x8000.
    Bytes copier(512, 0);
    // Whole banks only: a tail shorter than 64 KiB would be dropped, so pass images that are a
    // multiple of 0x10000. The 1 MiB image used below gives 16 banks.
    const std::size_t banks = image.size() / 0x10000;
    // The upper halves go first, which brings the header from 0xFFC0 in the plain image to 0x200 +
    // 0x7FC0 = 0x81C0 in the copier's file.
    for (std::size_t k = 0; k < banks; ++k) {
        copier.insert(copier.end(), image.begin() + static_cast<long>(k * 0x10000 + 0x8000),
                      image.begin() + static_cast<long>(k * 0x10000 + 0x10000));
    }
    // Bank k's lower half lands at 512 + (banks + k) * 0x8000. This pass must stay separate from
    // the first: one loop writing both halves would give back the banks' usual order.
    for (std::size_t k = 0; k < banks; ++k) {
        copier.insert(copier.end(), image.begin() + static_cast<long>(k * 0x10000),
                      image.begin() + static_cast<long>(k * 0x10000 + 0x8000));
    }
    return copier;
}

std::string crc_text(const Bytes& image)
{
    // Eight hexadecimal digits and the terminating null; a 32-bit value never needs more.
    char text[9];
    std::snprintf(text, sizeof text, "%08X", crc32_update(CRC32_START, image.data(), image.size()));
    return text;
}

// Runs the real program on the image, so these tests hold the printed text to account and not only
// the functions behind it. The directory object has to outlive the run, as the program opens the
// file by its path.
std::string info_of(const Bytes& rom)
{
    TempDir dir;
    write_file(dir.path("game.sfc"), rom);
    return run_program({"--info", dir.path("game.sfc")}).output;
}

}  // namespace

// Every case edits one fresh image through its header offset and then looks for whole lines in the
// output. The spacing after each label is part of what is compared, so a change to the report's
// columns must be made here too.
TEST(RomFields, EachHeaderFieldIsShownAsTheSceneNamesIt)
{
    struct Case {
        const char* name;
        std::function<void(Bytes&, std::size_t)> set;  // the image and its header block
        std::vector<std::string> lines;
    };
    // Offsets count from the start of the header block: 0x17 is the declared size, 0x19 the
    // region, 0x1A the maker, 0x1B the version. The size byte is a power of two in KiB: 0x09 gives
    // 1 << 9 = 512 KiB, 0x0A gives 1,024 and 0x02 gives 4.
    const Case cases[] = {
        {"Japan", [](Bytes& r, std::size_t h) { r[h + 0x19] = 0x00; }, {"Region:        0x00 (Japan, NTSC)\n"}},
        {"Europe", [](Bytes& r, std::size_t h) { r[h + 0x19] = 0x02; }, {"Region:        0x02 (Europe, PAL)\n"}},
        {"South Korea", [](Bytes& r, std::size_t h) { r[h + 0x19] = 0x0D; }, {"Region:        0x0D (South Korea, NTSC)\n"}},
        {"Australia", [](Bytes& r, std::size_t h) { r[h + 0x19] = 0x11; }, {"Region:        0x11 (Australia, PAL)\n"}},
        {"no known region", [](Bytes& r, std::size_t h) { r[h + 0x19] = 0x14; }, {"Region:        0x14 (unknown)\n"}},
        {"maker by byte", [](Bytes& r, std::size_t h) { r[h + 0x1A] = 0x01; }, {"Maker:         0x01 (Nintendo)\n"}},
        {"another maker by byte", [](Bytes& r, std::size_t h) { r[h + 0x1A] = 0xC3; }, {"Maker:         0xC3 (Squaresoft)\n"}},
        {"a maker of no known name", [](Bytes& r, std::size_t h) { r[h + 0x1A] = 0x02; },
         {"Maker:         0x02 (no name known)\n"}},
        {"version 1.0", [](Bytes& r, std::size_t h) { r[h + 0x1B] = 0x00; }, {"Version:       1.0\n"}},
        {"version 1.3", [](Bytes& r, std::size_t h) { r[h + 0x1B] = 0x03; }, {"Version:       1.3\n"}},
        {"the extended header", [](Bytes& r, std::size_t h) {
             // The value 0x33 sends the reader to the 16 bytes before the header block for the
             // maker, instead of naming the maker from this byte.
             r[h + 0x1A] = 0x33;
             // Two maker characters go to h - 0x10 and four game code characters follow at h -
             // 0x0E.
             std::copy_n("01ABCE", 6, r.begin() + static_cast<long>(h - 0x10));
             // Expansion RAM uses the same scale as the ROM size: 1 << 5 = 32 KiB.
             r[h - 0x10 + 0x0D] = 0x05;
             r[h - 0x10 + 0x0E] = 0x01;
             r[h - 0x10 + 0x0F] = 0x10;
         },
         {"Maker:         \"01\" (Nintendo, extended header)\n", "Game code:     ABCE\n",
          "Expansion RAM: 0x05 (32 KiB)\n", "Special version: 0x01\n", "Chip subtype:  0x10\n"}},
        {"an extended maker of no known name", [](Bytes& r, std::size_t h) {
             // Without this byte the two letters below would not be read as a maker.
             r[h + 0x1A] = 0x33;
             std::copy_n("ZZ", 2, r.begin() + static_cast<long>(h - 0x10));
         },
         {"Maker:         \"ZZ\" (no name known, extended header)\n"}},
        {"declared as large as the image", [](Bytes& r, std::size_t h) { r[h + 0x17] = 0x09; },
         {"ROM size:      0x09 (512 KiB declared; the image is 512 KiB)\n"}},
        {"declared larger: a trimmed image", [](Bytes& r, std::size_t h) { r[h + 0x17] = 0x0A; },
         {"ROM size:      0x0A (1,024 KiB declared; the image is 512 KiB, smaller than declared: a trimmed image, or a header that lies)\n"}},
        {"declared 4 KiB: a header that lies", [](Bytes& r, std::size_t h) { r[h + 0x17] = 0x02; },
         {"ROM size:      0x02 (4 KiB declared; the image is 512 KiB, larger than declared: an overdump, or a header that lies)\n"}},
        {"a title in half-width katakana, as UTF-8", [](Bytes& r, std::size_t h) {
             // Each half-width byte maps to a code point 0xFEC0 higher: 0xBE becomes U+FF7E, which
             // is EF BD BE in UTF-8. All 21 title bytes are written, so nothing of the "FIELDS"
             // title is left behind.
             std::copy_n("\xBE\xB2\xCC\xDE GAME            ", 21, r.begin() + static_cast<long>(h));
         },
         {"Title:         \xEF\xBD\xBE\xEF\xBD\xB2\xEF\xBE\x8C\xEF\xBE\x9E GAME\n"}},
        {"title trimmed, the tag whole", [](Bytes& r, std::size_t h) { std::copy_n("SHORT                ", 21, r.begin() + static_cast<long>(h)); },
         {"Title:         SHORT\n", "Tag:           \"SHORT             \""}},
    };
    for (const Case& c : cases) {
        // A new image for every case, or one case's edits would leak into the next. 0x80000 bytes
        // is the 512 KiB that the ROM size lines quote.
        RomImage rom = make_rom(RomLayout::LowNoHeader, 0x80000, "FIELDS");
        c.set(rom.bytes, rom.block);
        const std::string output = info_of(rom.bytes);
        for (const std::string& line : c.lines) {
            // Most expected lines end in a newline, which also pins the end of the line: "1.0"
            // followed by more text would fail. The program's output is added to the message so a
            // failure can be read without running it again.
            EXPECT_NE(output.find(line), std::string::npos) << c.name << ": " << line << "\n" << output;
        }
        // A game code exists only in the extended header, so its line must be absent when the
        // maker byte is anything but 0x33.
        if (rom.bytes[rom.block + 0x1A] != 0x33) {
            EXPECT_EQ(output.find("Game code:"), std::string::npos) << c.name;
        }
    }
}

TEST(RomFields, AGameOfNoPowerOfTwoDeclaringTheNextOneIsNotCalledShort)
{
    // Sizes are in bytes: 0x60000 is 384 KiB, or 3 Mbit. Declaring 0x09 (512 KiB) is the next
    // power of two and is accepted; 0x0A (1,024 KiB) is one step too far. An image that is already
    // a power of two, as 0x80000 is, has no such allowance.
    struct Case { const char* name; std::size_t size; std::uint8_t declared; bool short_image; } cases[] = {
        {"3 Mbit declaring 4", 0x60000, 0x09, false},
        {"12 Mbit declaring 16", 0x180000, 0x0B, false},
        {"20 Mbit declaring 32", 0x280000, 0x0C, false},
        {"24 Mbit declaring 32", 0x300000, 0x0C, false},
        {"48 Mbit declaring 64", 0x600000, 0x0D, false},
        {"3 Mbit declaring 8: trimmed", 0x60000, 0x0A, true},
        {"4 Mbit declaring 8: trimmed", 0x80000, 0x0A, true},
    };
    for (const Case& c : cases) {
        RomImage rom = make_rom(RomLayout::LowNoHeader, c.size, "ODD SIZES");
        // The size byte is itself summed, so it has to be in place before the checksum is
        // computed.
        rom.bytes[rom.block + 0x17] = c.declared;
        set_true_checksum(rom.bytes, rom.block, 0);
        const std::string output = info_of(rom.bytes);
        // Comparing two booleans checks both directions: the phrase must appear for trimmed images
        // and stay away for the others.
        EXPECT_EQ(output.find("smaller than declared") != std::string::npos, c.short_image) << c.name << "\n" << output;
        // The sum covers the bytes present and not the declared size, so even the trimmed cases
        // report a good checksum.
        EXPECT_NE(output.find(": OK (the image sums to it)"), std::string::npos) << c.name << "\n" << output;
    }
}

TEST(RomFields, EachChecksumRuleAndTheExHiRomPlacesAreFound)
{
    // Here a case builds its whole file, because size, layout and checksum rule differ from one to
    // the next.
    struct Case {
        const char* name;
        std::function<Bytes()> make;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a power-of-two image summed whole", [] {
             RomImage rom = make_rom(RomLayout::HighNoHeader, 0x100000, "SUMMED");
             set_true_checksum(rom.bytes, rom.block, 0);
             return rom.bytes;
         },
         {": OK (the image sums to it)\n"}},
        {"a 768 KiB image, its last 256 KiB mirrored", [] {
             RomImage rom = make_rom(RomLayout::LowNoHeader, 0xC0000, "MIRRORED");
             set_true_checksum(rom.bytes, rom.block, 0);
             return rom.bytes;
         },
         {": OK (the image sums to it)\n"}},
        {"a 448 KiB image, its last part mirrored by the same rule", [] {
             // 448 KiB is 256 + 128 + 64, so the part after the largest power of two is not a
             // power of two either.
             RomImage rom = make_rom(RomLayout::LowNoHeader, 0x70000, "ODD SIZE");
             set_true_checksum(rom.bytes, rom.block, 0);
             return rom.bytes;
         },
         {": OK (the image sums to it)\n"}},
        {"a 3.5 MiB image with a copier header", [] {
             // The size includes the copier header, and the 512 given to set_true_checksum tells
             // it where the image proper begins.
             RomImage rom = make_rom(RomLayout::HighWithHeader, 0x380000 + 512, "THREE AND A HALF");
             set_true_checksum(rom.bytes, rom.block, 512);
             return rom.bytes;
         },
         {": OK (the image sums to it)\n"}},
        {"a 24 Mbit SPC7110 image, its sum doubled", [] {
             RomImage rom = make_rom(RomLayout::HighNoHeader, 0x300000, "SPC7110 GAME");
             // Both bytes are needed to name the chip: type 0xF5 with map mode 0x3A is the
             // SPC7110, while 0xF5 with 0x30 is the ST018.
             rom.bytes[rom.block + 0x15] = 0x3A;
             rom.bytes[rom.block + 0x16] = 0xF5;
             // The last argument asks for the doubled sum. It comes after the two header edits,
             // which change the sum.
             set_true_checksum(rom.bytes, rom.block, 0, true);
             return rom.bytes;
         },
         {": OK (the 24 Mbit SPC7110 image's sum, doubled)\n", "Warning:       the game needs its SPC7110 chip"}},
        {"a copier's interleaved high-ROM, its CRC in bank order", [] {
             // The expected CRC is taken from a second image built with the same arguments, so
             // make_rom must give the same bytes each time.
             return interleaved(make_rom(RomLayout::HighNoHeader, 0x100000, "INTERLEAVED").bytes);
         },
         {"Layout:        SF7 interleaved\n",
          "CRC32:         " + crc_text(make_rom(RomLayout::HighNoHeader, 0x100000, "INTERLEAVED").bytes) +
              " (the image in bank order, without a copier header; the file is interleaved)\n"}},
        {"ExHiROM, no copier header", [] {
             // 4 MiB and 64 KiB: the game's header past 4 MiB, none below.
             RomImage high = make_rom(RomLayout::HighNoHeader, 0x10000, "EXHIROM GAME");
             // Map mode 0x25 marks the header as ExHiROM.
             high.bytes[high.block + 0x15] = 0x25;
             Bytes rom(0x400000 + high.bytes.size(), 0x00);
             // The small image's header at 0xFFC0 ends up at 0x400000 + 0xFFC0 = 0x40FFC0, the
             // place the report must print.
             std::copy(high.bytes.begin(), high.bytes.end(), rom.begin() + 0x400000);
             return rom;
         },
         {"Layout:        ExHiROM\n", "Header at:     0x40FFC0 (ExHiROM, no copier header; score 16)\n",
          "               0x40FFC0 (ExHiROM, no copier header): score 16, plausible\n", "Title:         EXHIROM GAME\n"}},
        {"ExHiROM, copier header", [] {
             RomImage high = make_rom(RomLayout::HighWithHeader, 0x10200, "EXHIROM COPIED");
             // 0x101C0 is the 512-byte copier header plus 0xFFC0.
             high.bytes[0x101C0 + 0x15] = 0x25;
             Bytes rom(0x400200 + high.bytes.size() - 512, 0x00);
             // The small image's own copier header is skipped, since the zeros at the front of the
             // large file take its place. The game's header lands at 0x400200 + 0xFFC0 = 0x4101C0.
             std::copy(high.bytes.begin() + 512, high.bytes.end(), rom.begin() + 0x400200);
             return rom;
         },
         {"Copier header: yes (512 bytes)\n", "Header at:     0x4101C0 (ExHiROM, copier header; score 16)\n"}},
    };
    for (const Case& c : cases) {
        const std::string output = info_of(c.make());
        for (const std::string& line : c.lines) {
            EXPECT_NE(output.find(line), std::string::npos) << c.name << ": " << line << "\n" << output;
        }
    }
}

TEST(RomFields, TheCrcIsTheOneRomSetsList)
{
    const std::string check = "123456789";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(check.data());
    // No bytes must leave the starting value as a finished CRC of zero. A returned value is
    // therefore both a result and the seed for the next call, which the parts below rely on.
    EXPECT_EQ(crc32_update(CRC32_START, bytes, 0), 0x00000000u) << "an empty image";
    // 0xCBF43926 is the published check value of the common CRC-32 for these nine digits.
    EXPECT_EQ(crc32_update(CRC32_START, bytes, check.size()), 0xCBF43926u) << "the check string";
    // Long runs (folded by carry-less multiplication where the processor has
    // it) give what the bit-by-bit definition gives, and so do parts of any length.
    const Bytes big = random_bytes(100003, 5);
    const std::uint32_t whole = crc32_update(CRC32_START, big.data(), big.size());
    // The reference starts from all ones and is inverted only at the comparison, while
    // crc32_update hands back the inverted form.
    std::uint32_t bitwise = 0xFFFFFFFF;
    for (const std::uint8_t byte : big) {
        bitwise ^= byte;
        // The subtraction turns the low bit into a mask: 1 becomes all ones and applies the
        // polynomial, 0 becomes zero and leaves a plain shift.
        for (int bit = 0; bit < 8; ++bit) bitwise = (bitwise >> 1) ^ (0xEDB88320u & (0u - (bitwise & 1u)));
    }
    EXPECT_EQ(whole, ~bitwise);
    std::uint32_t parts = CRC32_START;
    // Part lengths run 1, 4, 13, 40 and so on, mixing short and long runs at uneven offsets. The
    // offset advances before the length grows, and the minimum cuts the last part to the 55,722
    // bytes left.
    for (std::size_t at = 0, part = 1; at < big.size(); at += part, part = part * 3 + 1) {
        parts = crc32_update(parts, big.data() + at, std::min(part, big.size() - at));
    }
    EXPECT_EQ(parts, whole);
}

TEST(RomFields, InEmulationModeTheStatusFlagsSayOneAndBreak)
{
    TempDir dir;
    // A capital letter is a set flag. 0x34 is 0011 0100, so bits 5, 4 and 2 are set: 1, B and I.
    // 0x24 lacks bit 4 and shows a small b.
    struct Case { std::uint8_t p; const char* shown; } cases[] = {{0x34, "34 (nv1BdIzc)"}, {0x24, "24 (nv1bdIzc)"}, {0xFF, "FF (NV1BDIZC)"}};
    for (const Case& c : cases) {
        Bytes state = as_zsnes_state(filled(STATE_SIZE, 0));
        state[0x35] = c.p;
        // Bit 0 here turns emulation on; in native mode bits 5 and 4 of P are the M and X width
        // flags instead.
        state[0x36] = 0x01;
        write_file(dir.path("e.zst"), state);
        const std::string output = run_program({"--info", dir.path("e.zst")}).output;
        EXPECT_NE(output.find(std::string("P:             ") + c.shown + "\n"), std::string::npos) << output;
    }
}

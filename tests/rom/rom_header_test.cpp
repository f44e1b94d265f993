// Finding the internal header: the candidates' scores and the choice.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include "rom/rom_header.h"
#include "support/files.h"
#include "support/rom_images.h"

namespace {

// The length is capped at ROM_READ_SIZE, as if only the front of a longer file had been read.
int chosen(const Bytes& rom) { return choose_rom_header(rom.data(), std::min<std::size_t>(rom.size(), ROM_READ_SIZE)).chosen; }

// Indexes into RomCandidates and into the scored, score and plausible arrays of a RomHeaderChoice,
// in the order that settles equal scores.
constexpr int C1 = 0, C2 = 1, C3 = 2, C4 = 3;

}  // namespace

TEST(RomHeader, EachLayoutFindsItsOwnPlace)
{
    struct Case { const char* name; RomLayout layout; std::size_t size; int expected; } cases[] = {
        {"SF7, 32 KiB image", RomLayout::Sf7, 512 + 0x8000, C1},
        {"SF7, 1 MiB image", RomLayout::Sf7, 512 + 0x100000, C1},
        {"plain low-ROM, 32 KiB", RomLayout::LowNoHeader, 0x8000, C2},
        {"plain low-ROM, 1 MiB", RomLayout::LowNoHeader, 0x100000, C2},
        {"plain high-ROM, 64 KiB", RomLayout::HighNoHeader, 0x10000, C3},
        {"plain high-ROM, 1 MiB", RomLayout::HighNoHeader, 0x100000, C3},
        {"copier header, high-ROM, 64 KiB", RomLayout::HighWithHeader, 0x10200, C4},
        {"copier header, high-ROM, 1 MiB", RomLayout::HighWithHeader, 512 + 0x100000, C4},
    };
    for (const Case& c : cases) {
        const RomImage rom = make_rom(c.layout, c.size);
        const RomHeaderChoice choice = choose_rom_header(rom.bytes.data(), std::min(rom.bytes.size(), ROM_READ_SIZE));
        EXPECT_EQ(choice.chosen, c.expected) << c.name;
        // 16 is every positive term at once: 4 for the checksum pair, 2 for the map mode, 2 for
        // the title and 8 for the best first opcode, as EachScoreTermCounts takes them one by one.
        EXPECT_EQ(choice.score[c.expected], 16) << c.name;
        // Ties the image builder to the candidate table: the header must stand where the winning
        // candidate looks for it.
        EXPECT_EQ(RomCandidates[c.expected].block, rom.block) << c.name;
    }
}

TEST(RomHeader, TheSf7PlaceWinsWheneverItIsPlausibleAndTiesGoInOrder)
{
    // A plausible C1 wins over a higher-scoring C3.
    RomImage both = make_rom(RomLayout::HighNoHeader, 0x10000);
    RomImage sf7 = make_rom(RomLayout::Sf7, 512 + 0x8000);
    // The 64 bytes of the SF7 block go to the same offset in the high-ROM image, so one file now
    // holds two headers, at 0x81C0 and at 0xFFC0.
    std::copy(sf7.bytes.begin() + 0x81C0, sf7.bytes.begin() + 0x8200, both.bytes.begin() + 0x81C0);
    // The pair starts 0x1C into the block; with one bit changed its two words no longer add up to
    // 0xFFFF.
    both.bytes[0x81C0 + 0x1C] ^= 1;   // C1 loses its checksum pair: 12
    // C1 counts image offsets from behind 512 bytes, so its reset address $8000 is file offset
    // 0x200. The high-ROM header's own routine at 0x8000 is not touched, so C3 keeps its 16.
    both.bytes[0x200] = 0x78;         // C1's reset routine
    EXPECT_EQ(chosen(both.bytes), C1);

    // C2 and C3 with equal scores: C2.
    RomImage tie = make_rom(RomLayout::HighNoHeader, 0x10000);
    const RomImage low = make_rom(RomLayout::LowNoHeader, 0x8000);
    std::copy(low.bytes.begin() + 0x7FC0, low.bytes.begin() + 0x8000, tie.bytes.begin() + 0x7FC0);
    tie.bytes[0x0000] = 0x78;  // C2's reset routine at image offset 0
    tie.bytes[0x8000] = 0x78;  // C3's at 0x8000
    const RomHeaderChoice choice = choose_rom_header(tie.bytes.data(), tie.bytes.size());
    // The equality is checked first: without it, C2 could be chosen for a higher score and the
    // test would say nothing about ties.
    EXPECT_EQ(choice.score[C2], choice.score[C3]);
    EXPECT_EQ(choice.chosen, C2);

    // C3 and C4 tie: C3.
    RomImage late = make_rom(RomLayout::HighWithHeader, 0x10200);
    const RomImage high = make_rom(RomLayout::HighNoHeader, 0x10000);
    // The file is 0x10200 bytes long, so the copied block at 0xFFC0 fits in front of the image's
    // own block at 0x101C0.
    std::copy(high.bytes.begin() + 0xFFC0, high.bytes.begin() + 0x10000, late.bytes.begin() + 0xFFC0);
    // C3 finds $8000 at this offset. C4 finds it 512 bytes further on, at 0x8200, so its own reset
    // routine stays as it was.
    late.bytes[0x8000] = 0x78;
    EXPECT_EQ(chosen(late.bytes), C3);
}

TEST(RomHeader, EachScoreTermCounts)
{
    // A C2 block that scores nothing: a title of control bytes, map mode 0,
    // a checksum pair that does not add up, reset 0x8000 onto opcode 0x01.
    const auto bare = [] {
        Bytes rom(0x8000, 0);
        // The reset vector is 0x3C into the block, at 0x7FFC. In a low-ROM image $8000 is file
        // offset 0, which is why the cases below change the opcode through r[0].
        put16(rom, 0x7FC0 + 0x3C, 0x8000);
        // This opcode neither adds nor takes points. A zero left here would be BRK and cost 8.
        rom[0] = 0x01;
        return rom;
    };
    // Score and plausibility are expected separately because neither follows from the other. A
    // score of 8 is plausible when it comes from SEI but not when the reset vector lies below
    // 0x8000; a score of 4 is plausible for a title, a fitting map mode and LDA, but not for a
    // checksum pair alone.
    struct Case { const char* name; void (*change)(Bytes&); int score; bool plausible; } cases[] = {
        {"nothing", [](Bytes&) {}, 0, false},
        {"checksum and complement", [](Bytes& r) { put16(r, 0x7FDC, 0x1234); put16(r, 0x7FDE, 0xEDCB); }, 4, false},
        {"checksum pair one off", [](Bytes& r) { put16(r, 0x7FDC, 0x1234); put16(r, 0x7FDE, 0xEDCC); }, 0, false},
        {"map mode 0x20", [](Bytes& r) { r[0x7FD5] = 0x20; }, 2, false},
        {"map mode 0x30 (fast)", [](Bytes& r) { r[0x7FD5] = 0x30; }, 2, false},
        {"map mode 0x21 on a low place", [](Bytes& r) { r[0x7FD5] = 0x21; }, 0, false},
        {"printable title", [](Bytes& r) { std::fill(r.begin() + 0x7FC0, r.begin() + 0x7FD5, 'A'); }, 2, false},
        {"title with one control byte", [](Bytes& r) {
             std::fill(r.begin() + 0x7FC0, r.begin() + 0x7FD5, 'A');
             // The title is 21 bytes, 0x7FC0 to 0x7FD4. Spoiling the last one shows that the check
             // reaches the title's end and that one bad byte loses the whole term.
             r[0x7FD4] = 0x7F;
         }, 0, false},
        {"SEI first", [](Bytes& r) { r[0] = 0x78; }, 8, true},
        {"JML first", [](Bytes& r) { r[0] = 0x5C; }, 8, true},
        {"REP first", [](Bytes& r) { r[0] = 0xC2; }, 4, false},
        {"JSL first", [](Bytes& r) { r[0] = 0x22; }, 4, false},
        {"RTI first", [](Bytes& r) { r[0] = 0x40; }, -4, false},
        {"BRK first", [](Bytes& r) { r[0] = 0x00; }, -8, false},
        {"erased ROM first", [](Bytes& r) { r[0] = 0xFF; }, -8, false},
        {"REP, pair, map mode", [](Bytes& r) {
             // REP gives 4, the pair 4 and the map mode 2, together 10.
             r[0] = 0xC2;
             // Only the first word needs to be written: the second is still zero from the bare
             // image, and 0xFFFF + 0 adds up.
             put16(r, 0x7FDC, 0xFFFF);
             r[0x7FD5] = 0x20;
         }, 10, true},
        // The homebrew shape: a printable title, a map mode that fits and
        // an instruction of no score of its own, with no checksum pair.
        {"title, map mode, LDA dp first", [](Bytes& r) {
             // With its trailing spaces the text is 21 characters, so it fills the title exactly;
             // the literal's closing zero is not copied and 0x7FD5 stays free for the map mode.
             std::copy_n("65816 CPU TEST MSC   ", 21, r.begin() + 0x7FC0);
             r[0x7FD5] = 0x20;
             r[0] = 0xA5;
         }, 4, true},
        {"title and map mode, RTI first", [](Bytes& r) {
             std::fill(r.begin() + 0x7FC0, r.begin() + 0x7FD5, 'A');
             r[0x7FD5] = 0x20;
             // The title and the map mode give 2 + 2, and RTI takes the 4 away again.
             r[0] = 0x40;
         }, 0, false},
        {"title and LDA dp, map mode of the other place", [](Bytes& r) {
             std::fill(r.begin() + 0x7FC0, r.begin() + 0x7FD5, 'A');
             // 0x21 is the high-ROM mode, which earns nothing at a low-ROM place, so only the
             // title's 2 remain.
             r[0x7FD5] = 0x21;
             r[0] = 0xA5;
         }, 2, false},
        {"map mode and LDA dp, title with a control byte", [](Bytes& r) {
             std::fill(r.begin() + 0x7FC0, r.begin() + 0x7FD5, 'A');
             r[0x7FD0] = 0x01;
             r[0x7FD5] = 0x20;
             r[0] = 0xA5;
         }, 2, false},
        {"SEI, but reset below 0x8000", [](Bytes& r) {
             // 0x7FFF is the highest address below the limit. SEI is put at the same file offset,
             // so a lookup that took the address for an offset would find it and add 8; the pair,
             // the map mode and the title alone make 4 + 2 + 2 = 8.
             put16(r, 0x7FFC, 0x7FFF);
             r[0x7FFF] = 0x78;
             put16(r, 0x7FDC, 0xFFFF);
             r[0x7FD5] = 0x20;
             std::fill(r.begin() + 0x7FC0, r.begin() + 0x7FD5, 'A');
         }, 8, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh bare image, so no change carries over into the next.
        Bytes rom = bare();
        c.change(rom);
        const RomHeaderChoice choice = choose_rom_header(rom.data(), rom.size());
        EXPECT_TRUE(choice.scored[C2]) << c.name;
        EXPECT_EQ(choice.score[C2], c.score) << c.name;
        EXPECT_EQ(choice.plausible[C2], c.plausible) << c.name;
        // A 32 KiB image ends before the other three places do, so the choice is C2 or none.
        EXPECT_EQ(choice.chosen, c.plausible ? C2 : ROM_NO_CANDIDATE) << c.name;
    }
}

TEST(RomHeader, TheMapModeOfTheSf7PlaceMayBeEitherMapping)
{
    // Both mappings, slow and fast. C2 gives nothing for 0x21, while C1 must give its full 16 for
    // each of these.
    for (const std::uint8_t mode : {0x20, 0x21, 0x30, 0x31}) {
        RomImage rom = make_rom(RomLayout::Sf7, 512 + 0x8000);
        rom.bytes[0x81C0 + 0x15] = mode;
        // The cast makes a failure print the mode as a number; a std::uint8_t would be printed as
        // a character.
        EXPECT_EQ(choose_rom_header(rom.bytes.data(), rom.bytes.size()).score[C1], 16) << int(mode);
    }
}

TEST(RomHeader, WhatIsScoredAndChosenDependsOnHowMuchWasRead)
{
    // Zero-filled files: every candidate read is scored, none is plausible,
    // so none is chosen, however long the file.
    struct Case { std::size_t size; bool c1, c2, c3, c4; int expected; } cases[] = {
        {0x7FFF, false, false, false, false, ROM_NO_CANDIDATE},
        {32768, false, true, false, false, ROM_NO_CANDIDATE},
        {33263, false, true, false, false, ROM_NO_CANDIDATE},
        {33264, false, true, false, false, ROM_NO_CANDIDATE},
        {33280, true, true, false, false, ROM_NO_CANDIDATE},
        {65536, true, true, true, false, ROM_NO_CANDIDATE},
        {66048, true, true, true, true, ROM_NO_CANDIDATE},
        {1u << 20, true, true, true, true, ROM_NO_CANDIDATE},
    };
    // A place is scored once the data reaches the end of its 64-byte block: C2 from 0x8000 bytes,
    // C1 from 0x8200 (33280), C3 from 0x10000 and C4 from 0x10200 (66048). So 33264 bytes are
    // still 16 short of C1.
    for (const Case& c : cases) {
        const Bytes rom(c.size, 0);
        const RomHeaderChoice choice = choose_rom_header(rom.data(), std::min(rom.size(), ROM_READ_SIZE));
        EXPECT_EQ(choice.scored[C1], c.c1) << c.size;
        EXPECT_EQ(choice.scored[C2], c.c2) << c.size;
        EXPECT_EQ(choice.scored[C3], c.c3) << c.size;
        EXPECT_EQ(choice.scored[C4], c.c4) << c.size;
        EXPECT_EQ(choice.chosen, c.expected) << c.size;
    }
    // A plain 32 KiB low-ROM image converts now; the opcode of a reset
    // routine past what was read does not count.
    EXPECT_EQ(chosen(make_rom(RomLayout::LowNoHeader, 32768).bytes), C2);
    RomImage cut = make_rom(RomLayout::HighNoHeader, 0x10000);
    // The length given decides, not the buffer: the block at 0xFFC0 is in memory, but it lies past
    // the 0x8000 bytes that count as read.
    EXPECT_EQ(choose_rom_header(cut.bytes.data(), 0x8000).scored[C3], false);
}

TEST(RomHeader, WhatIsNoRomImageHasNoPlausibleHeader)
{
    // Text: every byte below 0x80, so no "reset vector" reaches $8000.
    Bytes text;
    // Whole lines are added until the text is at least 0x20000 bytes long, well past the last
    // candidate's end at 0x10200, so all four places hold text.
    while (text.size() < 0x20000) {
        const std::string line = "The quick brown fox jumps over the lazy dog; 0123456789 ~!@#$%^&*()\n";
        text.insert(text.end(), line.begin(), line.end());
    }
    struct Case { const char* name; Bytes bytes; } cases[] = {
        {"zeros", filled(1 << 20, 0x00)},
        {"0xFF, as erased flash", filled(1 << 20, 0xFF)},
        {"noise", random_bytes(1 << 20, 41)},
        {"more noise", random_bytes(66048, 42)},
        {"text", text},
    };
    for (const Case& c : cases) {
        const RomHeaderChoice choice = choose_rom_header(c.bytes.data(), std::min(c.bytes.size(), ROM_READ_SIZE));
        EXPECT_EQ(choice.chosen, ROM_NO_CANDIDATE) << c.name;
    }
}

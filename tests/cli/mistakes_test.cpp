// What a new user is likely to get wrong: inputs given in the wrong place,
// files that are not what they are given as. Each gets a clear message, and
// no file is ever destroyed.
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/conversion_files.h"
#include "support/files.h"
#include "support/model.h"
#include "support/process.h"
#include "support/rom_images.h"
#include "support/target.h"

namespace {

// A ZIP archive that stores the ROM uncompressed, as a user might download it.
Bytes zip_holding(const Bytes& rom, const std::string& name)
{
    // The ROM's bytes stand unchanged inside the archive, after 30 bytes of header and the name,
    // so a check that searched the whole file for something like a ROM would find one.
    Bytes zip;
    // ZIP fields are little-endian, so the lowest byte goes first: put(0x04034B50, 4) appends 50
    // 4B 03 04. A value too wide for its field loses its high bytes.
    auto put = [&zip](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) zip.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    const auto size = static_cast<std::uint32_t>(rom.size());
    const auto name_size = static_cast<std::uint32_t>(name.size());
    put(0x04034B50, 4); put(10, 2); put(0, 2); put(0, 2); put(0, 4);  // local header: stored
    put(0, 4); put(size, 4); put(size, 4); put(name_size, 2); put(0, 2);
    zip.insert(zip.end(), name.begin(), name.end());
    zip.insert(zip.end(), rom.begin(), rom.end());
    // The end record needs the offset where the central directory begins, so it is taken before
    // the entry is appended. With an 8-character name and a 131,072-byte ROM it is 30 + 8 +
    // 131,072 = 131,110.
    const auto directory = static_cast<std::uint32_t>(zip.size());
    put(0x02014B50, 4); put(20, 2); put(10, 2); put(0, 2); put(0, 2); put(0, 4);  // central directory
    put(0, 4); put(size, 4); put(size, 4); put(name_size, 2); put(0, 2); put(0, 2); put(0, 2); put(0, 2);
    put(0, 4); put(0, 4);
    zip.insert(zip.end(), name.begin(), name.end());
    // Counts the entry's 46 fixed bytes and the name, 54 for an 8-character name. It must be taken
    // before the end record makes the archive longer.
    const auto directory_size = static_cast<std::uint32_t>(zip.size()) - directory;
    put(0x06054B50, 4); put(0, 2); put(0, 2); put(1, 2); put(1, 2); put(directory_size, 4); put(directory, 4);
    put(0, 2);
    return zip;
}

std::string not_a_rom(const std::string& path) { return "\nERROR: File [" + path + "] is not a SNES ROM image.\n"; }

}  // namespace

// The ROM stands where the output belongs. Status 2 marks a refusal over the ROM argument, and the
// output must not have been opened by then, since opening it for writing would empty the ROM.
TEST(Mistakes, TheLastTwoArgumentsSwappedLeaveTheRomAndTheOldSaveAsTheyWere)
{
    ConversionFiles c;
    ASSERT_EQ(run_program(c.args()).exit_status, 0);
    const Bytes old_save = read_file(c.out);
    // savemorph game.zst game.s01 game.rom
    const RunResult run = run_program({c.state, c.out, c.rom});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_EQ(run.output, not_a_rom(c.out));
    EXPECT_EQ(read_file(c.rom), c.rom_bytes);
    EXPECT_EQ(read_file(c.out), old_save);
}

TEST(Mistakes, WhatIsNoRomIsRefusedAsTheRomAndTheInformationModeAgrees)
{
    ConversionFiles c;
    ASSERT_EQ(run_program(c.args()).exit_status, 0);
    Bytes text;
    // Runs past 32 KiB, so that the place of a low-ROM header, 0x7FC0, is filled with printable
    // text and does not lie past the end of the file.
    for (int line = 0; text.size() < 40000; ++line) {
        const std::string words = "line " + std::to_string(line) + ": how to convert a ZSNES state for the SF7\n";
        text.insert(text.end(), words.begin(), words.end());
    }
    // Used twice: inside the archive it must be refused, and bare at the end of the test it must
    // convert with the same state.
    const RomImage game = make_rom(RomLayout::LowNoHeader, 0x20000, "A REAL GAME");
    struct Case { const char* name; Bytes bytes; } cases[] = {
        {"a ZIP archive holding a ROM", zip_holding(game.bytes, "game.sfc")},
        {"a real-time save", read_file(c.out)},
        {"a ZSNES state", c.state_bytes},
        {"a text file", text},
        {"noise", random_bytes(1 << 20, 17)},
        {"1 MiB of zeros", filled(1 << 20, 0)},
    };
    for (const Case& k : cases) {
        const std::string path = c.dir.path("given.rom");
        write_file(path, k.bytes);
        // Cleared before each run, so that a save found afterwards can only come from this one.
        // With nothing there, the call fails and that is ignored.
        std::remove(c.dir.path("new.s01").c_str());
        const RunResult run = run_program({c.state, path, c.dir.path("new.s01")});
        EXPECT_EQ(run.exit_status, 2) << k.name;
        EXPECT_EQ(run.output, not_a_rom(path)) << k.name;
        EXPECT_FALSE(file_exists(c.dir.path("new.s01"))) << k.name;
        const RunResult info = run_program({"--info", path});
        // What --info calls the file instead is left open. The check after the loop looks for the
        // same text, so a change in the row's wording or spacing shows there.
        EXPECT_EQ(info.output.find("Kind:          ROM image"), std::string::npos) << k.name << "\n" << info.output;
    }
    // The game itself converts, and is a ROM image to --info.
    const std::string path = c.dir.path("game.sfc");
    write_file(path, game.bytes);
    EXPECT_EQ(run_program({c.state, path, c.dir.path("new.s01")}).exit_status, 0);
    EXPECT_NE(run_program({"--info", path}).output.find("Kind:          ROM image"), std::string::npos);
}

TEST(Mistakes, AStateOfAnyEmulatorGivenAsTheRomIsRefusedThoughItHoldsAPlausibleHeader)
{
    // A register program's ROM whose first 48 bytes are a real state's
    // start: its internal header and code still stand where a ROM's do.
    const std::string zsnes = SAVEMORPH_ZSNES_FIXTURES;
    const Bytes rom = read_file(zsnes + "/REGTEST_MIXED.sfc");
    const std::string states[] = {
        zsnes + "/REGTEST_MIXED_v151.zst",
        std::string(SAVEMORPH_SNES9X_FIXTURES) + "/REGTEST_MIXED_s9x161.state",
        std::string(SAVEMORPH_SNES9X_FIXTURES) + "/REGTEST_MIXED_ra114.state",
        std::string(SAVEMORPH_SNES9X_CORES_FIXTURES) + "/REGTEST_MIXED_s9x2002.state",
        std::string(SAVEMORPH_BSNES_FIXTURES) + "/REGTEST_MIXED_mercury-accuracy.state",
        std::string(SAVEMORPH_MESEN2_FIXTURES) + "/REGTEST_MIXED_m211.mss",
        std::string(SAVEMORPH_MEDNAFEN_FIXTURES) + "/REGTEST_MIXED_supafaust.state",
        std::string(SAVEMORPH_ARES_FIXTURES) + "/REGTEST_MIXED_ares.state",
    };
    ConversionFiles c;
    for (const std::string& state : states) {
        // GTEST_SKIP leaves the whole test at the first missing fixture, so the states after it
        // are not tried either.
        if (!file_exists(state)) GTEST_SKIP() << "no fixture at " << state;
        Bytes given = rom;
        const Bytes start = read_file(state);
        // Overwrites in place, so the header and code further on keep their offsets. copy_n checks
        // no lengths: the state and the ROM must each hold at least 48 bytes.
        std::copy_n(start.begin(), 48, given.begin());
        const std::string path = c.dir.path("given.sfc");
        write_file(path, given);
        std::remove(c.dir.path("new.s01").c_str());
        const RunResult run = run_program({c.state, path, c.dir.path("new.s01")});
        EXPECT_EQ(run.exit_status, 2) << state;
        EXPECT_EQ(run.output, not_a_rom(path)) << state;
        EXPECT_FALSE(file_exists(c.dir.path("new.s01"))) << state;
    }
}

TEST(Mistakes, AHomebrewRomWithAnUnsetChecksumConvertsAndIsARomImage)
{
    // A 32 KiB headerless low-ROM: a printable title, map mode 0x20, reset
    // $8000 onto LDA dp, and no checksum pair.
    ConversionFiles c;
    // The zero fill leaves the checksum and its complement, at 0x7FDC to 0x7FDF, both zero; a
    // valid pair would add up to 0xFFFF.
    Bytes rom(0x8000, 0x00);
    const std::string title = "65816 CPU TEST MSC    ";
    // Copies 21 of the 22 characters: the title field runs from 0x7FC0 to 0x7FD4, and the map mode
    // follows at 0x7FD5.
    std::copy_n(title.begin(), 21, rom.begin() + 0x7FC0);
    rom[0x7FD5] = 0x20;
    // The reset vector holds a CPU address. In a low-ROM $8000 is file offset 0, so the processor
    // starts at the two code bytes written next.
    put16(rom, 0x7FFC, 0x8000);
    rom[0x0000] = 0xA5;  // LDA dp
    rom[0x0001] = 0x10;
    const std::string path = c.dir.path("cputest.sfc");
    write_file(path, rom);
    const RunResult run = run_program({c.state, path, c.out});
    EXPECT_EQ(run.exit_status, 0) << run.output;
    EXPECT_EQ(read_file(c.out), model_real_time_save(c.state_bytes, rom));
    EXPECT_NE(run_program({"--info", path}).output.find("Kind:          ROM image"), std::string::npos);
}

TEST(Mistakes, AGameWhoseChipACopierLacksIsRefusedInTheInformationModesWords)
{
    ConversionFiles c;
    struct Case {
        const char* board;
        std::uint8_t rom_type;
        const char* chip;  // nullptr: a copier runs it, and it converts
    } cases[] = {
        {"SA-1", 0x35, "SA-1"},       {"SuperFX", 0x1A, "SuperFX (GSU)"}, {"DSP", 0x05, "DSP"},
        {"Cx4", 0xF3, "Cx4"},         {"S-RTC", 0x55, nullptr},           {"ROM, RAM and battery", 0x02, nullptr},
    };
    for (const Case& k : cases) {
        Bytes rom = c.rom_bytes;
        // 0x81C0 is the low-ROM header's 0x7FC0 moved up by a 512-byte copier header, and 0x16 is
        // the offset of the ROM type byte within the internal header. Nothing else differs between
        // the cases.
        rom[0x81C0 + 0x16] = k.rom_type;
        const std::string path = c.dir.path("game.sfc");
        write_file(path, rom);
        std::remove(c.out.c_str());
        const RunResult run = run_program({c.state, path, c.out});
        const std::string info = run_program({"--info", path}).output;
        if (k.chip == nullptr) {
            EXPECT_EQ(run.exit_status, 0) << k.board << run.output;
            EXPECT_EQ(info.find("copier cannot run"), std::string::npos) << k.board << "\n" << info;
            continue;
        }
        const std::string words = std::string("the game needs its ") + k.chip + " chip, which a copier cannot run";
        EXPECT_EQ(run.exit_status, 2) << k.board;
        EXPECT_EQ(run.output, "\nERROR: File [" + path + "] is of a game that needs its " + k.chip +
                                  " chip, which a copier cannot run.\n") << k.board;
        EXPECT_FALSE(file_exists(c.out)) << k.board;
        EXPECT_NE(info.find("Warning:       " + words + "\n"), std::string::npos) << k.board << "\n" << info;
    }
}

TEST(Mistakes, APictureNamedOverAnotherKindOfFileIsRefusedBeforeAnyQuestion)
{
    ConversionFiles c;
    ASSERT_EQ(run_program(c.args()).exit_status, 0);
    const Bytes save = read_file(c.out);
    // savemorph --picture game.zst game.rom, and the like: nothing is asked or touched.
    for (const std::string& given : {c.rom, c.out}) {
        const Bytes before = read_file(given);
        const std::string state = c.dir.path("other.zst");
        write_file(state, c.state_bytes);
        // The state is good, so status 3 concerns the output path. The output is compared whole,
        // which also rules out a question, since that would print text of its own.
        const RunResult run = run_program({"--picture", state, given});
        EXPECT_EQ(run.exit_status, 3) << given;
        EXPECT_EQ(run.output, "\nERROR: File [" + given + "] exists and is not a PNG picture.\n") << given;
        EXPECT_EQ(read_file(given), before) << given;
    }
    // An earlier picture, or an empty file, is asked about as any output is.
    const std::string picture = c.dir.path("picture.png");
    ASSERT_EQ(run_program({"--picture", c.out, picture}).exit_status, 0);
    const std::string empty = c.dir.path("empty.png");
    write_file(empty, {});
    for (const std::string& given : {picture, empty}) {
        const RunResult run = run_program({"--picture", c.out, given});
        // rfind with position 0 matches at the very start or not at all, so this tests a prefix.
        // What the program prints after the warning is left open, and so is its exit status.
        EXPECT_EQ(run.output.rfind("\nWARNING: File [" + given + "] alreagy exists.", 0), 0u) << run.output;
    }
    EXPECT_EQ(read_file(c.out), save);
}

TEST(Mistakes, AnEmptyOutputPathCannotBeOpenedForWriting)
{
    // The demo's save, which a resume ROM takes.
    TempDir dir;
    const std::string demo = SAVEMORPH_DEMO_DIR;
    const std::string save = dir.path("SFDEMO.S01");
    // Makes the save that the --picture and --resume-rom runs read. Without it they would have no
    // good input and could stop before they reach the empty output path.
    ASSERT_EQ(run_program({demo + "/demo.zst", demo + "/demo.rom", save}).exit_status, 0);
    const std::vector<std::vector<std::string>> runs = {
        {demo + "/demo.zst", demo + "/demo.rom", ""},
        {"--picture", save, ""},
        {"--resume-rom", save, demo + "/demo.rom", ""},
    };
    for (const auto& args : runs) {
        const RunResult run = run_program(args);
        EXPECT_EQ(run.exit_status, 3) << args[0];
        EXPECT_EQ(run.output, "\nERROR: Can't open file [] for writing.\n") << args[0];
    }
}

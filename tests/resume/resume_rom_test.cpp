// savemorph --resume-rom as a user runs it: the image it writes, and the
// status and message for each input it refuses.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>

#include <unistd.h>

#include "resume/resume_rom.h"
#include "support/files.h"
#include "support/process.h"
#include "support/rom_images.h"
#include "support/test_game.h"

namespace {

// Each test that builds one of these gets its own folder, holding a matching save and low-ROM
// game. The paths are plain members so that a test can point one elsewhere or rewrite the file
// behind it before running the program.
struct ResumeFiles {
    // The member initialisers below run before this body, so the game and both paths are ready
    // when the files are written.
    ResumeFiles()
    {
        write_file(save, game.save);
        write_file(rom, game.rom);
    }
    TestGame game = build_test_game(ROM_LOW);
    // Must stay above the three paths: members are initialised in the order of declaration, and
    // each path is made by calling dir.path.
    TempDir dir;
    std::string save = dir.path("SFGAME.S01");
    std::string rom = dir.path("game.sfc");
    // Only a name: nothing is written there, so a run meets no existing output unless a test puts
    // one in place.
    std::string out = dir.path("resume.sfc");
};

// The first 18 title characters of the test game's header, without trailing blanks.
std::string title_of(const Bytes& rom)
{
    // A low ROM's header title starts at image offset 0x7FC0. 18 characters are taken because that
    // is how many a save keeps of it, at 0x37FD0 (see the case of another game's save).
    std::string title(rom.begin() + 0x7FC0, rom.begin() + 0x7FC0 + 18);
    // With "HELLO WORLD" and seven blanks the last non-blank is at index 10, so 11 characters
    // stay. For a title of blanks alone npos + 1 wraps to 0 and the result is empty.
    return title.substr(0, title.find_last_not_of(' ') + 1);
}

// The 16-bit sum a SNES header stores: all bytes added, the low 16 bits kept. Should the unsigned
// total wrap, those bits stay right, since 2^32 is a multiple of 0x10000.
unsigned image_sum(const Bytes& image) { return std::accumulate(image.begin(), image.end(), 0u) & 0xFFFF; }

}  // namespace

TEST(ResumeRom, TheImageIsTheGameMirroredWithSixBytesChangedThenTheSaveAndTheRoutine)
{
    ResumeFiles f;
    const RunResult run = run_program({"--resume-rom", f.save, f.rom, f.out});
    ASSERT_EQ(run.exit_status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    const Bytes image = read_file(f.out);
    ASSERT_EQ(image.size(), 0x80000u);  // 2 x max(128 KiB, 256 KiB)
    // The lower half: the game four times, its first copy changed in the
    // reset vector and $FFF0-$FFF3 (a JML), and in the checksum pair.
    for (std::size_t i = 0; i < 0x40000; ++i) {
        const bool checksum_pair = i >= 0x7FDC && i < 0x7FE0;
        // These offsets are in the first copy only. The same places in later copies are still
        // compared, so a change repeated there would fail.
        const bool entry = (i >= 0x7FF0 && i < 0x7FF4) || i == 0x7FFC || i == 0x7FFD;
        if (!checksum_pair && !entry) {
            ASSERT_EQ(image[i], f.game.rom[i % f.game.rom.size()]) << "image byte 0x" << std::hex << i;
        }
    }
    // In a low ROM, bank 0 shows image offset 0 at $8000, so $FFF0 is offset 0x7FF0, where the JML
    // lies.
    EXPECT_EQ(get16(image, 0x7FFC), 0xFFF0) << "reset vector";
    EXPECT_EQ(image[0x7FF0], 0x5C) << "JML";
    // The routine's bank: after the save, in the upper half's eighth bank.
    EXPECT_EQ(image[0x7FF3], 0x80 + 8 + 7);
    // The JML's operand is low byte, high byte, bank, which makes the target $8F:8000. Each
    // low-ROM bank holds 0x8000 bytes: the lower half fills 0x40000 / 0x8000 = 8 banks and the
    // save 0x38000 / 0x8000 = 7, so the routine starts at bank 15, image offset 0x78000.
    EXPECT_EQ(get16(image, 0x7FF1), 0x8000);
    EXPECT_EQ(Bytes(image.begin() + 0x40000, image.begin() + 0x40000 + SAVE_SIZE), f.game.save);
    // The header's checksum pair holds for the new image.
    EXPECT_EQ(get16(image, 0x7FDC) + get16(image, 0x7FDE), 0xFFFFu);
    // The sum can include the checksum pair itself: a value and its complement always add 2 x 0xFF
    // = 0x1FE in bytes, whatever the value is.
    EXPECT_EQ(get16(image, 0x7FDE), image_sum(image));
    // --info calls it a ROM image whose checksum matches.
    const RunResult info = run_program({"--info", f.out});
    EXPECT_NE(info.output.find("OK (the image sums to it)"), std::string::npos) << info.output;
}

TEST(ResumeRom, TheNewSizeIsTwiceTheGamesPowerOfTwoAndAtLeast512KiBOr1MiBWithSound)
{
    // Each size is the game's rounded up to a power of two, no less than 256 KiB, then doubled.
    // One byte over 256 KiB (0x40001) rounds to 0x80000 and gives 0x100000; 0x180000 rounds to
    // 0x200000 and gives 0x400000. Sound only lifts the floor, so the two columns agree from
    // 0x40001 on.
    struct Case { std::size_t game, image, with_sound; } cases[] = {
        {0x8000, 0x80000, 0x100000}, {0x40000, 0x80000, 0x100000}, {0x40001, 0x100000, 0x100000},
        {0x100000, 0x200000, 0x200000}, {0x180000, 0x400000, 0x400000}, {0x200000, 0x400000, 0x400000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resume_image_size(c.game, false), c.image) << std::hex << c.game;
        EXPECT_EQ(resume_image_size(c.game, true), c.with_sound) << std::hex << c.game;
    }
}

TEST(ResumeRom, AGameOfNoPowerOfTwoIsMirroredAsTheConsoleRepeatsIt)
{
    // 448 KiB: 256 + 128 + 64 KiB, each 64 KiB marked with its number.
    constexpr std::size_t GAME = 0x70000;
    // build_resume_rom gets a bare pointer and works in place: the buffer must have the full new
    // size beforehand, with the game at its start.
    std::vector<std::uint8_t> image(resume_image_size(GAME, false));
    for (std::size_t i = 0; i < GAME; ++i) image[i] = static_cast<std::uint8_t>(i / 0x10000);
    const Bytes save(0x38000, 0);
    build_resume_rom(image.data(), GAME, ROM_LOW, 0x7FC0, save.data(), nullptr);
    ASSERT_EQ(image.size(), 0x100000u);
    // The model is made from the game's bytes as they stand after the build. The comparison starts
    // at 0x10000, past the first 64 KiB with the header and the entry bytes, and ends where the
    // lower half does.
    const Bytes model = mirrored_model(Bytes(image.begin(), image.begin() + GAME));
    for (std::size_t i = 0x10000; i < 0x80000; ++i) {
        ASSERT_EQ(image[i], model[i]) << "image byte 0x" << std::hex << i;
    }
    // The first byte past the game. A repeat from the game's start, or a gap left unfilled, would
    // give 0 here instead of 6.
    EXPECT_EQ(image[0x70000], 6) << "448-512 KiB repeat 384-448 KiB";
}

TEST(ResumeRom, AnInterleavedHighRomWithACopierHeaderIsPutInBankOrderFirst)
{
    // The constructor writes the low-ROM pair; both files are replaced by the high-ROM pair below,
    // while plain.game stays the low-ROM game.
    ResumeFiles plain;
    const TestGame high = build_test_game(ROM_HIGH);
    write_file(plain.rom, high.rom);
    write_file(plain.save, high.save);
    ASSERT_EQ(run_program({"--resume-rom", plain.save, plain.rom, plain.out}).exit_status, 0);
    // The copier's form: a 512-byte header, then each bank's upper 32 KiB,
    // then each bank's lower 32 KiB.
    Bytes copier(512, 0);
    const std::size_t banks = high.rom.size() / 0x10000;
    // Bank k's upper half lands at 512 + k x 0x8000: the bytes from 0x18000 of the plain image,
    // bank 1's, go to 0x8200.
    for (std::size_t k = 0; k < banks; ++k) copier.insert(copier.end(), high.rom.begin() + static_cast<long>(k * 0x10000 + 0x8000), high.rom.begin() + static_cast<long>(k * 0x10000 + 0x10000));
    for (std::size_t k = 0; k < banks; ++k) copier.insert(copier.end(), high.rom.begin() + static_cast<long>(k * 0x10000), high.rom.begin() + static_cast<long>(k * 0x10000 + 0x8000));
    const std::string interleaved = plain.dir.path("game.smc");
    write_file(interleaved, copier);
    const std::string out = plain.dir.path("from-copier.sfc");
    const RunResult run = run_program({"--resume-rom", plain.save, interleaved, out});
    ASSERT_EQ(run.exit_status, 0) << run.output;
    // Both runs use the same save, so equal images mean the header was dropped and the banks
    // reordered before anything else was built.
    EXPECT_EQ(read_file(out), read_file(plain.out));
}

TEST(ResumeRom, EachInputThatCannotServeGetsItsMessageAndStatus)
{
    // `arrange` spoils one thing in a good set of files. `message` is a function because the text
    // holds paths that exist only at run time and that `arrange` may change. The status tells
    // which argument failed: 1 the save, 2 the ROM or its match with the save, 3 the output.
    struct Case {
        const char* name;
        std::function<void(ResumeFiles&)> arrange;
        std::function<std::string(const ResumeFiles&)> message;
        int status;
    };
    const Case cases[] = {
        {"save missing", [](ResumeFiles& f) { std::remove(f.save.c_str()); },
         [](const ResumeFiles& f) { return "\nERROR: Can't open file [" + f.save + "] for reading.\n"; }, 1},
        {"save one byte short", [](ResumeFiles& f) { Bytes s = f.game.save; s.pop_back(); write_file(f.save, s); },
         [](const ResumeFiles& f) { return "\nERROR: File [" + f.save + "] is not an SF7 real-time save (229,376 bytes).\n"; }, 1},
        {"a file one byte longer than a save, and no state", [](ResumeFiles& f) { write_file(f.save, Bytes(SAVE_SIZE + 1, 0)); },
         [](const ResumeFiles& f) { return "\nERROR: File [" + f.save + "] is not an SF7 real-time save (229,376 bytes).\n"; }, 1},
        {"a save in emulation mode", [](ResumeFiles& f) {
             Bytes s = f.game.save;
             // The word at 0x37FF6 is used as an offset into the save's first 64 KiB, and bit 0 of
             // the byte after it marks emulation mode. The cast makes the addition wrap within
             // that range: 0xFFFF + 1 gives index 0, not 0x10000.
             s[static_cast<std::uint16_t>(get16(s, 0x37FF6) + 1)] |= 0x01;
             write_file(f.save, s);
         },
         [](const ResumeFiles& f) {
             return "\nERROR: File [" + f.save + "] resumes the game in emulation mode, which a resume ROM cannot restore.\n";
         }, 1},
        {"ROM missing", [](ResumeFiles& f) { std::remove(f.rom.c_str()); },
         [](const ResumeFiles& f) { return "\nERROR: Can't open file [" + f.rom + "] for reading.\n"; }, 2},
        {"the save as the ROM", [](ResumeFiles& f) { f.rom = f.save; },
         [](const ResumeFiles& f) { return "\nERROR: File [" + f.rom + "] is not a SNES ROM image.\n"; }, 2},
        {"a game with a SuperFX chip", [](ResumeFiles& f) {
             Bytes r = make_rom(RomLayout::LowNoHeader, 0x40000).bytes;
             // The header's chipset byte, $FFD6 in bank 0.
             r[0x7FD6] = 0x13;
             write_file(f.rom, r);
         },
         [](const ResumeFiles& f) {
             return "\nERROR: File [" + f.rom + "] is of a game that needs its SuperFX (GSU) chip, which a resume ROM cannot serve.\n";
         }, 2},
        {"a game of more than 2 MiB", [](ResumeFiles& f) { write_file(f.rom, make_rom(RomLayout::LowNoHeader, 0x300000).bytes); },
         [](const ResumeFiles& f) {
             return "\nERROR: File [" + f.rom + "] needs a co-processor or a map that a resume ROM cannot serve (larger than 2 MiB, or neither low-ROM nor high-ROM).\n";
         }, 2},
        {"a save of another game", [](ResumeFiles& f) {
             Bytes s = f.game.save;
             // Exactly 18 characters, blanks included and without the terminating zero, so nothing
             // of the old title is left. The message shows it without the trailing blanks.
             std::copy_n("HELLO WORLD       ", 18, s.begin() + 0x37FD0);
             write_file(f.save, s);
         },
         [](const ResumeFiles& f) {
             return "\nERROR: File [" + f.save + "] is a save of \"HELLO WORLD\", not of the game in [" + f.rom + "] (\"" +
                    title_of(f.game.rom) + "\").\n";
         }, 2},
        {"229,376 zero bytes as the save", [](ResumeFiles& f) { write_file(f.save, Bytes(0x38000, 0)); },
         [](const ResumeFiles& f) {
             // A save of zeros has the right size, so it gets as far as the title check. Each zero
             // byte is printed as a dot, and only blanks are trimmed, hence 18 dots.
             return "\nERROR: File [" + f.save + "] is a save of \"..................\", not of the game in [" + f.rom +
                    "] (\"" + title_of(f.game.rom) + "\").\n";
         }, 2},
        {"the output is the ROM", [](ResumeFiles& f) { f.out = f.rom; },
         [](const ResumeFiles& f) { return "\nERROR: File [" + f.out + "] is also an input.\n"; }, 3},
        {"the output exists, no terminal", [](ResumeFiles& f) { write_file(f.out, Bytes{1, 2, 3}); },
         [](const ResumeFiles& f) {
             return "\nWARNING: File [" + f.out + "] alreagy exists. Overwrite [Y/N]?\nUser selected abort...\n";
         }, 3},
        {"the output in a missing folder", [](ResumeFiles& f) { f.out = f.dir.path("missing/out.sfc"); },
         [](const ResumeFiles& f) { return "\nERROR: Can't open file [" + f.out + "] for writing.\n"; }, 3},
    };
    for (const Case& c : cases) {
        // Fresh files for each case, since `arrange` may delete or overwrite them.
        ResumeFiles f;
        c.arrange(f);
        // Read after `arrange`, which may itself have replaced the ROM. Where the output is the
        // ROM, this is what shows that the refusal came before any write.
        const Bytes rom_before = file_exists(f.rom) ? read_file(f.rom) : Bytes{};
        const RunResult run = run_program({"--resume-rom", f.save, f.rom, f.out});
        EXPECT_EQ(run.exit_status, c.status) << c.name;
        EXPECT_EQ(run.output, c.message(f)) << c.name;
        if (file_exists(f.rom)) {
            EXPECT_EQ(read_file(f.rom), rom_before) << c.name;
        }
    }
}

TEST(ResumeRom, FewerThanThreePathsPrintTheUsageText)
{
    // Neither file exists: the count of paths is settled before any is opened, and the usage text
    // ends with status 0.
    const RunResult run = run_program({"--resume-rom", "a.s01", "b.rom"});
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    EXPECT_NE(run.output.find("savemorph --resume-rom file.s01 file.rom out.sfc"), std::string::npos);
}

TEST(ResumeRom, BothOutputsAreCheckedBeforeEitherIsWritten)
{
    // A Snes9x state brings its battery RAM, and the ROM, its byte 0x7FD8
    // set, declares 8 KiB: the run writes OUT.sfc and OUT.srm, or neither.
    const std::string snes9x = SAVEMORPH_SNES9X_FIXTURES, zsnes = SAVEMORPH_ZSNES_FIXTURES;
    const std::string state = snes9x + "/REGTEST_MIXED_s9x161.state";
    if (!file_exists(state)) GTEST_SKIP() << "no Snes9x fixtures at " << snes9x;
    TempDir dir;
    Bytes rom = read_file(zsnes + "/REGTEST_MIXED.sfc");
    // The header's RAM size byte means 1 KiB shifted left by its value: 1 KiB << 3 is 8 KiB, the
    // 0x2000 bytes expected of the .srm at the end.
    rom[0x7FD8] = 0x03;
    const std::string rom_path = dir.path("game.sfc");
    write_file(rom_path, rom);
    struct Case {
        const char* name;
        std::function<void(const std::string& srm)> arrange;
        std::string message;  // after the .srm's path
    };
    const Case cases[] = {
        {"the .srm exists, no terminal to answer", [](const std::string& srm) { write_file(srm, Bytes{1, 2, 3}); },
         "] alreagy exists. Overwrite [Y/N]?\nUser selected abort...\n"},
        {"the .srm is a link to the ROM", [&](const std::string& srm) { ASSERT_EQ(symlink(rom_path.c_str(), srm.c_str()), 0); },
         "] is also an input.\n"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The number gives each case its own pair of names, so a file left by one case can't cause
        // the refusal in the next.
        const std::string out = dir.path("out" + std::to_string(++n) + ".sfc");
        const std::string srm = dir.path("out" + std::to_string(n) + ".srm");
        c.arrange(srm);
        // Where the .srm is a link, this reads the ROM through it, so the comparison after the run
        // also shows that the ROM was not overwritten.
        const Bytes srm_before = read_file(srm);
        const RunResult run = run_program({"--resume-rom", state, rom_path, out});
        EXPECT_EQ(run.exit_status, 3) << c.name;
        EXPECT_NE(run.output.find(srm + c.message), std::string::npos) << c.name << ": " << run.output;
        EXPECT_FALSE(file_exists(out)) << c.name << ": the image was written";
        EXPECT_EQ(read_file(srm), srm_before) << c.name;
    }
    // An image named .srm, in any case, would be replaced by the battery RAM
    // written beside it: refused before anything is written, an existing
    // file kept as it was.
    for (const char* name : {"game.srm", "GAME.SRM", "game.Srm", "resume.sfc.srm"}) {
        for (const bool exists : {false, true}) {
            const std::string out = dir.path(name);
            // Clears what an earlier pass left under this name, so that the pass without a file
            // starts without one.
            std::remove(out.c_str());
            if (exists) write_file(out, Bytes{1, 2, 3});
            const RunResult run = run_program({"--resume-rom", state, rom_path, out});
            EXPECT_EQ(run.exit_status, 3) << name;
            EXPECT_EQ(run.output, "\nERROR: File [" + out + "] ends in .srm, the name of the battery RAM file written beside "
                                  "the resume ROM: name the ROM .sfc or .smc.\n") << name;
            const Bytes kept = exists ? Bytes{1, 2, 3} : Bytes{};
            // A missing file counts as empty bytes, which lets one comparison serve both passes.
            EXPECT_EQ(file_exists(out) ? read_file(out) : Bytes{}, kept) << name;
        }
    }
    // With neither there, both are written.
    const RunResult run = run_program({"--resume-rom", state, rom_path, dir.path("new.sfc")});
    ASSERT_EQ(run.exit_status, 0) << run.output;
    EXPECT_EQ(read_file(dir.path("new.srm")).size(), 0x2000u);
    EXPECT_EQ(read_file(dir.path("new.sfc")).size(), 0x100000u);
}

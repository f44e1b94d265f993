// The program as a user runs it: what it prints, how it ends, what it leaves.
#include <algorithm>
#include <gtest/gtest.h>

#include "support/conversion_files.h"
#include "support/files.h"
#include "support/rom_images.h"
#include "support/zsnes_layouts.h"
#include "support/model.h"
#include "support/process.h"
#include "support/target.h"

namespace {

// Compared byte for byte with the program's output, so a change to the program's usage text has to
// be repeated here. The pieces are adjacent literals that the compiler joins, so each line break
// must be written out.
const std::string UsageText =
    "\nUsage: SAVEMORPH file.zst file.rom file.s01"
    "\n\t file.zst = (input file) ZSNES save state file "
    "\n\t file.rom = (input file) ROM file in SF7 format"
    "\n\t file.s01 = (output file) name of SF7 real time save\n\n"
    "       file.zst may also be a Snes9x, RetroArch, bsnes, ares, Mesen2, Mesen-S or Mednafen state (.000-.009, .frz, .state, .bst, .bsz, .bs1-.bs9, .mss, .mc0-.mc9).\n"
    "       The unit offers a save only under a name like SFGAME.S01 (SF*.S##, 8.3),\n"
    "       beside a game file of the same base name.\n\n"
    "       savemorph --entry \"Quick/Slot 2.bst\" GAME.bsz file.rom file.s01 (one state of a bsnes archive;\n"
    "       --entry NAME may also stand after --resume-rom, --picture or --snes9x-state)\n\n"
    "       savemorph --info file... (shows what each state, ROM file or real time save holds)\n\n"
    "       savemorph --resume-rom file.s01 file.rom out.sfc (a ROM that resumes the save or state in any emulator)\n\n"
    "       savemorph --picture file out.png [file.rom] (the frame a state or real time save holds, as a PNG file)\n\n"
    "       savemorph --snes9x-state file file.rom GAME.state (a Snes9x state of a state or real time save, for Snes9x and RetroArch)\n\n"
    "       savemorph --version\n\n";

using Conversion = ConversionFiles;

}  // namespace

// Too few paths are not treated as an error: status 0, the text on standard output and nothing on
// standard error. The paths name no existing file, and no message about that may appear.
TEST(CommandLine, FewerThanThreePathsPrintTheUsageTextAndTouchNothing)
{
    TempDir dir;
    const std::vector<std::vector<std::string>> cases = {
        {},
        {dir.path("a.zst")},
        {dir.path("a.zst"), dir.path("a.rom")},
    };
    for (const auto& args : cases) {
        const RunResult run = run_program(args);
        EXPECT_EQ(run.exit_status, 0) << args.size() << " paths";
        EXPECT_EQ(run.output, UsageText) << args.size() << " paths";
        EXPECT_EQ(run.errors, "");
    }
    EXPECT_FALSE(file_exists(dir.path("a.zst")));
    EXPECT_FALSE(file_exists(dir.path("a.rom")));
}

TEST(CommandLine, VersionAndHelpAloneAreAnsweredAndTouchNothing)
{
    TempDir dir;
    const std::string version = std::string("savemorph ") + SAVEMORPH_VERSION + "\n";
    // These options are answered when they are the sole argument. With a second argument, or with
    // an unknown option such as -V, the arguments count as paths, and fewer than three lead to the
    // usage text.
    struct Case { std::vector<std::string> args; std::string output; } cases[] = {
        {{"--version"}, version},
        {{"--help"}, UsageText},
        {{"-h"}, UsageText},
        {{"--version", dir.path("a.rom")}, UsageText},  // not alone: two paths, too few
        {{"-V"}, UsageText},
    };
    for (const Case& c : cases) {
        const RunResult run = run_program(c.args);
        EXPECT_EQ(run.exit_status, 0) << c.args[0];
        EXPECT_EQ(run.output, c.output) << c.args[0];
        EXPECT_EQ(run.errors, "") << c.args[0];
    }
}

TEST(CommandLine, WithThreePathsEveryArgumentIsAPath)
{
    // "--version" first is the name of a state file that is not there.
    Conversion c;
    // The other two paths are good, so status 1 and the name in the message show that the first
    // argument was tried as a file.
    const RunResult run = run_program({"--version", c.rom, c.out});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.output, "\nERROR: Can't open file [--version] for reading.\n");
}

TEST(CommandLine, AConversionPrintsNothingAndWritesTheModelledFile)
{
    Conversion c;
    const RunResult run = run_program({c.state, c.rom, c.out});
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(read_file(c.out), model_real_time_save(c.state_bytes, c.rom_bytes));
}

TEST(CommandLine, ArgumentsAfterTheThirdPathAreIgnored)
{
    Conversion c;
    // The fourth path would be created if it were taken for an output, and --help would print the
    // usage text if it were obeyed. The empty output and the missing file rule out both.
    const RunResult run = run_program({c.state, c.rom, c.out, c.dir.path("extra"), "--help"});
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(read_file(c.out), model_real_time_save(c.state_bytes, c.rom_bytes));
    EXPECT_FALSE(file_exists(c.dir.path("extra")));
}

TEST(CommandLine, BytesPastTheUsedPartOfEitherInputChangeNothing)
{
    Conversion c;
    Bytes long_state = c.state_bytes;
    long_state.resize(STATE_SIZE + 5000, 0xEE);
    // Nothing past the last place a ROM header can lie, 66,048, is read.
    const Bytes rom = random_sf7_rom(66048, 8);
    Bytes long_rom = rom;
    long_rom.resize(66048 + 1000000, 0xEE);
    write_file(c.state, long_state);
    write_file(c.rom, long_rom);
    ASSERT_EQ(run_program({c.state, c.rom, c.out}).exit_status, 0);
    // The model is given the inputs without their 0xEE tails, so any influence of the added bytes
    // on the save shows as a difference.
    EXPECT_EQ(read_file(c.out), model_real_time_save(c.state_bytes, rom));
}

TEST(CommandLine, EachFailingStagePrintsItsMessageAndEndsWithItsStatus)
{
    struct Case {
        const char* name;
        std::function<void(Conversion&)> arrange;
        // A function and not a string, because arrange may replace a path: the message has to
        // quote the path as it is afterwards, inside a temporary directory whose name is not known
        // here.
        std::string (*expected)(const Conversion&);
        // 1 for the state, 2 for the ROM, 3 for the output, which is also the order in which the
        // program takes them.
        int status;
    };
    // The cases also pin the order of the checks. With both inputs missing, the state is reported.
    // Twelve bytes of a true signature are enough to get the short-read message, while zeros one
    // byte short are refused as no ZSNES state, so the contents are judged before the length.
    const Case cases[] = {
        {"state missing, ROM missing too",
         [](Conversion& c) { std::remove(c.state.c_str()); std::remove(c.rom.c_str()); },
         [](const Conversion& c) { return "\nERROR: Can't open file [" + c.state + "] for reading.\n"; }, 1},
        {"state one byte short",
         [](Conversion& c) { c.state_bytes.resize(STATE_SIZE - 1); write_file(c.state, c.state_bytes); },
         [](const Conversion& c) { return "\nERROR: Couldn't read 199699 bytes from file [" + c.state + "].\n"; }, 1},
        {"state cut inside its signature",
         [](Conversion& c) { c.state_bytes.resize(12); write_file(c.state, c.state_bytes); },
         [](const Conversion& c) { return "\nERROR: Couldn't read 199699 bytes from file [" + c.state + "].\n"; }, 1},
        {"state of zeros, one byte short",
         [](Conversion& c) { write_file(c.state, Bytes(STATE_SIZE - 1, 0)); },
         [](const Conversion& c) { return "\nERROR: File [" + c.state + "] is not a ZSNES save state.\n"; }, 1},
        {"state a short text file",
         [](Conversion& c) { write_file(c.state, Bytes{'h', 'e', 'l', 'l', 'o', '\n'}); },
         [](const Conversion& c) { return "\nERROR: File [" + c.state + "] is not a ZSNES save state.\n"; }, 1},
        {"state empty",
         [](Conversion& c) { write_file(c.state, {}); },
         [](const Conversion& c) { return "\nERROR: File [" + c.state + "] is not a ZSNES save state.\n"; }, 1},
        {"state is a directory",
         [](Conversion& c) { c.state = c.dir.root; },
         [](const Conversion& c) { return "\nERROR: Can't open file [" + c.state + "] for reading.\n"; }, 1},
        {"ROM missing",
         [](Conversion& c) { std::remove(c.rom.c_str()); },
         [](const Conversion& c) { return "\nERROR: Can't open file [" + c.rom + "] for reading.\n"; }, 2},
        {"ROM cut inside its header block",
         [](Conversion& c) { c.rom_bytes.resize(0x81C0 + 40); write_file(c.rom, c.rom_bytes); },
         [](const Conversion& c) { return "\nERROR: File [" + c.rom + "] is not a SNES ROM image.\n"; }, 2},
        {"ROM empty",
         [](Conversion& c) { write_file(c.rom, {}); },
         [](const Conversion& c) { return "\nERROR: File [" + c.rom + "] is not a SNES ROM image.\n"; }, 2},
        {"ROM is a directory",
         [](Conversion& c) { c.rom = c.dir.root; },
         [](const Conversion& c) { return "\nERROR: Can't open file [" + c.rom + "] for reading.\n"; }, 2},
        {"output in a folder that does not exist",
         [](Conversion& c) { c.out = c.dir.path("missing/game.s01"); },
         [](const Conversion& c) { return "\nERROR: Can't open file [" + c.out + "] for writing.\n"; }, 3},
        {"path with blanks and a percent sign stands verbatim",
         [](Conversion& c) { c.state = c.dir.path("my %s %d state [1].zst"); },
         [](const Conversion& c) { return "\nERROR: Can't open file [" + c.state + "] for reading.\n"; }, 1},
    };
    for (const Case& test : cases) {
        // Built anew for each case, since arrange deletes, cuts or redirects its files.
        Conversion c;
        test.arrange(c);
        const RunResult run = run_program({c.state, c.rom, c.out});
        EXPECT_EQ(run.exit_status, test.status) << test.name;
        EXPECT_EQ(run.output, test.expected(c)) << test.name;
        EXPECT_EQ(run.errors, "") << test.name;
        // Looks for a fixed name and not c.out, which one case points into a folder that does not
        // exist.
        EXPECT_FALSE(file_exists(c.dir.path("game.s01"))) << test.name << ": an output was created";
    }
}

TEST(CommandLine, AStateOfNoKnownKindIsRefusedBeforeTheRomIsOpened)
{
    // The control bytes need the explicit length 26: 23 characters up to and including the V, then
    // 3 more, one of them a zero that would otherwise end the string. Each of the three appears as
    // a question mark in the message.
    struct Case { const char* name; std::string head; std::string message; } cases[] = {
        {"V144", "ZSNES Save State File V144", "is a ZSNES save state of version V144, which this program cannot read."},
        {"V200", "ZSNES Save State File V200", "is a ZSNES save state of version V200, which this program cannot read."},
        {"control bytes in the version", std::string("ZSNES Save State File V\x1b\x00\x7f", 26),
         "is a ZSNES save state of version V???, which this program cannot read."},
        {"zeros", std::string(26, '\0'), "is not a ZSNES save state."},
        {"a Snes9x snapshot of a version read here whose blocks are spoiled", "#!s9xsnp:0011\nNAM:000019:",
         "is a damaged Snes9x state."},
        {"a Snes9x snapshot of another version", "#!s9xsnp:0005\nNAM:000019:",
         "is a Snes9x state of version 5, which this program cannot read."},
        {"a ROM image", "SUPER MARIOWORLD     ", "is not a ZSNES save state."},
    };
    for (const Case& c : cases) {
        Conversion files;
        Bytes state = files.state_bytes;
        // Replaces the first bytes without inserting any, so the state keeps its full length and
        // the refusal rests on its head. Behind the Snes9x heads the old ZSNES data remains, which
        // is why their blocks make no sense.
        std::copy(c.head.begin(), c.head.end(), state.begin());
        write_file(files.state, state);
        // A ROM that is not there: had it been opened, its message would show.
        std::remove(files.rom.c_str());
        const RunResult run = run_program(files.args());
        EXPECT_EQ(run.exit_status, 1) << c.name;
        EXPECT_EQ(run.output, "\nERROR: File [" + files.state + "] " + c.message + "\n") << c.name;
        EXPECT_FALSE(file_exists(files.out)) << c.name;
    }
}

TEST(CommandLine, BothKnownStateVersionsConvert)
{
    for (const char* version : {"V0.6", "V143"}) {
        Conversion c;
        // A fresh Conversion serves as the V0.6 case, so just V143 needs rewriting. The result
        // goes back into state_bytes so that the file written and the model's input are the same.
        c.state_bytes = std::string(version) == "V143" ? v143_state_file(c.state_bytes) : c.state_bytes;
        write_file(c.state, c.state_bytes);
        const RunResult run = run_program(c.args());
        EXPECT_EQ(run.exit_status, 0) << version;
        EXPECT_EQ(read_file(c.out), model_real_time_save(c.state_bytes, c.rom_bytes)) << version;
    }
}

TEST(CommandLine, AFailedInputLeavesAnExistingOutputAsItWas)
{
    Conversion c;
    // Need not be a real save: what counts is whether these 1,234 bytes are still there
    // afterwards.
    const Bytes old_save = random_bytes(1234, 3);
    write_file(c.out, old_save);
    std::remove(c.rom.c_str());
    const RunResult run = run_program({c.state, c.rom, c.out});
    EXPECT_EQ(run.exit_status, 2);
    // The exact match also shows that no question about overwriting was printed: the ROM's failure
    // comes first.
    EXPECT_EQ(run.output, "\nERROR: Can't open file [" + c.rom + "] for reading.\n");
    EXPECT_EQ(read_file(c.out), old_save);
}

TEST(CommandLine, TheRomCanComeFromAPipe)
{
    Conversion c;
    RunOptions options;
    // A pipe cannot seek or tell its length in advance, so the ROM has to be read from front to
    // back in one pass.
    options.feed_stdin = true;
    options.stdin_bytes = c.rom_bytes;
    const RunResult run = run_program({c.state, "/dev/stdin", c.out}, options);
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(read_file(c.out), model_real_time_save(c.state_bytes, c.rom_bytes));
}

TEST(CommandLine, TheStateCanComeFromAPipe)
{
    Conversion c;
    RunOptions options;
    options.feed_stdin = true;
    options.stdin_bytes = c.state_bytes;
    const RunResult run = run_program({"/dev/stdin", c.rom, c.out}, options);
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    EXPECT_EQ(read_file(c.out), model_real_time_save(c.state_bytes, c.rom_bytes));
}

TEST(CommandLine, AWriteThatFailsIsReportedAndLeavesNoTruncatedSave)
{
    Conversion c;
    RunOptions options;
    options.file_size_limit = 100000;  // the write of vram fails part way
    // Wine itself would be ended by SIGXFSZ; Windows has no such signal.
    options.file_size_signal_ignored = target_program().windows;
    const RunResult run = run_program({c.state, c.rom, c.out}, options);
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_EQ(run.output, "\nERROR: Error writing to file [" + c.out + "].\n");
    // The part already written must be removed, or a cut-off file would stand under the name of a
    // good save.
    EXPECT_FALSE(file_exists(c.out));
}

// Failing storage, odd inputs and interruptions: every failure is reported,
// nothing is left half written, and an existing output changes only after a yes.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/conversion_files.h"
#include "support/files.h"
#include "support/model.h"
#include "support/process.h"
#include "support/terminal.h"

namespace {

// A test builds its own Inputs, and the loops below build a new one for each round, so a state or
// ROM spoiled by one case does not reach the next.
struct Inputs : ConversionFiles {
    Inputs() : ConversionFiles(21) {}
};

}  // namespace

TEST(Faults, AFullDeviceAnsweredYesIsReportedAndNotRemoved)
{
    Inputs c;
    const std::string device = c.dir.path("full.s01");
    // /dev/full can be opened but fails each write as if the disk were full. The link already
    // exists, so the question comes first and the error after the yes.
    ASSERT_EQ(symlink("/dev/full", device.c_str()), 0);
    const TerminalRun run = run_on_terminal({c.state, c.rom, device}, keys("y"));
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_EQ(run.screen, "\nWARNING: File [" + device + "] alreagy exists. Overwrite [Y/N]?"
                          "\nContinuing...\n"
                          "\nERROR: Error writing to file [" + device + "].\n");
    struct stat info {};
    // lstat looks at the link itself, where stat would follow it and report on the device.
    EXPECT_EQ(lstat(device.c_str(), &info), 0) << "the device's path was removed";
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_TRUE(file_exists("/dev/full"));
}

TEST(Faults, AWriteCutShortLeavesNoSaveBehindAtAnySize)
{
    // Limits that fail inside wram_7e, vram, the zero runs and the last bytes.
    for (const long limit : {1L, 4096L, 65536L, 150000L, 196700L, 229375L}) {
        Inputs c;
        RunOptions options;
        options.file_size_limit = limit;
        const RunResult run = run_program({c.state, c.rom, c.out}, options);
        EXPECT_EQ(run.exit_status, 3) << "limit " << limit;
        EXPECT_EQ(run.output, "\nERROR: Error writing to file [" + c.out + "].\n") << "limit " << limit;
        // The output was new in this case, so what was written of it has to be removed, unlike the
        // link to the device above.
        EXPECT_FALSE(file_exists(c.out)) << "limit " << limit;
    }
}

TEST(Faults, A64MiBRomThroughAPipeIsReadOnlyAsFarAsAHeaderCanLie)
{
    Inputs c;
    Bytes big = c.rom_bytes;
    // The filler goes behind the original image, so a header near the front stays where it was.
    big.resize(64u << 20, 0xEE);
    RunOptions options;
    options.feed_stdin = true;
    options.stdin_bytes = big;
    const RunResult run = run_program({c.state, "/dev/stdin", c.out}, options);
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    EXPECT_EQ(read_file(c.out), model_real_time_save(c.state_bytes, big));
    // What the pipe took: the 66,048 bytes that can hold a header, plus at
    // most what the pipe itself could hold. Nowhere near 64 MiB.
    EXPECT_LT(run.stdin_taken, 66048u + 256u * 1024u);
}

TEST(Faults, AnExistingOutputChangesOnlyAfterAYes)
{
    struct Case {
        const char* name;
        void (*arrange)(Inputs&);
        TerminalScript script;
        int status;
    };
    TerminalScript sigterm, sighup;
    sigterm.signal = SIGTERM;
    sighup.signal = SIGHUP;
    // The two failing reads are given a yes, so consent alone must not touch the old save: it may
    // change only once both inputs have been read. The signal cases expect -1 in place of an exit
    // status.
    const Case cases[] = {
        {"question declined", [](Inputs&) {}, keys("n"), 3},
        {"ROM read fails", [](Inputs& c) { write_file(c.rom, Bytes(100, 0)); }, keys("y"), 2},
        {"state read fails", [](Inputs& c) { write_file(c.state, Bytes(100, 0)); }, keys("y"), 1},
        {"SIGTERM during the question", [](Inputs&) {}, sigterm, -1},
        {"SIGHUP during the question", [](Inputs&) {}, sighup, -1},
    };
    for (const Case& test : cases) {
        Inputs c;
        const Bytes old_save = random_bytes(5000, 23);
        write_file(c.out, old_save);
        // Set after the file is written, since writing would renew the time. The old time shows up
        // even a rewrite with the same bytes, which comparing the content would miss.
        set_old_mtime(c.out);
        test.arrange(c);
        const TerminalRun run = run_on_terminal({c.state, c.rom, c.out}, test.script);
        EXPECT_EQ(run.exit_status, test.status) << test.name;
        EXPECT_TRUE(run.mode_kept) << test.name;
        EXPECT_EQ(read_file(c.out), old_save) << test.name;
        EXPECT_TRUE(has_old_mtime(c.out)) << test.name;
    }
}

TEST(Faults, ADirectoryAsTheOutputIsRefusedWithoutAQuestion)
{
    // A directory opens for reading, but no save can ever take its place: no
    // question is asked, and the key typed is left to the shell.
    Inputs c;
    const std::string folder = c.dir.path("saves");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    write_file(folder + "/keep", Bytes{1, 2, 3});
    // Has to follow the writing of keep, because creating a file changes the folder's own time. An
    // unchanged time afterwards shows that nothing was created or removed in the folder, not even
    // for a moment.
    set_old_mtime(folder);
    const TerminalRun run = run_on_terminal({c.state, c.rom, folder}, keys("Y"));
    EXPECT_EQ(run.exit_status, 3);
    const std::string message = "\nERROR: Can't open file [" + folder + "] for writing.\n";
    // Only the start of the screen is compared, as the unread key may be echoed behind the
    // message.
    EXPECT_EQ(run.screen.substr(0, message.size()), message);
    EXPECT_EQ(run.screen.find("WARNING"), std::string::npos);
    EXPECT_TRUE(has_old_mtime(folder));
    EXPECT_EQ(read_file(folder + "/keep"), (Bytes{1, 2, 3}));
}

TEST(Faults, AFullConversionIsCleanUnderMemcheck)
{
#if defined(SAVEMORPH_SANITIZED)
    GTEST_SKIP() << "the sanitizer build checks memory itself";
#else
    if (system("valgrind --version >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "valgrind is not installed";
    }
    Inputs c;
    RunOptions options;
    // Memcheck follows the heap by taking the place of malloc and free, which by default it does
    // in shared libraries, so the dynamic build is the one to run.
    options.program = SAVEMORPH_DYNAMIC_EXE;
    // With --error-exitcode a finding turns into status 99; otherwise the program's own 0 would
    // hide it. With --quiet nothing but findings is printed, so the error output can be required
    // to be empty.
    options.wrapper = {"valgrind", "--quiet", "--error-exitcode=99", "--leak-check=full",
                       "--errors-for-leak-kinds=all", "--track-fds=no"};
    const RunResult run = run_program({c.state, c.rom, c.out}, options);
    EXPECT_EQ(run.exit_status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(read_file(c.out), model_real_time_save(c.state_bytes, c.rom_bytes));
#endif
}

// The overwrite question, answered on a real pseudo-terminal.
#include <algorithm>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "support/conversion_files.h"
#include "support/files.h"
#include "support/model.h"
#include "support/process.h"
#include "support/terminal.h"

namespace {

// Runs the program against an output path that already holds a file, and checks what the person
// sees, which exit status comes back and what is then on the disk. The fixture makes a state, a
// ROM and an old save; the tests run the program on a pseudo-terminal with scripted keys, signals
// or redirections, or with no terminal at all. A yes must end in status 0 with the new save, a no
// in status 3 with the old bytes untouched. Where a terminal is involved, its mode and its input
// queue are mostly checked too.
struct ExistingOutput : ConversionFiles {
    // If a new save were laid over this file without cutting it, 777 old bytes would remain at its
    // end and the whole-file comparisons would fail.
    Bytes old_save = random_bytes(SAVE_SIZE + 777, 13);  // longer than a save

    ExistingOutput() : ConversionFiles(11) { write_file(out, old_save); }
    std::string question() const { return "\nWARNING: File [" + out + "] alreagy exists. Overwrite [Y/N]?"; }
};

}  // namespace

TEST(OverwriteQuestion, WithTheStandardOutputInAFileTheQuestionStillShowsOnTheTerminal)
{
    // savemorph a.zst b.rom old.s01 > log.txt: the log gets exactly what it
    // always got; the terminal, where the key is read, shows the question.
    struct Case { const char* key; const char* answer; int status; } cases[] = {
        {"y", "\nContinuing...\n", 0},
        {"n", "\nUser selected abort...\n", 3},
        {"\x1A", "\nUser selected abort...\n", 3},  // Ctrl+Z, read as a key
    };
    // The terminal's screen must hold the question alone, while the log holds the question and the
    // answer line, so the two are compared separately.
    for (const Case& k : cases) {
        ExistingOutput c;
        TerminalScript script = keys(k.key);
        script.stdout_path = c.dir.path("log.txt");
        const TerminalRun run = run_on_terminal(c.args(), script);
        EXPECT_TRUE(run.question_before_keys) << k.answer;
        EXPECT_EQ(run.exit_status, k.status) << k.answer;
        EXPECT_EQ(run.screen, c.question()) << k.answer;
        const Bytes log = read_file(script.stdout_path);
        EXPECT_EQ(std::string(log.begin(), log.end()), c.question() + k.answer);
        EXPECT_TRUE(run.mode_kept);
    }
}

TEST(OverwriteQuestion, YesReplacesTheFile)
{
    // Both cases of the letter count as yes. The file is compared whole with the model's save, so
    // leftover bytes of the longer old file would show.
    for (const std::string key : {"Y", "y"}) {
        ExistingOutput c;
        const TerminalRun run = run_on_terminal(c.args(), keys(key));
        EXPECT_TRUE(run.question_before_keys) << key;
        EXPECT_EQ(run.exit_status, 0) << key;
        // The key is not echoed: nothing stands between the question and the answer line.
        EXPECT_EQ(run.screen, c.question() + "\nContinuing...\n") << key;
        EXPECT_EQ(read_file(c.out), model_real_time_save(c.state_bytes, c.rom_bytes)) << key;
        EXPECT_TRUE(run.mode_kept) << key;
        EXPECT_EQ(run.left_in_queue, 0) << key;
    }
}

TEST(OverwriteQuestion, EveryOtherKeyAbortsAndLeavesTheFileAsItWas)
{
    // Several keys send more than one byte. Alt+y is the sharp case: its bytes are Esc and then
    // 'y', so a program that skipped the Esc and read on would take it as a yes. Shift+F5 sends
    // seven bytes, and none of them may stay queued.
    struct Case { const char* name; std::string keys; } cases[] = {
        {"n", "n"},
        {"N", "N"},
        {"Enter", "\r"},
        {"Esc", "\x1b"},
        {"space", " "},
        {"Ctrl+C", "\x03"},
        {"Ctrl+Z", "\x1a"},
        {"Ctrl+\\", "\x1c"},
        {"up arrow", "\x1b[A"},
        {"F1", "\x1bOP"},
        {"Shift+F5", "\x1b[15;2~"},
        {"Alt+y", "\x1by"},
        {"a character of two bytes", "\xc3\xbf"},
    };
    for (const Case& c : cases) {
        ExistingOutput out;
        const TerminalRun run = run_on_terminal(out.args(), keys(c.keys));
        EXPECT_TRUE(run.question_before_keys) << c.name;
        EXPECT_EQ(run.signal, 0) << c.name << " killed the program";
        EXPECT_EQ(run.exit_status, 3) << c.name;
        EXPECT_EQ(run.screen, out.question() + "\nUser selected abort...\n") << c.name;
        EXPECT_EQ(read_file(out.out), out.old_save) << c.name;
        EXPECT_TRUE(run.mode_kept) << c.name;
        EXPECT_EQ(run.left_in_queue, 0) << c.name << ": the rest of the key was left for the shell";
    }
}

TEST(OverwriteQuestion, RedirectedStandardInputDoesNotAnswer)
{
    ExistingOutput c;
    // The file says yes and the terminal says no, so status 3 with the old save intact shows which
    // of the two was listened to.
    write_file(c.dir.path("yes.txt"), Bytes{'Y', '\n'});
    TerminalScript script;
    script.keys = "n";
    script.stdin_path = c.dir.path("yes.txt");
    const TerminalRun run = run_on_terminal(c.args(), script);
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_EQ(read_file(c.out), c.old_save);
}

TEST(OverwriteQuestion, TerminationDuringTheWaitRestoresTheTerminal)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        ExistingOutput c;
        TerminalScript script;
        // No key is scripted, so the signal arrives while the question is open. The program must
        // put the terminal's mode back and still die of that same signal, which its parent can
        // then see.
        script.signal = signal;
        const TerminalRun run = run_on_terminal(c.args(), script);
        EXPECT_EQ(run.signal, signal);
        EXPECT_TRUE(run.mode_kept) << "signal " << signal;
        EXPECT_EQ(read_file(c.out), c.old_save) << "signal " << signal;
    }
}

TEST(OverwriteQuestion, AStopAndContinueAsksAgainAndOneKeyStillAnswers)
{
    struct Case { const char* key; int status; const char* answer; } cases[] = {
        {"y", 0, "\nContinuing...\n"},
        {"n", 3, "\nUser selected abort...\n"},
    };
    for (const Case& c : cases) {
        ExistingOutput out;
        TerminalScript script = keys(c.key);
        // The program is stopped at the question and then continued, before the one key answers.
        // The screen must therefore show the question twice and the answer line once.
        script.stop_and_continue = true;
        const TerminalRun run = run_on_terminal(out.args(), script);
        EXPECT_TRUE(run.stopped) << c.key << ": did not stop with the terminal in line mode";
        EXPECT_EQ(run.exit_status, c.status) << c.key;
        // Asked again after `fg`; the key is read raw, not echoed.
        EXPECT_EQ(run.screen, out.question() + out.question() + c.answer) << c.key;
        EXPECT_TRUE(run.mode_kept) << c.key;
        EXPECT_EQ(run.left_in_queue, 0) << c.key;
    }
}

TEST(OverwriteQuestion, NoFileMeansNoQuestion)
{
    ExistingOutput c;
    std::remove(c.out.c_str());
    // The script is empty: a program that asked anyway would get no key, and its question would
    // show on the screen.
    const TerminalRun run = run_on_terminal(c.args(), {});
    EXPECT_EQ(run.exit_status, 0) << run.screen;
    EXPECT_EQ(run.screen, "");
    EXPECT_EQ(read_file(c.out), model_real_time_save(c.state_bytes, c.rom_bytes));
}

TEST(OverwriteQuestion, WithoutATerminalTheAnswerIsNoAtOnce)
{
    ExistingOutput c;
    // This run has no terminal to read a key from, so the question is printed and answered with
    // no, without a wait.
    const RunResult run = run_program(c.args());
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_EQ(run.output, c.question() + "\nUser selected abort...\n");
    EXPECT_EQ(read_file(c.out), c.old_save);
}

TEST(OverwriteQuestion, APathThatExistsButDoesNotOpenForReadingIsNotAsked)
{
    // A socket file exists, yet opening it as a file fails both ways.
    ExistingOutput c;
    const std::string socket_path = c.dir.path("out.sock");
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The comparison is strict so that a zero byte stays after the path: the address was zeroed,
    // and the copy below adds no terminator of its own.
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    std::copy(socket_path.begin(), socket_path.end(), address.sun_path);
    // Binding is what creates the socket's file. The descriptor stays open until the run is over.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const RunResult run = run_program({c.state, c.rom, socket_path});
    close(fd);
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_EQ(run.output, "\nERROR: Can't open file [" + socket_path + "] for writing.\n");
}

TEST(OverwriteQuestion, AnOutputThatNamesAnInputIsRefusedBeforeTheQuestion)
{
    ExistingOutput c;
    const std::string state_link = c.dir.path("state-link.zst");
    const std::string rom_link = c.dir.path("rom-link.rom");
    ASSERT_EQ(symlink(c.state.c_str(), state_link.c_str()), 0);
    ASSERT_EQ(symlink(c.rom.c_str(), rom_link.c_str()), 0);
    // The same state file spelled another way, with "/./" in its path. A comparison of the path
    // texts alone would miss it, as it would miss the two links.
    const std::string same_state = c.dir.path(".") + "/" + c.state.substr(c.state.rfind('/') + 1);
    for (const std::string& out : {c.state, c.rom, state_link, rom_link, same_state}) {
        // A yes stands ready, so a program that asked first would go on to overwrite its own
        // input. The refusal must come before that, with both inputs unchanged.
        const TerminalRun run = run_on_terminal({c.state, c.rom, out}, keys("y"));
        EXPECT_EQ(run.exit_status, 3) << out;
        // The key typed, unread, may stand on the screen after the message.
        const std::string message = "\nERROR: File [" + out + "] is also an input.\n";
        EXPECT_EQ(run.screen.substr(0, message.size()), message) << out;
        EXPECT_EQ(read_file(c.state), c.state_bytes) << out;
        EXPECT_EQ(read_file(c.rom), c.rom_bytes) << out;
    }
}

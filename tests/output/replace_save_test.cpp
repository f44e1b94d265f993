// Replacing an existing save: the old one survives every failure whole, and
// the new one appears whole under the final name or not at all.
#include <cstddef>
#include <cstdio>
#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <pty.h>
#include <random>
#include <set>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

#include "support/conversion_files.h"
#include "support/files.h"
#include "support/rom_images.h"
#include "support/zsnes_layouts.h"
#include "support/model.h"
#include "support/process.h"
#include "support/target.h"
#include "support/terminal.h"

namespace {

// Replaces saves while writes fail, disks fill up, signals arrive or two runs collide, and checks
// that what remains under the final name is whole. The fixture holds an old save on the disk and
// the new one computed by the model, so a result can be compared byte for byte with either. Folder
// listings then show whether a temporary file was left behind. Helpers mount a tiny file system,
// lock a folder against new files, or run the program with its answer typed ahead and a signal
// sent after a short delay. In a locked folder the save is written in place, where an interrupted
// run may also leave an empty file.
struct ExistingSave : ConversionFiles {
    Bytes old_save = random_bytes(SAVE_SIZE, 31);
    Bytes new_save;

    // The base is built first, so its state and ROM bytes exist when the model computes the new
    // save from them.
    ExistingSave() : ConversionFiles(41), new_save(model_real_time_save(state_bytes, rom_bytes))
    {
        write_file(out, old_save);
    }
    // The path is a parameter because the program names the path it was given, which in these
    // tests may be a link, a FIFO or a file in another folder.
    std::string question(const std::string& path) const
    {
        return "\nWARNING: File [" + path + "] alreagy exists. Overwrite [Y/N]?";
    }
};

// The names in a folder, hidden ones included.
std::set<std::string> names_in(const std::string& folder)
{
    // A folder that cannot be opened gives an empty set, the same as an empty folder.
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.insert(name);
        }
        closedir(dir);
    }
    return names;
}

// What the folder holds after a clean run: the two inputs and the save. Comparing the whole set
// catches a leftover temporary file whatever its name.
const std::set<std::string> InputsAndSave = {"game.zst", "game.rom", "game.s01"};

struct stat status_of(const std::string& path)
{
    struct stat info {};
    // lstat does not follow links, so a link is reported as a link and the tests can see whether
    // it was replaced by a file. If the call fails, the zeroed structure is returned, and its mode
    // matches no file type.
    lstat(path.c_str(), &info);
    return info;
}

// A small tmpfs mounted for one test, removed with it; empty root when the
// test may not mount one.
struct SmallFilesystem {
    // The folder is made first because a mount needs an existing place. If the mount is refused,
    // the root is cleared, which tells the test to skip and the destructor to unmount nothing.
    explicit SmallFilesystem(const std::string& at, const char* size) : root(at)
    {
        mkdir(at.c_str(), 0755);
        const std::string options = std::string("size=") + size;
        if (mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            root.clear();
        }
    }
    ~SmallFilesystem()
    {
        // A lazy unmount takes the file system out of the tree even if something still has it
        // open. The tests declare this object after the one that owns the folder, so it is
        // unmounted before that folder's owner is destroyed.
        if (!root.empty()) umount2(root.c_str(), MNT_DETACH);
    }
    std::string root;
};

// Runs the program on a pseudo-terminal of its own with "y" typed ahead
// (the question is answered the moment it is asked), sends `signal_number`
// after `delay` microseconds unless it is 0, and waits at most `bound_ms`
// for the end (then kills it): its wait status, or -1 when it had to be killed.
int run_typed_ahead(const std::vector<std::string>& args, int signal_number, useconds_t delay, int bound_ms = 30000)
{
    int master = -1;
    // The child gets the new pseudo-terminal as its controlling terminal and as its standard
    // input, output and error. The parent keeps the master side.
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        // An ignored signal stays ignored across exec. Without these resets a test runner that
        // ignores SIGINT or SIGTERM would pass that on, and the signals sent below would do
        // nothing.
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when exec fails. _exit ends the child without running the exit handlers it
        // shares with the test process, and 127 then shows up as an ordinary exit status.
        _exit(127);
    }
    (void)!write(master, "y", 1);
    if (signal_number != 0) {
        usleep(delay);
        kill(child, signal_number);
    }
    int status = 0;
    int waited = 0;
    // The output has to be drained while waiting: a child writing to a terminal that nobody reads
    // can block once its buffer is full, and would then never end. WNOHANG lets the loop do both.
    while (waitpid(child, &status, WNOHANG) == 0) {
        pollfd ready = {master, POLLIN, 0};
        if (poll(&ready, 1, 10) > 0) {
            char drain[256];
            (void)!read(master, drain, sizeof drain);
        } else if ((waited += 10) > bound_ms) {
            kill(child, SIGKILL);
            // The killed child is still waited for, so that it does not stay behind as a zombie.
            waitpid(child, &status, 0);
            close(master);
            return -1;
        }
    }
    close(master);
    return status;
}

}  // namespace

TEST(Replace, AFailedWriteAfterAYesKeepsTheOldSaveWhole)
{
    // The limit makes the write itself fail after the yes. By default SIGXFSZ kills a process that
    // goes past its limit, yet status 3 and no signal are expected in the first row too. A limit
    // one byte short lets everything but the last byte of a save through, so an error at the very
    // end must count as well.
    struct Case {
        const char* name;
        long size_limit;
        bool size_signal_ignored;
        bool through_link;
    } cases[] = {
        {"size limit, SIGXFSZ at its default", 100000, false, false},
        {"size limit, SIGXFSZ ignored", 100000, true, false},
        {"size limit one byte short of a save", static_cast<long>(SAVE_SIZE) - 1, false, false},
        {"size limit, output a link to the save", 100000, false, true},
    };
    for (const Case& c : cases) {
        ExistingSave s;
        std::string path = s.out;
        if (c.through_link) {
            path = s.dir.path("link.s01");
            // The link's target is relative, so it is resolved from the link's own folder.
            ASSERT_EQ(symlink("game.s01", path.c_str()), 0);
        }
        // An old time stamp shows more than the bytes can: a file rewritten with the same content
        // would pass the comparison but lose this time.
        set_old_mtime(s.out);
        TerminalScript script = keys("y");
        script.file_size_limit = c.size_limit;
        script.file_size_signal_ignored = c.size_signal_ignored;
        const TerminalRun run = run_on_terminal({s.state, s.rom, path}, script);
        EXPECT_EQ(run.exit_status, 3) << c.name;
        EXPECT_EQ(run.signal, 0) << c.name;
        // The message names the path as it was given, so in the link case it is the link that is
        // named and not the save behind it.
        EXPECT_EQ(run.screen, s.question(path) + "\nContinuing...\n\nERROR: Error writing to file [" + path + "].\n")
            << c.name;
        EXPECT_EQ(read_file(s.out), s.old_save) << c.name;
        EXPECT_TRUE(has_old_mtime(s.out)) << c.name;
        std::set<std::string> expected = InputsAndSave;
        if (c.through_link) {
            expected.insert("link.s01");
            EXPECT_TRUE(S_ISLNK(status_of(path).st_mode)) << c.name << ": the link is gone";
        }
        EXPECT_EQ(names_in(s.dir.root), expected) << c.name << ": something was left behind";
    }
}

TEST(Replace, AFullFilesystemAfterAYesKeepsTheOldSaveWhole)
{
    // 320k is 327680 bytes. A save is longer than 0x37FF0 (229360) bytes, so one fits and two do
    // not: a new file written beside the old one runs out of space.
    ExistingSave s;
    // Room for the old save and a little more, not for a second one.
    SmallFilesystem small(s.dir.path("disk"), "320k");
    if (small.root.empty()) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root or CAP_SYS_ADMIN)";
    }
    const std::string path = small.root + "/game.s01";
    write_file(path, s.old_save);
    const TerminalRun run = run_on_terminal({s.state, s.rom, path}, keys("Y"));
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_EQ(run.screen, s.question(path) + "\nContinuing...\n\nERROR: Error writing to file [" + path + "].\n");
    EXPECT_EQ(read_file(path), s.old_save);
    EXPECT_EQ(names_in(small.root), std::set<std::string>{"game.s01"});
}

TEST(Replace, AFullFilesystemLeavesNoFileBehind)
{
    // Nothing exists at the path here, so no question is asked and no terminal is needed. 100k is
    // 102400 bytes, less than one save, and the part that was written must be removed again.
    TempDir dir;
    SmallFilesystem small(dir.path("disk"), "100k");
    if (small.root.empty()) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root or CAP_SYS_ADMIN)";
    }
    ConversionFiles c;
    const std::string path = small.root + "/game.s01";
    const RunResult run = run_program({c.state, c.rom, path});
    EXPECT_EQ(run.exit_status, 3);
    EXPECT_EQ(run.output, "\nERROR: Error writing to file [" + path + "].\n");
    EXPECT_EQ(names_in(small.root), std::set<std::string>{});
}

TEST(Replace, AYesReplacesTheFileItselfAndKeepsLinksAndPermissionBits)
{
    struct Case {
        const char* name;
        const char* given;       // the path on the command line, in the folder
        const char* link_to;     // it is a link to this, when set
        const char* file;        // the file that ends up holding the save
        mode_t mode;             // of the old file
        bool old_file;           // the file exists before the run
    } cases[] = {
        {"a plain file", "game.s01", nullptr, "game.s01", 0640, true},
        {"a read-only file in a writable folder", "game.s01", nullptr, "game.s01", 0444, true},
        {"a link to the save", "link.s01", "game.s01", "game.s01", 0600, true},
        {"a link into a subfolder", "link.s01", "saves/game.s01", "saves/game.s01", 0644, true},
        {"a dangling link", "link.s01", "new.s01", "new.s01", 0, false},
    };
    // The fixture has already written game.s01 in the top folder. The rows add their own file or
    // link to it, so what counts is the file named in the row.
    for (const Case& c : cases) {
        ExistingSave s;
        mkdir(s.dir.path("saves").c_str(), 0755);
        const std::string file = s.dir.path(c.file);
        const std::string given = s.dir.path(c.given);
        if (c.old_file) {
            write_file(file, s.old_save);
            // The bits are set after the write because a file of mode 0444 could no longer be
            // filled by an ordinary user. chmod is also not subject to the umask.
            chmod(file.c_str(), c.mode);
        }
        if (c.link_to != nullptr) {
            ASSERT_EQ(symlink(c.link_to, given.c_str()), 0) << c.name;
        }
        // Root may write even a file of mode 0444, so what to expect depends on who runs the test.
        // A dangling link's target does not exist and would fail this check, hence the second
        // condition.
        const bool writable = access(file.c_str(), W_OK) == 0 || !c.old_file;
        const TerminalRun run = run_on_terminal({s.state, s.rom, given}, keys("y"));
        if (!writable) {
            // Not root: a file that may not be written is not replaced either.
            EXPECT_EQ(run.exit_status, 3) << c.name;
            EXPECT_EQ(read_file(file), s.old_save) << c.name;
            continue;
        }
        EXPECT_EQ(run.exit_status, 0) << c.name << run.screen;
        EXPECT_EQ(read_file(file), s.new_save) << c.name;
        if (c.old_file) {
            // The mask drops the file type and keeps the permission bits with setuid, setgid and
            // sticky.
            EXPECT_EQ(status_of(file).st_mode & 07777, c.mode) << c.name;
        }
        if (c.link_to != nullptr) {
            EXPECT_TRUE(S_ISLNK(status_of(given).st_mode)) << c.name << ": the link was replaced";
        }
        // rfind with position 0 asks whether the name starts with "saves/". For "saves/game.s01"
        // the subfolder must hold one entry, so a temporary file left beside the link's target
        // would make it two; for the other rows it must be empty.
        EXPECT_EQ(names_in(s.dir.path("saves")).size(), std::string(c.file).rfind("saves/", 0) == 0 ? 1u : 0u)
            << c.name;
    }
}

TEST(Replace, ANewSaveGetsTheBitsThatTheUmaskAllows)
{
    for (const mode_t mask : {022, 077, 027}) {
        ConversionFiles c;
        // The child inherits the umask. It is put back right after the run, before anything can
        // fail and return, so that later files of the test process are not affected.
        const mode_t before = umask(mask);
        const RunResult run = run_program(c.args());
        umask(before);
        ASSERT_EQ(run.exit_status, 0);
        // For example 0666 with umask 022 gives 0644, with 077 gives 0600 and with 027 gives 0640.
        // A temporary file made with tighter bits and then renamed would show here.
        EXPECT_EQ(status_of(c.out).st_mode & 07777, 0666 & ~mask) << "umask " << std::oct << mask;
        EXPECT_EQ(names_in(c.dir.root), InputsAndSave);
    }
}

// A folder in which no new file can be made (nor one removed): immutable
// for root, who may write into any folder whose mode forbids it; read-only
// for anyone else.
struct LockedFolder {
    // The folder is opened before it is locked, and the descriptor is kept because both flag
    // calls, here and in the destructor, work on an open file.
    explicit LockedFolder(const std::string& path) : fd(open(path.c_str(), O_RDONLY | O_DIRECTORY)), folder(path)
    {
        if (geteuid() == 0) {
            // The current flags are read first and the immutable one is added to them, so the
            // others are written back as they were. If either call fails, the folder counts as not
            // locked and the tests skip.
            locked = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                     (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
        } else {
            // Without write permission on the folder no name can be added or removed, but a file
            // already in it can still be written under its own permission bits.
            locked = chmod(path.c_str(), 0555) == 0;
        }
    }
    ~LockedFolder()
    {
        // The flag must go before the chmod below, which fails on an immutable folder. While it is
        // set, the files in the folder could not be removed either.
        if (geteuid() == 0 && locked) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0) close(fd);
        chmod(folder.c_str(), 0755);
    }
    // A copy would unlock the folder and close the descriptor a second time.
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    int fd;
    std::string folder;
    int flags = 0;
    bool locked = false;
};

TEST(Replace, AFolderWhereNoFileCanBeMadeIsWrittenInPlace)
{
    ExistingSave s;
    const std::string folder = s.dir.path("locked");
    mkdir(folder.c_str(), 0755);
    const std::string path = folder + "/game.s01";
    write_file(path, s.old_save);
    // A file renamed over the old one would bring another inode, so an unchanged number shows that
    // the existing file itself was written.
    const ino_t inode = status_of(path).st_ino;
    TerminalRun run;
    {
        // The lock lives only in this block, so the folder is open again before the checks and the
        // clean-up. The destructor also runs when the test skips from inside it.
        LockedFolder lock(folder);
        if (!lock.locked) {
            GTEST_SKIP() << "root cannot lock a folder on this file system (no immutable flag)";
        }
        run = run_on_terminal({s.state, s.rom, path}, keys("y"));
    }
    EXPECT_EQ(run.exit_status, 0) << run.screen;
    EXPECT_EQ(read_file(path), s.new_save);
    EXPECT_EQ(status_of(path).st_ino, inode) << "not written in place";
}

TEST(Replace, CtrlCDuringAWriteInPlaceLeavesNoCutShortSave)
{
    // Written in place, the old save is gone once the write begins; SIGINT
    // at random moments must leave the whole new save, or none: the file is
    // emptied where the folder lets nothing be removed.
    ExistingSave s;
    const std::string folder = s.dir.path("locked");
    mkdir(folder.c_str(), 0755);
    const std::string path = folder + "/game.s01";
    // A fixed seed gives the same series of delays each time. The moment a signal lands still
    // varies with the machine's timing, hence the many rounds.
    std::mt19937 random(777);
    int killed = 0, whole = 0, emptied = 0;
    // run_typed_ahead starts args[0] itself, so the target's wrapper words, if it has them, must
    // come before the program's path.
    std::vector<std::string> args = target_program().wrapper;
    args.push_back(target_program().path);
    args.insert(args.end(), {s.state, s.rom, path});
    for (int round = 0; round < 200; ++round) {
        write_file(path, s.old_save);
        LockedFolder lock(folder);
        if (!lock.locked) {
            GTEST_SKIP() << "root cannot lock a folder on this file system (no immutable flag)";
        }
        // Delays run from 0 to 2999 microseconds, to spread the signals over the start, the
        // question and the write.
        const int status = run_typed_ahead(args, SIGINT, static_cast<useconds_t>(random() % 3000));
        ASSERT_NE(status, -1) << "round " << round << ": the program did not end";
        const Bytes save = read_file(path);
        const bool interrupted = WIFSIGNALED(status);
        killed += interrupted ? 1 : 0;
        // Three results are allowed: the old save when the signal came before the write, the new
        // one when it was finished, and an empty file when the write was broken off.
        ASSERT_TRUE(save == s.old_save || save == s.new_save || save.empty())
            << "round " << round << ": a cut-short save of " << save.size() << " bytes";
        whole += save == s.new_save ? 1 : 0;
        emptied += save.empty() ? 1 : 0;
        ASSERT_EQ(names_in(folder), std::set<std::string>{"game.s01"}) << "round " << round;
    }
    std::printf("in place, signalled: %d killed, %d whole, %d emptied\n", killed, whole, emptied);
    // If no run had died of its signal, the rounds above would have shown nothing about
    // interruption.
    EXPECT_GT(killed, 0);
}

TEST(Replace, ALongOutputNameKeepsTheOldSaveWhenAWriteFails)
{
    // Names near the file system's 255-byte limit: the new file's name does
    // not grow with them.
    for (const std::size_t length : {248u, 250u, 255u}) {
        ExistingSave s;
        // The suffix takes 4 of the characters: length 248 means 244 times 's' and then ".s01".
        const std::string path = s.dir.path(std::string(length - 4, 's') + ".s01");
        write_file(path, s.old_save);
        TerminalScript script = keys("y");
        // The limit belongs to this script alone. The second run below uses a fresh one, so the
        // same long name is tried once with a failing write and once with a good one.
        script.file_size_limit = 100000;
        const TerminalRun run = run_on_terminal({s.state, s.rom, path}, script);
        EXPECT_EQ(run.exit_status, 3) << length;
        EXPECT_EQ(run.screen, s.question(path) + "\nContinuing...\n\nERROR: Error writing to file [" + path + "].\n")
            << length;
        EXPECT_EQ(read_file(path), s.old_save) << length;
        std::set<std::string> expected = InputsAndSave;
        expected.insert(path.substr(path.rfind('/') + 1));
        EXPECT_EQ(names_in(s.dir.root), expected) << length;
        // With room to write, it is replaced.
        EXPECT_EQ(run_on_terminal({s.state, s.rom, path}, keys("y")).exit_status, 0) << length;
        EXPECT_EQ(read_file(path), s.new_save) << length;
    }
}

TEST(Replace, TwoRunsAtOnceLeaveOneWholeRecord)
{
    TempDir dir;
    // Two different states with one ROM give two different saves, so the file found afterwards can
    // be traced to one run, and a mixture matches neither.
    const Bytes rom = random_sf7_rom(ROM_SIZE, 5);
    const Bytes first = as_zsnes_state(random_bytes(STATE_SIZE, 6));
    const Bytes second = v143_state_file(random_bytes(STATE_SIZE, 7));
    write_file(dir.path("a.zst"), first);
    write_file(dir.path("b.zst"), second);
    write_file(dir.path("game.rom"), rom);
    const Bytes from_first = model_real_time_save(first, rom);
    const Bytes from_second = model_real_time_save(second, rom);
    const std::string out = dir.path("game.s01");
    // Fewer rounds under Wine, where each start takes some 50 ms.
    const int rounds = target_program().windows ? 50 : 150;
    for (int round = 0; round < rounds; ++round) {
        // The output is removed so that both runs start with nothing there and race to create it.
        std::remove(out.c_str());
        RunResult a, b;
        std::thread one([&] { a = run_program({dir.path("a.zst"), dir.path("game.rom"), out}); });
        std::thread two([&] { b = run_program({dir.path("b.zst"), dir.path("game.rom"), out}); });
        // Both runs must be over before the file, their results and the folder are looked at; the
        // threads write to a and b until then.
        one.join();
        two.join();
        const Bytes save = read_file(out);
        ASSERT_TRUE(save == from_first || save == from_second) << "round " << round << ": a mixture";
        for (const RunResult* run : {&a, &b}) {
            // A run that found the other's save already there asks, and
            // without a terminal the answer is no.
            ASSERT_TRUE(run->exit_status == 0 || (run->exit_status == 3 &&
                        run->output.find("User selected abort...") != std::string::npos))
                << "round " << round << ": status " << run->exit_status << ", signal " << run->signal << ", "
                << run->output << run->errors;
        }
        ASSERT_EQ(names_in(dir.root), (std::set<std::string>{"a.zst", "b.zst", "game.rom", "game.s01"}))
            << "round " << round;
    }
}

TEST(Replace, SignalsAtRandomMomentsLeaveTheOldSaveOrTheNewOneWhole)
{
    ExistingSave s;
    std::mt19937 random(12345);
    int killed = 0, replaced = 0, kept = 0;
    std::vector<std::string> args = target_program().wrapper;
    args.push_back(target_program().path);
    args.insert(args.end(), {s.state, s.rom, s.out});
    for (int round = 0; round < 300; ++round) {
        write_file(s.out, s.old_save);
        // Even rounds send SIGTERM and odd ones SIGINT, so each signal gets 150 of the 300 rounds.
        const int status = run_typed_ahead(args, round % 2 == 0 ? SIGTERM : SIGINT,
                                           static_cast<useconds_t>(random() % 3000));
        ASSERT_NE(status, -1) << "round " << round << ": the program did not end";
        killed += WIFSIGNALED(status) ? 1 : 0;
        const Bytes save = read_file(s.out);
        // Unlike the write in place, an empty file is not accepted here: the folder allows new
        // files, so the old save has to stay until the new one is complete.
        ASSERT_TRUE(save == s.old_save || save == s.new_save) << "round " << round << ": neither save whole";
        (save == s.new_save ? replaced : kept) += 1;
        // A run killed halfway must also have removed its temporary file. One left over would stay
        // in the folder and fail this check.
        ASSERT_EQ(names_in(s.dir.root), InputsAndSave) << "round " << round << ": a new file was left behind";
    }
    std::printf("signalled runs: %d killed, saves replaced %d, kept %d\n", killed, replaced, kept);
    EXPECT_GT(killed, 0) << "no signal arrived while the program ran";
}

TEST(Replace, AFifoOutputIsAskedAboutWithoutWaitingAndWrittenInPlace)
{
    ExistingSave s;
    const std::string fifo = s.dir.path("pipe.s01");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);

    // No reader and no terminal: the question, at once, and the answer no.
    const RunResult alone = run_program({s.state, s.rom, fifo});
    EXPECT_EQ(alone.exit_status, 3);
    EXPECT_EQ(alone.output, s.question(fifo) + "\nUser selected abort...\n");

    // A reader and a yes: the record goes through the FIFO itself.
    Bytes received;
    // Opening the FIFO for reading waits for a writer, which comes only with the run below, so the
    // reader needs a thread of its own.
    std::thread reader([&] { received = read_file(fifo); });
    const TerminalRun run = run_on_terminal({s.state, s.rom, fifo}, keys("y"));
    reader.join();
    EXPECT_EQ(run.exit_status, 0) << run.screen;
    EXPECT_EQ(received, s.new_save);
    // Had the save been renamed over the path, an ordinary file would stand here in place of the
    // FIFO.
    EXPECT_TRUE(S_ISFIFO(status_of(fifo).st_mode));
}

TEST(Replace, AClosedStandardOutputKeepsTheRunsOwnStatus)
{
    // Each row ends in another way, and the lost output must not change its status: no arguments
    // give 0, a missing state 1 and a finished conversion 0.
    struct Case { const char* name; bool state_missing; bool usage; int status; } cases[] = {
        {"usage text", false, true, 0},
        {"state missing", true, false, 1},
        {"conversion", false, false, 0},
    };
    for (const Case& c : cases) {
        ConversionFiles files;
        if (c.state_missing) std::remove(files.state.c_str());
        RunOptions options;
        options.stdout_closed = true;
        const RunResult run = run_program(c.usage ? std::vector<std::string>{} : files.args(), options);
        EXPECT_EQ(run.signal, 0) << c.name;
        EXPECT_EQ(run.exit_status, c.status) << c.name;
    }
}

TEST(Replace, AHiddenOrSystemSaveKeepsItsAttributesOnWindows)
{
    if (!target_program().windows) {
        GTEST_SKIP() << "file attributes are the Windows build's (run under Wine)";
    }
    // Wine keeps a file's DOS attributes in this extended attribute, as hexadecimal text.
    const char* const DOS_ATTRIBUTES = "user.DOSATTRIB";
    for (const std::string attributes : {"0x2", "0x6"}) {  // hidden; hidden and system
        ExistingSave s;
        // The attribute is set from the Linux side, before the program starts, on the old save
        // that the run then replaces.
        if (setxattr(s.out.c_str(), DOS_ATTRIBUTES, attributes.data(), attributes.size(), 0) != 0) {
            GTEST_SKIP() << "this file system keeps no extended attributes";
        }
        std::vector<std::string> args = target_program().wrapper;
        args.push_back(target_program().path);
        args.insert(args.end(), {s.state, s.rom, s.out});
        // Typed ahead into Wine's console: it answers the question once asked.
        const int status = run_typed_ahead(args, 0, 0);
        ASSERT_NE(status, -1) << "the program did not end within 30 s";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << attributes;
        EXPECT_EQ(read_file(s.out), s.new_save) << attributes;
        char kept[32] = {};
        // getxattr adds no terminator, so the length it returns bounds the text. On failure it is
        // -1, which becomes an empty string and fails the comparison.
        const ssize_t length = getxattr(s.out.c_str(), DOS_ATTRIBUTES, kept, sizeof kept - 1);
        EXPECT_EQ(std::string(kept, length > 0 ? static_cast<std::size_t>(length) : 0), attributes);
        EXPECT_EQ(names_in(s.dir.root), InputsAndSave) << attributes;
    }
}

// Replacing the real-time save on POSIX systems: a new file of a unique name
// beside the target, fsync, then rename over it; SIGINT, SIGTERM, SIGHUP and
// SIGQUIT remove an armed file first.
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include "platform/ending_signals.h"
#include "platform/save_file.h"
#include "platform/save_target.h"

namespace {

constexpr int MAX_LINK_HOPS = 40;          // the kernel's own limit for a chain of links
constexpr mode_t NEW_FILE_MODE = 0666;     // what fopen "wb" creates; the kernel applies the umask
constexpr mode_t PRIVATE_MODE = 0600;      // a replacement's mode until it takes the old file's

// The unique part of the new file's name: six letters or digits, tried
// again with other ones while a file of that name is there.
constexpr char NAME_CHARACTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int NAME_CHARACTER_COUNT = sizeof NAME_CHARACTERS - 1;
constexpr int UNIQUE_LENGTH = 6;
constexpr int CREATE_TRIES = 100;

// The armed file, in static storage so that the handler can remove it; its
// descriptor while it is open, to empty it where its folder lets nothing be
// removed (a folder that refuses new files refuses that too).
const char* volatile CleanupPath = nullptr;
volatile int CleanupFd = -1;
volatile std::sig_atomic_t CleanupArmed = 0;

EndingSignalActions PreviousActions;
bool SignalsCaught = false;
sigset_t HeldMask;

void remove_armed_file_and_end(int signal_number)
{
    if (CleanupArmed) {
        if (unlink(CleanupPath) != 0 && CleanupFd >= 0) {
            (void)!ftruncate(CleanupFd, 0);
        }
        CleanupArmed = 0;
    }
    end_as_signalled(PreviousActions, signal_number);
}

// The file to replace, into TargetPath: the path itself, or where its chain
// of symbolic links leads, so that the file a link names is replaced and the
// link stays a link; a dangling link gives the path it names. False when the
// chain is too long or a name does not fit.
bool target_of(const char* path, bool is_link)
{
    if (std::strlen(path) >= SAVE_PATH_BUFFER) {
        return false;
    }
    std::strcpy(TargetPath, path);
    if (!is_link) {
        return true;
    }
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        struct stat info;
        if (lstat(TargetPath, &info) != 0 || !S_ISLNK(info.st_mode)) {
            return true;
        }
        char link[SAVE_PATH_BUFFER];
        const ssize_t length = readlink(TargetPath, link, sizeof link - 1);
        if (length < 0) {
            return false;
        }
        link[length] = '\0';
        // A relative link is relative to the folder that holds the link.
        const std::size_t folder = link[0] == '/' ? 0 : folder_length(TargetPath);
        if (folder + static_cast<std::size_t>(length) >= SAVE_PATH_BUFFER) {
            return false;
        }
        std::memcpy(TargetPath + folder, link, static_cast<std::size_t>(length) + 1);
    }
    return false;
}

// Creates NewFilePath beside TargetPath under a name no file has yet: its
// descriptor, or -1 with the reason in `error`.
int create_unique_file(mode_t mode, int& error)
{
    // The clock and the stack's address differ between runs; a name that
    // is taken all the same is simply tried again with the next one.
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    std::uint64_t bits = static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 30) ^
                         reinterpret_cast<std::uintptr_t>(&now);
    for (int attempt = 0; attempt < CREATE_TRIES; ++attempt) {
        // splitmix64: every try a well-mixed step away from the last.
        bits += 0x9E3779B97F4A7C15u;
        std::uint64_t mixed = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9u;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
        mixed ^= mixed >> 31;
        char unique[UNIQUE_LENGTH + 1];
        for (int i = 0; i < UNIQUE_LENGTH; ++i) {
            unique[i] = NAME_CHARACTERS[mixed % NAME_CHARACTER_COUNT];
            mixed /= NAME_CHARACTER_COUNT;
        }
        unique[UNIQUE_LENGTH] = '\0';
        if (!make_new_file_name(unique)) {
            error = ENAMETOOLONG;
            return -1;
        }
        const int fd = open(NewFilePath, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            error = errno;
            return fd;
        }
    }
    error = EEXIST;
    return -1;
}

// The folder itself refuses a new file: writing in place is all that can be
// done, as a plain open for writing would.
bool folder_refuses_new_files(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

void begin_saving()
{
    // Once a run: while nothing is armed the handler ends the process as the
    // signal's own action would, so it stays in place when the save is done.
    if (SignalsCaught) {
        return;
    }
    SignalsCaught = true;
    // A size limit shows as a failed write, not as the end of the process.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
    catch_ending_signals(PreviousActions, remove_armed_file_and_end);
}

void end_saving() {}

void hold_ending_events()
{
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : EndingSignals) {
        sigaddset(&held, signal_number);
    }
    sigprocmask(SIG_BLOCK, &held, &HeldMask);
}

void release_ending_events() { sigprocmask(SIG_SETMASK, &HeldMask, nullptr); }

void arm_cleanup(const char* path, std::FILE* stream)
{
    CleanupPath = path;
    CleanupFd = stream == nullptr ? -1 : fileno(stream);
    CleanupArmed = 1;
}

void disarm_cleanup()
{
    CleanupArmed = 0;
    CleanupFd = -1;
}

std::FILE* open_in_place(const char* path) { return std::fopen(path, "wb"); }

NewFile make_new_file(const char* path, const FileFacts& facts, std::FILE*& out, const char*& in_place)
{
    // Devices, FIFOs and directories, whatever links lead to them, are
    // written in place (and a directory then fails to open).
    if (facts.unknown || (facts.found && !facts.regular) || !target_of(path, facts.link)) {
        return NEW_FILE_UNREPLACEABLE;
    }
    if (facts.found) {
        // The name the links lead to must be the file itself; a link of
        // /proc/self/fd, say, names no path that could be replaced.
        struct stat target;
        if (facts.link && (stat(TargetPath, &target) != 0 || static_cast<std::uint64_t>(target.st_dev) != facts.device ||
                           static_cast<std::uint64_t>(target.st_ino) != facts.inode)) {
            return NEW_FILE_UNREPLACEABLE;
        }
        // A file that may not be written is not replaced either.
        const int probe = open(TargetPath, O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (probe < 0) {
            return NEW_FILE_CANT_OPEN;
        }
        close(probe);
    }
    in_place = TargetPath;
    // A new save gets what fopen "wb" would give it, the umask and a default
    // ACL applied by the kernel; a replacement is private until it has the
    // old file's owner and mode.
    hold_ending_events();
    int error = 0;
    const int fd = create_unique_file(facts.found ? PRIVATE_MODE : NEW_FILE_MODE, error);
    if (fd >= 0) {
        arm_cleanup(NewFilePath, nullptr);
        CleanupFd = fd;
    }
    release_ending_events();
    if (fd < 0) {
        if (error == ENOENT || error == ENOTDIR) {
            return NEW_FILE_CANT_OPEN;  // no such folder
        }
        return folder_refuses_new_files(error) ? NEW_FILE_IN_PLACE : NEW_FILE_CANT_CREATE;
    }
    // Ownership first: a change of owner clears the set-ID bits. Both are
    // kept where the file system and the user's rights allow.
    if (facts.found) {
        if (facts.owner != geteuid() || facts.group != getegid()) {
            (void)!fchown(fd, facts.owner, facts.group);
        }
        (void)fchmod(fd, static_cast<mode_t>(facts.mode));
    }
    out = fdopen(fd, "wb");
    if (out == nullptr) {
        close(fd);
        abandon_new_file();
        return NEW_FILE_CANT_CREATE;
    }
    return NEW_FILE_MADE;
}

bool write_pieces(std::FILE* out, const WritePiece* pieces, int count)
{
    if (std::fflush(out) != 0 || count > WRITE_PIECES_MAX) {
        return false;
    }
    iovec vector[WRITE_PIECES_MAX];
    for (int i = 0; i < count; ++i) {
        vector[i].iov_base = const_cast<void*>(pieces[i].bytes);
        vector[i].iov_len = pieces[i].size;
    }
    // A pipe or a device may take less than all at once: the rest follows.
    iovec* next = vector;
    int left = count;
    while (left > 0) {
        const ssize_t wrote = writev(fileno(out), next, left);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        std::size_t done = static_cast<std::size_t>(wrote);
        while (left > 0 && done >= next->iov_len) {
            done -= next->iov_len;
            ++next;
            --left;
        }
        if (left > 0) {
            next->iov_base = static_cast<std::uint8_t*>(next->iov_base) + done;
            next->iov_len -= done;
        }
    }
    return true;
}

bool sync_new_file(std::FILE* out)
{
    // A file system that cannot sync at all says so; that is no failure.
    return fsync(fileno(out)) == 0 || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS;
}

bool put_new_file_in_place() { return std::rename(NewFilePath, TargetPath) == 0; }

void remove_file(const char* path)
{
    // Where the folder lets nothing be removed, the cut-short file is emptied:
    // no save at all rather than a broken one.
    if (unlink(path) != 0) {
        (void)!truncate(path, 0);
    }
}

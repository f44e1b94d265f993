// Replacing the real-time save on POSIX systems: mkstemp beside the target,
// then rename over it.
#include "platform/save_file.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ending_signals.h"
#include "platform/stream_io.h"

namespace {

constexpr std::size_t PATH_BUFFER = 4096;  // PATH_MAX on Linux
constexpr int MAX_LINK_HOPS = 40;          // the kernel's own limit for a chain of links
constexpr char NEW_FILE_SUFFIX[] = ".XXXXXX";
constexpr mode_t PERMISSION_BITS = 07777;
constexpr mode_t NEW_FILE_MODE = 0666;     // what fopen "wb" creates, before the umask

// The file that the new one replaces (links followed), and the new file
// itself, kept in static buffers so that a signal handler can remove it.
char TargetPath[PATH_BUFFER];
char NewFilePath[PATH_BUFFER];
volatile std::sig_atomic_t NewFileExists = 0;
bool Replacing = false;
const char* InPlacePath = nullptr;

// While the new file exists, a signal that ends the process first removes
// it, then ends the process as it would have.
EndingSignalActions PreviousActions;
struct sigaction PreviousFileSizeAction;

void remove_new_file_and_end(int signal_number)
{
    if (NewFileExists) {
        unlink(NewFilePath);
        NewFileExists = 0;
    }
    end_as_signalled(PreviousActions, signal_number);
}

void catch_cleanup_signals() { catch_ending_signals(PreviousActions, remove_new_file_and_end); }

void release_cleanup_signals() { release_ending_signals(PreviousActions); }

// The new file's creation and its rename happen with the cleanup signals
// held back, so the handler never sees a file that exists but is not yet
// recorded, or one that has already taken the target's name.
sigset_t block_cleanup_signals()
{
    sigset_t held, previous;
    sigemptyset(&held);
    for (const int signal_number : EndingSignals) {
        sigaddset(&held, signal_number);
    }
    sigprocmask(SIG_BLOCK, &held, &previous);
    return previous;
}

void unblock_cleanup_signals(const sigset_t& previous) { sigprocmask(SIG_SETMASK, &previous, nullptr); }

// Where the folder part of a path ends: just after its last '/', or 0.
std::size_t folder_length(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash == nullptr ? 0 : static_cast<std::size_t>(slash - path) + 1;
}

// Follows symbolic links from path into TargetPath, so that the file a link
// names is replaced and the link stays a link; a dangling link gives the path
// it names. False when the chain is too long or a name does not fit.
bool resolve_links(const char* path)
{
    if (std::strlen(path) >= PATH_BUFFER) {
        return false;
    }
    std::strcpy(TargetPath, path);
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        struct stat info;
        if (lstat(TargetPath, &info) != 0 || !S_ISLNK(info.st_mode)) {
            return true;
        }
        char link[PATH_BUFFER];
        const ssize_t length = readlink(TargetPath, link, sizeof link - 1);
        if (length < 0) {
            return false;
        }
        link[length] = '\0';
        // A relative link is relative to the folder that holds the link.
        const std::size_t folder = link[0] == '/' ? 0 : folder_length(TargetPath);
        if (folder + static_cast<std::size_t>(length) >= PATH_BUFFER) {
            return false;
        }
        std::memcpy(TargetPath + folder, link, static_cast<std::size_t>(length) + 1);
    }
    return false;
}

// ".NAME.XXXXXX" in the target's folder, for mkstemp.
bool make_new_file_template()
{
    const std::size_t folder = folder_length(TargetPath);
    const char* name = TargetPath + folder;
    const std::size_t needed = folder + 1 + std::strlen(name) + sizeof NEW_FILE_SUFFIX;
    if (*name == '\0' || needed > PATH_BUFFER) {
        return false;
    }
    std::memcpy(NewFilePath, TargetPath, folder);
    NewFilePath[folder] = '.';
    std::strcpy(NewFilePath + folder + 1, name);
    std::strcat(NewFilePath, NEW_FILE_SUFFIX);
    return true;
}

mode_t creation_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return NEW_FILE_MODE & ~mask;
}

std::FILE* open_in_place(const char* path)
{
    Replacing = false;
    InPlacePath = path;
    return std::fopen(path, "wb");
}

std::FILE* open_stream(const char* path)
{
    // Devices, FIFOs and directories, whatever links lead to them, are
    // written in place (and a directory then fails to open).
    struct stat given;
    const bool exists = stat(path, &given) == 0;
    if ((!exists && errno != ENOENT) || (exists && !S_ISREG(given.st_mode))) {
        return open_in_place(path);
    }
    if (!resolve_links(path)) {
        return open_in_place(path);
    }
    mode_t mode;
    if (exists) {
        // The name the links lead to must be the file itself; a link of
        // /proc/self/fd, say, names no path that could be replaced.
        struct stat target;
        if (stat(TargetPath, &target) != 0 || target.st_dev != given.st_dev || target.st_ino != given.st_ino) {
            return open_in_place(path);
        }
        // A file that may not be written is not replaced either.
        const int probe = open(TargetPath, O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (probe < 0) {
            return nullptr;
        }
        close(probe);
        mode = given.st_mode & PERMISSION_BITS;
    } else {
        mode = creation_mode();
    }
    if (!make_new_file_template()) {
        return open_in_place(TargetPath);
    }

    catch_cleanup_signals();
    const sigset_t previous = block_cleanup_signals();
    const int fd = mkstemp(NewFilePath);
    NewFileExists = fd >= 0;
    unblock_cleanup_signals(previous);
    if (fd < 0) {
        // No file can be made in that folder: write in place, as a plain
        // open for writing would.
        release_cleanup_signals();
        return open_in_place(TargetPath);
    }
    // Ownership first: a change of owner clears the set-ID bits. Both are
    // kept where the file system and the user's rights allow.
    if (exists && (given.st_uid != geteuid() || given.st_gid != getegid())) {
        (void)!fchown(fd, given.st_uid, given.st_gid);
    }
    (void)fchmod(fd, mode);
    std::FILE* out = fdopen(fd, "wb");
    if (out == nullptr) {
        close(fd);
        finish_save_stream(nullptr, false);  // removes the new file
        return nullptr;
    }
    Replacing = true;
    return out;
}

}  // namespace

std::FILE* open_save_stream(const char* path)
{
    // A size limit shows as a failed write, not as the end of the process.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &PreviousFileSizeAction);
    std::FILE* out = open_stream(path);
    if (out == nullptr) {
        sigaction(SIGXFSZ, &PreviousFileSizeAction, nullptr);
    }
    return out;
}

bool finish_save_stream(std::FILE* out, bool ok)
{
    bool regular_in_place = false;
    if (out != nullptr) {
        ok = std::fflush(out) == 0 && ok;
        // On the disk before it takes the old file's name, so that a crash or
        // a pulled card afterwards finds one save or the other, never an
        // empty one.
        // A file system that cannot sync at all says so; that is no failure.
        if (Replacing && fsync(fileno(out)) != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS) {
            ok = false;
        }
        regular_in_place = !Replacing && stream_is_regular_file(out);
        ok = std::fclose(out) == 0 && ok;
    }
    if (NewFileExists) {
        const sigset_t previous = block_cleanup_signals();
        if (ok && std::rename(NewFilePath, TargetPath) != 0) {
            ok = false;
        }
        if (!ok) {
            unlink(NewFilePath);
        }
        NewFileExists = 0;
        unblock_cleanup_signals(previous);
        release_cleanup_signals();
    } else if (!ok && regular_in_place) {
        // Written in place and cut short: a save that would resume a broken
        // game on the console is worse than none.
        std::remove(InPlacePath);
    }
    sigaction(SIGXFSZ, &PreviousFileSizeAction, nullptr);
    return ok;
}

// Replacing the real-time save on POSIX systems: mkstemp beside the target,
// fsync, then rename over it; SIGINT, SIGTERM, SIGHUP and SIGQUIT remove an
// armed file first.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ending_signals.h"
#include "platform/save_target.h"

namespace {

constexpr int MAX_LINK_HOPS = 40;          // the kernel's own limit for a chain of links
constexpr char UNIQUE_TEMPLATE[] = "XXXXXX";
constexpr mode_t PERMISSION_BITS = 07777;
constexpr mode_t NEW_FILE_MODE = 0666;     // what fopen "wb" creates, before the umask

// The armed file, in static storage so that the handler can remove it; its
// descriptor while it is open, to empty it where its folder lets nothing be
// removed (a folder that refuses new files refuses that too).
const char* volatile CleanupPath = nullptr;
volatile int CleanupFd = -1;
volatile std::sig_atomic_t CleanupArmed = 0;

EndingSignalActions PreviousActions;
struct sigaction PreviousFileSizeAction;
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

// Follows symbolic links from path into TargetPath, so that the file a link
// names is replaced and the link stays a link; a dangling link gives the path
// it names. False when the chain is too long or a name does not fit.
bool resolve_links(const char* path)
{
    if (std::strlen(path) >= SAVE_PATH_BUFFER) {
        return false;
    }
    std::strcpy(TargetPath, path);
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

mode_t creation_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return NEW_FILE_MODE & ~mask;
}

// The folder itself refuses a new file: writing in place is all that can be
// done, as a plain open for writing would.
bool folder_refuses_new_files(int error) { return error == EACCES || error == EPERM || error == EROFS; }

}  // namespace

void begin_saving()
{
    // A size limit shows as a failed write, not as the end of the process.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &PreviousFileSizeAction);
    catch_ending_signals(PreviousActions, remove_armed_file_and_end);
}

void end_saving()
{
    release_ending_signals(PreviousActions);
    sigaction(SIGXFSZ, &PreviousFileSizeAction, nullptr);
}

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

NewFile make_new_file(const char* path, std::FILE*& out, const char*& in_place)
{
    // Devices, FIFOs and directories, whatever links lead to them, are
    // written in place (and a directory then fails to open).
    struct stat given;
    const bool exists = stat(path, &given) == 0;
    if ((!exists && errno != ENOENT) || (exists && !S_ISREG(given.st_mode)) || !resolve_links(path)) {
        return NEW_FILE_UNREPLACEABLE;
    }
    mode_t mode;
    if (exists) {
        // The name the links lead to must be the file itself; a link of
        // /proc/self/fd, say, names no path that could be replaced.
        struct stat target;
        if (stat(TargetPath, &target) != 0 || target.st_dev != given.st_dev || target.st_ino != given.st_ino) {
            return NEW_FILE_UNREPLACEABLE;
        }
        // A file that may not be written is not replaced either.
        const int probe = open(TargetPath, O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (probe < 0) {
            return NEW_FILE_CANT_OPEN;
        }
        close(probe);
        mode = given.st_mode & PERMISSION_BITS;
    } else {
        mode = creation_mode();
    }
    in_place = TargetPath;
    if (!make_new_file_name(UNIQUE_TEMPLATE)) {
        return NEW_FILE_CANT_CREATE;
    }
    hold_ending_events();
    const int fd = mkstemp(NewFilePath);
    const int error = errno;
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
    if (exists && (given.st_uid != geteuid() || given.st_gid != getegid())) {
        (void)!fchown(fd, given.st_uid, given.st_gid);
    }
    (void)fchmod(fd, mode);
    out = fdopen(fd, "wb");
    if (out == nullptr) {
        close(fd);
        abandon_new_file();
        return NEW_FILE_CANT_CREATE;
    }
    return NEW_FILE_MADE;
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

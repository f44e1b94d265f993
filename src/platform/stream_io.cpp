/*
 * Reduces what the system tells of a file, by open handle or by path, to one FileFacts, in which
 * the device and inode together stand for the file's identity. Opening for reading also stores
 * those facts in a small table kept for the process. Facts gathered later for an output path can
 * be checked against that table, so an input is recognised under another spelling or through a
 * link. The table has to be emptied before a run's first open, or an earlier run's inputs still
 * match. The other probes leave it alone.
 */
#include "platform/stream_io.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The files opened for reading in this run: a state and a ROM, or a save and
// a ROM. More are not kept (the information mode writes nothing).
constexpr int REMEMBERED_INPUTS = 4;
FileFacts OpenedInputs[REMEMBERED_INPUTS];
int OpenedInputCount = 0;

// Once the table is full, further facts are dropped without a sign, and was_opened_for_reading
// does not know those files.
void remember_input(const FileFacts& facts)
{
    if (OpenedInputCount < REMEMBERED_INPUTS) {
        OpenedInputs[OpenedInputCount++] = facts;
    }
}

#if defined(_WIN32)

// Kind, size and identity from an open handle.
bool facts_of_handle(HANDLE file, FileFacts& facts)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileInformationByHandle(file, &information) == 0) {
        return false;
    }
    facts.found = true;
    facts.directory = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    facts.regular = !facts.directory && GetFileType(file) == FILE_TYPE_DISK;
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined: high 1 and low
    // 5 give 4,294,967,301.
    facts.size = (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
    facts.device = information.dwVolumeSerialNumber;
    facts.inode = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    return true;
}

#else

// Leaves `link` and `unknown` as they are, so look_at_path can set `link` before calling it.
void facts_of_stat(const struct stat& info, FileFacts& facts)
{
    facts.found = true;
    facts.directory = S_ISDIR(info.st_mode);
    facts.regular = S_ISREG(info.st_mode);
    facts.size = facts.regular ? static_cast<std::uint64_t>(info.st_size) : 0;
    facts.device = static_cast<std::uint64_t>(info.st_dev);
    facts.inode = static_cast<std::uint64_t>(info.st_ino);
    facts.mode = static_cast<std::uint32_t>(info.st_mode & 07777);
    facts.owner = static_cast<std::uint32_t>(info.st_uid);
    facts.group = static_cast<std::uint32_t>(info.st_gid);
}

#endif

}  // namespace

std::FILE* open_for_reading(const char* path, FileFacts& facts)
{
    // Cleared first, so that after a failed open `found` is false and nothing of an earlier look
    // remains.
    facts = FileFacts{};
    std::FILE* in = std::fopen(path, "rb");
    if (in == nullptr) {
        return nullptr;
    }
    // Has to come before the first read: setvbuf is only valid on a stream not yet used.
    std::setvbuf(in, nullptr, _IONBF, 0);
#if defined(_WIN32)
    const bool looked = facts_of_handle(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(in))), facts);
#else
    struct stat info;
    const bool looked = fstat(fileno(in), &info) == 0;
    if (looked) {
        facts_of_stat(info, facts);
    }
#endif
    if (looked && facts.directory) {
        std::fclose(in);
        return nullptr;
    }
    // When the look fails the stream is still returned, but with `found` false and nothing
    // remembered.
    if (looked) {
        remember_input(facts);
    }
    return in;
}

// Only the count goes back to 0; old entries lie beyond the search and are overwritten.
void forget_opened_files() { OpenedInputCount = 0; }

std::size_t start_read_size(const FileFacts& facts, std::size_t limit)
{
    // With a limit of 1,000, a size of 300 gives 300, while 0 or 5,000 gives 1,000.
    return facts.regular && facts.size > 0 && facts.size < limit ? static_cast<std::size_t>(facts.size) : limit;
}

bool was_opened_for_reading(const FileFacts& facts)
{
    if (!facts.found) {
        return false;
    }
    for (int i = 0; i < OpenedInputCount; ++i) {
        // Both must match, since an inode number is unique only within its device.
        if (OpenedInputs[i].device == facts.device && OpenedInputs[i].inode == facts.inode) {
            return true;
        }
    }
    return false;
}

void look_at_path(const char* path, FileFacts& facts)
{
    facts = FileFacts{};
#if defined(_WIN32)
    // Access 0 asks for the file's information only, not its contents; without
    // FILE_FLAG_BACKUP_SEMANTICS a folder would not open.
    const HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        facts.unknown = error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
        return;
    }
    facts.unknown = !facts_of_handle(file, facts);
    CloseHandle(file);
#else
    // The path itself first: only a link needs a second look, at what it names.
    struct stat info;
    if (lstat(path, &info) != 0) {
        facts.unknown = errno != ENOENT;
        return;
    }
    if (S_ISLNK(info.st_mode)) {
        facts.link = true;
        // Overwrites `info` with the link's target, so the facts below describe that file while
        // `link` stays true.
        if (stat(path, &info) != 0) {
            facts.unknown = errno != ENOENT;  // a dangling link names no file yet
            return;
        }
    }
    facts_of_stat(info, facts);
#endif
}

bool stream_is_regular_file(std::FILE* f)
{
#if defined(_WIN32)
    struct _stat64 info;
    return _fstat64(_fileno(f), &info) == 0 && (info.st_mode & S_IFMT) == S_IFREG;
#else
    struct stat info;
    return fstat(fileno(f), &info) == 0 && S_ISREG(info.st_mode);
#endif
}

bool path_opens_for_reading(const char* path)
{
#if defined(_WIN32)
    // Shared for deleting too, so that another run may replace the file meanwhile.
    const HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(file);
    return true;
#else
    // Non-blocking, so that a FIFO with no writer opens at once instead of
    // waiting for one; a terminal does not become the controlling one.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    close(fd);
    return true;
#endif
}

bool regular_file_begins_with(const char* path, const std::uint8_t* bytes, std::size_t size)
{
    constexpr std::size_t START_COMPARED_MAX = 16;
    std::uint8_t start[START_COMPARED_MAX];
    if (size > START_COMPARED_MAX) {
        return false;
    }
    std::FILE* in = std::fopen(path, "rb");
    if (in == nullptr) {
        return false;
    }
    const std::size_t got = std::fread(start, 1, size, in);
    // Asked before the close, because a failed read can also return 0 bytes and would pass for an
    // empty file.
    const bool error = std::ferror(in) != 0;
    std::fclose(in);
    // For a size of 8, reading 0 bytes is true, 5 is false, and 8 depends on the comparison.
    return !error && (got == 0 || (got == size && std::memcmp(start, bytes, size) == 0));
}

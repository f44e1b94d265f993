#include <sys/stat.h>

#include "platform/stream_io.h"

#if defined(_WIN32)
#include <windows.h>
#define SAVEMORPH_FILENO _fileno
#define SAVEMORPH_FSTAT _fstat64
typedef struct _stat64 savemorph_stat;
#else
#include <fcntl.h>
#include <unistd.h>
#define SAVEMORPH_FILENO fileno
#define SAVEMORPH_FSTAT fstat
typedef struct stat savemorph_stat;
#endif

bool stream_is_regular_file(std::FILE* f)
{
    savemorph_stat info;
    if (SAVEMORPH_FSTAT(SAVEMORPH_FILENO(f), &info) != 0) {
        return false;
    }
    return (info.st_mode & S_IFMT) == S_IFREG;
}

std::FILE* open_for_reading(const char* path)
{
    std::FILE* in = std::fopen(path, "rb");
    savemorph_stat info;
    if (in != nullptr && SAVEMORPH_FSTAT(SAVEMORPH_FILENO(in), &info) == 0 && (info.st_mode & S_IFMT) == S_IFDIR) {
        std::fclose(in);
        return nullptr;
    }
    return in;
}

bool stream_regular_file_size(std::FILE* f, std::uint64_t& size)
{
    savemorph_stat info;
    if (SAVEMORPH_FSTAT(SAVEMORPH_FILENO(f), &info) != 0 || (info.st_mode & S_IFMT) != S_IFREG) {
        return false;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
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

bool path_is_directory(const char* path)
{
#if defined(_WIN32)
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
#else
    struct stat info;
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
#endif
}

#if defined(_WIN32)
namespace {

bool file_identity(const char* path, BY_HANDLE_FILE_INFORMATION& identity)
{
    const HANDLE file = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool known = GetFileInformationByHandle(file, &identity) != 0;
    CloseHandle(file);
    return known;
}

}  // namespace
#endif

bool same_file(const char* a, const char* b)
{
#if defined(_WIN32)
    BY_HANDLE_FILE_INFORMATION first, second;
    return file_identity(a, first) && file_identity(b, second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
#else
    struct stat first, second;
    return stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
#endif
}

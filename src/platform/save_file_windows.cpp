// Replacing the real-time save on Windows: a new file made with CREATE_NEW
// beside the target, then MoveFileEx over it.
#define _CRT_RAND_S
#include "platform/save_file.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/stream_io.h"

namespace {

constexpr std::size_t PATH_BUFFER = MAX_PATH;
constexpr int NAME_ATTEMPTS = 16;
// Another process that has the target open (a second run's existence test,
// a virus scanner) makes the replace fail for a moment; it is tried again.
constexpr int MOVE_ATTEMPTS = 50;
constexpr DWORD MOVE_RETRY_MILLISECONDS = 10;

char TargetPath[PATH_BUFFER];
char NewFilePath[PATH_BUFFER];
bool Replacing = false;
const char* InPlacePath = nullptr;

// Where the folder part of a path ends: just after its last '\' , '/' or the
// drive's ':', or 0.
std::size_t folder_length(const char* path)
{
    std::size_t folder = 0;
    for (std::size_t i = 0; path[i] != '\0'; ++i) {
        if (path[i] == '\\' || path[i] == '/' || path[i] == ':') {
            folder = i + 1;
        }
    }
    return folder;
}

std::FILE* open_in_place(const char* path)
{
    Replacing = false;
    InPlacePath = path;
    return std::fopen(path, "wb");
}

// ".NAME.XXXXXXXX" in the target's folder, with eight random hexadecimal
// digits; CREATE_NEW refuses a name that is already taken.
HANDLE create_new_file()
{
    const std::size_t folder = folder_length(TargetPath);
    const char* name = TargetPath + folder;
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        unsigned int random = 0;
        if (rand_s(&random) != 0) {
            return INVALID_HANDLE_VALUE;
        }
        const int length = std::snprintf(NewFilePath, sizeof NewFilePath, "%.*s.%s.%08X",
                                         static_cast<int>(folder), TargetPath, name, random);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof NewFilePath) {
            return INVALID_HANDLE_VALUE;
        }
        const HANDLE file = CreateFileA(NewFilePath, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

bool move_over_target()
{
    for (int attempt = 0; attempt < MOVE_ATTEMPTS; ++attempt) {
        if (MoveFileExA(NewFilePath, TargetPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        const DWORD error = GetLastError();
        if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) {
            return false;
        }
        Sleep(MOVE_RETRY_MILLISECONDS);
    }
    return false;
}

}  // namespace

std::FILE* open_save_stream(const char* path)
{
    if (std::strlen(path) >= PATH_BUFFER || *(path + folder_length(path)) == '\0') {
        return open_in_place(path);
    }
    std::strcpy(TargetPath, path);
    // Only a file on disk is replaced; NUL, CON and other devices are written in place.
    const HANDLE existing = CreateFileA(TargetPath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE |
                                        FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (existing != INVALID_HANDLE_VALUE) {
        const DWORD type = GetFileType(existing);
        CloseHandle(existing);
        if (type != FILE_TYPE_DISK) {
            return open_in_place(path);
        }
    } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        // A read-only file, a folder, or a path whose folder is missing: the
        // plain open reports it as it always has.
        return open_in_place(path);
    }
    const HANDLE file = create_new_file();
    if (file == INVALID_HANDLE_VALUE) {
        return open_in_place(path);  // no file can be made in that folder
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    std::FILE* out = fd < 0 ? nullptr : _fdopen(fd, "wb");
    if (out == nullptr) {
        if (fd < 0) {
            CloseHandle(file);
        } else {
            _close(fd);
        }
        DeleteFileA(NewFilePath);
        return nullptr;
    }
    Replacing = true;
    return out;
}

bool finish_save_stream(std::FILE* out, bool ok)
{
    ok = std::fflush(out) == 0 && ok;
    if (Replacing) {
        ok = FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(out)))) && ok;
    }
    const bool regular_in_place = !Replacing && stream_is_regular_file(out);
    ok = std::fclose(out) == 0 && ok;
    if (Replacing) {
        if (ok) {
            ok = move_over_target();
        }
        if (!ok) {
            DeleteFileA(NewFilePath);
        }
    } else if (!ok && regular_in_place) {
        std::remove(InPlacePath);
    }
    return ok;
}

// Replacing the real-time save on Windows: a new file made with CREATE_NEW
// beside the target, then ReplaceFileW over it (which keeps the old file's
// attributes, security settings and creation time), or MoveFileExW for a
// new target. A console control handler removes an armed file when Ctrl+C,
// Ctrl+Break, closing the window, logoff or shutdown ends the process.
#define _CRT_RAND_S
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/save_file.h"
#include "platform/save_target.h"

namespace {

constexpr int NAME_ATTEMPTS = 16;
// Another process that has the target open (a second run's existence test,
// a virus scanner) makes the replace fail for a moment; it is tried again.
constexpr int MOVE_ATTEMPTS = 50;
constexpr DWORD MOVE_RETRY_MILLISECONDS = 10;
constexpr DWORD SHARE_ALL = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool TargetExists = false;
DWORD TargetAttributes = 0;
// What a user may set on a save and expects it to keep.
constexpr DWORD KEPT_ATTRIBUTES = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The armed file: its path, and while it is open the handle it was opened
// with (with DELETE access, so the handler can mark it for deletion then).
CRITICAL_SECTION CleanupLock;
bool CleanupLockReady = false;
const char* CleanupPath = nullptr;
HANDLE CleanupHandle = INVALID_HANDLE_VALUE;
bool CleanupArmed = false;

BOOL WINAPI remove_armed_file(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        EnterCriticalSection(&CleanupLock);
        if (CleanupArmed) {
            FILE_DISPOSITION_INFO dispose = {TRUE};
            if (CleanupHandle == INVALID_HANDLE_VALUE ||
                !SetFileInformationByHandle(CleanupHandle, FileDispositionInfo, &dispose, sizeof dispose)) {
                DeleteFileA(CleanupPath);
            }
            CleanupArmed = false;
        }
        LeaveCriticalSection(&CleanupLock);
        break;
    default:
        break;
    }
    return FALSE;  // the default handler then ends the process
}

// A stream over a handle this program opened itself.
std::FILE* stream_of(HANDLE file)
{
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        return nullptr;
    }
    std::FILE* out = _fdopen(fd, "wb");
    if (out == nullptr) {
        _close(fd);
    }
    return out;
}

// ".savemorph-XXXXXXXX" in the target's folder, with eight random
// hexadecimal digits; CREATE_NEW refuses a name that is already taken.
HANDLE create_new_file(DWORD& error)
{
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        unsigned int random = 0;
        char unique[9];
        if (rand_s(&random) != 0) {
            break;
        }
        std::snprintf(unique, sizeof unique, "%08X", random);
        if (!make_new_file_name(unique)) {
            break;
        }
        const HANDLE file = CreateFileA(NewFilePath, GENERIC_WRITE | DELETE, SHARE_ALL, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        error = GetLastError();
        if (file != INVALID_HANDLE_VALUE || error != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    error = ERROR_FILE_EXISTS;
    return INVALID_HANDLE_VALUE;
}

bool wide(const char* path, wchar_t (&into)[SAVE_PATH_BUFFER])
{
    return MultiByteToWideChar(CP_ACP, 0, path, -1, into, SAVE_PATH_BUFFER) > 0;
}

// The hidden, system and archive attributes of the old save, on the new one:
// ReplaceFileW keeps them where it can; moved over, or where a file system
// does not, they are set again.
void keep_attributes()
{
    if (!TargetExists || TargetAttributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    const DWORD now = GetFileAttributesA(TargetPath);
    const DWORD kept = TargetAttributes & KEPT_ATTRIBUTES;
    if (now != INVALID_FILE_ATTRIBUTES && (now & KEPT_ATTRIBUTES) != kept) {
        SetFileAttributesA(TargetPath, (now & ~KEPT_ATTRIBUTES) | kept);
    }
}

bool retry_while_busy(DWORD error) { return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION; }

}  // namespace

void begin_saving()
{
    if (!CleanupLockReady) {
        InitializeCriticalSection(&CleanupLock);
        CleanupLockReady = true;
    }
    SetConsoleCtrlHandler(remove_armed_file, TRUE);
}

void end_saving() { SetConsoleCtrlHandler(remove_armed_file, FALSE); }

void hold_ending_events() { EnterCriticalSection(&CleanupLock); }

void release_ending_events() { LeaveCriticalSection(&CleanupLock); }

void arm_cleanup(const char* path, std::FILE* stream)
{
    CleanupPath = path;
    CleanupHandle = stream == nullptr ? INVALID_HANDLE_VALUE
                                      : reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    CleanupArmed = true;
}

void disarm_cleanup()
{
    CleanupArmed = false;
    CleanupHandle = INVALID_HANDLE_VALUE;
}

std::FILE* open_in_place(const char* path)
{
    // Opened with DELETE access, so that an ending event can remove it while open.
    const HANDLE file = CreateFileA(path, GENERIC_WRITE | DELETE, SHARE_ALL, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        return stream_of(file);
    }
    // NUL, CON and other devices take no DELETE access.
    return std::fopen(path, "wb");
}

NewFile make_new_file(const char* path, const FileFacts&, std::FILE*& out, const char*& in_place)
{
    if (std::strlen(path) >= SAVE_PATH_BUFFER || *(path + folder_length(path)) == '\0') {
        return NEW_FILE_UNREPLACEABLE;
    }
    std::strcpy(TargetPath, path);
    // Only a file on disk is replaced; NUL, CON and other devices are written in place.
    const HANDLE existing = CreateFileA(TargetPath, GENERIC_WRITE, SHARE_ALL, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    TargetExists = existing != INVALID_HANDLE_VALUE;
    if (TargetExists) {
        TargetAttributes = GetFileAttributesA(TargetPath);
        const DWORD type = GetFileType(existing);
        CloseHandle(existing);
        if (type != FILE_TYPE_DISK) {
            return NEW_FILE_UNREPLACEABLE;
        }
    } else if (GetLastError() != ERROR_FILE_NOT_FOUND) {
        // A read-only file, a folder, or a path whose folder is missing: the
        // plain open reports it as it always has.
        return NEW_FILE_UNREPLACEABLE;
    }
    DWORD error = 0;
    hold_ending_events();
    const HANDLE file = create_new_file(error);
    if (file != INVALID_HANDLE_VALUE) {
        arm_cleanup(NewFilePath, nullptr);
        CleanupHandle = file;
    }
    release_ending_events();
    if (file == INVALID_HANDLE_VALUE) {
        if (error == ERROR_PATH_NOT_FOUND) {
            return NEW_FILE_CANT_OPEN;
        }
        return error == ERROR_ACCESS_DENIED ? NEW_FILE_IN_PLACE : NEW_FILE_CANT_CREATE;
    }
    in_place = TargetPath;
    out = stream_of(file);
    if (out == nullptr) {
        abandon_new_file();
        return NEW_FILE_CANT_CREATE;
    }
    return NEW_FILE_MADE;
}

bool write_pieces(std::FILE* out, const WritePiece* pieces, int count)
{
    for (int i = 0; i < count; ++i) {
        if (std::fwrite(pieces[i].bytes, 1, pieces[i].size, out) != pieces[i].size) {
            return false;
        }
    }
    return true;
}

bool sync_new_file(std::FILE* out)
{
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(out)))) != 0;
}

bool put_new_file_in_place()
{
    wchar_t target[SAVE_PATH_BUFFER];
    wchar_t replacement[SAVE_PATH_BUFFER];
    if (!wide(TargetPath, target) || !wide(NewFilePath, replacement)) {
        return false;
    }
    for (int attempt = 0; attempt < MOVE_ATTEMPTS; ++attempt) {
        // An existing save keeps its attributes and security settings;
        // where the file system refuses that, it is moved over as a new one.
        const bool replaced = TargetExists && ReplaceFileW(target, replacement, nullptr,
                                                           REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
        if (replaced || MoveFileExW(replacement, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            keep_attributes();
            return true;
        }
        if (!retry_while_busy(GetLastError())) {
            return false;
        }
        Sleep(MOVE_RETRY_MILLISECONDS);
    }
    return false;
}

void remove_file(const char* path) { DeleteFileA(path); }

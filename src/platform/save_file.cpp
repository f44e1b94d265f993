// The sequence of replacing a save, the same on every platform: make the
// new file (or open in place), write, flush, sync, close, then put it in
// place, removing whatever a failure leaves.
#include "platform/save_file.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/save_target.h"
#include "platform/stream_io.h"

char TargetPath[SAVE_PATH_BUFFER];
char NewFilePath[SAVE_PATH_BUFFER];

namespace {

bool Replacing = false;
const char* InPlacePath = nullptr;
bool InPlaceRegular = false;

}  // namespace

std::size_t folder_length(const char* path)
{
    std::size_t folder = 0;
    for (std::size_t i = 0; path[i] != '\0'; ++i) {
#if defined(_WIN32)
        const bool separator = path[i] == '\\' || path[i] == '/' || path[i] == ':';
#else
        const bool separator = path[i] == '/';
#endif
        if (separator) {
            folder = i + 1;
        }
    }
    return folder;
}

bool make_new_file_name(const char* unique)
{
    const std::size_t folder = folder_length(TargetPath);
    const int length = std::snprintf(NewFilePath, sizeof NewFilePath, "%.*s%s%s", static_cast<int>(folder),
                                     TargetPath, NEW_FILE_PREFIX, unique);
    return length > 0 && static_cast<std::size_t>(length) < sizeof NewFilePath;
}

void abandon_new_file()
{
    hold_ending_events();
    disarm_cleanup();
    remove_file(NewFilePath);
    release_ending_events();
}

SaveOpen open_save_stream(const char* path, const FileFacts& facts, std::FILE*& out)
{
    begin_saving();
    const char* in_place = path;
    out = nullptr;
    const NewFile made = make_new_file(path, facts, out, in_place);
    Replacing = made == NEW_FILE_MADE;
    InPlacePath = in_place;
    InPlaceRegular = false;
    if (made == NEW_FILE_IN_PLACE) {
        // A regular file written in place is removed if the run is ended
        // before it is whole; the open and the arming are one step.
        hold_ending_events();
        out = open_in_place(in_place);
        InPlaceRegular = out != nullptr && stream_is_regular_file(out);
        if (InPlaceRegular) {
            arm_cleanup(in_place, out);
        }
        release_ending_events();
    } else if (made == NEW_FILE_UNREPLACEABLE) {
        // Not held: opening a FIFO waits for its reader, and Ctrl+C must end that wait.
        out = open_in_place(in_place);
    }
    if (out != nullptr) {
        return SAVE_OPENED;
    }
    end_saving();
    return made == NEW_FILE_CANT_CREATE ? SAVE_CANT_CREATE : SAVE_CANT_OPEN;
}

bool finish_save_stream(std::FILE* out, bool ok)
{
    ok = std::fflush(out) == 0 && ok;
    // On the disk before it takes the old file's name, so that a crash or a
    // pulled card afterwards finds one save or the other, never an empty one.
    if (Replacing && !sync_new_file(out)) {
        ok = false;
    }
    ok = std::fclose(out) == 0 && ok;
    hold_ending_events();
    disarm_cleanup();
    if (Replacing) {
        ok = ok && put_new_file_in_place();
        if (!ok) {
            remove_file(NewFilePath);
        }
    } else if (!ok && InPlaceRegular) {
        // Written in place and cut short: a save that would resume a broken
        // game on the console is worse than none.
        remove_file(InPlacePath);
    }
    release_ending_events();
    end_saving();
    return ok;
}

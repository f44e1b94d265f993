#include "output/output_stream.h"

#include "output/confirm_overwrite.h"
#include "output/output_messages.h"
#include "platform/save_file.h"
#include "platform/stream_io.h"

std::FILE* begin_output(const char* path)
{
    // A directory can never take the file: no question is asked about it.
    if (path_is_directory(path)) {
        std::printf(MSG_CANT_OPEN_FOR_WRITING, path);
        return nullptr;
    }
    if (!confirm_overwrite(path)) {
        return nullptr;
    }
    std::FILE* out = nullptr;
    switch (open_save_stream(path, out)) {
    case SAVE_OPENED:
        return out;
    case SAVE_CANT_OPEN:
        std::printf(MSG_CANT_OPEN_FOR_WRITING, path);
        break;
    case SAVE_CANT_CREATE:
        std::printf(MSG_ERROR_WRITING, path);
        break;
    }
    return nullptr;
}

bool end_output(const char* path, std::FILE* out, bool written)
{
    // Every write, the flush and the close are checked: a file cut short must
    // not be reported as written, nor replace the one that was there.
    if (!finish_save_stream(out, written)) {
        std::printf(MSG_ERROR_WRITING, path);
        return false;
    }
    return true;
}

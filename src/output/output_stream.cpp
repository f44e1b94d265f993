#include "output/output_stream.h"

#include <cstdio>

#include "output/confirm_overwrite.h"
#include "output/output_messages.h"
#include "platform/save_file.h"
#include "platform/stream_io.h"

bool may_write_output(const char* path, FileFacts& facts, Replaceable replaceable)
{
    // An empty path names no file that could ever be opened.
    if (path[0] == '\0') {
        std::printf(MSG_CANT_OPEN_FOR_WRITING, path);
        return false;
    }
    // One look at the output answers every question about it before it is opened.
    look_at_path(path, facts);
    // Replacing an input with the output would destroy it: refused before any question.
    if (was_opened_for_reading(facts)) {
        std::printf(MSG_ALSO_AN_INPUT, path);
        return false;
    }
    // A directory can never take the file: no question is asked about it.
    if (facts.directory) {
        std::printf(MSG_CANT_OPEN_FOR_WRITING, path);
        return false;
    }
    // A slip in the arguments (a ROM or a state where the picture should go)
    // must not be answered away with one key.
    if (replaceable.signature != nullptr && facts.regular &&
        !regular_file_begins_with(path, replaceable.signature, replaceable.size)) {
        std::printf(replaceable.refusal, path);
        return false;
    }
    return confirm_overwrite(path, facts);
}

std::FILE* open_output(const char* path, const FileFacts& facts)
{
    std::FILE* out = nullptr;
    switch (open_save_stream(path, facts, out)) {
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

std::FILE* begin_output(const char* path, Replaceable replaceable)
{
    FileFacts facts;
    return may_write_output(path, facts, replaceable) ? open_output(path, facts) : nullptr;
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

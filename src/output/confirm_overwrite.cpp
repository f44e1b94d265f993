#include "output/confirm_overwrite.h"

#include <cstdio>

#include "output/output_messages.h"
#include "platform/console.h"
#include "platform/stream_io.h"

namespace {

// The question as printed, for the console to show where the key is read.
// A path too long for the buffer is shown on the standard output only.
constexpr int QUESTION_BUFFER = 4096 + sizeof MSG_OVERWRITE_QUESTION;
char QuestionText[QUESTION_BUFFER];

void show_question_on_console(const char* path)
{
    const int length = std::snprintf(QuestionText, sizeof QuestionText, MSG_OVERWRITE_QUESTION, path);
    if (length > 0 && length < QUESTION_BUFFER) {
        show_console_question(QuestionText, length);
    }
}

}  // namespace

bool confirm_overwrite(const char* path, const FileFacts& facts)
{
    // A path that does not open for reading counts as absent. The file is
    // closed at once, not held open while the question waits.
    if (!facts.found || !path_opens_for_reading(path)) {
        return true;
    }

    // On the console the standard output is unbuffered, so the question
    // stands on the screen before the wait.
    std::printf(MSG_OVERWRITE_QUESTION, path);
    show_question_on_console(path);
    const int key = read_console_key();
    if (key == 'Y' || key == 'y') {
        std::fputs(MSG_CONTINUING, stdout);
        return true;
    }
    std::fputs(MSG_USER_ABORT, stdout);
    return false;
}

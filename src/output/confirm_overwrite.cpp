#include "output/confirm_overwrite.h"

#include <cstdio>

#include "output/output_messages.h"
#include "platform/console.h"

bool confirm_overwrite(const char* path)
{
    // A path that does not open for reading counts as absent. The file is
    // closed at once, not held open while the question waits.
    std::FILE* existing = std::fopen(path, "rb");
    if (existing == nullptr) {
        return true;
    }
    std::fclose(existing);

    // On the console the standard output is unbuffered, so the question
    // stands on the screen before the wait.
    std::printf(MSG_OVERWRITE_QUESTION, path);
    const int key = read_console_key();
    if (key == 'Y' || key == 'y') {
        std::fputs(MSG_CONTINUING, stdout);
        return true;
    }
    std::fputs(MSG_USER_ABORT, stdout);
    return false;
}

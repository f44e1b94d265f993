#include "platform/standard_output.h"

#include <csignal>
#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <unistd.h>
#endif

static char StandardOutputBuffer[BUFSIZ];

bool standard_output_is_console()
{
#if defined(_WIN32)
    // Only a console has a console mode; files, pipes and the NUL device do not.
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
#else
    return isatty(STDOUT_FILENO) != 0;
#endif
}

void configure_standard_output()
{
#if defined(SIGPIPE)
    // A reader that went away makes writes to the standard output fail
    // quietly; the run still ends with its own status.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    if (standard_output_is_console()) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    } else {
        std::setvbuf(stdout, StandardOutputBuffer, _IOFBF, sizeof StandardOutputBuffer);
    }
}

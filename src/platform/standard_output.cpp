#include <csignal>
#include <cstdio>

#include "platform/console.h"

static char StandardOutputBuffer[BUFSIZ];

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

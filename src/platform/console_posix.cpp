#include "platform/console.h"

#include <cstdio>
#include <unistd.h>

static char StandardOutputBuffer[BUFSIZ];

void configure_standard_output()
{
    if (isatty(STDOUT_FILENO)) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    } else {
        std::setvbuf(stdout, StandardOutputBuffer, _IOFBF, sizeof StandardOutputBuffer);
    }
}

int read_console_key()
{
    return CONSOLE_NO_KEY;
}

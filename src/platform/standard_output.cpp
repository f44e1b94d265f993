#include <cstdio>

#include "platform/console.h"

static char StandardOutputBuffer[BUFSIZ];

void configure_standard_output()
{
    if (standard_output_is_console()) {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    } else {
        std::setvbuf(stdout, StandardOutputBuffer, _IOFBF, sizeof StandardOutputBuffer);
    }
}

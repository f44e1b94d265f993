#include "input/console_parts.h"

#include <cstdint>

#include "input/zsnes/state_image.h"

std::uint8_t PpuRegisterPage[REGISTER_PAGE_SIZE];
std::uint8_t LatchBytes[LATCH_BYTES_SIZE];
std::uint8_t CpuRegisterPage[REGISTER_PAGE_SIZE];
std::uint8_t DmaRegisterPage[REGISTER_PAGE_SIZE];

// Until a reader points them at its own buffers, the parts are those of the
// ZSNES image, which the translation fills and reads in place.
ConsoleParts Console = ZsnesConsoleParts;

void forget_console_parts()
{
    Console = ZsnesConsoleParts;
}

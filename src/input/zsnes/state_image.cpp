/*
 * Makes StateImage a view of the start of StateFileBlock and points Console at the parts inside
 * it.
 */
#include "input/zsnes/state_image.h"

#include <cstdint>

#include "console/console_parts.h"

static_assert(STATE_FILE_READ_SIZE <= STATE_FILE_BLOCK_SIZE);

std::uint8_t (&StateImage)[STATE_IMAGE_SIZE] = *reinterpret_cast<std::uint8_t (*)[STATE_IMAGE_SIZE]>(StateFileBlock);

ConsoleParts Console = ZsnesConsoleParts;

void forget_console_parts()
{
    Console = ZsnesConsoleParts;
}

/*
 * Binds StateImage to the start of StateFileBlock, sharing its bytes.
 */
#include "input/zsnes/state_image.h"

#include <cstdint>

static_assert(STATE_FILE_READ_SIZE <= STATE_FILE_BLOCK_SIZE);

std::uint8_t (&StateImage)[STATE_IMAGE_SIZE] = *reinterpret_cast<std::uint8_t (*)[STATE_IMAGE_SIZE]>(StateFileBlock);

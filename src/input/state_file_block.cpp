/*
 * Defines the one static block, all zero until something is read into it.
 */
#include "input/state_file_block.h"

#include <cstdint>

std::uint8_t StateFileBlock[STATE_FILE_BLOCK_SIZE];

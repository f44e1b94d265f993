/*
 * Storage for the shared register pages and latch bytes, zero at startup.
 */
#include "console/console_parts.h"

#include <cstdint>

std::uint8_t PpuRegisterPage[REGISTER_PAGE_SIZE];
std::uint8_t LatchBytes[LATCH_BYTES_SIZE];
std::uint8_t CpuRegisterPage[REGISTER_PAGE_SIZE];
std::uint8_t DmaRegisterPage[REGISTER_PAGE_SIZE];

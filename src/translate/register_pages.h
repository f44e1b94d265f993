// The register images that the real-time save carries, filled from StateImage
// by build_register_pages. Byte k of a page stands for the register whose
// address has low byte k.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t REGISTER_PAGE_SIZE = 256;
inline constexpr std::size_t LATCH_BYTES_SIZE = 14;

extern std::uint8_t PpuRegisterPage[REGISTER_PAGE_SIZE];  // $2100-$21FF
extern std::uint8_t LatchBytes[LATCH_BYTES_SIZE];         // low bytes of $210D-$2114, $211B-$2120
extern std::uint8_t CpuRegisterPage[REGISTER_PAGE_SIZE];  // $4200-$42FF
extern std::uint8_t DmaRegisterPage[REGISTER_PAGE_SIZE];  // $4300-$43FF

// Fills all four blocks, every byte of each, from StateImage. Reads none of
// the bytes that the resume frame changes. Cannot fail.
void build_register_pages();

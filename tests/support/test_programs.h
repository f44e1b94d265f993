// Register test programs for the console, built by the suite: a 32 KiB
// low-ROM image that writes chosen values to the picture, CPU and DMA
// registers, fills some VRAM, CGRAM, OAM and WRAM through the ports, loads
// the processor registers and loops at a known address with NMI off.
#pragma once

#include "support/files.h"
#include "support/register_expectations.h"

// `wanted` says what to write: its registers (in address order; write-twice
// registers as low byte then high byte), every $2132 write, the memory
// bytes (VRAM, CGRAM and OAM from address 0 up, each map a run from its
// first key; WRAM bytes one by one) and the processor registers. PB:PC of the
// loop is set in the returned state. $4203, $4206 and $420B are never written.
struct TestProgram {
    Bytes rom;
    WrittenState written;
};
TestProgram build_register_program(const char* title, WrittenState wanted);

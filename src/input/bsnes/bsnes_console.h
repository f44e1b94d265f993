// The console parts from a bsnes-family state. Neither family keeps the
// bytes written to the registers: each register byte is put back together
// from the decoded fields it controls, bit by bit as the console holds it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/bsnes/bsnes_layout.h"

// Over the state's bytes of the layout, its cartridge RAM `cartridge_ram`
// bytes long; the console parts point into them or into the reader's own
// buffers (OAM and the processor, rebuilt).
void take_bsnes_console(std::uint8_t* state, BsnesLayout layout, std::size_t cartridge_ram);

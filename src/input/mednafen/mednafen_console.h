// The console parts from snes_faust's entries: the memories as they are,
// the object table's two halves joined, and each register byte as the
// module keeps it, rebuilt by formula where it keeps decoded fields.
#pragma once

#include <cstdint>

#include "input/mednafen/mednafen_sections.h"

// CPU/CPUM.halted, flags: after WAI or STP the module keeps PC one past the
// opcode; a DMA's halt ends by itself.
inline constexpr std::uint32_t HALTED_BY_WAI = 1;
inline constexpr std::uint32_t HALTED_BY_STP = 2;

void take_mednafen_console(const MednafenValues& values);

// What --info says of a halted 65816 (WAI or STP), or nullptr when it runs.
const char* mednafen_halt_words(const MednafenValues& values);

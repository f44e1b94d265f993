// The console parts from snes_faust's entries: the memories as they are,
// the object table's two halves joined, and each register byte as the
// module keeps it, rebuilt by formula where it keeps decoded fields.
#pragma once

#include "input/mednafen/mednafen_sections.h"

void take_mednafen_console(const MednafenValues& values);

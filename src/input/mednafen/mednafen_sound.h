// The sound processor from snes_faust's APU, SPC700 and DSP sections.
#pragma once

#include "input/mednafen/mednafen_sections.h"

void take_mednafen_sound(const MednafenValues& values);

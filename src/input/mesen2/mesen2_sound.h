// The sound processor of a Mesen2 state, from the body's spc.* keys.
#pragma once

#include "input/mesen2/mesen2_keys.h"

// Fills Sound where every key is there and the SPC700 stands where a
// return into it is exact.
void take_mesen2_sound(const MesenValues& values);

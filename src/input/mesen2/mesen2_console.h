// The console parts from a Mesen2 state's keys. Mesen2 keeps what each
// register write did, not the byte written: each register byte is put back
// together from the fields it controls.
#pragma once

#include "input/mesen2/mesen2_keys.h"

void take_mesen2_console(const MesenValues& values);

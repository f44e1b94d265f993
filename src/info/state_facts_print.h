// A state that its emulator's reader read: what the reader tells of the
// file, then the console parts it filled.
#pragma once

#include "console/state_facts.h"

void print_state_facts(const StateFacts& facts);

// The battery RAM the game's ROM declares, when a ROM is among the files
// shown (-1 when none is): a state whose emulator keeps a block of one size
// for every game is told against it.
void set_declared_battery(long bytes);

// What a resume ROM made from the state takes of the sound processor and
// the battery RAM; `battery_not_read` says why a state that holds battery
// RAM gives none (nullptr: the state holds none).
void print_sound_and_battery(const char* battery_not_read = nullptr);

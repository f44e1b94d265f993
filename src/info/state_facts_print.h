// A state that its emulator's reader read: what the reader tells of the
// file, then the console parts it filled.
#pragma once

#include "input/state_facts.h"

void print_state_facts(const StateFacts& facts);

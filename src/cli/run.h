#pragma once

#include "exit_status.h"

// Runs a whole conversion from the command line; returns the exit status.
int run_savemorph(int argc, char** argv);

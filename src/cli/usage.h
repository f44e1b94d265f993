#pragma once

// Prints the usage text to the standard output.
void print_usage();

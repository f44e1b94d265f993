#pragma once

// Prints the usage text to the standard output.
void print_usage();

// Prints "savemorph VERSION" and a line break.
void print_version();

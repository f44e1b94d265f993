// How the standard output is set up: unbuffered on the console, so that
// every message stands on the screen the moment it is printed;
// block-buffered into a file or pipe.
#pragma once

void configure_standard_output();

// True when the standard output is the console itself.
bool standard_output_is_console();

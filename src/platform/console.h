// The console: how the standard output is buffered, and the single-key read
// that answers the overwrite question. One implementation per platform.
#pragma once

// What read_console_key returns when no key could be had: no console, or a
// failed read. It lies outside the key codes 0-255.
inline constexpr int CONSOLE_NO_KEY = -1;

// Standard output unbuffered on the console, so that every message stands on
// the screen the moment it is printed; block-buffered into a file or pipe.
void configure_standard_output();

// True when the standard output is the console itself.
bool standard_output_is_console();

// The question that stands on the console during the key wait: after a stop
// (Ctrl+Z) and `fg` it is shown again. The text must live until the wait ends.
void set_console_question(const char* text, int length);

// One key press from the console itself, never from the standard input: its
// code 0-255 (the first code of a key that sends several), or CONSOLE_NO_KEY.
// Not echoed, no Enter needed, Ctrl+C read as code 3.
int read_console_key();

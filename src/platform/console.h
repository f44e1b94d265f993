// The console: the single-key read that answers the overwrite question, and
// the question shown where that key is read. One implementation per platform.
#pragma once

// What read_console_key returns when no key could be had: no console, or a
// failed read. It lies outside the key codes 0-255.
inline constexpr int CONSOLE_NO_KEY = -1;

// The question, already printed on the standard output, is also written to
// the console the key comes from when the standard output is not that
// console (a log file, a pipe), so that the user sees what is asked. On
// POSIX systems it is shown again after a stop and `fg`. The text must live
// until the wait ends.
void show_console_question(const char* text, int length);

// One key press from the console itself, never from the standard input: its
// code 0-255 (the first code of a key that sends several), or CONSOLE_NO_KEY.
// Not echoed, no Enter needed, Ctrl+C read as code 3.
int read_console_key();

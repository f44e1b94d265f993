// The console in the browser: there is none. No key can be read, so an
// overwrite question would be answered no; the page always writes to a
// path where no file is, so none is asked.
#include "platform/console.h"

void show_console_question(const char*, int) {}

int read_console_key() { return CONSOLE_NO_KEY; }

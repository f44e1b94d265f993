#pragma once

// Asks before an existing output file is replaced. True: go on and write;
// false: the user did not answer yes, and nothing may be written.
bool confirm_overwrite(const char* path);

#pragma once

#include "platform/stream_io.h"

// Asks before an existing output file is replaced; `facts` is the one look
// at the path. True: go on and write; false: the user did not answer yes,
// and nothing may be written.
bool confirm_overwrite(const char* path, const FileFacts& facts);

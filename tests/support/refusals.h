// A state the conversion must refuse: written under `name` in `dir`,
// converted with the ROM, and checked to end with status 1, the message
// "ERROR: File [path] " and `message`, and no output file. A failure names
// the case.
#pragma once

#include <string>

#include "support/files.h"

void expect_state_refused(const TempDir& dir, const std::string& name, const Bytes& state, const std::string& rom,
                          const std::string& message, const std::string& case_name);

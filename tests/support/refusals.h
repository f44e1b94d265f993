// A state the conversion must refuse: written under `name` in `dir`,
// converted with the ROM, and checked to end with status 1, the message
// "ERROR: File [path] " and `message`, and no output file. A failure names
// the case.
#pragma once

#include <string>

#include "support/files.h"

void expect_state_refused(const TempDir& dir, const std::string& name, const Bytes& state, const std::string& rom,
                          const std::string& message, const std::string& case_name);

// The same in every mode that reads a state: converted, --resume-rom and
// --picture each end with status 1 and the message, nothing written, and
// --info says "Convertible:   no (`why_not`)".
void expect_state_refused_in_every_mode(const TempDir& dir, const std::string& name, const Bytes& state, const std::string& rom,
                                        const std::string& message, const std::string& why_not, const std::string& case_name);

// The save a conversion of `state` and `rom` writes as `dir`/SF`label`.S01,
// checked to end with status 0 and no message; empty when none was written.
Bytes converted_save(const TempDir& dir, const std::string& state, const std::string& rom, const std::string& label);

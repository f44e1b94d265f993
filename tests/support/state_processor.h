// The processor a state file holds, as its reader leaves it in the console
// parts and the information mode shows it.
#pragma once

#include "info/processor.h"
#include "support/files.h"

// Valid when the state is read; `read` says whether it was.
ProcessorState state_processor(const Bytes& file, bool* read = nullptr);

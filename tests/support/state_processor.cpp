/*
 * Copies a state file into the shared StateFileBlock, has the reader for its emulator describe it,
 * and takes the processor from the console summary, or a default one if nothing was read.
 */
#include "support/state_processor.h"

#include <algorithm>

#include "console/state_facts.h"
#include "info/console_summary.h"
#include "input/state_emulator.h"
#include "input/state_file_block.h"

ProcessorState state_processor(const Bytes& file, bool* read)
{
    static StateFacts facts;
    // A longer file is cut to the block, but its full size is still passed on.
    const std::size_t got = std::min(file.size(), STATE_FILE_BLOCK_SIZE);
    std::copy_n(file.begin(), got, StateFileBlock);
    const StateFile state = tell_state_emulator(StateFileBlock, got, file.size());
    facts = StateFacts{};
    if (state.emulator != EMULATOR_NONE) describe_told_state(state, facts);
    if (read != nullptr) *read = facts.read;
    return facts.read ? summarize_console().cpu : ProcessorState{};
}

// The state stage: the file read in one block, and handed to the reader of
// the emulator that wrote it.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "input/load_state_image.h"

#include "input/bsnes/bsnes_files.h"
#include "input/input_messages.h"
#include "input/state_emulator.h"
#include "input/state_file_block.h"
#include "input/zsnes/load_zsnes_state.h"
#include "input/zsnes/state_image.h"
#include "platform/stream_io.h"
#include "stage_result.h"

int load_state_image(const char* path)
{
    FileFacts facts;
    std::FILE* in = open_for_reading(path, facts);
    if (in == nullptr) {
        std::printf(MSG_CANT_OPEN_FOR_READING, path);
        return STAGE_FAILED;
    }
    // One block read of the whole file, or of as much as any reader needs.
    const std::size_t got = std::fread(StateFileBlock, 1, start_read_size(facts, STATE_FILE_BLOCK_SIZE), in);
    const bool read_error = std::ferror(in) != 0;
    std::fclose(in);
    const std::uint64_t size = facts.regular ? facts.size : got;
    if (read_error) {
        return load_zsnes_state(path, got, size, read_error);
    }
    const StateFile state = tell_state_emulator(StateFileBlock, got, size);
    if (state.emulator == EMULATOR_NONE) {
        // No state: the ZSNES reader's refusal is the one scripts know.
        return load_zsnes_state(path, got, size, read_error);
    }
    return load_told_state(path, state);
}

void choose_state_entry(const char* name) { choose_bsz_entry(name); }

/*
 * Reads the start of a file into the shared StateFileBlock and tells from it what the file is. A
 * recognised state goes by path to load_state_image; anything else must have exactly a save's size
 * and is copied out. A separate check compares a save's title with the game's.
 */
#include "output/save_or_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bytes/text_bytes.h"
#include "exit_status.h"
#include "file_messages.h"
#include "input/load_state_image.h"
#include "input/state_emulator.h"
#include "input/state_file_block.h"
#include "platform/stream_io.h"
#include "real_time_save_layout.h"
#include "rom/rom_tag.h"
#include "stage_result.h"

int read_save_or_state(const char* path, std::uint8_t* save, bool& from_state)
{
    FileFacts facts;
    std::FILE* in = open_for_reading(path, facts);
    if (in == nullptr) {
        std::printf(MSG_CANT_OPEN_FOR_READING, path);
        return EXIT_STATE_FAILED;
    }
    // As much as a state of any emulator needs to be told apart.
    const std::size_t got = std::fread(StateFileBlock, 1, start_read_size(facts, STATE_FILE_BLOCK_SIZE), in);
    // ferror needs the stream still open; it tells a failed read from a short file, since fread
    // returns a low count for both.
    const bool error = std::ferror(in) != 0;
    std::fclose(in);
    if (error) {
        std::printf(MSG_ERROR_READING, path);
        return EXIT_STATE_FAILED;
    }
    // Set only here: after a failed open or read it keeps the caller's value.
    from_state = tell_state_emulator(StateFileBlock, got).emulator != EMULATOR_NONE;
    if (from_state) {
        return load_state_image(path) == STAGE_FAILED ? EXIT_STATE_FAILED : EXIT_DONE;
    }
    // Checked before the copy, so save is never partly filled.
    if (got != RTS_SIZE) {
        std::printf(MSG_NOT_A_SAVE, path);
        return EXIT_STATE_FAILED;
    }
    std::memcpy(save, StateFileBlock, RTS_SIZE);
    return EXIT_DONE;
}

bool save_is_of_game(const std::uint8_t* save, const std::uint8_t* title, const char* save_path, const char* rom_path)
{
    const std::uint8_t* save_title = save + RTS_ROM_TAG;
    // Raw bytes are compared, so a difference in case or padding alone makes it another game.
    if (std::memcmp(save_title, title, ROM_TITLE_SIZE) == 0) {
        return true;
    }
    char save_text[TITLE_TEXT_SIZE];
    char game_text[TITLE_TEXT_SIZE];
    title_text(save_title, ROM_TITLE_SIZE, save_text);
    title_text(title, ROM_TITLE_SIZE, game_text);
    std::printf(MSG_SAVE_OF_ANOTHER_GAME, save_path, save_text, rom_path, game_text);
    return false;
}

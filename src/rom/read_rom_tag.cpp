#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/stream_io.h"
#include "rom/rom_cartridge.h"
#include "rom/rom_messages.h"
#include "rom/rom_tag.h"
#include "rom/state_game.h"
#include "stage_result.h"

RomTagRecord RomTag;
RomCartridgeFacts RomFacts;

// The start of the ROM file, as far as any candidate's block reaches.
static std::uint8_t RomStart[ROM_READ_SIZE];

bool read_rom_start(std::FILE* in, const FileFacts& facts, std::uint8_t* into, std::size_t& got)
{
    got = std::fread(into, 1, start_read_size(facts, ROM_READ_SIZE), in);
    return !std::ferror(in);
}

void take_rom_tag(const std::uint8_t* block, RomTagRecord& tag)
{
    std::copy_n(block + RH_TITLE, ROM_TITLE_SIZE, tag.title_bytes);
    std::copy_n(block + RH_NATIVE_NMI, ROM_VECTOR_SIZE, tag.vector_bytes);
}

std::FILE* open_rom_file(const char* path, std::uint8_t* into, std::size_t& got, RomHeaderChoice& choice)
{
    FileFacts facts;
    std::FILE* in = open_for_reading(path, facts);
    if (in == nullptr) {
        std::printf(MSG_CANT_OPEN_FOR_READING, path);
        return nullptr;
    }
    got = 0;
    if (!read_rom_start(in, facts, into, got)) {
        std::fclose(in);
        std::printf(MSG_ERROR_READING, path);
        return nullptr;
    }
    // A ROM whose header cannot be found would give a save of the wrong
    // game: the file is refused before anything is asked or written.
    choice = choose_rom_header(into, got);
    if (choice.chosen == ROM_NO_CANDIDATE || is_never_a_rom(into, got, facts.regular ? facts.size : got)) {
        std::fclose(in);
        std::printf(MSG_NOT_A_ROM, path);
        return nullptr;
    }
    return in;
}

int read_rom_tag(const char* path)
{
    std::size_t got = 0;
    RomHeaderChoice choice;
    std::FILE* in = open_rom_file(path, RomStart, got, choice);
    if (in == nullptr) {
        return STAGE_FAILED;
    }
    const std::size_t image_start = RomCandidates[choice.chosen].image_start;
    bool read_error = false;
    const bool states_game = file_is_states_game(in, RomStart, got, image_start, read_error);
    std::fclose(in);
    if (read_error) {
        std::printf(MSG_ERROR_READING, path);
        return STAGE_FAILED;
    }
    if (!states_game) {
        std::printf(MSG_NOT_THE_STATES_GAME, path);
        return STAGE_FAILED;
    }
    // The unit runs the game from its own memory: a save of a game whose
    // chip it lacks would never resume.
    const std::uint8_t* block = RomStart + RomCandidates[choice.chosen].block;
    const CartridgeType type = cartridge_type(block[RH_ROM_TYPE], block[RH_MAP_MODE]);
    if (type.copier_cannot_run) {
        std::printf(MSG_COPIER_CANNOT_RUN, path, type.coprocessor);
        return STAGE_FAILED;
    }
    take_rom_tag(block, RomTag);
    constexpr std::uint8_t FIRST_PAL_COUNTRY = 2, LAST_PAL_COUNTRY = 12;
    RomFacts = {type, rom_sram_size(block[RH_SRAM_SIZE]),
                block[RH_COUNTRY] >= FIRST_PAL_COUNTRY && block[RH_COUNTRY] <= LAST_PAL_COUNTRY};
    return STAGE_OK;
}

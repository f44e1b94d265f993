#include "rom/rom_image.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "rom/rom_cartridge.h"
#include "rom/rom_header.h"
#include "rom/rom_messages.h"
#include "rom/rom_mirror.h"
#include "rom/rom_tag.h"
#include "rom/state_game.h"
#include "stage_result.h"

namespace {

constexpr std::size_t LOW_ROM_BANK = 0x8000;    // each 32 KiB a bank at $8000-$FFFF
constexpr std::size_t HIGH_ROM_BANK = 0x10000;  // each 64 KiB a bank $C0+n
constexpr std::uint32_t LOW_ROM_HEADER = 0x7FC0;
constexpr std::uint32_t HIGH_ROM_HEADER = 0xFFC0;

// Where the console finds an offset past the image's end: a power-of-two
// image repeats; any other repeats its last part up to the next power of
// two, as mirror_rom_image builds it.
std::size_t mirrored_offset(std::size_t offset, std::size_t size)
{
    offset %= mirrored_size(size);
    if (offset < size) {
        return offset;
    }
    std::size_t whole = 1;
    while (whole * 2 <= size) {
        whole *= 2;
    }
    return whole + mirrored_offset(offset - whole, size - whole);
}

}  // namespace

int read_rom_image(const char* path, std::uint8_t* image, std::size_t capacity, std::uint8_t* scratch, RomImage& rom)
{
    std::size_t got = 0;
    RomHeaderChoice choice;
    std::FILE* in = open_rom_file(path, scratch, got, choice);
    if (in == nullptr) {
        return STAGE_FAILED;
    }
    const RomCandidate& candidate = RomCandidates[choice.chosen];
    const std::uint8_t* block = scratch + candidate.block;
    std::memcpy(rom.title, block + RH_TITLE, ROM_TITLE_SIZE);
    take_rom_tag(block, RomTag);
    rom.battery_size = rom_sram_size(block[RH_SRAM_SIZE]);
    rom.type = cartridge_type(block[RH_ROM_TYPE], block[RH_MAP_MODE]);
    // The rest of the file after the part already read, in one block read.
    std::size_t size = got - candidate.image_start;
    std::memcpy(image, scratch + candidate.image_start, size);
    size += std::fread(image + size, 1, capacity - size, in);
    rom.cut = std::fgetc(in) != EOF;
    const bool error = std::ferror(in) != 0;
    std::fclose(in);
    if (error) {
        std::printf(MSG_ERROR_READING, path);
        return STAGE_FAILED;
    }
    // Hashed as the emulator loaded it: the file without its copier header.
    if (!image_is_states_game(image, size)) {
        std::printf(MSG_NOT_THE_STATES_GAME, path);
        return STAGE_FAILED;
    }
    if (choice.layout == LAYOUT_SF7_INTERLEAVED) {
        deinterleave_high_rom(image, size, scratch);
    }
    rom.size = size;
    rom.mapping = choice.layout == LAYOUT_LOW_ROM ? ROM_LOW : ROM_HIGH;
    rom.header = rom.mapping == ROM_LOW ? LOW_ROM_HEADER : HIGH_ROM_HEADER;
    return STAGE_OK;
}

void deinterleave_high_rom(std::uint8_t* image, std::size_t size, std::uint8_t* scratch)
{
    const std::size_t blocks = size / LOW_ROM_BANK;
    std::memcpy(scratch, image, size);
    for (std::size_t k = 0; k < blocks / 2; ++k) {
        std::memcpy(image + (2 * k + 1) * LOW_ROM_BANK, scratch + k * LOW_ROM_BANK, LOW_ROM_BANK);
        std::memcpy(image + 2 * k * LOW_ROM_BANK, scratch + (blocks / 2 + k) * LOW_ROM_BANK, LOW_ROM_BANK);
    }
}

std::size_t rom_offset(const RomImage& rom, std::uint8_t bank, std::uint16_t address)
{
    const bool wram = bank == 0x7E || bank == 0x7F;
    if (wram || rom.size == 0) {
        return rom.size;
    }
    if (rom.mapping == ROM_LOW && address >= 0x8000) {
        return mirrored_offset((std::size_t{bank & 0x7Fu} * LOW_ROM_BANK) | (address & 0x7FFFu), rom.size);
    }
    if (rom.mapping == ROM_HIGH && ((bank & 0x40) != 0 || address >= 0x8000)) {
        return mirrored_offset((std::size_t{bank & 0x3Fu} * HIGH_ROM_BANK) | address, rom.size);
    }
    return rom.size;
}

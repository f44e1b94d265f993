/*
 * Turns two header bytes, the cartridge type and the map mode, into a description of the board and
 * a verdict on whether the copier can run it. The low nibble picks the contents and decides
 * whether a chip is looked for; the high nibble then names the chip, from a table or through
 * custom_chip. The names are string literals, so the caller never frees them.
 */
#include "rom/rom_cartridge.h"

#include <cstdint>

#include "rom/rom_header.h"

namespace {

// Cartridge type, low nibble: what besides the ROM is on the board.
const char* const ContentsNames[16] = {
    "ROM only", "ROM and RAM", "ROM, RAM and battery", "ROM and co-processor",
    "ROM, co-processor and RAM", "ROM, co-processor, RAM and battery", "ROM, co-processor and battery",
    "unknown contents", "unknown contents", "ROM, co-processor, RAM, battery and clock",
    "ROM, co-processor, RAM and battery", "unknown contents", "unknown contents", "unknown contents",
    "unknown contents", "unknown contents",
};
constexpr std::uint8_t FIRST_WITH_COPROCESSOR = 0x3;

struct Coprocessor {
    std::uint8_t high_nibble;
    const char* name;
    // Makes read_rom_tag refuse the ROM when true.
    bool copier_cannot_run;
};

// Cartridge type, high nibble, for boards with a co-processor.
constexpr Coprocessor Coprocessors[] = {
    {0x0, "DSP", true},
    {0x1, "SuperFX (GSU)", true},
    {0x2, "OBC1", true},
    {0x3, "SA-1", true},
    {0x4, "S-DD1", true},
    {0x5, "S-RTC", false},
    {0xE, "Super Game Boy or Satellaview", false},
};

// High nibble 0xF: a custom chip, told by the low nibble and the map mode.
constexpr std::uint8_t CUSTOM_CHIP = 0xF;
constexpr std::uint8_t CUSTOM_CX4 = 0x3;
constexpr std::uint8_t CUSTOM_SPC7110_OR_ST018 = 0x5;
constexpr std::uint8_t CUSTOM_ST010 = 0x6;
constexpr std::uint8_t CUSTOM_SPC7110_RTC = 0x9;
constexpr std::uint8_t MAPPING_SPC7110 = 0xA;

const char* custom_chip(std::uint8_t low_nibble, std::uint8_t map_mode)
{
    switch (low_nibble) {
    case CUSTOM_CX4: return "Cx4";
    case CUSTOM_SPC7110_OR_ST018:
        // Two chips share this nibble, so only the map mode tells them apart.
        return (map_mode & MAP_MODE_MAPPING_BITS) == MAPPING_SPC7110 ? "SPC7110" : "ST018";
    case CUSTOM_ST010: return "ST010/ST011";
    case CUSTOM_SPC7110_RTC: return "SPC7110";
    default: return "unknown custom chip";
    }
}

}  // namespace

CartridgeType cartridge_type(std::uint8_t rom_type, std::uint8_t map_mode)
{
    const std::uint8_t low = rom_type & 0x0F;
    const std::uint8_t high = rom_type >> 4;
    CartridgeType type = {ContentsNames[low], nullptr, false};
    // The high nibble is ignored here: 0x32 gives "ROM, RAM and battery" and a null coprocessor,
    // while 0x35 goes on to SA-1.
    if (low < FIRST_WITH_COPROCESSOR) {
        return type;
    }
    // 0xF has no row in the table, so it must be caught before the search.
    if (high == CUSTOM_CHIP) {
        type.coprocessor = custom_chip(low, map_mode);
        type.copier_cannot_run = true;
        return type;
    }
    // Stays, with copier_cannot_run false, when no row matches, as for high nibble 0x6.
    type.coprocessor = "unknown co-processor";
    for (const Coprocessor& chip : Coprocessors) {
        if (chip.high_nibble == high) {
            type.coprocessor = chip.name;
            type.copier_cannot_run = chip.copier_cannot_run;
        }
    }
    return type;
}

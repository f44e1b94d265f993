// A ROM file, decoded for the information mode: where its internal header
// was found, what the header declares, and the checksum verdict.
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/rom_header.h"
#include "input/rom_tag.h"

enum RomLayoutShown { LAYOUT_LOW_ROM, LAYOUT_HIGH_ROM, LAYOUT_SF7_INTERLEAVED };

struct RomReport {
    RomHeaderChoice choice;
    bool found;                 // a candidate is plausible: this is a ROM image
    int chosen;                 // index into RomCandidates
    bool copier_header;
    RomLayoutShown layout;
    std::uint8_t title[RH_TITLE_SIZE];
    std::uint8_t map_mode;
    std::uint8_t rom_type;
    std::uint8_t rom_size;      // declared: 1 KiB << n
    std::uint8_t sram_size;     // declared: 1 KiB << n, 0 for none
    std::uint16_t complement;
    std::uint16_t checksum;
    std::uint16_t nmi;
    std::uint16_t irq;
    std::uint16_t reset;
    RomTagRecord tag;
};

// Over the first `got` bytes of the file (at most ROM_READ_SIZE are looked at).
RomReport report_rom(const std::uint8_t* bytes, std::size_t got);

// The map mode's meaning: "LoROM", "HiROM", ... and the ROM speed.
const char* map_mode_mapping(std::uint8_t map_mode);
const char* map_mode_speed(std::uint8_t map_mode);

// The cartridge-type byte's meaning, and the co-processor it names, if any.
struct CartridgeType {
    const char* contents;     // "ROM only", "ROM, RAM and battery", ...
    const char* coprocessor;  // nullptr when none
    bool copier_cannot_run;   // a copier has no such chip: the game cannot run from it
};
CartridgeType cartridge_type(std::uint8_t rom_type, std::uint8_t map_mode);

// The sum of every image byte modulo 0x10000, streamed: an image whose size
// is not a power of two has its last part mirrored up to the next one, as
// the console's header checksum counts it.
struct ImageSum {
    std::uint64_t size;      // bytes in the image
    std::uint64_t base;      // the largest power of two not above size
    std::uint64_t seen;      // bytes added so far
    std::uint64_t base_sum;  // of the bytes below base
    std::uint64_t rest_sum;  // of the bytes from base on
};
ImageSum start_image_sum(std::uint64_t image_size);
void add_to_image_sum(ImageSum& sum, const std::uint8_t* bytes, std::size_t count);
std::uint16_t image_checksum(const ImageSum& sum);

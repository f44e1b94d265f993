// Prints the information mode's blocks: one "Name: value" line per item.
#pragma once

#include <cstddef>
#include <cstdint>

#include "info/rom_report.h"
#include "info/save_summary.h"
#include "info/processor.h"
#include "rom/sha256.h"

// The lines every block begins with. A size of SIZE_UNKNOWN prints "unknown".
inline constexpr std::uint64_t SIZE_UNKNOWN = ~std::uint64_t{0};
void print_block_head(const char* path, const char* kind, std::uint64_t size);

void print_item(const char* name, const char* value);
// An item's name, padded; its value follows.
void print_name(const char* name);

// Which picture a $21xx page sets, and the HDMA channels that the $42xx
// page has on, whose changes within the frame no picture of one moment shows.
void print_picture(const std::uint8_t* ppu_page, const std::uint8_t* cpu_page, const std::uint8_t* dma_page);

// The processor's and the screen's lines, as every kind of state shows them.
void print_processor(const ProcessorState& cpu);
void print_screen(const ScreenSettings& screen);

void print_save(const SaveSummary& save, const char* path, const std::uint8_t* ppu_page, const std::uint8_t* cpu_page,
                const std::uint8_t* dma_page);

// What streaming the ROM's image found.
struct ImageCheck {
    bool image_summed;       // false for a pipe: its size is unknown ahead
    bool spc7110_rule;       // a 24 Mbit SPC7110 image, summed and doubled
    std::uint16_t computed;
    std::uint32_t crc;
    bool bank_order;         // an interleaved image's CRC, taken as if it were in bank order
    std::uint64_t image_size;  // bytes of the image, the copier header left out
    Sha256 sha;              // of the file's bytes after a copier header, as bsnes-mercury records its game
};
void print_rom(const RomReport& rom, const ImageCheck& check);

// Why a file is of no kind this program knows.
void print_unknown(const std::uint8_t* bytes, std::size_t got);

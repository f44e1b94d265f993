// Prints the information mode's blocks: one "Name: value" line per item.
#pragma once

#include <cstddef>
#include <cstdint>

#include "info/rom_report.h"
#include "info/save_summary.h"
#include "info/state_summary.h"

// The lines every block begins with. A size of SIZE_UNKNOWN prints "unknown".
inline constexpr std::uint64_t SIZE_UNKNOWN = ~std::uint64_t{0};
void print_block_head(const char* path, const char* kind, std::uint64_t size);

void print_item(const char* name, const char* value);

// "ZSNES save state V0.6", "ZSNES save state V143, 2.0 layout", ...
const char* state_kind_name(const StateSummary& state);
void print_state(const StateSummary& state);
void print_save(const SaveSummary& save, const char* path);

// What streaming the ROM's image found.
struct ImageCheck {
    bool image_summed;       // false for a pipe: its size is unknown ahead
    bool spc7110_rule;       // a 24 Mbit SPC7110 image, summed and doubled
    std::uint16_t computed;
    std::uint32_t crc;
    std::uint64_t image_size;  // bytes of the image, the copier header left out
};
void print_rom(const RomReport& rom, const ImageCheck& check);

// Why a file is of no kind this program knows.
void print_unknown(const std::uint8_t* bytes, std::size_t got);

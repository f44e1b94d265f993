// A ROM file, decoded for the information mode: where its internal header
// was found, what the header declares, and the checksum verdict.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rom/rom_cartridge.h"
#include "rom/rom_header.h"
#include "rom/rom_mirror.h"
#include "rom/rom_tag.h"

// Every place the information mode looks at: the conversion's four, then
// the two ExHiROM places past 4 MiB, which only this mode reads.
inline constexpr int INFO_PLACE_COUNT = ROM_CANDIDATE_COUNT + 2;
inline constexpr int EXHIROM_PLACE = ROM_CANDIDATE_COUNT;
struct InfoPlace {
    const char* place;
    std::uint32_t block;
    std::uint32_t image_start;
};
inline constexpr InfoPlace InfoPlaces[INFO_PLACE_COUNT] = {
    {RomCandidates[0].place, RomCandidates[0].block, RomCandidates[0].image_start},
    {RomCandidates[1].place, RomCandidates[1].block, RomCandidates[1].image_start},
    {RomCandidates[2].place, RomCandidates[2].block, RomCandidates[2].image_start},
    {RomCandidates[3].place, RomCandidates[3].block, RomCandidates[3].image_start},
    {"ExHiROM, no copier header", 0x40FFC0, 0},
    {"ExHiROM, copier header", 0x4101C0, COPIER_HEADER_SIZE},
};
// The ExHiROM places are scored on a window of the file that begins 4 MiB
// into the image, as high-ROM places are on the file's start.
inline constexpr std::uint32_t EXHIROM_WINDOW = 0x400000;
inline constexpr std::size_t EXHIROM_WINDOW_SIZE = ROM_READ_SIZE;

// The extended header, the 16 bytes before the block when the licensee
// byte is 0x33.
inline constexpr std::uint32_t RH_EXTENDED = 0x10;         // bytes before the block
inline constexpr std::uint32_t EXT_MAKER = 0x00;           // 2: maker code, two characters
inline constexpr std::uint32_t EXT_GAME_CODE = 0x02;       // 4: game code
inline constexpr std::uint32_t EXT_EXPANSION_RAM = 0x0D;   // 1: 1 KiB << n, 0 for none
inline constexpr std::uint32_t EXT_SPECIAL_VERSION = 0x0E; // 1
inline constexpr std::uint32_t EXT_CHIP_SUBTYPE = 0x0F;    // 1

struct RomReport {
    bool scored[INFO_PLACE_COUNT];   // the conversion's four, and the ExHiROM places
    bool plausible[INFO_PLACE_COUNT];
    int score[INFO_PLACE_COUNT];
    bool found;                 // a candidate is plausible: this is a ROM image
    int chosen;                 // index into InfoPlaces
    bool copier_header;
    RomImageLayout layout;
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
    std::uint8_t country;
    std::uint8_t licensee;
    std::uint8_t version;
    bool extended;              // the licensee byte is 0x33
    std::uint8_t maker_code[2];
    std::uint8_t game_code[4];
    std::uint8_t expansion_ram;
    std::uint8_t special_version;
    std::uint8_t chip_subtype;
    RomTagRecord tag;
};

// Over the first `got` bytes of the file (at most ROM_READ_SIZE are looked at).
RomReport report_rom(const std::uint8_t* bytes, std::size_t got);

// Scores the ExHiROM places on the window of `got` bytes at EXHIROM_WINDOW,
// and takes the better one where it is plausible and outscores the choice.
void report_exhirom(RomReport& report, const std::uint8_t* window, std::size_t got);

// The map mode's meaning: "LoROM", "HiROM", ... and the ROM speed.
const char* map_mode_mapping(std::uint8_t map_mode);
const char* map_mode_speed(std::uint8_t map_mode);

// The sum of every byte of the mirrored image modulo 0x10000, streamed: an
// image whose size is not a power of two counts as the console's mapping
// repeats it (rom_mirror.h), as the header checksum counts it.
struct ImageSum {
    std::uint64_t size;       // bytes in the image
    std::uint64_t seen;       // bytes added so far
    RomImageParts parts;
    int part;                 // the part the next byte belongs to; parts.count past the image
    std::uint64_t part_sum[ROM_PARTS_MAX + 1];  // of each part's bytes; the last, of bytes past the image
};
ImageSum start_image_sum(std::uint64_t image_size);
void add_to_image_sum(ImageSum& sum, const std::uint8_t* bytes, std::size_t count);
// The same bytes into the sum and into a CRC-32, in one pass.
void add_to_image_sum_and_crc(ImageSum& sum, std::uint32_t& crc, const std::uint8_t* bytes, std::size_t count);
std::uint16_t image_checksum(const ImageSum& sum);
// A 24 Mbit SPC7110 image is summed whole and the sum doubled, as the
// scene's tools and the games' own headers count it.
inline constexpr std::uint64_t SPC7110_24_MBIT = 0x300000;
std::uint16_t spc7110_checksum(const ImageSum& sum);
bool is_spc7110(std::uint8_t rom_type, std::uint8_t map_mode);

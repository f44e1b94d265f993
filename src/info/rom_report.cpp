#include "info/rom_report.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "info/crc32.h"
#include "info/rom_names.h"

#include "input/le_bytes.h"

namespace {

// Map mode, low nibble.
const char* const MappingNames[16] = {
    "LoROM", "HiROM", "LoROM, S-DD1", "LoROM, SA-1", "unknown mapping", "ExHiROM", "unknown mapping",
    "unknown mapping", "unknown mapping", "unknown mapping", "HiROM, SPC7110", "unknown mapping",
    "unknown mapping", "unknown mapping", "unknown mapping", "unknown mapping",
};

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
        return (map_mode & MAP_MODE_MAPPING_BITS) == MAPPING_SPC7110 ? "SPC7110" : "ST018";
    case CUSTOM_ST010: return "ST010/ST011";
    case CUSTOM_SPC7110_RTC: return "SPC7110";
    default: return "unknown custom chip";
    }
}

}  // namespace

const char* map_mode_mapping(std::uint8_t map_mode) { return MappingNames[map_mode & MAP_MODE_MAPPING_BITS]; }

const char* map_mode_speed(std::uint8_t map_mode) { return (map_mode & MAP_MODE_FAST_BIT) ? "3.58 MHz" : "2.68 MHz"; }

CartridgeType cartridge_type(std::uint8_t rom_type, std::uint8_t map_mode)
{
    const std::uint8_t low = rom_type & 0x0F;
    const std::uint8_t high = rom_type >> 4;
    CartridgeType type = {ContentsNames[low], nullptr, false};
    if (low < FIRST_WITH_COPROCESSOR) {
        return type;
    }
    if (high == CUSTOM_CHIP) {
        type.coprocessor = custom_chip(low, map_mode);
        type.copier_cannot_run = true;
        return type;
    }
    type.coprocessor = "unknown co-processor";
    for (const Coprocessor& chip : Coprocessors) {
        if (chip.high_nibble == high) {
            type.coprocessor = chip.name;
            type.copier_cannot_run = chip.copier_cannot_run;
        }
    }
    return type;
}

namespace {

// The header fields from the chosen block at h.
void take_header(RomReport& report, const std::uint8_t* h)
{
    report.copier_header = InfoPlaces[report.chosen].image_start == COPIER_HEADER_SIZE;
    std::copy_n(h + RH_TITLE, RH_TITLE_SIZE, report.title);
    report.map_mode = h[RH_MAP_MODE];
    report.rom_type = h[RH_ROM_TYPE];
    report.rom_size = h[RH_ROM_SIZE];
    report.sram_size = h[RH_SRAM_SIZE];
    report.complement = read_u16le(h + RH_COMPLEMENT);
    report.checksum = read_u16le(h + RH_CHECKSUM);
    report.nmi = read_u16le(h + RH_NATIVE_NMI);
    report.irq = read_u16le(h + RH_NATIVE_IRQ);
    report.reset = read_u16le(h + RH_RESET);
    report.country = h[RH_COUNTRY];
    report.licensee = h[RH_LICENSEE];
    report.version = h[RH_VERSION];
    report.extended = report.licensee == LICENSEE_EXTENDED;
    const std::uint8_t* extended = h - RH_EXTENDED;
    std::copy_n(extended + EXT_MAKER, 2, report.maker_code);
    std::copy_n(extended + EXT_GAME_CODE, 4, report.game_code);
    report.expansion_ram = extended[EXT_EXPANSION_RAM];
    report.special_version = extended[EXT_SPECIAL_VERSION];
    report.chip_subtype = extended[EXT_CHIP_SUBTYPE];
    // At the SF7 place a HiROM map mode means the copier's interleaved image.
    if (report.chosen >= EXHIROM_PLACE) {
        report.layout = LAYOUT_EXHIROM;
    } else if (RomCandidates[report.chosen].mapping == ROM_HIGH) {
        report.layout = LAYOUT_HIGH_ROM;
    } else if (report.chosen == ROM_SF7_CANDIDATE &&
               (report.map_mode & static_cast<std::uint8_t>(~MAP_MODE_FAST_BIT)) == MAP_MODE_HIGH) {
        report.layout = LAYOUT_SF7_INTERLEAVED;
    } else {
        report.layout = LAYOUT_LOW_ROM;
    }
    take_rom_tag(h, report.tag);
}

}  // namespace

RomReport report_rom(const std::uint8_t* bytes, std::size_t got)
{
    RomReport report = {};
    got = std::min(got, ROM_READ_SIZE);
    const RomHeaderChoice choice = choose_rom_header(bytes, got);
    for (int i = 0; i < ROM_CANDIDATE_COUNT; ++i) {
        report.scored[i] = choice.scored[i];
        report.plausible[i] = choice.plausible[i];
        report.score[i] = choice.score[i];
    }
    report.chosen = choice.chosen;
    report.found = report.chosen != ROM_NO_CANDIDATE;
    if (report.found) {
        take_header(report, bytes + InfoPlaces[report.chosen].block);
    }
    return report;
}

void report_exhirom(RomReport& report, const std::uint8_t* window, std::size_t got)
{
    // Within the window the two places stand where the high-ROM places stand
    // at the file's start, and their map mode is ExHiROM's.
    constexpr RomCandidate InWindow[2] = {
        {"C5", InfoPlaces[EXHIROM_PLACE].place, 0xFFC0, 0, ROM_EXHIGH, false},
        {"C6", InfoPlaces[EXHIROM_PLACE + 1].place, 0x101C0, COPIER_HEADER_SIZE, ROM_EXHIGH, false},
    };
    static_assert(InfoPlaces[EXHIROM_PLACE].block - EXHIROM_WINDOW == 0xFFC0);
    static_assert(InfoPlaces[EXHIROM_PLACE + 1].block - EXHIROM_WINDOW == 0x101C0);
    int best = ROM_NO_CANDIDATE;
    for (int i = 0; i < 2; ++i) {
        const CandidateVerdict verdict = judge_rom_candidate(InWindow[i], window, std::min(got, EXHIROM_WINDOW_SIZE));
        const int place = EXHIROM_PLACE + i;
        report.scored[place] = verdict.scored;
        report.plausible[place] = verdict.plausible;
        report.score[place] = verdict.score;
        if (verdict.plausible && (best == ROM_NO_CANDIDATE || verdict.score > report.score[best])) {
            best = place;
        }
    }
    if (best != ROM_NO_CANDIDATE && (!report.found || report.score[best] > report.score[report.chosen])) {
        report.chosen = best;
        report.found = true;
        take_header(report, window + InfoPlaces[best].block - EXHIROM_WINDOW);
    }
}

ImageSum start_image_sum(std::uint64_t image_size)
{
    ImageSum sum = {};
    sum.size = image_size;
    sum.base = 1;
    while (sum.base * 2 <= image_size) {
        sum.base *= 2;
    }
    return sum;
}

void add_to_image_sum(ImageSum& sum, const std::uint8_t* bytes, std::size_t count)
{
    const std::uint64_t below_base = sum.seen < sum.base ? sum.base - sum.seen : 0;
    const std::size_t split = static_cast<std::size_t>(std::min<std::uint64_t>(count, below_base));
    sum.base_sum = std::accumulate(bytes, bytes + split, sum.base_sum);
    sum.rest_sum = std::accumulate(bytes + split, bytes + count, sum.rest_sum);
    sum.seen += count;
}

void add_to_image_sum_and_crc(ImageSum& sum, std::uint32_t& crc, const std::uint8_t* bytes, std::size_t count)
{
    const std::uint64_t below_base = sum.seen < sum.base ? sum.base - sum.seen : 0;
    const std::size_t split = static_cast<std::size_t>(std::min<std::uint64_t>(count, below_base));
    crc = crc32_and_sum(crc, bytes, split, sum.base_sum);
    crc = crc32_and_sum(crc, bytes + split, count - split, sum.rest_sum);
    sum.seen += count;
}

std::uint16_t spc7110_checksum(const ImageSum& sum)
{
    return static_cast<std::uint16_t>(2 * (sum.base_sum + sum.rest_sum));
}

bool is_spc7110(std::uint8_t rom_type, std::uint8_t map_mode)
{
    const CartridgeType type = cartridge_type(rom_type, map_mode);
    return type.coprocessor != nullptr && std::strcmp(type.coprocessor, "SPC7110") == 0;
}

std::uint16_t image_checksum(const ImageSum& sum)
{
    const std::uint64_t rest = sum.size - sum.base;
    const std::uint64_t mirrors = rest == 0 ? 0 : sum.base / rest;
    return static_cast<std::uint16_t>(sum.base_sum + sum.rest_sum * mirrors);
}

/*
 * Finds the internal header of a ROM file, decodes it into a RomReport, and adds up the image
 * bytes that the header checksum is compared with. The first report scores the places near the
 * file's start; a later look at the ExHiROM window compares its scores with that choice and, on
 * winning, decodes the header again over it. The sums work apart from this: a caller starts an
 * ImageSum with the image size, adds the bytes in file order in blocks of any length, then takes a
 * checksum. All state is in these two structures, which the caller owns.
 */
#include "info/rom_report.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "info/rom_names.h"
#include "rom/crc32.h"

#include "bytes/le_bytes.h"

namespace {

// Map mode, low nibble.
const char* const MappingNames[16] = {
    "LoROM", "HiROM", "LoROM, S-DD1", "LoROM, SA-1", "unknown mapping", "ExHiROM", "unknown mapping",
    "unknown mapping", "unknown mapping", "unknown mapping", "HiROM, SPC7110", "unknown mapping",
    "unknown mapping", "unknown mapping", "unknown mapping", "unknown mapping",
};

}  // namespace

// The mask drops the speed bit, so 0x21 and 0x31 both give entry 1, HiROM.
const char* map_mode_mapping(std::uint8_t map_mode) { return MappingNames[map_mode & MAP_MODE_MAPPING_BITS]; }

const char* map_mode_speed(std::uint8_t map_mode) { return (map_mode & MAP_MODE_FAST_BIT) ? "3.58 MHz" : "2.68 MHz"; }

namespace {

// The header fields from the chosen block at h.
void take_header(RomReport& report, const std::uint8_t* h)
{
    // Reads report.chosen, which must already be a valid index into InfoPlaces.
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
    // These bytes are copied whatever the licensee byte is; report.extended tells whether they may
    // be taken as an extended header. The 16 bytes before h must therefore be readable in either
    // case.
    const std::uint8_t* extended = h - RH_EXTENDED;
    std::copy_n(extended + EXT_MAKER, 2, report.maker_code);
    std::copy_n(extended + EXT_GAME_CODE, 4, report.game_code);
    report.expansion_ram = extended[EXT_EXPANSION_RAM];
    report.special_version = extended[EXT_SPECIAL_VERSION];
    report.chip_subtype = extended[EXT_CHIP_SUBTYPE];
    // RomCandidates ends before the ExHiROM places, so their mapping is given here instead of
    // being looked up.
    const RomMapping mapping = report.chosen >= EXHIROM_PLACE ? ROM_EXHIGH : RomCandidates[report.chosen].mapping;
    report.layout = rom_image_layout(mapping, report.chosen == ROM_SF7_CANDIDATE, report.map_mode);
    take_rom_tag(h, report.tag);
}

}  // namespace

RomReport report_rom(const std::uint8_t* bytes, std::size_t got)
{
    // Zeroed, so the ExHiROM places count as not scored until report_exhirom fills them.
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
    // Without a plausible candidate, chosen is no index into InfoPlaces and the header fields stay
    // zero.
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
    // Ties the offsets written out above to the file positions: 0x40FFC0 - 0x400000 = 0xFFC0.
    static_assert(InfoPlaces[EXHIROM_PLACE].block - EXHIROM_WINDOW == 0xFFC0);
    static_assert(InfoPlaces[EXHIROM_PLACE + 1].block - EXHIROM_WINDOW == 0x101C0);
    int best = ROM_NO_CANDIDATE;
    for (int i = 0; i < 2; ++i) {
        const CandidateVerdict verdict = judge_rom_candidate(InWindow[i], window, std::min(got, EXHIROM_WINDOW_SIZE));
        const int place = EXHIROM_PLACE + i;
        report.scored[place] = verdict.scored;
        report.plausible[place] = verdict.plausible;
        report.score[place] = verdict.score;
        // A tie keeps the earlier place, the one without a copier header.
        if (verdict.plausible && (best == ROM_NO_CANDIDATE || verdict.score > report.score[best])) {
            best = place;
        }
    }
    // An equal score leaves the first choice standing. The test of found comes first because
    // chosen can't index the scores when nothing was found.
    if (best != ROM_NO_CANDIDATE && (!report.found || report.score[best] > report.score[report.chosen])) {
        // Set before take_header, which derives the copier header flag and the layout from it.
        report.chosen = best;
        report.found = true;
        take_header(report, window + InfoPlaces[best].block - EXHIROM_WINDOW);
    }
}

ImageSum start_image_sum(std::uint64_t image_size)
{
    ImageSum sum = {};
    sum.size = image_size;
    sum.parts = rom_image_parts(image_size);
    return sum;
}

namespace {

// Hands the bytes to `add` part by part: add(part's sum, bytes, count).
template <typename Add>
void add_by_part(ImageSum& sum, const std::uint8_t* bytes, std::size_t count, Add add)
{
    while (count > 0) {
        const int part = sum.part;
        std::size_t take = count;
        // A block may straddle parts, so it is cut at the end of the current one. With a part
        // ending at 0x200000 and 0x1FFF00 bytes seen, a block of 0x200 gives 0x100 bytes to this
        // part and 0x100 to the next. Past the last part the rest is taken at once, into the extra
        // slot.
        if (part < sum.parts.count) {
            const std::uint64_t end = sum.parts.start[part] + sum.parts.size[part];
            take = static_cast<std::size_t>(std::min<std::uint64_t>(count, end - sum.seen));
        }
        add(sum.part_sum[part], bytes, take);
        bytes += take;
        count -= take;
        sum.seen += take;
        // Steps on as soon as the part is full; otherwise the next round would take 0 bytes and
        // the loop would never end.
        if (part < sum.parts.count && sum.seen == sum.parts.start[part] + sum.parts.size[part]) {
            ++sum.part;
        }
    }
}

std::uint64_t whole_sum(const ImageSum& sum)
{
    // Leaves out the slot for bytes past the image. The 64-bit start value matters, as accumulate
    // adds in the type of that value.
    return std::accumulate(sum.part_sum, sum.part_sum + sum.parts.count, std::uint64_t{0});
}

}  // namespace

void add_to_image_sum(ImageSum& sum, const std::uint8_t* bytes, std::size_t count)
{
    add_by_part(sum, bytes, count, [](std::uint64_t& into, const std::uint8_t* from, std::size_t n) {
        into = std::accumulate(from, from + n, into);
    });
}

void add_to_image_sum_and_crc(ImageSum& sum, std::uint32_t& crc, const std::uint8_t* bytes, std::size_t count)
{
    // The CRC is held by reference and runs on across the parts, so where a block is cut doesn't
    // change it.
    add_by_part(sum, bytes, count, [&crc](std::uint64_t& into, const std::uint8_t* from, std::size_t n) {
        crc = crc32_and_sum(crc, from, n, into);
    });
}

std::uint16_t spc7110_checksum(const ImageSum& sum)
{
    // The part weights are not used here. The cast keeps the low 16 bits: a sum of 0x9000 doubles
    // to 0x12000 and gives 0x2000.
    return static_cast<std::uint16_t>(2 * whole_sum(sum));
}

bool is_spc7110(std::uint8_t rom_type, std::uint8_t map_mode)
{
    const CartridgeType type = cartridge_type(rom_type, map_mode);
    // A cartridge without a coprocessor name has a null pointer here, which strcmp must not get.
    return type.coprocessor != nullptr && std::strcmp(type.coprocessor, "SPC7110") == 0;
}

std::uint16_t image_checksum(const ImageSum& sum)
{
    std::uint64_t total = 0;
    for (int i = 0; i < sum.parts.count; ++i) {
        // The weight counts a part as often as it is repeated in the mirrored image, without
        // reading it again. Sums of 0x8000 at weight 1 and 0x9000 at weight 2 make 0x1A000,
        // returned as 0xA000.
        total += sum.part_sum[i] * sum.parts.weight[i];
    }
    return static_cast<std::uint16_t>(total);
}

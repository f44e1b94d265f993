#include "info/run_info.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "rom/crc32.h"
#include "info/info_print.h"
#include "info/rom_report.h"
#include "info/save_summary.h"
#include "info/state_facts_print.h"
#include "rom/rom_tag.h"
#include "input/state_emulator.h"
#include "input/state_file_block.h"
#include "platform/stream_io.h"
#include "real_time_save_layout.h"

namespace {

// Enough of the file to tell its kind: a whole real-time save and one byte
// more, which also holds every ROM header candidate; a state is then read
// whole, as the state stage reads it.
constexpr std::size_t START_SIZE = RTS_SIZE + 1;
static_assert(START_SIZE > ROM_READ_SIZE && STATE_FILE_BLOCK_SIZE >= START_SIZE);
std::uint8_t FileStart[START_SIZE];

// The rest of a big ROM goes through this, for its checksum and CRC: large
// enough that the reads cost little beside the sums.
constexpr std::size_t STREAM_BLOCK_SIZE = 0x40000;
std::uint8_t StreamBlock[STREAM_BLOCK_SIZE];
std::uint8_t ExHiRomWindow[EXHIROM_WINDOW_SIZE];

enum Outcome { SHOWN, NOT_READ, UNKNOWN_KIND };

// The first bytes, through the ROM loader's own block read, then the rest
// of the start.
bool read_start(std::FILE* in, const FileFacts& facts, std::size_t& got)
{
    if (!read_rom_start(in, facts, FileStart, got)) {
        return false;
    }
    if (got == ROM_READ_SIZE) {
        got += std::fread(FileStart + got, 1, START_SIZE - got, in);
    }
    return !std::ferror(in);
}

// A copier's interleaved high-ROM holds each bank's upper 32 KiB in its
// first half and each bank's lower 32 KiB in its second. ROM sets list the
// CRC of the image in bank order, which is put together from the CRCs of
// the file's 32 KiB blocks.
constexpr std::size_t INTERLEAVED_BLOCK = 0x8000;
constexpr std::size_t INTERLEAVED_BLOCKS_MAX = 2048;  // 64 MiB
struct BlockCrcs {
    bool on;
    std::size_t done;         // whole blocks
    std::size_t filled;       // bytes of the block under way
    std::uint32_t crc;        // of the block under way
    std::uint32_t of_block[INTERLEAVED_BLOCKS_MAX];
};
BlockCrcs Blocks;

void add_to_blocks(const std::uint8_t* bytes, std::size_t count)
{
    while (Blocks.on && count > 0) {
        const std::size_t take = std::min(count, INTERLEAVED_BLOCK - Blocks.filled);
        Blocks.crc = crc32_update(Blocks.crc, bytes, take);
        Blocks.filled += take;
        bytes += take;
        count -= take;
        if (Blocks.filled == INTERLEAVED_BLOCK) {
            if (Blocks.done == INTERLEAVED_BLOCKS_MAX) {
                Blocks.on = false;  // larger than any interleaved image: its own CRC is shown
                return;
            }
            Blocks.of_block[Blocks.done++] = Blocks.crc;
            Blocks.filled = 0;
            Blocks.crc = CRC32_START;
        }
    }
}

// The bank-order CRC: block n/2 + k (bank k's lower half), then block k
// (its upper half), for each bank k. False when the image is no whole
// number of banks.
bool bank_order_crc(std::uint64_t image_size, std::uint32_t& crc)
{
    if (!Blocks.on || Blocks.filled != 0 || image_size % (2 * INTERLEAVED_BLOCK) != 0 ||
        Blocks.done != image_size / INTERLEAVED_BLOCK) {
        return false;
    }
    const Crc32Shift shift = crc32_shift_by(INTERLEAVED_BLOCK);
    const std::size_t banks = Blocks.done / 2;
    crc = CRC32_START;
    for (std::size_t k = 0; k < banks; ++k) {
        crc = crc32_follow(shift, crc) ^ Blocks.of_block[banks + k];
        crc = crc32_follow(shift, crc) ^ Blocks.of_block[k];
    }
    return true;
}

// Adds a part of the image to both the checksum and the CRC.
void add_to_image(ImageCheck& check, ImageSum& sum, const std::uint8_t* bytes, std::size_t count)
{
    add_to_image_sum_and_crc(sum, check.crc, bytes, count);
    add_to_blocks(bytes, count);
    sha256_take(check.sha, bytes, count);
    check.image_size += count;
}

// The checksum and the CRC over the whole image: what was read already,
// then the rest of the file streamed through a fixed block. A pipe's size
// is not known ahead, so its image is not summed, but its CRC is taken.
bool check_image(std::FILE* in, const RomReport& rom, std::size_t got, std::uint64_t size, ImageCheck& check)
{
    const std::uint32_t image_start = InfoPlaces[rom.chosen].image_start;
    const bool size_known = size != SIZE_UNKNOWN && size >= image_start;
    ImageSum sum = start_image_sum(size_known ? size - image_start : 0);
    check.crc = CRC32_START;
    sha256_start(check.sha);
    Blocks = {};
    Blocks.on = rom.layout == LAYOUT_SF7_INTERLEAVED;
    if (got > image_start) {
        add_to_image(check, sum, FileStart + image_start, got - image_start);
    }
    std::size_t more;
    while ((more = std::fread(StreamBlock, 1, STREAM_BLOCK_SIZE, in)) > 0) {
        add_to_image(check, sum, StreamBlock, more);
    }
    if (std::ferror(in)) {
        return false;
    }
    check.bank_order = bank_order_crc(check.image_size, check.crc);
    check.image_summed = size_known && sum.seen == sum.size;
    check.spc7110_rule = is_spc7110(rom.rom_type, rom.map_mode) && sum.size == SPC7110_24_MBIT;
    check.computed = check.spc7110_rule ? spc7110_checksum(sum) : image_checksum(sum);
    return true;
}

// A regular file past 4 MiB may keep its header at an ExHiROM place: its
// window is read, then the stream goes back to where it was.
bool look_at_exhirom(std::FILE* in, RomReport& rom, std::size_t got, std::uint64_t size)
{
    if (size == SIZE_UNKNOWN || size < InfoPlaces[EXHIROM_PLACE].block + ROM_HEADER_BLOCK_SIZE) {
        return true;
    }
    if (std::fseek(in, static_cast<long>(EXHIROM_WINDOW), SEEK_SET) != 0) {
        return false;
    }
    const std::size_t window = std::fread(ExHiRomWindow, 1, sizeof ExHiRomWindow, in);
    if (std::ferror(in) || std::fseek(in, static_cast<long>(got), SEEK_SET) != 0) {
        return false;
    }
    report_exhirom(rom, ExHiRomWindow, window);
    return true;
}

// A ZSNES state's register pages, for its picture: its image placed and
// the pages translated, as a conversion does.
StateFacts Facts;

// A state of a reader that takes the whole file (all but ZSNES) is read
// whole, into the state's own block, as a conversion reads it.
Outcome show_read_state(std::FILE* in, const char* path, std::uint64_t size, std::size_t got)
{
    std::memcpy(StateFileBlock, FileStart, got);
    got += std::fread(StateFileBlock + got, 1, STATE_FILE_BLOCK_SIZE - got, in);
    const bool read = !std::ferror(in);
    std::fclose(in);
    if (!read) {
        print_block_head(path, "unknown", size);
        print_item("Error:", "the file could not be read");
        return NOT_READ;
    }
    const StateFile state = tell_state_emulator(StateFileBlock, got, size == SIZE_UNKNOWN ? 0 : size);
    describe_told_state(state, Facts);
    print_block_head(path, Facts.kind, size == SIZE_UNKNOWN ? got : size);
    print_state_facts(Facts);
    return SHOWN;
}

Outcome show_file(const char* path)
{
    FileFacts facts;
    std::FILE* in = open_for_reading(path, facts);
    if (in == nullptr) {
        print_block_head(path, "unknown", SIZE_UNKNOWN);
        print_item("Error:", "can't open the file for reading");
        return NOT_READ;
    }
    const std::uint64_t size = facts.regular ? facts.size : SIZE_UNKNOWN;
    std::size_t got = 0;
    if (!read_start(in, facts, got)) {
        std::fclose(in);
        print_block_head(path, "unknown", size);
        print_item("Error:", "the file could not be read");
        return NOT_READ;
    }
    // A state of any emulator is read whole and described by its reader.
    if (tell_state_emulator(FileStart, got, size == SIZE_UNKNOWN ? 0 : size).emulator != EMULATOR_NONE) {
        return show_read_state(in, path, size, got);
    }
    if (got == RTS_SIZE) {
        std::fclose(in);
        print_block_head(path, "SF7 real-time save", size);
        print_save(summarize_save(FileStart), path, FileStart + RTS_PPU_PAGE, FileStart + RTS_CPU_PAGE, FileStart + RTS_DMA_PAGE);
        return SHOWN;
    }
    RomReport rom = report_rom(FileStart, got);
    const bool window_read = look_at_exhirom(in, rom, got, size);
    // The conversion's own test, so that the two modes agree on every file
    // (an ExHiROM header, which the conversion never looks for, aside).
    if (rom.found && !is_never_a_rom(FileStart, got, size == SIZE_UNKNOWN ? got : size)) {
        ImageCheck check = {};
        const bool read = window_read && check_image(in, rom, got, size, check);
        std::fclose(in);
        // A pipe was read to its end: what came through is its size.
        const std::uint64_t image_start = InfoPlaces[rom.chosen].image_start;
        print_block_head(path, "ROM image", size == SIZE_UNKNOWN && read ? image_start + check.image_size : size);
        if (!read) {
            print_item("Error:", "the file could not be read to its end");
            return NOT_READ;
        }
        print_rom(rom, check);
        return SHOWN;
    }
    std::fclose(in);
    print_block_head(path, "unknown", size);
    print_unknown(FileStart, got);
    return UNKNOWN_KIND;
}

// The battery RAM the first ROM among the files declares, or -1: a look at
// the start of each regular file (a pipe is read once, when it is shown).
long declared_battery(int count, char** paths)
{
    for (int i = 0; i < count; ++i) {
        FileFacts facts;
        std::FILE* in = open_for_reading(paths[i], facts);
        if (in == nullptr) continue;
        std::size_t got = 0;
        const bool read = facts.regular && read_start(in, facts, got);
        std::fclose(in);
        if (!read || got == RTS_SIZE) continue;
        const RomReport rom = report_rom(FileStart, got);
        if (rom.found && !is_never_a_rom(FileStart, got, facts.size) &&
            tell_state_emulator(FileStart, got).emulator == EMULATOR_NONE) {
            return static_cast<long>(rom_sram_size(rom.sram_size));
        }
    }
    return -1;
}

}  // namespace

int run_info(int count, char** paths)
{
    set_declared_battery(declared_battery(count, paths));
    bool not_read = false;
    bool unknown = false;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            std::putchar('\n');
        }
        const Outcome outcome = show_file(paths[i]);
        not_read = not_read || outcome == NOT_READ;
        unknown = unknown || outcome == UNKNOWN_KIND;
    }
    return not_read ? INFO_NOT_READ : unknown ? INFO_UNKNOWN : INFO_ALL_KNOWN;
}

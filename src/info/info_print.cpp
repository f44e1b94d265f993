/*
 * Writes the information mode's text to stdout, mostly as a padded name followed by its value. The
 * functions take finished summaries or raw register pages and change neither. A line is usually
 * put together by several calls, print_name first and then the pieces of the value, so a path
 * through a function has to end its line exactly once and nothing else may print in between. The
 * small helpers for numbers, text, hex and flags leave that newline to their caller. A save's
 * block calls the same processor, screen and picture printers that are offered for other states,
 * which keeps their lines comparable.
 */
#include "info/info_print.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bytes/text_bytes.h"
#include "console/dma_channel.h"
#include "console/picture_layout.h"
#include "info/rom_names.h"
#include "info/state_facts_print.h"
#include "info/unit_name.h"
#include "real_time_save_layout.h"
#include "rom/rom_mirror.h"

namespace {

constexpr int NAME_WIDTH = 15;  // "Copier header:" and a blank
constexpr char STATUS_FLAGS[] = "nvmxdizc";  // bit 7 first
constexpr char STATUS_FLAGS_EMULATION[] = "nv1bdizc";
// Indexed by bit number in the layer masks, so the order must stay that of the register bits. Each
// entry is three letters and the terminating zero.
constexpr char LAYER_NAMES[5][4] = {"BG1", "BG2", "BG3", "BG4", "OBJ"};
constexpr std::size_t HEAD_BYTES_SHOWN = 8;

// 1234567 as "1,234,567".
void print_thousands(std::uint64_t value)
{
    // The leading groups print first through the recursion: 1234567 calls itself with 1234, that
    // with 1, and the returns then add ",234" and ",567". Only the first group goes without zero
    // padding, so 1005 comes out as "1,005".
    if (value >= 1000) {
        print_thousands(value / 1000);
        std::printf(",%03u", static_cast<unsigned>(value % 1000));
    } else {
        std::printf("%u", static_cast<unsigned>(value));
    }
}

// Prints one character per byte, a dot for what is not printable, so control bytes in a header
// cannot disturb the terminal and the text keeps its length.
void print_text(const std::uint8_t* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::putchar(is_printable(bytes[i]) ? bytes[i] : '.');
    }
}

// A title without its trailing blanks, its katakana as such.
void print_title(const std::uint8_t* bytes, std::size_t count)
{
    // fputs stops at a terminating zero, so title_text has to leave one within these
    // TITLE_TEXT_SIZE characters.
    char text[TITLE_TEXT_SIZE];
    title_text(bytes, count, text);
    std::fputs(text, stdout);
}

// The blank goes before each byte but the first, so the text has none at its end, and a count of
// zero prints nothing.
void print_hex(const std::uint8_t* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::printf(i == 0 ? "%02X" : " %02X", bytes[i]);
    }
}

// P as its value and its flags, upper case when set: "34 (nvMXdIzc)". In
// emulation mode bit 5 is always 1 and bit 4 is the break flag: "34 (nv1BdIzc)".
void print_status(std::uint8_t p, bool emulation)
{
    std::printf("%02X (", p);
    for (int bit = 7; bit >= 0; --bit) {
        // The strings hold bit 7 at index 0, hence 7 - bit. The '1' in the emulation string is no
        // letter, so it prints as it stands whatever bit 5 of P holds.
        const char flag = (emulation ? STATUS_FLAGS_EMULATION : STATUS_FLAGS)[7 - bit];
        const bool letter = flag >= 'a' && flag <= 'z';
        std::putchar(letter && ((p >> bit) & 1) ? static_cast<char>(flag - 'a' + 'A') : flag);
    }
    std::putchar(')');
}

void print_layers(const char* name, std::uint8_t layers)
{
    print_name(name);
    // No return is needed here: with a mask of zero the loop below finds no bit to print, and the
    // shared newline ends the line.
    if (layers == 0) {
        std::fputs("none", stdout);
    }
    bool first = true;
    for (int layer = 0; layer < 5; ++layer) {
        // Bit 0 is BG1 and bit 4 the objects: 0x13 prints "BG1 BG2 OBJ". Bits 5 to 7 are not
        // looked at.
        if ((layers >> layer) & 1) {
            std::printf(first ? "%s" : " %s", LAYER_NAMES[layer]);
            first = false;
        }
    }
    std::putchar('\n');
}


// Prints the size and ends the line itself. An exponent of 3 gives "0x03 (8 KiB)". Zero would come
// out as 1 KiB, so print_rom handles a zero byte, which means no memory, before calling this.
void print_kib(std::uint8_t exponent)
{
    // 1 KiB << n; anything past 8 GiB is no size a cartridge declares.
    constexpr std::uint8_t LARGEST_SHOWN = 23;
    std::printf("0x%02X (", exponent);
    // Has to come before the shift below: the byte can be as high as 255, and shifting a 64-bit
    // value by 64 or more is undefined.
    if (exponent > LARGEST_SHOWN) {
        std::fputs("out of range)\n", stdout);
        return;
    }
    print_thousands(std::uint64_t{1} << exponent);
    std::fputs(" KiB)\n", stdout);
}

// The licensee byte, or the extended header's two-character maker code:
// the maker's name where it is known, the number itself where it is not.
void print_maker(const RomReport& rom)
{
    print_name("Maker:");
    if (!rom.extended) {
        const char* name = maker_name(rom.licensee);
        // Both formats get the same arguments. The shorter one has no %s, and printf ignores
        // arguments left over, so a null name is never read. This holds only while the name is the
        // last argument.
        std::printf(name != nullptr ? "0x%02X (%s)\n" : "0x%02X (no name known)\n", rom.licensee, name);
        return;
    }
    // Unprintable characters become dots, which also makes the lookup below fail for them, since a
    // dot is no hexadecimal digit.
    const char code[3] = {static_cast<char>(is_printable(rom.maker_code[0]) ? rom.maker_code[0] : '.'),
                          static_cast<char>(is_printable(rom.maker_code[1]) ? rom.maker_code[1] : '.'), '\0'};
    char* end = nullptr;
    const unsigned long number = std::strtoul(code, &end, 16);
    // The number counts only when strtoul used both characters: "C3" gives 0xC3 and is looked up,
    // while "9Z" stops after the 9, leaves end at code + 1 and gets no name.
    const char* name = end == code + 2 ? maker_name(static_cast<std::uint8_t>(number)) : nullptr;
    std::printf(name != nullptr ? "\"%s\" (%s, extended header)\n" : "\"%s\" (no name known, extended header)\n", code,
                name);
}

// The declared size and the image's own, and which is larger when they
// differ. An image of no power of two declares the size it is mirrored to
// (a 3 Mbit game declares 4 Mbit): only an image smaller than that is short.
void print_rom_size(std::uint8_t exponent, std::uint64_t image_size)
{
    print_name("ROM size:");
    constexpr std::uint8_t LARGEST_SHOWN = 23;
    std::printf("0x%02X (", exponent);
    if (exponent > LARGEST_SHOWN) {
        std::fputs("out of range", stdout);
    } else {
        print_thousands(std::uint64_t{1} << exponent);
        std::fputs(" KiB declared", stdout);
    }
    std::fputs("; the image is ", stdout);
    print_thousands(image_size / 1024);
    std::fputs(image_size % 1024 == 0 ? " KiB" : " KiB and some bytes", stdout);
    // In bytes, where the line printed above is in KiB: exponent 9 gives 524,288. The 0 for an
    // exponent out of range is only a filler, as both comparisons below test the exponent first.
    const std::uint64_t declared = exponent > LARGEST_SHOWN ? 0 : std::uint64_t{1024} << exponent;
    // The mirrored size is compared here, but the plain size in the next case. A 384 KiB image
    // that declares 512 KiB mirrors to 512 KiB, so it is neither smaller nor larger and gets no
    // remark.
    if (exponent <= LARGEST_SHOWN && mirrored_size(image_size) < declared) {
        std::fputs(", smaller than declared: a trimmed image, or a header that lies", stdout);
    } else if (exponent <= LARGEST_SHOWN && image_size > declared) {
        std::fputs(", larger than declared: an overdump, or a header that lies", stdout);
    }
    std::fputs(")\n", stdout);
}

}  // namespace

// A name as long as the column still gets a blank after it.
void print_name(const char* name)
{
    // The printf width pads but does not cut: "Special version:" has 16 characters, gets no
    // padding, and would run into its value without this blank.
    const bool fills_column = std::strlen(name) >= static_cast<std::size_t>(NAME_WIDTH);
    std::printf("%-*s%s", NAME_WIDTH, name, fills_column ? " " : "");
}

void print_processor(const ProcessorState& cpu)
{
    print_name("PB:PC:");
    std::printf("%02X:%04X\n", cpu.pb, cpu.pc);
    const struct { const char* name; std::uint16_t value; } words[] = {
        {"A:", cpu.a}, {"X:", cpu.x}, {"Y:", cpu.y}, {"S:", cpu.s}, {"D:", cpu.d},
    };
    for (const auto& word : words) {
        print_name(word.name);
        std::printf("%04X\n", word.value);
    }
    print_name("DB:");
    std::printf("%02X\n", cpu.db);
    print_name("P:");
    // The emulation flag has to go along with P, because bits 5 and 4 are shown differently in
    // that mode.
    print_status(cpu.p, cpu.emulation);
    std::putchar('\n');
    print_item("Emulation:", cpu.emulation ? "on" : "off");
}

void print_screen(const ScreenSettings& screen)
{
    print_name("Brightness:");
    std::printf("%u\n", screen.brightness);
    print_item("Forced blank:", screen.forced_blank ? "on" : "off");
    print_name("BG mode:");
    std::printf("%u\n", screen.bg_mode);
    print_layers("Main screen:", screen.main_layers);
    print_layers("Sub screen:", screen.sub_layers);
}

namespace {

// Where a channel's table lies, as --picture follows it: in WRAM ($7E-$7F,
// or the first 8 KiB of a system bank), or in the game's ROM, which
// --picture then needs. An indirect table's data counts too.
bool table_in_wram(std::uint8_t bank, std::uint16_t address)
{
    // The last test takes banks $00-$3F and $80-$BF, where bit 6 is clear: $80:1FFF counts as
    // WRAM, while $80:2000 and $40:0000 do not.
    return bank == 0x7E || bank == 0x7F || ((bank & 0x40) == 0 && address < 0x2000);
}

bool channel_in_wram(const std::uint8_t* channel)
{
    constexpr std::uint8_t CONTROL_INDIRECT = 0x40;
    // Bytes 2 and 3 of the channel's registers are the table's address, low byte first, and byte 4
    // is its bank.
    const bool table = table_in_wram(channel[0x4], static_cast<std::uint16_t>(channel[0x2] | channel[0x3] << 8));
    // The indirect data's addresses are in the table; its bank is $43x7.
    const bool data = (channel[0x0] & CONTROL_INDIRECT) == 0 || channel[0x7] == 0x7E || channel[0x7] == 0x7F;
    return table && data;
}

void print_channels(std::uint8_t channels)
{
    for (int channel = 0; channel < 8; ++channel) {
        if (channels & (1 << channel)) std::printf(" %d", channel);
    }
}

// Clearing the lowest set bit leaves zero when there was at most one. Zero passes too, but
// print_picture asks only about masks that are not empty.
bool just_one(std::uint8_t channels) { return (channels & (channels - 1)) == 0; }

}  // namespace

void print_picture(const std::uint8_t* ppu_page, const std::uint8_t* cpu_page, const std::uint8_t* dma_page)
{
    const std::uint8_t hdma_enables = cpu_page[0x0C];  // $420C
    const PictureLayout layout = picture_layout(ppu_page);
    print_name("Picture:");
    std::printf("mode %d, %dx%d, %d of %d layers on\n", layout.bg_mode, layout.width, layout.height, layout.layers_on,
                layout.layers);
    print_name("HDMA:");
    if (hdma_enables == 0) {
        std::fputs("off\n", stdout);
        return;
    }
    std::uint8_t in_wram = 0;
    std::uint8_t to_memory = 0;
    const char* memory = nullptr;  // the one memory they write, or "memory" for several
    for (int channel = 0; channel < 8; ++channel) {
        const std::uint8_t* regs = dma_page + channel * 0x10;
        if ((hdma_enables & (1 << channel)) == 0) continue;
        // The memory test comes first, so a channel that writes to a memory port is listed as not
        // followed wherever its table lies.
        if (const char* port = dma_memory_port(regs[0x0], regs[0x1]); port != nullptr) {
            // The first port found is kept while later channels name the same one. A different one
            // turns this into "memory".
            memory = memory == nullptr || std::strcmp(memory, port) == 0 ? port : "memory";
            to_memory |= static_cast<std::uint8_t>(1 << channel);
        } else if (channel_in_wram(regs)) {
            in_wram |= static_cast<std::uint8_t>(1 << channel);
        }
    }
    // What is left of the enabled channels, so the three masks never overlap and together make up
    // hdma_enables. With channels 1, 2 and 3 on, where 1 has its table in WRAM and 3 writes
    // memory, this is 0x04, channel 2.
    const std::uint8_t in_rom = hdma_enables & ~in_wram & ~to_memory;
    std::fputs(just_one(hdma_enables) ? "channel" : "channels", stdout);
    print_channels(hdma_enables);
    std::fputs(" on:", stdout);
    if (in_wram != 0 || in_rom != 0) {
        std::fputs(" the picture follows", stdout);
    }
    if (in_wram != 0) {
        print_channels(in_wram);
        std::fputs(" (tables in WRAM)", stdout);
    }
    if (in_wram != 0 && in_rom != 0) {
        std::fputs(" and", stdout);
    }
    if (in_rom != 0) {
        print_channels(in_rom);
        std::fputs(" (tables in ROM) when given the ROM", stdout);
    }
    if (to_memory != 0) {
        // The wording depends on whether a followed group was printed before: "; not 3" continues
        // that sentence, otherwise a full one is needed.
        std::fputs(in_wram != 0 || in_rom != 0 ? "; not" : " the picture does not follow", stdout);
        print_channels(to_memory);
        std::printf(", which %s %s", just_one(to_memory) ? "writes" : "write", memory);
    }
    std::fputs("\n", stdout);
}

void print_item(const char* name, const char* value)
{
    print_name(name);
    std::printf("%s\n", value);
}

void print_block_head(const char* path, const char* kind, std::uint64_t size)
{
    print_item("File:", path);
    print_item("Kind:", kind);
    print_name("Size:");
    // SIZE_UNKNOWN is the largest 64-bit value and would print as a huge number of bytes without
    // this test.
    if (size == SIZE_UNKNOWN) {
        std::fputs("unknown\n", stdout);
    } else {
        print_thousands(size);
        std::fputs(" bytes\n", stdout);
    }
}

void print_save(const SaveSummary& save, const char* path, const std::uint8_t* ppu_page, const std::uint8_t* cpu_page,
                const std::uint8_t* dma_page)
{
    print_name("Title:");
    print_title(save.title, ROM_TITLE_SIZE);
    std::putchar('\n');
    print_name("Resumes at:");
    std::printf("%02X:%04X, P ", save.cpu.pb, save.cpu.pc);
    print_status(save.cpu.p, save.cpu.emulation);
    std::printf(", DB %02X, emulation %s\n", save.cpu.db, save.cpu.emulation ? "on" : "off");
    print_name("Stack:");
    std::printf("reg_s %04X, below the 7-byte resume frame\n", save.reg_s);
    // The frame holds P twice. The copy in save.cpu is the one shown on the other lines, and the
    // second appears only here, when the two disagree.
    if (save.status_second != save.cpu.p) {
        print_name("Warning:");
        std::printf("the frame's two copies of P differ (%02X and %02X); a converted save never shows this\n",
                    save.cpu.p, save.status_second);
    }
    print_processor(save.cpu);
    print_screen(save.screen);
    print_picture(ppu_page, cpu_page, dma_page);
    print_name("Name:");
    if (fits_unit_name(path)) {
        std::fputs("fits the unit's naming (SF*.S##): offered for a game of the same base name\n", stdout);
    } else {
        std::fputs("does not fit the unit's naming (SF*.S##, 8.3, two digits): the unit will not offer it\n", stdout);
    }
}

void print_rom(const RomReport& rom, const ImageCheck& check)
{
    // rom.chosen indexes both InfoPlaces and the scores, so it must be a valid place before this
    // is called.
    const InfoPlace& chosen = InfoPlaces[rom.chosen];
    print_item("Copier header:", rom.copier_header ? "yes (512 bytes)" : "no");
    // The last name is also the fallback: a layout equal to none of the three tested prints as
    // interleaved, so a further layout needs its own case here.
    print_item("Layout:", rom.layout == LAYOUT_LOW_ROM    ? "low-ROM"
                          : rom.layout == LAYOUT_HIGH_ROM ? "high-ROM"
                          : rom.layout == LAYOUT_EXHIROM  ? "ExHiROM"
                                                          : "SF7 interleaved");
    print_name("Header at:");
    std::printf("0x%05X (%s; score %d)\n", static_cast<unsigned>(chosen.block), chosen.place, rom.score[rom.chosen]);
    for (int i = 0; i < INFO_PLACE_COUNT; ++i) {
        // Only the first row carries the label. The others print an empty name, padded to the same
        // width, so the rows line up.
        print_name(i == 0 ? "Candidates:" : "");
        std::printf("0x%05X (%s): ", static_cast<unsigned>(InfoPlaces[i].block), InfoPlaces[i].place);
        if (!rom.scored[i]) {
            std::fputs("not read\n", stdout);
        } else {
            std::printf(rom.plausible[i] ? "score %d, plausible\n" : "score %d\n", rom.score[i]);
        }
    }
    print_name("Title:");
    print_title(rom.title, RH_TITLE_SIZE);
    std::putchar('\n');
    print_name("Region:");
    const Region region = region_of(rom.country);
    // An unknown country gives null for both the name and the video standard, so neither may reach
    // a %s.
    if (region.name != nullptr) {
        std::printf("0x%02X (%s, %s)\n", rom.country, region.name, region.video);
    } else {
        std::printf("0x%02X (unknown)\n", rom.country);
    }
    print_maker(rom);
    print_name("Version:");
    std::printf("1.%u\n", rom.version);
    // These fields are printed only when the header is an extended one, the same condition by
    // which print_maker picks the two-character code over the licensee byte.
    if (rom.extended) {
        print_name("Game code:");
        print_text(rom.game_code, sizeof rom.game_code);
        std::putchar('\n');
        print_name("Expansion RAM:");
        if (rom.expansion_ram == 0) {
            std::fputs("0x00 (none)\n", stdout);
        } else {
            print_kib(rom.expansion_ram);
        }
        print_name("Special version:");
        std::printf("0x%02X\n", rom.special_version);
        print_name("Chip subtype:");
        std::printf("0x%02X\n", rom.chip_subtype);
    }
    print_name("Map mode:");
    std::printf("0x%02X (%s, %s)\n", rom.map_mode, map_mode_mapping(rom.map_mode), map_mode_speed(rom.map_mode));
    const CartridgeType type = cartridge_type(rom.rom_type, rom.map_mode);
    print_name("ROM type:");
    // The coprocessor comes last in the arguments, so the shorter format simply leaves its null
    // pointer unused.
    std::printf(type.coprocessor != nullptr ? "0x%02X (%s: %s)\n" : "0x%02X (%s)\n", rom.rom_type, type.contents,
                type.coprocessor);
    // The message prints the coprocessor's name, so a type with this flag set must have one.
    if (type.copier_cannot_run) {
        print_name("Warning:");
        std::printf("the game needs its %s chip, which a copier cannot run\n", type.coprocessor);
    }
    print_rom_size(rom.rom_size, check.image_size);
    print_name("SRAM size:");
    if (rom.sram_size == 0) {
        std::printf("0x00 (none)\n");
    } else {
        print_kib(rom.sram_size);
    }
    print_name("Checksum:");
    std::printf("0x%04X, complement 0x%04X: ", rom.checksum, rom.complement);
    // Added in 32 bits, so a carry is kept and cannot pass for a match: 0x1234 and 0xEDCB make
    // 0xFFFF, while 0xFFFF and 0xFFFF make 0x1FFFE.
    const bool pair = std::uint32_t{rom.checksum} + rom.complement == 0xFFFF;
    // The order of the cases matters: a bad pair is reported even for a pipe, and check.computed
    // is compared only once image_summed says that the sum was taken.
    if (!pair) {
        std::fputs("Bad (the pair does not add up to 0xFFFF)\n", stdout);
    } else if (!check.image_summed) {
        std::fputs("the pair adds up; the image's sum was not checked (a pipe: its size was not known ahead)\n", stdout);
    } else if (check.computed != rom.checksum) {
        std::printf("Bad (the image sums to 0x%04X)\n", check.computed);
    } else {
        std::fputs(check.spc7110_rule ? "OK (the 24 Mbit SPC7110 image's sum, doubled)\n" : "OK (the image sums to it)\n",
                   stdout);
    }
    print_name("CRC32:");
    std::printf(check.bank_order ? "%08X (the image in bank order, without a copier header; the file is interleaved)\n"
                                 : "%08X (the image, without a copier header)\n",
                check.crc);
    // The hash a bsnes-mercury state keeps of its game, for holding the two
    // side by side.
    ImageCheck hashed = check;
    char sha[SHA256_TEXT_SIZE];
    // Works on the copy's hash state, so the caller's check stays as it was passed.
    sha256_text(hashed.sha, sha);
    print_name("SHA-256:");
    // The precision limits how much is read, so the text prints correctly with or without a
    // terminating zero.
    std::printf("%.*s (the file without a copier header)\n", static_cast<int>(SHA256_TEXT_SIZE), sha);
    print_name("Vectors:");
    std::printf("NMI 0x%04X, IRQ 0x%04X, reset 0x%04X\n", rom.nmi, rom.irq, rom.reset);
    print_name("Tag:");
    std::putchar('"');
    // The same title bytes are shown as text and then in hex, since the text turns unprintable
    // bytes into dots and cannot tell them apart. The vector bytes follow in hex only.
    print_text(rom.tag.title_bytes, ROM_TITLE_SIZE);
    std::fputs("\" ", stdout);
    print_hex(rom.tag.title_bytes, ROM_TITLE_SIZE);
    std::putchar(' ');
    print_hex(rom.tag.vector_bytes, ROM_VECTOR_SIZE);
    std::putchar('\n');
}

void print_unknown(const std::uint8_t* bytes, std::size_t got)
{
    print_name("Why:");
    if (got == 0) {
        std::fputs("the file is empty\n", stdout);
        return;
    }
    std::fputs("begins ", stdout);
    // Shows eight bytes at most, or as many as were read: a file of three bytes shows three.
    print_hex(bytes, got < HEAD_BYTES_SHOWN ? got : HEAD_BYTES_SHOWN);
    std::fputs(": no state signature of ZSNES, Snes9x, bsnes, Mesen2 or Mednafen, no gzip, RZIP or RASTATE container, not "
               "229,376 bytes long, no plausible ROM header\n",
               stdout);
}

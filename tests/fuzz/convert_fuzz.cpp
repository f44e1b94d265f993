// Fuzz target over a whole conversion: arbitrary state and ROM bytes go in
// through the real files and the real run sequence, and the real-time save
// that comes out is checked against invariants that must hold for any input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/run.h"
#include "info/save_summary.h"
#include "input/bsnes/bsnes_layout.h"
#include "input/mednafen/mednafen_entries.h"
#include "input/mesen2/mesen2_keys.h"
#include "input/mesen2/mesen_s_layout.h"
#include "snes9x_state/freeze_writer.h"
#include "rom/crc32.h"
#include "rom/rom_cartridge.h"
#include "rom/rom_header.h"
#include "rom/sha256.h"
#include "input/snes9x/freeze_blocks.h"
#include "freeze/freeze_fields.h"
#include "input/snes9x/snes9x2002_state.h"
#include "input/snes9x/snes9x2005_layout.h"
#include "input/zsnes/state_layout.h"
#include "support/bsnes_files.h"
#include "support/snes9x_files.h"
#include "support/state_processor.h"
#include "support/zsnes_layouts.h"

namespace {

std::string Folder;

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

void write_all(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    check(f != nullptr, "fixture opens");
    check(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(), "fixture written");
    std::fclose(f);
}

std::vector<std::uint8_t> read_all(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return bytes;
    std::uint8_t buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(f);
    return bytes;
}

bool same(const std::vector<std::uint8_t>& a, std::size_t at, const std::vector<std::uint8_t>& b, std::size_t from,
          std::size_t size)
{
    return std::memcmp(a.data() + at, b.data() + from, size) == 0;
}

const std::uint8_t Zeros[0x8000] = {};

bool zero(const std::vector<std::uint8_t>& a, std::size_t at, std::size_t size)
{
    return std::memcmp(a.data() + at, Zeros, size) == 0;
}

std::uint16_t word(const std::vector<std::uint8_t>& a, std::size_t at)
{
    return static_cast<std::uint16_t>(a[at] | (a[at + 1] << 8));
}

// Repeats the payload over the whole buffer.
void tile(std::vector<std::uint8_t>& into, const std::uint8_t* payload, std::size_t size)
{
    if (into.empty()) return;
    std::size_t filled = std::min(size, into.size());
    std::memcpy(into.data(), payload, filled);
    while (filled < into.size()) {
        const std::size_t more = std::min(filled, into.size() - filled);
        std::memcpy(into.data() + filled, into.data(), more);
        filled += more;
    }
}

// One conversion through the real files and the real run sequence: its
// status, and the save it wrote (empty when none).
// Every 8th state that converts is drawn with its ROM (HDMA through
// whatever tables its registers name), and every 64th is made a resume ROM
// (its sound processor sent as read): neither may fail but as the
// refusals say. (Fewer than all keep the bounded run's time.)
void draw_and_resume(const std::string& state_path, const std::string& rom_path)
{
    static unsigned converted = 0;
    if (converted++ % 8 != 0) return;
    const std::string picture = Folder + "/o.png", image = Folder + "/o.sfc", battery = Folder + "/o.srm";
    std::remove(picture.c_str());
    std::string arg0 = "savemorph", mode = "--picture";
    char* draw[] = {arg0.data(), mode.data(), const_cast<char*>(state_path.c_str()), const_cast<char*>(picture.c_str()),
                    const_cast<char*>(rom_path.c_str()), nullptr};
    check(run_savemorph(5, draw) == 0, "a state that converts is drawn with its ROM");
    if (converted % 64 != 1) return;
    std::remove(image.c_str());
    std::remove(battery.c_str());
    std::string resume = "--resume-rom";
    char* make[] = {arg0.data(), resume.data(), const_cast<char*>(state_path.c_str()), const_cast<char*>(rom_path.c_str()),
                    const_cast<char*>(image.c_str()), nullptr};
    const int status = run_savemorph(5, make);
    // 1: a save in emulation mode; 2: a game a resume ROM cannot serve.
    check(status == 0 || status == 1 || status == 2, "a resume ROM of a state that converts is made or refused");
    if (status == 0) check(read_all(image).size() >= 0x80000, "the resume ROM is at least 512 KiB");
}

// A Snes9x state written from a state that converts: written (or refused
// for a co-processor game), version 11 with its blocks, and converted back
// to the state's own save but for what Snes9x keeps no field of.
void write_snes9x_state(const std::string& state_path, const std::string& rom_path, const std::vector<std::uint8_t>& save)
{
    static unsigned converted = 0;
    if (converted++ % 4 != 0) return;
    const std::string written = Folder + "/o.state", back = Folder + "/back.s01";
    std::remove(written.c_str());
    std::remove(back.c_str());
    std::string arg0 = "savemorph", mode = "--snes9x-state";
    char* make[] = {arg0.data(), mode.data(), const_cast<char*>(state_path.c_str()), const_cast<char*>(rom_path.c_str()),
                    const_cast<char*>(written.c_str()), nullptr};
    const int status = run_savemorph(5, make);
    check(status == 0 || status == 2, "a Snes9x state of a state that converts is written, or its chip refused");
    if (status != 0) return;
    const std::vector<std::uint8_t> file = read_all(written);
    check(file.size() <= FREEZE_FILE_MAX && file.size() > 14 && std::memcmp(file.data(), "#!s9xsnp:0011\n", 14) == 0,
          "the Snes9x state is a version 11 freeze file");
    char* convert_back[] = {arg0.data(), const_cast<char*>(written.c_str()), const_cast<char*>(rom_path.c_str()),
                            const_cast<char*>(back.c_str()), nullptr};
    check(run_savemorph(4, convert_back) == 0, "the Snes9x state written converts");
    std::vector<std::uint8_t> again = read_all(back), own = save;
    check(again.size() == own.size(), "the save of the Snes9x state is a save");
    // $43xC-$43xF and $4380-$43FF, which no channel field holds, colour
    // bit 15, $4201, which a Snes9x state's reader gives at its reset value,
    // and the planes of a $2132 of intensity 0, the same colour as none.
    for (std::vector<std::uint8_t>* s : {&again, &own}) {
        (*s)[0x37900 + 0x01] = 0;
        if (((*s)[0x37800 + 0x32] & 0x1F) == 0) (*s)[0x37800 + 0x32] = 0;
        for (int channel = 0; channel < 8; ++channel) std::memset(s->data() + 0x37A00 + 0x10 * channel + 0x0C, 0, 4);
        std::memset(s->data() + 0x37A80, 0, 0x80);
        for (std::size_t colour = 0; colour < 256; ++colour) (*s)[0x37B00 + 2 * colour + 1] &= 0x7F;
    }
    check(again == own, "the Snes9x state converts back to the state's own save");
}

int convert(const std::vector<std::uint8_t>& state, const std::vector<std::uint8_t>& rom, std::vector<std::uint8_t>& save)
{
    const std::string state_path = Folder + "/s.state", rom_path = Folder + "/r.rom", out_path = Folder + "/o.s01";
    write_all(state_path, state);
    write_all(rom_path, rom);
    std::remove(out_path.c_str());
    std::string arg0 = "savemorph";
    char* argv[] = {arg0.data(), const_cast<char*>(state_path.c_str()), const_cast<char*>(rom_path.c_str()),
                    const_cast<char*>(out_path.c_str()), nullptr};
    const int status = run_savemorph(4, argv);
    save = read_all(out_path);
    if (status == 0) {
        draw_and_resume(state_path, rom_path);
        write_snes9x_state(state_path, rom_path, save);
    }
    return status;
}

// Freeze data of a layout's block lengths, the blocks tiled from the
// payload, and where each block's bytes begin in it.
std::size_t freeze_length(const FreezeLayoutRow& row, int block)
{
    return row.length[block] == ANY_LENGTH ? 8 : row.length[block];
}

std::vector<std::uint8_t> freeze_data(const std::uint8_t* payload, std::size_t size, const FreezeLayoutRow& row, int version)
{
    std::vector<std::uint8_t> data;
    char head[32];
    std::snprintf(head, sizeof head, "#!s9xsnp:%04d\n", version);
    data.insert(data.end(), head, head + 14);
    for (int i = 0; i < FREEZE_BLOCK_COUNT; ++i) {
        const std::size_t length = freeze_length(row, i);
        std::snprintf(head, sizeof head, "%s:%06zu:", FreezeBlockNames[i], length);
        data.insert(data.end(), head, head + 11);
        std::vector<std::uint8_t> bytes(length);
        tile(bytes, payload, size);
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    return data;
}

std::size_t block_at(const FreezeLayoutRow& row, int block)
{
    std::size_t at = 14;
    for (int i = 0; i < block; ++i) {
        at += 11 + freeze_length(row, i);
    }
    return at + 11;
}

std::uint16_t be16(const std::vector<std::uint8_t>& a, std::size_t at)
{
    return static_cast<std::uint16_t>(a[at] << 8 | a[at + 1]);
}

// A ROM of nothing but a plausible header at the SF7 place.
std::vector<std::uint8_t> plain_sf7_rom()
{
    std::vector<std::uint8_t> rom(0x8200 + 0x40, 0);
    for (std::size_t i = 0; i < 21; ++i) rom[0x81C0 + i] = 'A';
    rom[0x81C0 + 0x15] = 0x20;
    rom[0x81C0 + 0x3D] = 0x80;
    rom[0x200] = 0x78;
    return rom;
}

// A file cut short, or one byte of it spoiled, at a place the payload picks.
void spoil(std::vector<std::uint8_t>& file, const std::uint8_t* payload, std::size_t payload_size, bool cut)
{
    const std::size_t at = (payload_size * 7919u) % file.size();
    if (cut) file.resize(at);
    else file[at] ^= static_cast<std::uint8_t>(payload[1 % payload_size] | 1);
}

// A state of a reader that takes the whole file converts, or is refused as
// a state with nothing written, and only when spoiled: true when a whole
// save was written.
bool converted_unless_spoiled(const std::vector<std::uint8_t>& file, const std::vector<std::uint8_t>& rom, bool spoiled,
                              std::vector<std::uint8_t>& save)
{
    const int status = convert(file, rom, save);
    // A spoiled byte in a state's record of its game refuses the ROM.
    check(status == 0 || status == 1 || (spoiled && status == 2), "a state converts or is refused as a state");
    check(status != 1 || save.empty(), "a refused state leaves no output");
    if (status != 0) {
        check(spoiled, "an unspoiled state converts");
        return false;
    }
    check(save.size() == SAVE_SIZE, "the save is 229,376 bytes");
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // In memory where the machine has it: each input writes and reads some 460 KB.
    static char in_memory[] = "/dev/shm/savemorph-fuzz-XXXXXX";
    static char on_disk[] = "/tmp/savemorph-fuzz-XXXXXX";
    const char* made = mkdtemp(in_memory);
    if (made == nullptr) made = mkdtemp(on_disk);
    check(made != nullptr, "work folder made");
    Folder = made;
    // The stages' messages are not what is checked here.
    check(std::freopen("/dev/null", "w", stdout) != nullptr, "stdout to /dev/null");
    return 0;
}

// Input: a flag byte, then the payload that the state and the ROM are cut
// from. Flag bit 0 cuts the state short, bit 1 the ROM (below the 66,048
// bytes that can hold a header); bit 2 leaves the state without the ZSNES
// signature, bit 3 makes it a V143 state; the high nibble adds bytes after
// the used part of a V0.6 state, and for a V143 state picks the build whose
// layout the file is written in (bits 4-5), or none (bit 6: the bytes as
// they are, which no layout may take unless its tests hold).
//
// Bits 2 and 3 together make the state a Snes9x one instead: freeze data
// tiled from the payload, in the container that bits 4-5 pick (none, gzip,
// RASTATE, RZIP around RASTATE), cut short or spoiled in one byte where bit 6
// says, of a version the high bit picks.
int fuzz_snes9x(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size);

// When the payload's first byte has its low five bits set as well, a bsnes
// state instead: a layout's bytes tiled from the payload under that
// layout's header, 8 KiB of cartridge RAM where flag bit 0 says, raw or in
// the container that bits 4-5 pick (RZIP around RASTATE, .bst, .bsz), cut
// short or spoiled in one byte where bit 6 says.
int fuzz_bsnes(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size);

// When they are 0x1E, a Mesen2 state: every key the reader needs, of its
// size, its value tiled from the payload, a key the reader does not know
// among them where flag bit 0 says, in a zlib body under the header; cut
// short or spoiled in one byte where bit 6 says. With flag bit 7, a Mesen-S
// state instead: its eight components of their lengths tiled from the
// payload, their arrays' counts in place, 8 KiB of battery RAM where bit 0
// says, raw or (bit 5) in RZIP around RASTATE.
int fuzz_mesen2(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size);
int fuzz_mesen_s(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size);

// When they are 0x1D, a state of the snes9x2005 cores instead: the
// structures of the build that flag bits 4-5 pick, tiled from the payload,
// the program counter pair and the shifted bank made to agree; or (0x1C)
// snes9x2002's blocks of the build flag bit 4 picks, raw or (bit 5) in
// RZIP around RASTATE, the sound blocks left out where bit 0 says. Cut
// short or spoiled in one byte where bit 6 says.
int fuzz_snes9x_cores(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size);

// When they are 0x1B, a Mednafen state: snes_faust's entries, each of its
// size, tiled from the payload, named in the standalone's file (gzip or,
// bit 4, plain) or (bit 5) unnamed as Supafaust writes them, raw or (bit 0)
// in RZIP around RASTATE; both bits, the snes module's file around a bsnes
// 0.059 state. 8 KiB of cartridge RAM where bit 7 says; cut short or
// spoiled in one byte where bit 6 says.
int fuzz_mednafen(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const std::uint8_t flags = data[0];
    const std::uint8_t* payload = data + 1;
    const std::size_t payload_size = size - 1;
    if ((flags & 0x0C) == 0x0C && (payload[0] & 0x1F) == 0x1F) return fuzz_bsnes(flags, payload, payload_size);
    if ((flags & 0x0C) == 0x0C && (payload[0] & 0x1F) == 0x1E) return fuzz_mesen2(flags, payload, payload_size);
    if ((flags & 0x0C) == 0x0C && (payload[0] & 0x1E) == 0x1C) return fuzz_snes9x_cores(flags, payload, payload_size);
    if ((flags & 0x0C) == 0x0C && (payload[0] & 0x1F) == 0x1B) return fuzz_mednafen(flags, payload, payload_size);
    if ((flags & 0x0C) == 0x0C) return fuzz_snes9x(flags, payload, payload_size);

    const std::size_t extra = (flags >> 4) * 97u;
    const std::size_t state_size = (flags & 1) ? payload_size % STATE_SIZE : STATE_SIZE + extra;
    const std::size_t rom_size = (flags & 2) ? (payload_size * 31) % ROM_READ_SIZE
                                             : ROM_SIZE + (payload_size * 131) % (ROM_READ_SIZE + 4096 - ROM_SIZE);
    std::vector<std::uint8_t> state(state_size), rom(rom_size);
    tile(state, payload, payload_size);
    tile(rom, payload, payload_size);
    for (std::size_t i = 0; i < rom_size; i += 61) rom[i] ^= 0x5A;  // not quite the state's pattern
    // Half the ROMs get a plausible header at the SF7 place, where it fits.
    if ((payload[payload_size / 2] & 1) && rom_size >= 0x8200) {
        for (std::size_t i = 0; i < 21; ++i) rom[0x81C0 + i] = static_cast<std::uint8_t>('A' + rom[0x81C0 + i] % 26);
        rom[0x81C0 + 0x15] = 0x20;
        rom[0x81C0 + 0x3C] = 0x00;
        rom[0x81C0 + 0x3D] = 0x80;
        rom[0x200] = 0x78;
    }
    const char* signature = (flags & 8) ? "ZSNES Save State File V143" : "ZSNES Save State File V0.6";
    if (!(flags & 4) && state_size >= 26) std::memcpy(state.data(), signature, 26);
    // The file as written; `state` stays the 1.51 image the save is checked against.
    std::vector<std::uint8_t> file = state;
    const bool v143 = (flags & 0xC) == 0x8 && state_size >= STATE_SIZE;
    const bool laid_out = v143 && !(flags & 0x40);
    if (laid_out) {
        const ZsnesBuild builds[] = {ZsnesBuild::v151, ZsnesBuild::v20, ZsnesBuild::v21, ZsnesBuild::v22};
        state = with_151_markers(state);
        file = zsnes_state_file(state, builds[(flags >> 4) & 3], (flags & 0x80) != 0);
        state.resize(STATE_SIZE);
    }

    std::vector<std::uint8_t> save;
    const int status = convert(file, rom, save);

    if (state_size < STATE_SIZE) {
        check(status == 1 && save.empty(), "a short state ends with status 1 and no output");
        return 0;
    }
    const bool known = std::memcmp(state.data(), "ZSNES Save State File V0.6", 26) == 0 ||
                       std::memcmp(state.data(), "ZSNES Save State File V143", 26) == 0;
    // A V143 file the fuzzer signed itself is placed only where its tests hold.
    const bool signed_v143 = std::memcmp(file.data(), "ZSNES Save State File V143", 26) == 0;
    const bool placed = !signed_v143 || laid_out || find_v143_layout(file.data(), file.size(), file.size()) <= LAYOUT_22;
    if (!known || !placed) {
        check(status == 1 && save.empty(), "a state of no known layout is refused with status 1 and no output");
        return 0;
    }
    const RomHeaderChoice choice = choose_rom_header(rom.data(), std::min(rom_size, ROM_READ_SIZE));
    if (choice.chosen == ROM_NO_CANDIDATE || is_never_a_rom(rom.data(), std::min(rom_size, ROM_READ_SIZE), rom_size)) {
        check(status == 2 && save.empty(), "a ROM with no plausible header ends with status 2 and no output");
        return 0;
    }
    const std::uint8_t* header = rom.data() + RomCandidates[choice.chosen].block;
    if (cartridge_type(header[RH_ROM_TYPE], header[RH_MAP_MODE]).copier_cannot_run) {
        check(status == 2 && save.empty(), "a game whose chip a copier lacks ends with status 2 and no output");
        return 0;
    }
    check(status == 0, "a conversion ends with status 0");
    check(choice.plausible[choice.chosen], "status 0 only when a candidate is plausible");
    check(save.size() == SAVE_SIZE, "the save is 229,376 bytes");

    const struct { std::size_t at, size; } reserved[] = {
        {0x30000, 0x7700}, {0x37700, 0x100}, {0x37F20, 2}, {0x37F30, 0xA0}, {0x37FE8, 8}, {0x37FFA, 2}, {0x37FFC, 4},
    };
    for (const auto& r : reserved) check(zero(save, r.at, r.size), "reserved fields are zero");
    check(same(save, 0x10000, state, 0x10C13, 0x10000), "wram_7f is bank $7F");
    check(same(save, 0x20000, state, 0x20C13, 0x10000), "vram is the state's VRAM");
    check(same(save, 0x37B00, state, 0x618, 512), "cgram is the state's CGRAM");
    check(same(save, 0x37D00, state, 0x218, 544), "oam is the state's OAM");
    const std::size_t block = RomCandidates[choice.chosen].block;
    check(same(save, 0x37FD0, rom, block, 18), "title bytes from the chosen header");
    check(same(save, 0x37FE2, rom, block + 0x2A, 6), "vector bytes from the chosen header");

    // Bank $7E with the seven frame bytes taken from the save must be the save's wram_7e.
    const std::uint16_t s0 = word(state, 0x2D);
    std::vector<std::uint8_t> bank(state.begin() + 0xC13, state.begin() + 0x10C13);
    for (int i = 0; i < 7; ++i) {
        const std::uint16_t address = static_cast<std::uint16_t>(s0 - i);
        bank[address] = save[address];
    }
    check(same(save, 0, bank, 0, 0x10000), "wram_7e is bank $7E outside the frame");
    check(save[s0] == state[0x2C], "the frame starts with the program bank");
    check(word(save, 0x37FF6) == static_cast<std::uint16_t>(s0 - 7), "reg_s is S minus 7");
    check(word(save, 0x37FF0) == word(state, 0x29), "reg_a");
    check(word(save, 0x37FF2) == word(state, 0x31), "reg_x");
    check(word(save, 0x37FF4) == word(state, 0x33), "reg_y");
    check(word(save, 0x37FF8) == word(state, 0x2F), "reg_d");
    check(same(save, 0x37A00, state, 0xED, 256), "the DMA page is the state's DMA block");
    check(save[0x37900 + 0x0C] == save[0x37A00 + 0x83], "$420C equals $4383");
    check(save[0x37900 + 0x01] == 0xFF && save[0x37900 + 0x0D] <= 1, "$4201 and $420D");
    check(zero(save, 0x37900 + 0x0E, 256 - 0x0E), "$420E-$42FF are zero");
    check(zero(save, 0x37800 + 0x34, 256 - 0x34), "$2134-$21FF are zero");

    // What --info reads back from the save is the state's processor.
    const ProcessorState from_state = state_processor(file);
    const SaveSummary from_save = summarize_save(save.data());
    check(from_save.cpu == from_state, "--info on the save shows the state's processor values");
    check(from_save.status_second == from_state.p, "both copies of P in the frame");
    return 0;
}

int fuzz_snes9x(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size)
{
    // Every layout, each with its first version or (flag 0x80) its last.
    const FreezeLayout layout = static_cast<FreezeLayout>(payload[payload_size / 2] % FREEZE_LAYOUT_COUNT);
    const FreezeLayoutRow& row = FreezeLayouts[layout];
    const std::vector<std::uint8_t> freeze = freeze_data(payload, payload_size, row, (flags & 0x80) ? row.last_version : row.first_version);
    std::vector<std::uint8_t> file;
    switch ((flags >> 4) & 3) {
    case 0: file = freeze; break;
    case 1: file = gzip_of(freeze); break;
    case 2: file = rastate_of(freeze); break;
    default: file = rzip_of(rastate_of(freeze), 0x10000); break;
    }
    const bool spoiled = (flags & 0x40) != 0;
    if (spoiled) spoil(file, payload, payload_size, (flags & 1) != 0);
    const std::vector<std::uint8_t> rom = plain_sf7_rom();

    std::vector<std::uint8_t> save;
    const int status = convert(file, rom, save);
    check(status == 0 || status == 1, "a Snes9x state converts or is refused as a state");
    check(status != 1 || save.empty(), "a refused Snes9x state leaves no output");
    if (status != 0) {
        check(spoiled, "an unspoiled Snes9x state converts");
        return 0;
    }
    check(save.size() == SAVE_SIZE, "the save is 229,376 bytes");
    if (spoiled) return 0;  // a spoiled byte in the data itself may convert

    const std::size_t ram = block_at(row, BLOCK_RAM), vra = block_at(row, BLOCK_VRA);
    const std::size_t ppu = block_at(row, BLOCK_PPU), reg = block_at(row, BLOCK_REG);
    const PpuLayout column = layout == FREEZE_SNES9X_157 ? PPU_VERSION_11 : PPU_VERSION_6;
    check(same(save, 0x10000, freeze, ram + 0x10000, 0x10000), "wram_7f is the RAM block's bank $7F");
    check(same(save, 0x20000, freeze, vra, 0x10000), "vram is the VRA block");
    check(same(save, 0x37D00, freeze, ppu + PpuFieldAt[PPU_OAM_DATA][column], 544), "oam is the PPU block's OAM");
    for (std::size_t i = 0; i < 512; i += 2) {
        check(word(save, 0x37B00 + i) == (be16(freeze, ppu + PpuFieldAt[PPU_CGDATA][column] + i) & 0x7FFF),
              "cgram is the PPU block's colours, little-endian");
    }
    const std::uint16_t s0 = be16(freeze, reg + 8);
    check(word(save, 0x37FF6) == static_cast<std::uint16_t>(s0 - 7), "reg_s is S minus 7");
    check(word(save, 0x37FF0) == be16(freeze, reg + 4), "reg_a");
    check(save[s0] == freeze[reg], "the frame starts with the program bank");
    check(save[0x37900 + 0x0B] == 0 && save[0x37900 + 0x0D] <= 1, "$420B and $420D");
    check(zero(save, 0x37800 + 0x34, 256 - 0x34), "$2134-$21FF are zero");
    return 0;
}

int fuzz_bsnes(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size)
{
    // The layouts of the family's own files, and ares's; bsnes 0.059's
    // comes only inside Mednafen's (fuzz_mednafen).
    constexpr BsnesLayout Own[] = {BSNES_MERCURY_ACCURACY, BSNES_MERCURY_BALANCED, BSNES_MERCURY_PERFORMANCE,
                                   BSNES_115_FAST, BSNES_115_ACCURATE, BSNES_1151_FAST, BSNES_1151_ACCURATE,
                                   BSNES_HD_FAST, BSNES_JG, BSNES_110_FAST, BSNES_110_ACCURATE, BSNES_112_FAST,
                                   BSNES_112_ACCURATE, ARES_125};
    const BsnesLayout layout = Own[(payload[payload_size / 2] >> 3) % (sizeof Own / sizeof Own[0])];
    const BsnesLayoutFacts& facts = BsnesLayouts[layout];
    const std::size_t ram = (flags & 1) ? 0x2000 : 0;
    std::vector<std::uint8_t> state(facts.size + ram);
    tile(state, payload, payload_size);
    std::memcpy(state.data(), "BST1", 4);
    if (facts.family == FAMILY_MERCURY) {
        const char* profiles[] = {"Accuracy", "Balanced", "Performance"};
        put32(state, 4, 27);
        // The game it records: the plain ROM's image, after its copier header.
        const std::vector<std::uint8_t> game = plain_sf7_rom();
        Sha256 sha;
        sha256_start(sha);
        sha256_take(sha, game.data() + 0x200, game.size() - 0x200);
        sha256_text(sha, reinterpret_cast<char*>(state.data() + 8));
        std::memset(state.data() + 584, 0, 16);
        std::memcpy(state.data() + 584, profiles[layout], std::strlen(profiles[layout]));
    } else if (layout == ARES_125) {
        // The synchronize byte at 4, the version text at 5.
        state[4] = 1;
        std::memset(state.data() + 5, 0, 16);
        std::memcpy(state.data() + 5, "125", 3);
    } else if (layout == BSNES_110_FAST || layout == BSNES_110_ACCURATE) {
        // 109-111's header: the version text at 4, the PPU byte at 532.
        std::memset(state.data() + 4, 0, 16);
        std::memcpy(state.data() + 4, "110", 3);
        state[532] = facts.fast_ppu ? 1 : 0;
    } else {
        const char* version = layout == BSNES_1151_FAST || layout == BSNES_1151_ACCURATE ? "115.1"
                              : layout == BSNES_HD_FAST                                 ? "114.2"
                              : layout == BSNES_112_FAST || layout == BSNES_112_ACCURATE ? "112"
                                                                                        : "115";
        put32(state, 4, static_cast<std::uint32_t>(state.size()));
        std::memset(state.data() + 8, 0, 16);
        std::memcpy(state.data() + 8, version, std::strlen(version));
        state[536] = 1;
        state[537] = facts.fast_ppu ? 1 : 0;
    }
    std::vector<std::uint8_t> file;
    // ares writes its state as it is: no .bst or .bsz.
    switch (layout == ARES_125 ? (flags >> 4) & 1 : (flags >> 4) & 3) {
    case 0: file = state; break;
    case 1: file = rzip_of(rastate_of(state), 0x10000); break;
    case 2: file = bst_of(state); break;
    default: file = bsz_of({{"Quick/Slot 1.bst", bst_of(state)}}); break;
    }
    const bool spoiled = (flags & 0x40) != 0;
    if (spoiled) spoil(file, payload, payload_size, (payload[0] & 0x08) != 0);
    const std::vector<std::uint8_t> rom = plain_sf7_rom();

    std::vector<std::uint8_t> save;
    if (!converted_unless_spoiled(file, rom, spoiled, save)) return 0;
    if (spoiled) return 0;  // a spoiled byte in the data itself may convert

    const FieldPlace wram = BsnesFields[BF_WRAM][layout], vram = BsnesFields[BF_VRAM][layout];
    const FieldPlace s = BsnesFields[BF_S][layout], a = BsnesFields[BF_A][layout];
    check(same(save, 0x10000, state, ram + wram.offset + 0x10000, 0x10000), "wram_7f is the state's bank $7F");
    check(same(save, 0x20000, state, ram + vram.offset, 0x10000), "vram is the state's VRAM");
    const std::uint16_t s0 = word(state, ram + s.offset);
    check(word(save, 0x37FF6) == static_cast<std::uint16_t>(s0 - 7), "reg_s is S minus 7");
    check(word(save, 0x37FF0) == word(state, ram + a.offset), "reg_a");
    check(save[0x37900 + 0x0B] == 0 && save[0x37900 + 0x0D] <= 1, "$420B and $420D");
    check(zero(save, 0x37800 + 0x34, 256 - 0x34), "$2134-$21FF are zero");
    return 0;
}

int fuzz_mesen_s(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size)
{
    std::vector<std::uint8_t> file = {'M', 'S', 'S'};
    auto put = [&file](std::uint32_t value) { for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i))); };
    put(0x00000400);  // 0.4.0
    put(9);           // format
    file.insert(file.end(), MESEN_S_SHA1_SIZE, 'X');
    file.push_back(0);  // no Game Boy game
    put(8);
    file.insert(file.end(), {'G', 'A', 'M', 'E', '.', 's', 'f', 'c'});
    const std::uint32_t ram = (flags & 1) ? 0x2000 : 0;
    std::size_t at[MESEN_S_COMPONENT_COUNT] = {};
    std::size_t tiled = 0;
    for (int c = 0; c < MESEN_S_COMPONENT_COUNT; ++c) {
        const std::uint32_t length = c == MSC_CARTRIDGE ? 4 + ram : c == MSC_CONTROLLERS ? 83 : MesenSLengths[c];
        put(length);
        at[c] = file.size();
        for (std::uint32_t i = 0; i < length; ++i) file.push_back(payload[(tiled++) % payload_size]);
    }
    auto put_at = [&file](std::size_t where, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) file[where + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    for (const MesenSCount& count : MesenSCounts) put_at(at[count.component] + count.offset, count.count);
    put_at(at[MSC_CARTRIDGE] + MESEN_S_SAVE_RAM_COUNT, ram);
    const std::vector<std::uint8_t> wram(file.begin() + static_cast<long>(at[MSC_MEMORY] + MesenSPlaces[MK_WORK_RAM].offset),
                                         file.begin() + static_cast<long>(at[MSC_MEMORY] + MesenSPlaces[MK_WORK_RAM].offset + 0x20000));
    if (flags & 0x20) file = rzip_of(rastate_of(file), 0x10000);
    const bool spoiled = (flags & 0x40) != 0;
    if (spoiled) spoil(file, payload, payload_size, (payload[0] & 0x20) != 0);
    const std::vector<std::uint8_t> rom = plain_sf7_rom();

    std::vector<std::uint8_t> save;
    if (!converted_unless_spoiled(file, rom, spoiled, save)) return 0;
    if (spoiled) return 0;  // a spoiled byte in the data itself may convert
    check(same(save, 0x10000, wram, 0x10000, 0x10000), "wram_7f is the state's bank $7F");
    check(save[0x37900 + 0x0B] == 0 && save[0x37900 + 0x0D] <= 1, "$420B and $420D");
    check(zero(save, 0x37800 + 0x34, 256 - 0x34), "$2134-$21FF are zero");
    return 0;
}

int fuzz_mesen2(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size)
{
    if (flags & 0x80) return fuzz_mesen_s(flags, payload, payload_size);
    // The body: each key of the reader's table, every index of it spelled out.
    std::vector<std::uint8_t> body;
    std::size_t tiled = 0;
    auto record = [&](const std::string& key, std::size_t size) {
        body.insert(body.end(), key.begin(), key.end());
        body.push_back(0);
        for (int i = 0; i < 4; ++i) body.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
        for (std::size_t i = 0; i < size; ++i) body.push_back(payload[(tiled++) % payload_size]);
    };
    if (flags & 1) record("ppu.someNewerField", 3);
    for (const MesenKeyRule& rule : MesenKeys) {
        for (int outer = 0; outer < rule.outer; ++outer) {
            for (int inner = 0; inner < rule.inner; ++inner) {
                std::string name;
                int hashes = 0;
                for (const char* c = rule.name; *c; ++c) {
                    if (*c == '#') name += std::to_string(hashes++ == 0 ? outer : inner);
                    else name += *c;
                }
                record(name, rule.size == ANY_SIZE ? 0 : rule.size);
            }
        }
    }
    const std::vector<std::uint8_t> stream = zlib_of(body);
    std::vector<std::uint8_t> file = {'M', 'S', 'S'};
    auto put = [&file](std::uint32_t value) { for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i))); };
    put(0x00020101);  // 2.1.1
    put(4);           // format
    put(0);           // the Super Nintendo
    for (int i = 0; i < 5; ++i) put(0);  // a screenshot of nothing
    put(8);
    file.insert(file.end(), {'G', 'A', 'M', 'E', '.', 's', 'f', 'c'});
    file.push_back(1);
    put(static_cast<std::uint32_t>(body.size()));
    put(static_cast<std::uint32_t>(stream.size()));
    file.insert(file.end(), stream.begin(), stream.end());
    const bool spoiled = (flags & 0x40) != 0;
    if (spoiled) spoil(file, payload, payload_size, (payload[0] & 0x20) != 0);
    const std::vector<std::uint8_t> rom = plain_sf7_rom();

    std::vector<std::uint8_t> save;
    if (!converted_unless_spoiled(file, rom, spoiled, save)) return 0;
    check(save[0x37900 + 0x0B] == 0 && save[0x37900 + 0x0D] <= 1, "$420B and $420D");
    check(zero(save, 0x37800 + 0x34, 256 - 0x34), "$2134-$21FF are zero");
    return 0;
}

int fuzz_snes9x_cores(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size)
{
    std::vector<std::uint8_t> file;
    std::size_t wram = 0, vram = 0;
    if ((payload[0] & 0x1F) == 0x1D) {
        const Snes9x2005Build build = static_cast<Snes9x2005Build>((flags >> 4) & 3);
        file.resize(Snes9x2005Builds[build].size);
        tile(file, payload, payload_size);
        const auto at = [build](Snes9x2005Field f) { return Snes9x2005At[f][build]; };
        const std::size_t pointer = Snes9x2005Builds[build].pointer_size;
        // CPU.PC = CPU.PCBase + PC, and ShiftedPB = PB << 16.
        std::uint64_t base = 0;
        for (std::size_t i = 0; i < pointer; ++i) base |= std::uint64_t{file[at(S5_CPU_PC_BASE) + i]} << (8 * i);
        const std::uint64_t pc = base + (file[at(S5_REG_PC)] | file[at(S5_REG_PC) + 1] << 8);
        for (std::size_t i = 0; i < pointer; ++i) file[at(S5_CPU_PC) + i] = static_cast<std::uint8_t>(pc >> (8 * i));
        const std::uint32_t shifted = std::uint32_t{file[at(S5_REG_PB)]} << 16;
        for (int i = 0; i < 4; ++i) file[at(S5_SHIFTED_PB) + i] = static_cast<std::uint8_t>(shifted >> (8 * i));
        wram = at(S5_WRAM);
        vram = at(S5_VRAM);
    } else {
        const Snes9x2002Build build = (flags & 0x10) ? S9X2002_32 : S9X2002_64;
        const char signature[] = "#!snes9x:0001\n";
        file.insert(file.end(), signature, signature + 14);
        const int blocks = (flags & 1) ? OLD_FIRST_SOUND_BLOCK : OLD_BLOCK_COUNT;
        for (int i = 0; i < blocks; ++i) {
            const std::size_t length = OldFreezeBlocks[i].length[build] == OLD_ANY_LENGTH ? 1 : OldFreezeBlocks[i].length[build];
            char head[32];
            std::snprintf(head, sizeof head, "%s:%06zu:", OldFreezeBlocks[i].name, length);
            file.insert(file.end(), head, head + 11);
            if (i == OLD_RAM) wram = file.size();
            if (i == OLD_VRA) vram = file.size();
            std::vector<std::uint8_t> bytes(length);
            tile(bytes, payload, payload_size);
            file.insert(file.end(), bytes.begin(), bytes.end());
        }
        if (flags & 0x20) file = rzip_of(rastate_of(file), 0x10000);
    }
    const std::vector<std::uint8_t> plain = file;
    const bool spoiled = (flags & 0x40) != 0;
    if (spoiled) spoil(file, payload, payload_size, (payload[0] & 0x20) != 0);
    const std::vector<std::uint8_t> rom = plain_sf7_rom();

    std::vector<std::uint8_t> save;
    if (!converted_unless_spoiled(file, rom, spoiled, save)) return 0;
    if (spoiled || (flags & 0x20 && (payload[0] & 0x1F) == 0x1C)) return 0;
    check(same(save, 0x10000, plain, wram + 0x10000, 0x10000), "wram_7f is the state's bank $7F");
    check(same(save, 0x20000, plain, vram, 0x10000), "vram is the state's VRAM");
    check(save[0x37900 + 0x0B] == 0 && save[0x37900 + 0x0D] <= 1, "$420B and $420D");
    check(zero(save, 0x37800 + 0x34, 256 - 0x34), "$2134-$21FF are zero");
    return 0;
}

int fuzz_mednafen(std::uint8_t flags, const std::uint8_t* payload, std::size_t payload_size)
{
    const bool unnamed = (flags & 0x20) != 0 && (flags & 0x10) == 0;
    const bool module = (flags & 0x30) == 0x30;
    const std::size_t cart_ram = (flags & 0x80) ? 0x2000 : 0;
    const std::uint8_t marker[8] = {0x42, 0xA3, 0x10, 0x87, 0xBC, 0x6D, 0xF2, 0x79};
    std::vector<std::uint8_t> file, section;
    std::size_t tiled = 0, wram = 0;
    bool wram_in_section = false;  // named: `wram` still counts from the open section's entries
    auto put = [](std::vector<std::uint8_t>& into, std::size_t value) {
        for (int i = 0; i < 4; ++i) into.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    auto name32 = [](std::vector<std::uint8_t>& into, const std::string& name) {
        into.insert(into.end(), name.begin(), name.end());
        into.insert(into.end(), 32 - name.size(), 0);
    };
    // Each section ends when the next begins: named, its length then its
    // entries; unnamed, its values (already in `file`).
    std::string open;
    auto close = [&] {
        if (open.empty() || unnamed) return;
        if (wram_in_section) wram += file.size() + 36;
        wram_in_section = false;
        name32(file, open);
        put(file, section.size());
        file.insert(file.end(), section.begin(), section.end());
        section.clear();
    };
    auto begin = [&](const std::string& name) {
        close();
        open = name;
        if (unnamed) {
            name32(file, name);
            file.insert(file.end(), marker, marker + 8);
        }
    };
    auto entry = [&](const std::string& name, std::size_t size, bool is_wram) {
        if (unnamed) {
            if (size >= 0x10000) file.resize((file.size() + 15) / 16 * 16, 0);
            if (is_wram) wram = file.size();
            for (std::size_t i = 0; i < size; ++i) file.push_back(payload[(tiled++) % payload_size]);
            return;
        }
        section.push_back(static_cast<std::uint8_t>(name.size()));
        section.insert(section.end(), name.begin(), name.end());
        put(section, size);
        if (is_wram) {
            wram = section.size();
            wram_in_section = true;
        }
        for (std::size_t i = 0; i < size; ++i) section.push_back(payload[(tiled++) % payload_size]);
    };
    if (!unnamed) {
        const char head[] = "MDFNSVST";
        file.insert(file.end(), head, head + 8);
        file.resize(16, 0);
        put(file, 0x00102900);
        put(file, 0);  // the length, set below
        put(file, 0);  // no preview picture
        put(file, 0);
    }
    if (module) {
        begin("DATA");
        std::vector<std::uint8_t> omnicat(BsnesLayouts[BSNES_059_MEDNAFEN].size + cart_ram);
        tile(omnicat, payload, payload_size);
        std::memcpy(omnicat.data(), "BST1\x04\0\0\0", 8);
        // The game it records: the CRC-32 of the plain ROM's image, after its copier header.
        const std::vector<std::uint8_t> game = plain_sf7_rom();
        const std::uint32_t crc = crc32_update(CRC32_START, game.data() + 0x200, game.size() - 0x200);
        for (int i = 0; i < 4; ++i) omnicat[8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
        section.push_back(7);
        section.insert(section.end(), {'O', 'm', 'n', 'i', 'C', 'a', 't'});
        put(section, omnicat.size());
        wram = section.size() + 524;
        wram_in_section = true;
        section.insert(section.end(), omnicat.begin(), omnicat.end());
    }
    for (std::size_t row = 0; row < MEDNAFEN_ENTRY_COUNT && !module;) {
        const MednafenEntry& first = MednafenEntries[row];
        if (open != first.section) {
            if (open == "DSP" && unnamed) {
                // Supafaust's resampler sections: leftover and InBuf 0, blocks of 128 bytes.
                for (const char* resampler : {"RESBUF0", "RESBUF1"}) {
                    begin(resampler);
                    file.insert(file.end(), 44, 0);
                    begin(std::string(resampler) + "_LOD");
                    file.insert(file.end(), 128, 0);
                }
            }
            begin(first.section);
        }
        if (first.size == ANY_ENTRY_SIZE) {
            if (cart_ram != 0) entry(first.name, cart_ram, false);
            ++row;
            continue;
        }
        // A channel's rows, once for each channel.
        std::size_t last = row + 1;
        if (std::strchr(first.name, '#') != nullptr) {
            while (last < MEDNAFEN_ENTRY_COUNT && std::strchr(MednafenEntries[last].name, '#') != nullptr) ++last;
        }
        const int copies = std::strchr(first.name, '#') != nullptr ? 8 : 1;
        for (int channel = 0; channel < copies; ++channel) {
            for (std::size_t r = row; r < last; ++r) {
                std::string name = MednafenEntries[r].name;
                if (const std::size_t hash = name.find('#'); hash != std::string::npos) name[hash] = static_cast<char>('0' + channel);
                entry(name, MednafenEntries[r].size, MednafenEntries[r].part == MD_WRAM);
            }
        }
        row = last;
    }
    close();
    if (!unnamed) {
        for (int i = 0; i < 4; ++i) file[20 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(file.size() >> (8 * i));
    }
    std::vector<std::uint8_t> plain = file;
    if (!unnamed && !(flags & 0x10)) file = gzip_of(file);
    if (unnamed && (flags & 1)) file = rzip_of(rastate_of(file), 0x10000);
    const bool spoiled = (flags & 0x40) != 0;
    if (spoiled) spoil(file, payload, payload_size, (payload[0] & 0x20) != 0);
    const std::vector<std::uint8_t> rom = plain_sf7_rom();

    std::vector<std::uint8_t> save;
    if (!converted_unless_spoiled(file, rom, spoiled, save)) return 0;
    if (spoiled) return 0;
    check(same(save, 0x10000, plain, wram + 0x10000, 0x10000), "wram_7f is the state's bank $7F");
    check(save[0x37900 + 0x0B] == 0 && save[0x37900 + 0x0D] <= 1, "$420B and $420D");
    check(zero(save, 0x37800 + 0x34, 256 - 0x34), "$2134-$21FF are zero");
    return 0;
}

// Mednafen states as users have them: the shared files that Mednafen 1.29's
// two SNES modules and Supafaust wrote of the register programs convert to
// what each program wrote; files made from them by rewriting their sections
// show that the standalone's entries are found by name and that Supafaust's
// are walked section by section; and every file that cannot be read is
// refused with its message, nothing written.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/mednafen_files.h"
#include "support/process.h"
#include "support/refusals.h"
#include "support/register_expectations.h"
#include "support/snes9x_files.h"

#if SAVEMORPH_HAVE_JSON
#include "support/written_state_json.h"
#endif

namespace {

const std::string MednafenDir = SAVEMORPH_MEDNAFEN_FIXTURES;
const std::string ZsnesDir = SAVEMORPH_ZSNES_FIXTURES;

bool fixtures_present() { return file_exists(MednafenDir + "/REGTEST_MIXED_supafaust.state"); }

std::string fixture(const std::string& program, const std::string& kind)
{
    return MednafenDir + "/REGTEST_" + program + "_" + kind;
}

Bytes convert(TempDir& dir, const Bytes& state, const std::string& rom, int expected_status = 0)
{
    const std::string path = dir.path("GAME.mc0"), out = dir.path("SFGAME.S01");
    write_file(path, state);
    std::remove(out.c_str());
    const RunResult run = run_program({path, ZsnesDir + "/" + rom, out});
    EXPECT_EQ(run.exit_status, expected_status) << run.output;
    return file_exists(out) ? read_file(out) : Bytes{};
}

std::string info_of(TempDir& dir, const Bytes& state)
{
    write_file(dir.path("info.mc0"), state);
    return run_program({"--info", dir.path("info.mc0")}).output;
}

void expect_lines(const std::string& text, std::initializer_list<const char*> lines)
{
    for (const char* line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

// A Supafaust state with `count` bytes put in at `at`, and the u32 at
// `field` (if any) raised by `raise`: a larger resampler block or SRAM.
Bytes with_bytes_at(const Bytes& state, std::size_t at, std::size_t count, std::uint8_t value)
{
    Bytes grown = state;
    grown.insert(grown.begin() + static_cast<std::ptrdiff_t>(at), count, value);
    return grown;
}

}  // namespace

TEST(MednafenFixtures, EveryProgramsStateOfEachModuleGivesWhatTheProgramWrote)
{
#if !SAVEMORPH_HAVE_JSON
    GTEST_SKIP() << "nlohmann/json.hpp is not installed (Debian: nlohmann-json3-dev)";
#else
    if (!fixtures_present()) GTEST_SKIP() << "no Mednafen fixtures at " << MednafenDir;
    std::ifstream in(ZsnesDir + "/regtest.json");
    const nlohmann::json programs = nlohmann::json::parse(in);
    TempDir dir;
    // The snes module keeps bsnes 0.059's decoded fields, as the bsnes family does.
    const struct { const char* kind; EmulatorKeeps keeps; } kinds[] = {
        {"mednafen-faust.mc0", EmulatorKeeps::mednafen},
        {"supafaust.state", EmulatorKeeps::mednafen},
        {"mednafen-snes.mc0", EmulatorKeeps::bsnes},
    };
    for (const auto& [name, program] : programs.items()) {
        const WrittenState written = written_state(program);
        for (const auto& [kind, keeps] : kinds) {
            const Bytes save = convert(dir, read_file(fixture(name, kind)), program["rom"].get<std::string>());
            EXPECT_EQ(check_save_against_written(save, written, keeps), "") << name << " " << kind;
        }
    }
#endif
}

TEST(MednafenStates, TheStandalonesEntriesAreFoundByNameWhateverElseTheSectionsHold)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Mednafen fixtures at " << MednafenDir;
    TempDir dir;
    const Bytes file = read_file(fixture("EDGE", "mednafen-faust.mc0"));
    const Bytes plain = convert(dir, file, "REGTEST_EDGE.sfc");
    ASSERT_FALSE(plain.empty());
    const Mc0File mc0 = read_mc0(file);
    ASSERT_GE(mc0.sections.size(), 10u);
    // Without gzip (its compression off): the same save.
    EXPECT_EQ(first_difference(convert(dir, write_mc0(mc0, false), "REGTEST_EDGE.sfc"), plain), "");
    // Each section's entries reversed, an entry a newer version might add,
    // and a section of another part: the same save.
    Mc0File shuffled = mc0;
    for (Mc0Section& section : shuffled.sections) std::reverse(section.entries.begin(), section.entries.end());
    shuffled.sections[3].entries.push_back({"SomeNewerField", Bytes(7, 0xAA)});
    shuffled.sections.insert(shuffled.sections.begin() + 2, Mc0Section{"CHEATS", {{"Active", Bytes{0}}}});
    EXPECT_EQ(first_difference(convert(dir, write_mc0(shuffled), "REGTEST_EDGE.sfc"), plain), "");
    // A value rewritten shows where it goes: A, $2100, the fixed colour, $420D, a colour.
    Mc0File changed = mc0;
    *mc0_entry(changed, "CPUCORE", "C") = Bytes{0x34, 0x12};
    *mc0_entry(changed, "PPU", "INIDisp") = Bytes{0x87};
    *mc0_entry(changed, "PPU", "FixedColor") = Bytes{0x1F, 0x00};  // red 31 alone
    *mc0_entry(changed, "CPU", "CPUM.MemSelectCycles") = Bytes{8};
    (*mc0_entry(changed, "PPU", "CGRAM"))[1] = 0xFF;  // colour 0 with bit 15, which the console has not
    const Bytes save = convert(dir, write_mc0(changed), "REGTEST_EDGE.sfc");
    ASSERT_EQ(save.size(), SAVE_SIZE);
    EXPECT_EQ(get16(save, 0x37FF0), 0x1234);
    EXPECT_EQ(save[0x37800], 0x87);
    EXPECT_EQ(save[0x37832], 0x3F);
    EXPECT_EQ(save[0x3790D] & 0x01, 0x00);
    EXPECT_EQ(save[0x37B01], 0x7F);
    // Mednafen before 1.24 keeps the ROM speed as SNES/MemSelect, a bool,
    // and reads it in place of the access cycles; a later state's is not read.
    ASSERT_EQ(plain[0x3790D] & 0x01, 0x01);  // EDGE's FastROM
    for (const std::uint32_t version : {0x00102300u, 0x00102900u}) {
        Mc0File older = mc0;
        put32(older.header, 16, version);
        for (Mc0Section& section : older.sections) {
            if (section.name == "SNES") section.entries.push_back({"MemSelect", Bytes{0}});
            if (section.name != "CPU" || version == 0x00102900u) continue;
            section.entries.erase(std::remove_if(section.entries.begin(), section.entries.end(),
                                                 [](const auto& e) { return e.first == "CPUM.MemSelectCycles"; }),
                                  section.entries.end());
        }
        const Bytes older_save = convert(dir, write_mc0(older), "REGTEST_EDGE.sfc");
        ASSERT_EQ(older_save.size(), SAVE_SIZE) << std::hex << version;
        EXPECT_EQ(older_save[0x3790D] & 0x01, version == 0x00102300u ? 0x00 : 0x01) << std::hex << version;
    }
    // 8 KiB of battery RAM, as a game with SRAM has: the same save, and the
    // resume ROM's battery RAM beside it.
    Mc0File with_ram = mc0;
    for (Mc0Section& section : with_ram.sections) {
        if (section.name == "CART") section.entries.push_back({"&CartRAM[0]", Bytes(0x2000, 0x5A)});
    }
    EXPECT_EQ(first_difference(convert(dir, write_mc0(with_ram), "REGTEST_EDGE.sfc"), plain), "");
    expect_lines(info_of(dir, write_mc0(with_ram)),
                 {"Kind:          Mednafen state (snes_faust), version 1.29.0\n", "Cartridge RAM: 8 KiB",
                  "Battery RAM:   8 KiB in the file", "Convertible:   yes\n",
                  "Sound RAM:     not read from this file (the SPC700 was halted: Mednafen emulated the IPL ROM's upload in "
                  "its place, or SLEEP or STOP ran): a resume ROM made from it is mute\n"});
    // The snes module's file names its kind and the ROM's CRC-32.
    expect_lines(info_of(dir, read_file(fixture("EDGE", "mednafen-snes.mc0"))),
                 {"Kind:          Mednafen state (snes module)\n", "ROM CRC-32:    ", "Convertible:   yes\n"});
}

TEST(MednafenStates, ASupafaustStateIsWalkedSectionBySectionRawOrInRetroArchsContainers)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Mednafen fixtures at " << MednafenDir;
    TempDir dir;
    const Bytes state = read_file(fixture("IDX8", "supafaust.state"));
    const Bytes plain = convert(dir, state, "REGTEST_IDX8.sfc");
    ASSERT_FALSE(plain.empty());
    // The same state in RetroArch's containers, and without the spare bytes
    // the core reports: one save.
    const std::size_t used = unnamed_section(state, "GP_PORT1") + 40 + 7;
    ASSERT_LT(used, state.size());
    for (const auto& [name, file] : {std::pair<const char*, Bytes>{"RASTATE", rastate_of(state)},
                                     std::pair<const char*, Bytes>{"RZIP", rzip_of(rastate_of(state))},
                                     std::pair<const char*, Bytes>{"no spare bytes", Bytes(state.begin(), state.begin() + static_cast<std::ptrdiff_t>(used))}}) {
        EXPECT_EQ(first_difference(convert(dir, file, "REGTEST_IDX8.sfc"), plain), "") << name;
    }
    expect_lines(info_of(dir, rzip_of(rastate_of(state))),
                 {"Kind:          Beetle Supafaust state, RetroArch RZIP container\n", "Convertible:   yes\n"});
    // A resampler block 16 bytes larger (its leftover raised by 4) moves
    // everything after it: the same save.
    const std::size_t resampler = unnamed_section(state, "RESBUF0") + 40;
    const std::size_t block = unnamed_section(state, "RESBUF0_LOD") + 40;
    ASSERT_LT(block, state.size());
    Bytes larger = with_bytes_at(state, block, 16, 0);
    put32(larger, resampler + 4, get16(state, resampler + 4) + 4u);
    EXPECT_EQ(first_difference(convert(dir, larger, "REGTEST_IDX8.sfc"), plain), "");
    // 8 KiB of SRAM in CART: the same save, the battery RAM read.
    const Bytes with_ram = with_bytes_at(state, unnamed_section(state, "INPUT"), 0x2000, 0x5A);
    EXPECT_EQ(first_difference(convert(dir, with_ram, "REGTEST_IDX8.sfc"), plain), "");
    expect_lines(info_of(dir, with_ram), {"Battery RAM:   8 KiB in the file"});
}

// A state saved with the core's multitap on: the frame's input for 5 ports
// (on port 1 or 2) or 8 (both) in MDFNRINP, and after INPUT the multitap's
// and its pads' sections, of other names and lengths, in place of GP_PORT0
// and GP_PORT1. WRAM, the first large entry, stays at 96: the SNES head
// moves by 6 or 12 bytes and the alignment gap shrinks by as much.
Bytes with_multitap(const Bytes& state, std::size_t ports)
{
    const std::size_t input_data = 40, snes = unnamed_section(state, "SNES"), wram = 96;
    const std::size_t devices = unnamed_section(state, "GP_PORT0");
    Bytes tapped(state.begin(), state.begin() + static_cast<std::ptrdiff_t>(input_data));
    tapped.resize(input_data + 2 * ports, 0);
    tapped.insert(tapped.end(), state.begin() + static_cast<std::ptrdiff_t>(snes), state.begin() + static_cast<std::ptrdiff_t>(snes + 40));
    tapped.resize(wram, 0);
    tapped.insert(tapped.end(), state.begin() + static_cast<std::ptrdiff_t>(wram), state.begin() + static_cast<std::ptrdiff_t>(devices));
    const Bytes marker(state.begin() + 32, state.begin() + 40);
    for (const char* name : {"MT_PORT0", "GP_PORT0P0", "GP_PORT0P1", "GP_PORT0P2", "GP_PORT0P3", "GP_PORT1"}) {
        Bytes head(32, 0);
        std::copy(name, name + std::char_traits<char>::length(name), head.begin());
        tapped.insert(tapped.end(), head.begin(), head.end());
        tapped.insert(tapped.end(), marker.begin(), marker.end());
        tapped.insert(tapped.end(), name[1] == 'T' ? 3 : 7, 0);
    }
    tapped.resize(tapped.size() + 1024, 0);
    return tapped;
}

TEST(MednafenStates, ASupafaustStateSavedWithTheMultitapConvertsLikeAnyOther)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Mednafen fixtures at " << MednafenDir;
    TempDir dir;
    for (const char* program : {"MIXED", "EDGE"}) {
        const Bytes state = read_file(fixture(program, "supafaust.state"));
        const std::string rom = std::string("REGTEST_") + program + ".sfc";
        const Bytes plain = convert(dir, state, rom);
        ASSERT_FALSE(plain.empty()) << program;
        for (const std::size_t ports : {5u, 8u}) {
            const Bytes tapped = with_multitap(state, ports);
            ASSERT_EQ(unnamed_section(tapped, "CPU"), unnamed_section(state, "CPU")) << ports;
            EXPECT_EQ(first_difference(convert(dir, tapped, rom), plain), "") << program << ", " << ports << " ports";
            EXPECT_EQ(first_difference(convert(dir, rzip_of(rastate_of(tapped)), rom), plain), "") << program << ", " << ports;
        }
    }
    // Input of another port count is no state the core writes.
    TempDir refused;
    expect_state_refused(refused, "GAME.state", with_multitap(read_file(fixture("MIXED", "supafaust.state")), 3),
                         ZsnesDir + "/REGTEST_MIXED.sfc", "is a damaged Mednafen state.", "3 ports");
}

TEST(MednafenStates, AProcessorStoppedByStpOrWaitingAfterWaiResumesAtItsOpcode)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Mednafen fixtures at " << MednafenDir;
    TempDir dir;
    const Mc0File mc0 = read_mc0(read_file(fixture("EDGE", "mednafen-faust.mc0")));
    const Bytes supafaust = read_file(fixture("EDGE", "supafaust.state"));
    // CPU/CPUM.halted after PIN_Delay (4) and mdr (1); CPUCORE/PC first.
    const std::size_t halted_at = unnamed_section(supafaust, "CPU") + 40 + 5;
    const std::size_t pc_at = unnamed_section(supafaust, "CPUCORE") + 40;
    // The program counter the module keeps, one past the opcode after WAI
    // and STP; where the save resumes; what --info says.
    struct Case {
        std::uint8_t halted;
        std::uint16_t pc;
        std::uint16_t resumed;
        const char* info;  // nullptr: no such line
    };
    const Case cases[] = {
        {0, 0x8123, 0x8123, nullptr},
        {1, 0x8123, 0x8122, "65816:         waiting for an interrupt (WAI): a save resumes it waiting, at the WAI\n"},
        {2, 0x8123, 0x8122, "65816:         stopped by STP: a save resumes it stopped, at the STP\n"},
        {4, 0x8123, 0x8123, nullptr},  // halted by a DMA, which ends by itself
        {2, 0x0000, 0xFFFF, "65816:         stopped by STP"},  // within the bank
    };
    for (const Case& c : cases) {
        Mc0File named = mc0;
        *mc0_entry(named, "CPU", "CPUM.halted") = Bytes{c.halted};
        *mc0_entry(named, "CPUCORE", "PC") = Bytes{static_cast<std::uint8_t>(c.pc), static_cast<std::uint8_t>(c.pc >> 8)};
        Bytes unnamed = supafaust;
        unnamed[halted_at] = c.halted;
        put16(unnamed, pc_at, c.pc);
        for (const auto& [kind, state] : {std::pair<const char*, Bytes>{"snes_faust", write_mc0(named)},
                                          std::pair<const char*, Bytes>{"Supafaust", unnamed}}) {
            const std::string label = std::string(kind) + ", halted " + std::to_string(c.halted);
            const Bytes save = convert(dir, state, "REGTEST_EDGE.sfc");
            ASSERT_EQ(save.size(), SAVE_SIZE) << label;
            // The resume frame: PB, then PC high and low, above S.
            const std::uint16_t s = get16(save, 0x37FF6);
            EXPECT_EQ(save[static_cast<std::uint16_t>(s + 6)] << 8 | save[static_cast<std::uint16_t>(s + 5)], c.resumed) << label;
            const std::string info = info_of(dir, state);
            if (c.info != nullptr) {
                expect_lines(info, {c.info});
            } else {
                EXPECT_EQ(info.find("65816:"), std::string::npos) << label << "\n" << info;
            }
        }
    }
}

TEST(MednafenStates, EachFileThatCannotBeReadIsRefusedWithItsMessage)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Mednafen fixtures at " << MednafenDir;
    const Bytes file = read_file(fixture("MIXED", "mednafen-faust.mc0"));
    const Bytes inner = ungzip(file);
    const Mc0File mc0 = read_mc0(file);
    const Bytes supafaust = read_file(fixture("MIXED", "supafaust.state"));
    const Mc0File module = read_mc0(read_file(fixture("MIXED", "mednafen-snes.mc0")));
    const std::string version = "is a Mednafen state of a version this program cannot read.";
    const std::string damaged = "is a damaged Mednafen state.";
    // Mednafen's NES module writes these sections, and no SNES section.
    const auto nes = [&] {
        Mc0File m = mc0;
        const char* sections[] = {"GENIE", "CPU", "CPUC", "PPU", "SND", "INPT", "INP0", "INP1"};
        m.sections.resize(8);
        for (int n = 0; n < 8; ++n) m.sections[static_cast<std::size_t>(n)].name = sections[n];
        return write_mc0(m);
    };
    struct Case {
        const char* name;
        std::function<Bytes()> state;
        std::string message;  // after "ERROR: File [path] "
    };
    const Case cases[] = {
        {"a very old state", [&] {
             Bytes f = inner;
             const char old[] = "MEDNAFENSVESTATE";
             std::copy(old, old + 16, f.begin());
             return gzip_of(f);
         }, version},
        {"entries stored big-endian", [&] { Bytes f = inner; f[23] |= 0x80; return gzip_of(f); }, version},
        {"a version before 0x900", [&] { Bytes f = inner; put32(f, 16, 0x850); return gzip_of(f); }, version},
        {"the snes module's serializer of another version", [&] {
             Mc0File m = module;
             (*mc0_entry(m, "DATA", "OmniCat"))[4] = 5;
             return write_mc0(m);
         }, version},
        {"a state of the NES", nes, "is a Mednafen state of another console."},
        {"the gzip stream cut short", [&] { return Bytes(file.begin(), file.end() - 2000); }, damaged},
        {"the plain file cut short", [&] { return Bytes(inner.begin(), inner.end() - 100); }, damaged},
        {"a length that is not the file's", [&] { Bytes f = inner; put32(f, 20, static_cast<std::uint32_t>(f.size() + 1)); return gzip_of(f); }, damaged},
        {"the header alone", [&] { return Bytes(inner.begin(), inner.begin() + 20); }, damaged},
        {"a preview whose size wraps past 64 bits", [&] {
             Bytes f = inner;
             put32(f, 24, 0x77A90C3E);  // 3 x W x H is 2^64 + 26
             put32(f, 28, 0xB68FA971);
             return gzip_of(f);
         }, damaged},
        {"an entry the conversion needs missing", [&] {
             Mc0File m = mc0;
             for (Mc0Section& s : m.sections) {
                 if (s.name == "PPU") s.entries.erase(s.entries.begin() + 20);
             }
             return write_mc0(m);
         }, damaged},
        {"an entry of another size", [&] { Mc0File m = mc0; mc0_entry(m, "PPU", "VRAM")->resize(65534); return write_mc0(m); }, damaged},
        {"a section longer than what is left", [&] {
             Bytes f = write_mc0(mc0, false);
             const std::size_t last = f.size() - (32 + 4 + 39);  // GP_PORT1: its head, 39 bytes of entries
             put32(f, last + 32, 200);
             return gzip_of(f);
         }, damaged},
        {"the snes module's state cut", [&] {
             Mc0File m = module;
             mc0_entry(m, "DATA", "OmniCat")->resize(290000);
             return write_mc0(m);
         }, damaged},
        {"a Supafaust state cut inside the last section it needs", [&] {
             return Bytes(supafaust.begin(), supafaust.begin() + static_cast<std::ptrdiff_t>(unnamed_section(supafaust, "INPUT") + 45));
         }, damaged},
        {"a Supafaust section of another name", [&] {
             Bytes f = supafaust;
             f[unnamed_section(f, "PPU") + 1] = 'Q';
             return f;
         }, damaged},
        {"a Supafaust section that does not end where the next begins", [&] {
             return with_bytes_at(supafaust, unnamed_section(supafaust, "SPC700"), 1, 0);
         }, damaged},
    };
    TempDir dir;
    for (const Case& c : cases) {
        expect_state_refused(dir, "GAME.mc0", c.state(), ZsnesDir + "/REGTEST_MIXED.sfc", c.message, c.name);
    }
    // --info names no SNES module for another console's state.
    expect_lines(info_of(dir, nes()), {"Kind:          Mednafen state, version 1.29.0\n",
                                       "Convertible:   no (a state of another console)\n"});
}

TEST(MednafenStates, ADecompressionBombIsRefusedInTheMemoryOfARealState)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Mednafen fixtures at " << MednafenDir;
    TempDir dir;
    const std::string rom = ZsnesDir + "/REGTEST_MIXED.sfc";
    // A real header, then 256 MiB of zeros, made a block at a time.
    const std::string state = dir.path("bomb.mc0");
    const Bytes inner = ungzip(read_file(fixture("MIXED", "mednafen-faust.mc0")));
    write_gzip_of_zeros(state, 0x10000000, Bytes(inner.begin(), inner.begin() + 32));
    const RunResult real = run_program({fixture("MIXED", "mednafen-faust.mc0"), rom, dir.path("SFREAL.S01")});
    ASSERT_EQ(real.exit_status, 0) << real.output;
    const RunResult run = run_program({state, rom, dir.path("SFGAME.S01")});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.output, "\nERROR: File [" + state + "] is a damaged Mednafen state.\n");
    // At most the 2 MiB block the streams inflate into more than the real
    // state (441 KB inflated) touches: nowhere near the bomb's 256 MiB.
    EXPECT_LT(run.max_rss_kib, real.max_rss_kib + 3072);
    EXPECT_FALSE(file_exists(dir.path("SFGAME.S01")));
}

TEST(MednafenStates, TheSnesModulesStateRefusesAnotherGamesRomInEveryMode)
{
    // The module records the CRC-32 of its ROM: another game's ROM is
    // refused, status 2, nothing written; the same game behind a copier
    // header is taken.
    if (!fixtures_present()) GTEST_SKIP() << "no Mednafen fixtures at " << MednafenDir;
    TempDir dir;
    const std::string state = fixture("EDGE", "mednafen-snes.mc0");
    const std::string other = ZsnesDir + "/REGTEST_IDX8.sfc";
    const std::string refused = "\nERROR: File [" + other + "] is not the game the state was saved with.\n";
    const struct { const char* mode; std::vector<std::string> args; std::string out; } modes[] = {
        {"convert", {state, other, dir.path("SFGAME.S01")}, dir.path("SFGAME.S01")},
        {"--resume-rom", {"--resume-rom", state, other, dir.path("out.sfc")}, dir.path("out.sfc")},
        {"--picture", {"--picture", state, dir.path("out.png"), other}, dir.path("out.png")},
    };
    for (const auto& m : modes) {
        const RunResult run = run_program(m.args);
        EXPECT_EQ(run.exit_status, 2) << m.mode;
        EXPECT_EQ(run.output, refused) << m.mode;
        EXPECT_FALSE(file_exists(m.out)) << m.mode;
    }
    Bytes with_header(0x200, 0);
    const Bytes rom = read_file(ZsnesDir + "/REGTEST_EDGE.sfc");
    with_header.insert(with_header.end(), rom.begin(), rom.end());
    write_file(dir.path("edge.smc"), with_header);
    EXPECT_EQ(run_program({state, dir.path("edge.smc"), dir.path("SFEDGE.S01")}).exit_status, 0);
    EXPECT_EQ(run_program({"--resume-rom", state, dir.path("edge.smc"), dir.path("edge.sfc")}).exit_status, 0);
}

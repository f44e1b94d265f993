// Mesen2 states as users have them: the shared files that Mesen2 2.1.1's
// own save code wrote of the register programs convert to what each
// program wrote; files made from them by rewriting their records show that
// keys are looked up by name; and every file that cannot be read is
// refused with its message, nothing written.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "support/files.h"
#include "support/mesen2_files.h"
#include "support/process.h"
#include "support/refusals.h"
#include "support/register_expectations.h"
#include "support/snes9x_files.h"

#if SAVEMORPH_HAVE_JSON
#include "support/written_state_json.h"
#endif

namespace {

const std::string Mesen2Dir = SAVEMORPH_MESEN2_FIXTURES;
const std::string ZsnesDir = SAVEMORPH_ZSNES_FIXTURES;

bool fixtures_present() { return file_exists(Mesen2Dir + "/REGTEST_MIXED_m211.mss"); }

Bytes convert(TempDir& dir, const Bytes& state, const std::string& rom, int expected_status = 0)
{
    const std::string path = dir.path("GAME_1.mss"), out = dir.path("SFGAME.S01");
    write_file(path, state);
    std::remove(out.c_str());
    const RunResult run = run_program({path, ZsnesDir + "/" + rom, out});
    EXPECT_EQ(run.exit_status, expected_status) << run.output;
    return file_exists(out) ? read_file(out) : Bytes{};
}

void put_u32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

TEST(Mesen2Fixtures, EveryProgramsStateGivesWhatTheProgramWrote)
{
#if !SAVEMORPH_HAVE_JSON
    GTEST_SKIP() << "nlohmann/json.hpp is not installed (Debian: nlohmann-json3-dev)";
#else
    if (!fixtures_present()) GTEST_SKIP() << "no Mesen2 fixtures at " << Mesen2Dir;
    std::ifstream in(ZsnesDir + "/regtest.json");
    const nlohmann::json programs = nlohmann::json::parse(in);
    TempDir dir;
    for (const auto& [name, program] : programs.items()) {
        const WrittenState written = written_state(program);
        const Bytes save = convert(dir, read_file(Mesen2Dir + "/REGTEST_" + name + "_m211.mss"), program["rom"].get<std::string>());
        EXPECT_EQ(check_save_against_written(save, written, EmulatorKeeps::mesen2), "") << name;
    }
#endif
}

TEST(Mesen2States, KeysAreLookedUpByNameWhateverElseTheBodyHolds)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Mesen2 fixtures at " << Mesen2Dir;
    TempDir dir;
    const Bytes file = read_file(Mesen2Dir + "/REGTEST_EDGE_m211.mss");
    const Bytes plain = convert(dir, file, "REGTEST_EDGE.sfc");
    ASSERT_FALSE(plain.empty());
    const MssFile mss = read_mss(file);
    ASSERT_GT(mss.records.size(), 1000u);
    // The records reversed, and keys a newer build might add.
    MssFile shuffled = mss;
    std::reverse(shuffled.records.begin(), shuffled.records.end());
    shuffled.records.insert(shuffled.records.begin() + 10, {"ppu.someNewerField", Bytes(7, 0xAA)});
    shuffled.records.push_back({"zz.lastOfAll", Bytes{}});
    EXPECT_EQ(first_difference(convert(dir, write_mss(shuffled), "REGTEST_EDGE.sfc"), plain), "");
    // Format 3: 40 bytes of '0' before the console type, the same body.
    Bytes format3 = write_mss(mss);
    put_u32(format3, 7, 3);
    format3.insert(format3.begin() + 11, 40, '0');
    EXPECT_EQ(first_difference(convert(dir, format3, "REGTEST_EDGE.sfc"), plain), "");
    // A value rewritten shows where it goes: A, and $2100's brightness.
    MssFile changed = mss;
    *mss_record(changed, "cpu.a") = Bytes{0x34, 0x12};
    *mss_record(changed, "ppu.screenBrightness") = Bytes{0x07};
    const Bytes save = convert(dir, write_mss(changed), "REGTEST_EDGE.sfc");
    ASSERT_EQ(save.size(), SAVE_SIZE);
    EXPECT_EQ(get16(save, 0x37FF0), 0x1234);
    EXPECT_EQ(save[0x37800] & 0x0F, 0x07);
    // 8 KiB of battery RAM, as a game with SRAM has: the same save.
    MssFile with_ram = mss;
    *mss_record(with_ram, "cart.saveRam") = Bytes(0x2000, 0x5A);
    EXPECT_EQ(first_difference(convert(dir, write_mss(with_ram), "REGTEST_EDGE.sfc"), plain), "");
    const std::string info_path = dir.path("ram.mss");
    write_file(info_path, write_mss(with_ram));
    const std::string info = run_program({"--info", info_path}).output;
    for (const char* line : {"Kind:          Mesen2 state, format 4, version 2.1.1\n", "ROM file:      REGTEST_EDGE.sfc\n",
                             "Cartridge RAM: 8 KiB", "Convertible:   yes\n",
                             // EDGE's SPC700 was saved inside an instruction: the reason is said.
                             "Sound RAM:     not read from this file (Mesen2 saved the SPC700 inside an instruction, past its "
                             "opcode's fetch, where no return is exact): a resume ROM made from it is mute\n"}) {
        EXPECT_NE(info.find(line), std::string::npos) << line << info;
    }
}

TEST(Mesen2States, EachFileThatCannotBeReadIsRefusedWithItsMessage)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Mesen2 fixtures at " << Mesen2Dir;
    const Bytes file = read_file(Mesen2Dir + "/REGTEST_MIXED_m211.mss");
    const MssFile mss = read_mss(file);
    const std::size_t sizes = mss.header.size() + 1;  // the body's raw and compressed sizes
    const std::string damaged = "is a damaged Mesen2 state.";
    struct Case {
        const char* name;
        std::function<Bytes()> state;
        std::string message;  // after "ERROR: File [path] "
    };
    const Case cases[] = {
        {"a Mesen-S state (0.4.0)", [&] { Bytes f = file; put_u32(f, 3, 0x000400); return f; },
         "is a Mesen-S state of version 0.4.0 (format 4), which this program cannot read."},
        {"format 2, without key names", [&] { Bytes f = file; put_u32(f, 7, 2); return f; },
         "is a Mesen2 state of format 2, which this program cannot read."},
        {"a state of the NES", [&] { Bytes f = file; put_u32(f, 11, 2); return f; },
         "is a Mesen2 state of another console, not of a Super Nintendo."},
        {"the body cut short", [&] { return Bytes(file.begin(), file.end() - 500); }, damaged},
        {"a raw size that is not the body's", [&] {
             Bytes f = file;
             put_u32(f, sizes, static_cast<std::uint32_t>(f[sizes] | f[sizes + 1] << 8 | f[sizes + 2] << 16) + 1);
             return f;
         }, damaged},
        {"a raw size past any real state", [&] { Bytes f = file; put_u32(f, sizes, 0x7FFFFFFF); return f; }, damaged},
        {"a key the conversion needs missing", [&] {
             MssFile m = mss;
             m.records.erase(std::remove_if(m.records.begin(), m.records.end(), [](const auto& r) { return r.first == "ppu.vram"; }),
                             m.records.end());
             return write_mss(m);
         }, damaged},
        {"a key of another size", [&] { MssFile m = mss; *mss_record(m, "cpu.a") = Bytes{1}; return write_mss(m); }, damaged},
        {"a record running past the body's end", [&] {
             MssFile m = mss;
             m.records.push_back({"zz.cut", Bytes(64, 0)});
             Bytes f = write_mss(m);
             // The last record's length, 4 bytes before its 64 value bytes, made longer than what is left.
             Bytes body = unzlib(Bytes(f.begin() + static_cast<long>(sizes + 8), f.end()), 0x100000);
             put_u32(body, body.size() - 68, 65);
             Bytes again(f.begin(), f.begin() + static_cast<long>(sizes));
             const Bytes stream = zlib_of(body);
             for (const std::uint32_t value : {static_cast<std::uint32_t>(body.size()), static_cast<std::uint32_t>(stream.size())}) {
                 for (int i = 0; i < 4; ++i) again.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
             }
             again.insert(again.end(), stream.begin(), stream.end());
             return again;
         }, damaged},
        {"the header alone", [&] { return Bytes(file.begin(), file.begin() + 20); }, damaged},
    };
    TempDir dir;
    for (const Case& c : cases) {
        expect_state_refused(dir, "GAME_1.mss", c.state(), ZsnesDir + "/REGTEST_MIXED.sfc", c.message, c.name);
    }
}

TEST(Mesen2States, ADecompressionBombIsRefusedInTheMemoryOfARealState)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Mesen2 fixtures at " << Mesen2Dir;
    TempDir dir;
    const std::string rom = ZsnesDir + "/REGTEST_MIXED.sfc";
    // A body that claims a real state's size and inflates to 64 MiB of
    // zeros, made a block at a time: this process never holds the 64 MiB,
    // whose pages a child of it would otherwise start from.
    const std::string state = dir.path("bomb.mss");
    {
        const MssFile mss = read_mss(read_file(Mesen2Dir + "/REGTEST_MIXED_m211.mss"));
        Bytes bomb = mss.header;
        const Bytes stream = zlib_of_zeros(0x4000000);
        bomb.push_back(1);
        for (const std::uint32_t value : {std::uint32_t{316053}, static_cast<std::uint32_t>(stream.size())}) {
            for (int i = 0; i < 4; ++i) bomb.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
        bomb.insert(bomb.end(), stream.begin(), stream.end());
        write_file(state, bomb);
    }
    // The real state after the bomb is made, so that both runs start from
    // this process's memory as it then stands.
    const RunResult real = run_program({Mesen2Dir + "/REGTEST_MIXED_m211.mss", rom, dir.path("SFREAL.S01")});
    ASSERT_EQ(real.exit_status, 0) << real.output;
    const RunResult run = run_program({state, rom, dir.path("SFGAME.S01")});
    EXPECT_EQ(run.exit_status, 1);
    EXPECT_EQ(run.output, "\nERROR: File [" + state + "] is a damaged Mesen2 state.\n");
    EXPECT_LT(run.max_rss_kib, real.max_rss_kib + 1024);
}

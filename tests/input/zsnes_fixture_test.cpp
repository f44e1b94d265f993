// States saved by ZSNES itself (1.51, 2.0.12, 2.1.1 and 2.2.3) of three
// register test programs: every save holds what the program wrote, on the
// bits the console uses, less what that build does not keep.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/files.h"
#include "support/process.h"
#include "support/register_expectations.h"

#if SAVEMORPH_HAVE_JSON
#include <nlohmann/json.hpp>
#endif

namespace {

const std::string FixtureDir = SAVEMORPH_ZSNES_FIXTURES;

bool fixtures_present() { return file_exists(FixtureDir + "/regtest.json"); }

#if SAVEMORPH_HAVE_JSON
// "0x6A", "$2101", "$7E0010": a number in hexadecimal after its prefix.
unsigned hex(const std::string& text) { return static_cast<unsigned>(std::stoul(text.substr(text[0] == '$' ? 1 : 2), nullptr, 16)); }

std::map<std::uint32_t, std::uint8_t> memory_bytes(const nlohmann::json& bytes)
{
    std::map<std::uint32_t, std::uint8_t> memory;
    for (const auto& [address, value] : bytes.items()) memory[hex(address)] = static_cast<std::uint8_t>(hex(value));
    return memory;
}

WrittenState written_state(const nlohmann::json& program)
{
    WrittenState w = {};
    for (const auto& [reg, value] : program["registers"].items()) {
        w.registers[static_cast<std::uint16_t>(hex(reg))] = static_cast<std::uint8_t>(hex(value));
    }
    for (const auto& [reg, value] : program["write_twice"].items()) {
        w.write_twice[static_cast<std::uint16_t>(hex(reg))] = static_cast<std::uint16_t>(hex(value["word"]));
    }
    for (const auto& value : program["fixed_colour_writes_2132"]) w.fixed_colour_writes.push_back(static_cast<std::uint8_t>(hex(value)));
    const nlohmann::json& cpu = program["cpu"];
    w.a = static_cast<std::uint16_t>(hex(cpu["A"]));
    w.x = static_cast<std::uint16_t>(hex(cpu["X"]));
    w.y = static_cast<std::uint16_t>(hex(cpu["Y"]));
    w.d = static_cast<std::uint16_t>(hex(cpu["D"]));
    w.s = static_cast<std::uint16_t>(hex(cpu["S"]));
    w.pc = static_cast<std::uint16_t>(hex(cpu["PC"]));
    w.db = static_cast<std::uint8_t>(hex(cpu["DB"]));
    w.p = static_cast<std::uint8_t>(hex(cpu["P"]));
    w.pb = static_cast<std::uint8_t>(hex(cpu["PB"]));
    w.emulation = cpu["E"].get<int>() != 0;
    w.vram = memory_bytes(program["vram_bytes"]);
    w.cgram = memory_bytes(program["cgram_bytes"]);
    w.oam = memory_bytes(program["oam_bytes"]);
    w.wram = memory_bytes(program["wram_bytes"]);
    return w;
}
#endif

}  // namespace

TEST(ZsnesFixtures, EveryBuildsStateConvertsToWhatTheProgramWrote)
{
#if !SAVEMORPH_HAVE_JSON
    GTEST_SKIP() << "nlohmann/json.hpp is not installed (Debian: nlohmann-json3-dev)";
#else
    if (!fixtures_present()) {
        GTEST_SKIP() << "no ZSNES fixtures at " << FixtureDir;
    }
    std::ifstream in(FixtureDir + "/regtest.json");
    const nlohmann::json programs = nlohmann::json::parse(in);
    const struct { const char* suffix; ZsnesKeeps keeps; } builds[] = {
        {"_v151", ZsnesKeeps::release_151}, {"_v20", ZsnesKeeps::later}, {"_v21", ZsnesKeeps::later},
        {"_v22", ZsnesKeeps::later},
    };
    TempDir dir;
    for (const auto& [name, program] : programs.items()) {
        const WrittenState written = written_state(program);
        for (const auto& build : builds) {
            const std::string state = FixtureDir + "/REGTEST_" + name + build.suffix + ".zst";
            const std::string label = name + build.suffix;
            const std::string out = dir.path(label + ".s01");
            const RunResult run = run_program({state, FixtureDir + "/" + program["rom"].get<std::string>(), out});
            ASSERT_EQ(run.exit_status, 0) << label << ": " << run.output;
            const std::string mismatches = check_save_against_written(read_file(out), written, build.keeps);
            EXPECT_EQ(mismatches, "") << label;
        }
    }
#endif
}

TEST(ZsnesFixtures, AStateWhosePaddingAndMarkersAreSpoiledIsRefused)
{
    if (!fixtures_present()) {
        GTEST_SKIP() << "no ZSNES fixtures at " << FixtureDir;
    }
    TempDir dir;
    for (const char* build : {"v151", "v20", "v21"}) {
        Bytes state = read_file(FixtureDir + "/REGTEST_MIXED_" + std::string(build) + ".zst");
        // The first byte of the padding (1.51: the IRQ flag) and the IRQ flag after it.
        state[0x16E] = 0x11;
        state[0x186] = 0x11;
        const std::string path = dir.path(std::string(build) + ".zst");
        write_file(path, state);
        const RunResult run = run_program({path, FixtureDir + "/REGTEST_MIXED.sfc", dir.path("out.s01")});
        EXPECT_EQ(run.exit_status, 1) << build;
        EXPECT_EQ(run.output, "\nERROR: File [" + path + "] is a ZSNES save state of a layout this program cannot read.\n")
            << build;
        EXPECT_FALSE(file_exists(dir.path("out.s01"))) << build;
    }
}

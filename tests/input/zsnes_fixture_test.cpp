// States saved by ZSNES itself (1.51, 2.0.12, 2.1.1 and 2.2.3) of three
// register test programs: every save holds what the program wrote, on the
// bits the console uses, less what that build does not keep.
#include <cstdint>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/files.h"
#include "support/process.h"
#include "support/register_expectations.h"

#if SAVEMORPH_HAVE_JSON
#include "support/written_state_json.h"
#endif

namespace {

const std::string FixtureDir = SAVEMORPH_ZSNES_FIXTURES;

bool fixtures_present() { return file_exists(FixtureDir + "/regtest.json"); }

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
    const struct { const char* suffix; EmulatorKeeps keeps; } builds[] = {
        {"_v151", EmulatorKeeps::zsnes_151}, {"_v20", EmulatorKeeps::zsnes_later}, {"_v21", EmulatorKeeps::zsnes_later},
        {"_v22", EmulatorKeeps::zsnes_later},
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

TEST(ZsnesFixtures, AStateCutBeforeItsLayoutIsToldIsCutShortNotUnknown)
{
    if (!fixtures_present()) {
        GTEST_SKIP() << "no ZSNES fixtures at " << FixtureDir;
    }
    TempDir dir;
    // Sizes whose remainder modulo 1,024 is that of no layout, from the
    // image's own size to just before the boot ROM image's farthest end.
    for (const char* build : {"v151", "v20", "v21", "v22"}) {
        const Bytes whole = read_file(FixtureDir + "/REGTEST_EDGE_" + std::string(build) + ".zst");
        for (const std::size_t size : {std::size_t{199699}, std::size_t{230000}, std::size_t{265185}}) {
            const std::string path = dir.path(std::string(build) + "-cut.zst");
            write_file(path, Bytes(whole.begin(), whole.begin() + static_cast<long>(size)));
            const std::string name = std::string(build) + " cut at " + std::to_string(size);
            const RunResult run = run_program({path, FixtureDir + "/REGTEST_EDGE.sfc", dir.path("out.s01")});
            EXPECT_EQ(run.exit_status, 1) << name;
            // The count is what the file needs before its layout is told (the
            // boot ROM image's nearest end), never the bytes it holds.
            EXPECT_EQ(run.output, "\nERROR: Couldn't read 265186 bytes from file [" + path + "].\n") << name;
            EXPECT_FALSE(file_exists(dir.path("out.s01"))) << name;
            const std::string info = run_program({"--info", path}).output;
            EXPECT_NE(info.find("Convertible:   no (the file is cut short"), std::string::npos) << name << "\n" << info;
        }
    }
}

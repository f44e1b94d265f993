// bsnes-family states as users have them: the shared files that the
// mercury cores, bsnes 115, 115.1 and bsnes-hd (both PPUs) and RetroArch
// wrote of the register programs convert to what each program wrote, the
// RetroArch files to the same save as their raw state; and every file that
// cannot be read is refused with its message, nothing written.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "support/files.h"
#include "support/process.h"
#include "support/register_expectations.h"
#include "support/snes9x_files.h"

#if SAVEMORPH_HAVE_JSON
#include "support/written_state_json.h"
#endif

namespace {

const std::string BsnesDir = SAVEMORPH_BSNES_FIXTURES;
const std::string ZsnesDir = SAVEMORPH_ZSNES_FIXTURES;

bool fixtures_present() { return file_exists(BsnesDir + "/REGTEST_MIXED_bsnes115.state"); }

// The raw states of each layout read, then the RetroArch files with the raw state each holds.
const char* const RawKinds[] = {"mercury-accuracy", "mercury-balanced", "mercury-performance", "bsnes115", "bsnes115-ppuacc", "bsnes115.1",
                                "bsnes115.1-ppuacc", "bsneshd", "bsneshd-ppuacc"};
struct Wrapped {
    const char* kind;
    const char* raw;
};
const Wrapped RetroArchKinds[] = {{"ra114_mercury-accuracy", "mercury-accuracy"}, {"ra114_bsnes115", "bsnes115"}};

// The save's three register pages, latch bytes and processor words.
Bytes registers_of(const Bytes& save)
{
    if (save.size() != SAVE_SIZE) return {};
    Bytes bytes(save.begin() + 0x37800, save.begin() + 0x37B00);
    bytes.insert(bytes.end(), save.begin() + 0x37F22, save.begin() + 0x37F30);
    bytes.insert(bytes.end(), save.begin() + 0x37FF0, save.begin() + 0x37FFA);
    return bytes;
}

}  // namespace

TEST(BsnesFixtures, EveryLayoutOfEveryProgramGivesWhatTheProgramWrote)
{
#if !SAVEMORPH_HAVE_JSON
    GTEST_SKIP() << "nlohmann/json.hpp is not installed (Debian: nlohmann-json3-dev)";
#else
    if (!fixtures_present()) GTEST_SKIP() << "no bsnes fixtures at " << BsnesDir;
    std::ifstream in(ZsnesDir + "/regtest.json");
    const nlohmann::json programs = nlohmann::json::parse(in);
    TempDir dir;
    auto convert = [&](const std::string& name, const std::string& kind, const std::string& rom) {
        const std::string label = name + "_" + kind;
        // Under a name of another emulator's: the kind comes from the content.
        const std::string state = dir.path(label + ".zst");
        write_file(state, read_file(BsnesDir + "/REGTEST_" + label + ".state"));
        const std::string out = dir.path(label + ".s01");
        std::remove(out.c_str());
        const RunResult run = run_program({state, ZsnesDir + "/" + rom, out});
        EXPECT_EQ(run.exit_status, 0) << label << ": " << run.output;
        EXPECT_EQ(run.output, "") << label;
        return file_exists(out) ? read_file(out) : Bytes{};
    };
    for (const auto& [name, program] : programs.items()) {
        const WrittenState written = written_state(program);
        const std::string rom = program["rom"].get<std::string>();
        for (const char* kind : RawKinds) {
            const Bytes save = convert(name, kind, rom);
            EXPECT_EQ(check_save_against_written(save, written, EmulatorKeeps::bsnes), "") << name << "_" << kind;
        }
        // RetroArch's files were saved in runs of their own, whose power-on
        // memory the cores fill at random: what the program wrote, and every
        // register and processor byte, are the raw state's.
        for (const Wrapped& wrapped : RetroArchKinds) {
            const Bytes save = convert(name, wrapped.kind, rom);
            const Bytes raw = convert(name, wrapped.raw, rom);
            EXPECT_EQ(check_save_against_written(save, written, EmulatorKeeps::bsnes), "") << name << "_" << wrapped.kind;
            EXPECT_EQ(first_difference(registers_of(save), registers_of(raw)), "") << name << "_" << wrapped.kind;
        }
    }
#endif
}

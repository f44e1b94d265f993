// States of the older Snes9x lineage as their users have them: Snes9x
// 1.52-1.56 and the snes9x2010 core (freeze versions 6-10), raw and in
// RetroArch's containers, convert to what each register program wrote; the
// RetroArch files to the raw file's save; each refusal from a real file
// changed here.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"
#include "support/refusals.h"
#include "support/register_expectations.h"
#include "support/snes9x_files.h"

#if SAVEMORPH_HAVE_JSON
#include "support/written_state_json.h"
#endif

namespace {

// Runs the converter as a separate program on saved states and judges it by its output file, its
// exit status and its text. The first test holds every core's state of every register program
// against the values listed in a JSON file; the second holds the save made from a wrapped state
// against the one made from its raw twin. The third alters real states in memory, a few bytes or a
// cut at a time, and expects each to be refused with its own message. The first two go through one
// conversion helper, and each test works in a temporary directory of its own.
const std::string CoresDir = SAVEMORPH_SNES9X_CORES_FIXTURES;
// The ROMs and regtest.json are taken from the ZSNES fixtures: the cores' states are of the same
// register programs.
const std::string ZsnesDir = SAVEMORPH_ZSNES_FIXTURES;

// The raw files of every core and build, each with what --info calls it
// and whether a resume ROM takes its sound processor.
struct CoreKind {
    // Ends the fixture's file name: "s9x2005-armhf" with program MIXED gives
    // REGTEST_MIXED_s9x2005-armhf.state.
    const char* kind;
    // Must be the whole text of the Kind: line, since the test searches for it with the line break
    // after it.
    const char* info;
    bool sound;
};
const CoreKind CoreKinds[] = {
    {"s9x152", "Snes9x state, version 6 (Snes9x 1.52)", true},
    {"s9x153", "Snes9x state, version 7 (Snes9x 1.53)", true},
    {"s9x154", "Snes9x state, version 8 (Snes9x 1.54)", true},
    {"s9x155", "Snes9x state, version 9 (Snes9x 1.55)", true},
    {"s9x156", "Snes9x state, version 10 (Snes9x 1.56)", true},
    {"s9x2010", "Snes9x state, version 10 (the snes9x2010 core)", true},
    {"s9x2005", "snes9x2005 state (64-bit build)", true},
    {"s9x2005-aarch64", "snes9x2005 state (64-bit build)", true},
    {"s9x2005-armhf", "snes9x2005 state (32-bit ARM build)", true},
    {"s9x2005plus", "snes9x2005_plus state (64-bit build)", true},
    {"s9x2005plus-aarch64", "snes9x2005_plus state (64-bit build)", true},
    {"s9x2005plus-armhf", "snes9x2005_plus state (32-bit ARM build)", true},
    {"s9x2002", "snes9x2002 state (64-bit build)", true},
    {"s9x2002-armhf", "snes9x2002 state (32-bit ARM build)", true},
};

// Returns the output's path whether or not the conversion worked. A caller must look at the exit
// status through run, or check that the file exists, before reading it.
std::string convert(TempDir& dir, const std::string& state, const std::string& rom, const std::string& out, RunResult* run = nullptr)
{
    const RunResult r = run_program({state, ZsnesDir + "/" + rom, dir.path(out)});
    if (run != nullptr) *run = r;
    return dir.path(out);
}

}  // namespace

TEST(Snes9xCoreFixtures, EveryCoresFileOfEveryProgramGivesWhatTheProgramWrote)
{
#if !SAVEMORPH_HAVE_JSON
    GTEST_SKIP() << "nlohmann/json.hpp is not installed (Debian: nlohmann-json3-dev)";
#else
    std::ifstream in(ZsnesDir + "/regtest.json");
    const nlohmann::json programs = nlohmann::json::parse(in);
    TempDir dir;
    for (const auto& [name, program] : programs.items()) {
        // Depends on the program alone, so it is worked out once and held against all the cores'
        // saves.
        const WrittenState written = written_state(program);
        for (const CoreKind& k : CoreKinds) {
            const std::string label = name + "_" + k.kind;
            const std::string state = CoresDir + "/REGTEST_" + name + "_" + k.kind + ".state";
            RunResult run;
            const std::string out = convert(dir, state, program["rom"].get<std::string>(), label + ".s01", &run);
            // An assertion, not an expectation: after a failed conversion there may be no save for
            // the next check to read.
            ASSERT_EQ(run.exit_status, 0) << label << ": " << run.output;
            EXPECT_EQ(check_save_against_written(read_file(out), written, EmulatorKeeps::snes9x), "") << label;
            const std::string info = run_program({"--info", state}).output;
            EXPECT_NE(info.find(std::string("Kind:          ") + k.info + "\n"), std::string::npos) << label << info;
            // Compares two truth values, so a row with sound false would fail if the line did
            // appear.
            EXPECT_EQ(info.find("Sound RAM:     64 KiB") != std::string::npos, k.sound) << label << info;
        }
    }
#endif
}

TEST(Snes9xCoreFixtures, TheRetroArchFilesGiveTheRawFilesSave)
{
    TempDir dir;
    // Each raw name occurs once, and the output names are built from it, so no two conversions in
    // the shared directory write to the same file.
    struct Case { const char* wrapped; const char* raw; } cases[] = {
        {"ra114_s9x2010", "s9x2010"}, {"ra114_s9x154", "s9x154"}, {"ra114_s9x155", "s9x155"},
        {"rzip_s9x152", "s9x152"}, {"rzip_s9x153", "s9x153"}, {"rzip_s9x156", "s9x156"},
        {"ra114_s9x2005", "s9x2005"}, {"ra114_s9x2005plus", "s9x2005plus"},
        {"rzip_s9x2005-armhf", "s9x2005-armhf"}, {"rzip_s9x2005plus-aarch64", "s9x2005plus-aarch64"},
        {"ra114_s9x2002", "s9x2002"}, {"rzip_s9x2002-armhf", "s9x2002-armhf"},
    };
    for (const Case& c : cases) {
        const std::string wrapped = convert(dir, CoresDir + "/REGTEST_MIXED_" + c.wrapped + ".state", "REGTEST_MIXED.sfc",
                                            std::string("SFW") + c.raw + ".S01");
        const std::string raw = convert(dir, CoresDir + "/REGTEST_MIXED_" + std::string(c.raw) + ".state", "REGTEST_MIXED.sfc",
                                        std::string("SFR") + c.raw + ".S01");
        // The exit statuses were not asked for, so the files' existence stands for success here.
        ASSERT_TRUE(file_exists(wrapped) && file_exists(raw)) << c.wrapped;
        EXPECT_EQ(first_difference(read_file(wrapped), read_file(raw)), "") << c.wrapped;
    }
}

TEST(Snes9xCoreStates, EachFileThatCannotBeReadIsRefusedWithItsMessage)
{
    const Bytes v2010 = read_file(CoresDir + "/REGTEST_MIXED_s9x2010.state");
    const Bytes v156 = read_file(CoresDir + "/REGTEST_MIXED_s9x156.state");
    const Bytes v2005 = read_file(CoresDir + "/REGTEST_MIXED_s9x2005.state");
    const Bytes v2002 = read_file(CoresDir + "/REGTEST_MIXED_s9x2002.state");
    // The offset of the block's first data byte, just after a head such as "CTL:000091:"; the six
    // length digits therefore start 7 bytes before it.
    const std::size_t ctl = freeze_block(v2010, "CTL");
    const std::size_t snd = freeze_block(v156, "SND");
    // Zero would mean the block was not found, and the subtractions below would wrap round to huge
    // offsets.
    ASSERT_NE(ctl, 0u);
    ASSERT_NE(snd, 0u);
    const std::string damaged = "is a damaged Snes9x state.";
    struct Case {
        const char* name;
        // Builds the altered file when its turn comes. The lambdas hold the states above by
        // reference and change only copies, so the cases do not affect each other.
        std::function<Bytes()> file;
        std::string message;  // after "ERROR: File [path] "
    };
    const Case cases[] = {
        {"version 5, blocks of version 6's lengths", [&] {
             Bytes f = read_file(CoresDir + "/REGTEST_MIXED_s9x152.state");
             // The version's four digits follow the nine characters of "#!snes9x:", so they are
             // bytes 9 to 12.
             std::copy_n("0005", 4, f.begin() + 9);
             return f;
         }, "is a Snes9x state of version 5, which this program cannot read."},
        {"snes9x2010's blocks under version 9", [&] {
             Bytes f = v2010;
             std::copy_n("0009", 4, f.begin() + 9);
             return f;
         }, damaged},
        {"version 10 with snes9x2010's rows but 1.56's CTL: a mixture", [&] {
             Bytes f = v2010;
             std::copy_n("000091", 6, f.begin() + static_cast<long>(ctl - 7));
             // Six bytes go in to match the new length, so that the next block's head still stands
             // where this one's data ends.
             f.insert(f.begin() + static_cast<long>(ctl), 6, 0);
             return f;
         }, damaged},
        {"a head that runs past the end", [&] { return Bytes(v156.begin(), v156.begin() + static_cast<long>(snd - 3)); }, damaged},
        {"cut inside the sound block", [&] { return Bytes(v156.begin(), v156.begin() + static_cast<long>(snd + 1000)); }, damaged},
        // snes9x2005: its size, but the program counter pair (CPU.PC less
        // CPU.PCBase, against ICPU.Registers.PC) or the shifted bank disagree.
        {"snes9x2005, the program counter pair apart", [&] {
             Bytes f = v2005;
             // Flipping a bit changes the byte whatever it held and leaves the file's size alone,
             // so only the disagreement within the pair can give the state away.
             f[16] ^= 0x01;  // CPU.PC's low byte
             return f;
         }, damaged},
        {"snes9x2005_plus (32-bit ARM), the shifted bank apart", [&] {
             Bytes f = read_file(CoresDir + "/REGTEST_MIXED_s9x2005plus-armhf.state");
             f[112 + 2] ^= 0x01;  // ICPU.ShiftedPB's bank byte
             return f;
         }, damaged},
        // snes9x2002: "#!snes9x:" of another version; a CPU block of neither
        // build's length; a head past the end.
        {"snes9x2002's format, version 2", [&] {
             Bytes f = v2002;
             // Byte 12 is the last of the four version digits.
             f[12] = '2';
             return f;
         }, "is a Snes9x state of version 2, which this program cannot read."},
        {"snes9x2002, a CPU block of another length", [&] {
             Bytes f = v2002;
             // 14 bytes of "#!snes9x:", version and line break, 11 of NAM's head, its 1 data byte
             // and the 4 of "CPU:" make 30, where the length digits start. The data starts 7
             // further on, at 37, where the extra byte goes in.
             const std::size_t cpu = 14 + 11 + 1 + 4;  // after NAM's head and its one byte: "CPU:000106:"
             std::copy_n("000107", 6, f.begin() + static_cast<long>(cpu));
             f.insert(f.begin() + static_cast<long>(cpu + 7), 0);
             return f;
         }, damaged},
        {"snes9x2002 cut inside a head", [&] { return Bytes(v2002.begin(), v2002.begin() + 30); }, damaged},
        {"snes9x2005 with one byte more: of no build's size", [&] {
             Bytes f = v2005;
             // This core's state is known by its size, so one byte more is not reported as damage:
             // the message expected is the one about ZSNES.
             f.push_back(0);
             return f;
         }, "is not a ZSNES save state."},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // Every case gets the ROM of the program its state was made from, so a wrong game cannot
        // be the reason for the refusal.
        expect_state_refused(dir, "game.state", c.file(), ZsnesDir + "/REGTEST_MIXED.sfc", c.message, c.name);
    }
}

// Mesen-S states as users have them: the libretro core's own files of the
// register programs, raw and in RetroArch's containers, convert to what
// each program wrote; the sound game's gives its sound processor and
// battery RAM; every file that cannot be read is refused with its message,
// nothing written.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "support/files.h"
#include "support/process.h"
#include "support/refusals.h"
#include "support/register_expectations.h"
#include "support/snes9x_files.h"

#if SAVEMORPH_HAVE_JSON
#include "support/written_state_json.h"
#endif

namespace {

const std::string MesenSDir = SAVEMORPH_MESEN_S_FIXTURES;
const std::string AresDir = SAVEMORPH_ARES_FIXTURES;
const std::string ZsnesDir = SAVEMORPH_ZSNES_FIXTURES;

bool fixtures_present() { return file_exists(MesenSDir + "/REGTEST_MIXED_mesens.state"); }

// The header's places, and MIXED's components (its name 17 bytes long):
// each after its u32 length.
constexpr std::size_t FORMAT = 7, GAME_BOY = 51, NAME_LENGTH = 52;
constexpr std::size_t MIXED_MEMORY = 117, MIXED_CARTRIDGE = 200473, MIXED_SPC = 200568;
constexpr std::size_t SOUND_GAME_SRAM = 0x2000;

}  // namespace

TEST(MesenSStates, EveryProgramsFileGivesWhatTheProgramWroteRawAndInContainers)
{
#if !SAVEMORPH_HAVE_JSON
    GTEST_SKIP() << "nlohmann/json.hpp is not installed (Debian: nlohmann-json3-dev)";
#else
    if (!fixtures_present()) GTEST_SKIP() << "no Mesen-S fixtures at " << MesenSDir;
    std::ifstream in(ZsnesDir + "/regtest.json");
    const nlohmann::json programs = nlohmann::json::parse(in);
    TempDir dir;
    for (const auto& [name, program] : programs.items()) {
        const WrittenState written = written_state(program);
        const std::string rom = ZsnesDir + "/" + program["rom"].get<std::string>();
        const Bytes shared = read_file(MesenSDir + "/REGTEST_" + name + "_mesens.state");
        // Under a name of another emulator's: the kind comes from the content.
        write_file(dir.path(name + ".000"), shared);
        const Bytes save = converted_save(dir, dir.path(name + ".000"), rom, name);
        EXPECT_EQ(check_save_against_written(save, written, EmulatorKeeps::mesen_s), "") << name;
        for (const Bytes& contained : {rastate_of(shared), rzip_of(rastate_of(shared))}) {
            write_file(dir.path("contained.state"), contained);
            EXPECT_EQ(first_difference(converted_save(dir, dir.path("contained.state"), rom, name), save), "") << name;
        }
    }
#endif
}

TEST(MesenSStates, EachFileThatCannotBeReadIsRefusedWithItsMessageInEveryMode)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Mesen-S fixtures at " << MesenSDir;
    const Bytes mixed = read_file(MesenSDir + "/REGTEST_MIXED_mesens.state");
    const std::string damaged = "is a damaged Mesen-S state.";
    const char* const length = "the file is damaged: cut, or a component of a length or with an array of a size its "
                               "format does not have";
    struct Case {
        const char* name;
        std::function<Bytes()> file;
        std::string message;  // after "ERROR: File [path] "
        const char* why_not;  // the Convertible: line's reason
    };
    const Case cases[] = {
        // The standalone program's formats up to 8 are compressed, of another layout.
        {"format 8", [&] { Bytes f = mixed; put32(f, FORMAT, 8); return f; },
         "is a Mesen-S state of version 0.4.0 (format 8), which this program cannot read.", "a version this program cannot read"},
        {"a Game Boy game's", [&] { Bytes f = mixed; f[GAME_BOY] = 1; return f; }, "is a Mesen-S state of a Game Boy game.",
         "a state of a Game Boy game"},
        {"a name longer than the file", [&] { Bytes f = mixed; put32(f, NAME_LENGTH, 0x7FFFFFFF); return f; }, damaged, length},
        {"cut in the sound processor", [&] { return Bytes(mixed.begin(), mixed.begin() + 230000); }, damaged, length},
        {"cut in the header", [&] { return Bytes(mixed.begin(), mixed.begin() + 40); }, damaged, length},
        {"a memory component a byte longer", [&] { Bytes f = mixed; put32(f, MIXED_MEMORY - 4, 131107); return f; },
         damaged, length},
        {"WRAM of another count", [&] { Bytes f = mixed; put32(f, MIXED_MEMORY + 18, 65536); return f; }, damaged, length},
        {"a cartridge whose RAM count is not its length", [&] { Bytes f = mixed; put32(f, MIXED_CARTRIDGE, 8); return f; },
         damaged, length},
        {"a sound component of another length", [&] { Bytes f = mixed; put32(f, MIXED_SPC - 4, 66305); return f; },
         damaged, length},
        {"cut in RetroArch's container", [&] { const Bytes f = rastate_of(mixed); return Bytes(f.begin(), f.begin() + 100000); },
         damaged, length},
    };
    TempDir dir;
    const std::string rom = ZsnesDir + "/REGTEST_MIXED.sfc";
    for (const Case& c : cases) {
        expect_state_refused_in_every_mode(dir, "GAME.state", c.file(), rom, c.message, c.why_not, c.name);
    }
}

TEST(MesenSStates, TheSoundGamesStateGivesItsSoundProcessorBatteryRamAndRomNameAndNoRomIsRefused)
{
    // The core's own file of the sound game at frame 400: the SPC700 had
    // just fetched the opcode at $021D (its PC $021E), SP $CF, $F2 $4C,
    // timer 0 on with its target $50, the IPL ROM hidden, $2140 and $F4
    // both 0x8E; 8 KiB of battery RAM; the ROM's file name.
    const std::string state = MesenSDir + "/SOUNDGAME_mesens.state", rom = AresDir + "/SOUNDGAME.sfc";
    if (!file_exists(state)) GTEST_SKIP() << "no Mesen-S fixture at " << state;
    const std::string info = run_program({"--info", state}).output;
    for (const char* line : {"Kind:          Mesen-S state, version 0.4.0 (format 9)\n", "ROM file:      SOUNDGAME.sfc\n",
                             "Sound RAM:     64 KiB with the SPC700's and the DSP's registers: a resume ROM plays on with them\n",
                             "SPC700:        PC 021D", "SP CF", "Sound I/O:     $F1 01  $F2 4C  $FA-$FC 50 00 00",
                             "Sound ports:   $F4-$F7 read 8E", "$2140-$2143 read 8E", "Battery RAM:   8 KiB in the file"}) {
        EXPECT_NE(info.find(line), std::string::npos) << line << "\n" << info;
    }
    TempDir dir;
    const RunResult made = run_program({"--resume-rom", state, rom, dir.path("out.sfc")});
    ASSERT_EQ(made.exit_status, 0) << made.output;
    // The cartridge component's battery RAM, after its u32 count.
    const Bytes bytes = read_file(state);
    const std::size_t ram = 56 + 13 + 36 + 4 + 131106 + 4 + 68975 + 4 + 202 + 4 + 57 + 4 + 4 + 4;
    EXPECT_EQ(first_difference(read_file(dir.path("out.srm")),
                               Bytes(bytes.begin() + static_cast<long>(ram), bytes.begin() + static_cast<long>(ram + SOUND_GAME_SRAM))), "");
    // The state names the ROM's file, no hash of it: another game's ROM is taken.
    EXPECT_FALSE(converted_save(dir, MesenSDir + "/REGTEST_MIXED_mesens.state", ZsnesDir + "/REGTEST_EDGE.sfc", "EDGE").empty());
}

// ares states as users have them: the GAME.bs1 that Debian's ares writes
// beside the ROM, made here under a virtual display, and the shared files
// of ares v126, raw and in RetroArch's containers, convert to what each
// register program wrote; the sound game's state gives its sound processor
// and battery RAM; every file that cannot be read is refused with its
// message, nothing written.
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

const std::string AresDir = SAVEMORPH_ARES_FIXTURES;
const std::string ZsnesDir = SAVEMORPH_ZSNES_FIXTURES;

bool fixtures_present() { return file_exists(AresDir + "/REGTEST_MIXED_ares.state"); }

// ares v126's header and its battery RAM's place.
constexpr std::size_t SYNCHRONIZE = 4, VERSION = 5, BATTERY_RAM = 553;
constexpr std::size_t SOUND_GAME_SRAM = 0x2000;

}  // namespace

TEST(AresStates, EveryProgramsFileGivesWhatTheProgramWroteRawInContainersAndSavedHere)
{
#if !SAVEMORPH_HAVE_JSON
    GTEST_SKIP() << "nlohmann/json.hpp is not installed (Debian: nlohmann-json3-dev)";
#else
    if (!fixtures_present()) GTEST_SKIP() << "no ares fixtures at " << AresDir;
    std::ifstream in(ZsnesDir + "/regtest.json");
    const nlohmann::json programs = nlohmann::json::parse(in);
    TempDir dir;
    bool saved_here = true;
    std::string why_not_saved;
    for (const auto& [name, program] : programs.items()) {
        const WrittenState written = written_state(program);
        const std::string rom = ZsnesDir + "/" + program["rom"].get<std::string>();
        const Bytes shared = read_file(AresDir + "/REGTEST_" + name + "_ares.state");
        // Under a name of another emulator's: the kind comes from the content.
        const std::string raw = dir.path(name + ".zst");
        write_file(raw, shared);
        const Bytes save = converted_save(dir, raw, rom, name);
        EXPECT_EQ(check_save_against_written(save, written, EmulatorKeeps::bsnes), "") << name;
        // RetroArch's containers hold the same bytes: the same save.
        for (const Bytes& contained : {rastate_of(shared), rzip_of(rastate_of(shared))}) {
            write_file(dir.path("contained.state"), contained);
            EXPECT_EQ(first_difference(converted_save(dir, dir.path("contained.state"), rom, name), save), "") << name;
        }
        // ares itself, now: its slot-1 file beside the ROM.
        if (!saved_here) continue;
        const std::string own = dir.path(name + ".bs1");
        const RunResult made = save_with_real_ares(dir.path("ares-" + name), rom, own);
        if (made.exit_status == 77) {
            saved_here = false;
            why_not_saved = made.output;
            continue;
        }
        ASSERT_EQ(made.exit_status, 0) << name << ": " << made.output << made.errors;
        EXPECT_EQ(check_save_against_written(converted_save(dir, own, rom, name), written, EmulatorKeeps::bsnes), "")
            << name << " saved here";
    }
    if (!saved_here) std::printf("ares states were not made here: %s", why_not_saved.c_str());
#endif
}

TEST(AresStates, EachFileThatCannotBeReadIsRefusedWithItsMessageInEveryMode)
{
    if (!fixtures_present()) GTEST_SKIP() << "no ares fixtures at " << AresDir;
    const Bytes mixed = read_file(AresDir + "/REGTEST_MIXED_ares.state");
    const std::string damaged = "is a damaged ares state.";
    auto version = [](const std::string& text) { return "is an ares state of version " + text + ", which this program cannot read."; };
    auto with_version = [&](const char* text) {
        Bytes f = mixed;
        std::fill_n(f.begin() + VERSION, 16, 0);
        std::copy_n(text, std::char_traits<char>::length(text), f.begin() + VERSION);
        return f;
    };
    struct Case {
        const char* name;
        std::function<Bytes()> file;
        std::string message;  // after "ERROR: File [path] "
        const char* why_not;  // the Convertible: line's reason
    };
    const char* const other = "a version this program cannot read";
    const char* const length = "the file is damaged: cut, or of a length that no battery RAM makes (a co-processor's parts "
                               "follow, which this program cannot size)";
    const Case cases[] = {
        // v127 adds the accurate-PPU byte at 533; later ones say "v131", "v143.1", "v146".
        {"ares v127", [&] { return with_version("127"); }, version("127"), other},
        {"ares v148", [&] { return with_version("v146"); }, version("v146"), other},
        {"ares v144 in RetroArch's compressed container", [&] { return rzip_of(rastate_of(with_version("v143.1"))); },
         version("v143.1"), other},
        {"a run-ahead state", [&] { Bytes f = mixed; f[SYNCHRONIZE] = 0; return f; },
         version("125 (an unsynchronized run-ahead state)"), other},
        {"a state cut short", [&] { return Bytes(mixed.begin(), mixed.begin() + 200000); }, damaged, length},
        {"a state a byte short", [&] { return Bytes(mixed.begin(), mixed.end() - 1); }, damaged, length},
        {"a co-processor's parts after the DSP", [&] { Bytes f = mixed; f.insert(f.end(), 1234, 0); return f; }, damaged, length},
        {"cut in RetroArch's container", [&] { const Bytes f = rastate_of(mixed); return Bytes(f.begin(), f.end() - 5000); },
         damaged, length},
    };
    TempDir dir;
    for (const Case& c : cases) {
        expect_state_refused_in_every_mode(dir, "GAME.bs1", c.file(), ZsnesDir + "/REGTEST_MIXED.sfc", c.message, c.why_not, c.name);
    }
}

TEST(AresStates, TheSoundGamesStateGivesItsSoundProcessorAndBatteryRamAndNoRomIsRefused)
{
    // ares's own file of the sound game, well over a thousand frames in:
    // SPC700 PC $0223, SP $CF, $F2 $4C, timer 0 on with its target $50, the
    // IPL ROM hidden, $2140 and $F4 both 0x0E, as the emulator held them;
    // 8 KiB of battery RAM before the processor, which moves every field.
    const std::string state = AresDir + "/SOUNDGAME_ares.state", rom = AresDir + "/SOUNDGAME.sfc";
    if (!file_exists(state)) GTEST_SKIP() << "no ares fixture at " << state;
    const std::string info = run_program({"--info", state}).output;
    for (const char* line : {"Kind:          ares state, version 125, performance PPU\n", "Size:          274,140 bytes\n",
                             "Sound RAM:     64 KiB with the SPC700's and the DSP's registers: a resume ROM plays on with them\n",
                             "SPC700:        PC 0223", "SP CF", "Sound I/O:     $F1 01  $F2 4C  $FA-$FC 50 00 00",
                             "Sound ports:   $F4-$F7 read 0E", "$2140-$2143 read 0E", "Battery RAM:   8 KiB in the file"}) {
        EXPECT_NE(info.find(line), std::string::npos) << line << "\n" << info;
    }
    TempDir dir;
    const RunResult made = run_program({"--resume-rom", state, rom, dir.path("out.sfc")});
    ASSERT_EQ(made.exit_status, 0) << made.output;
    const Bytes bytes = read_file(state);
    EXPECT_EQ(first_difference(read_file(dir.path("out.srm")),
                               Bytes(bytes.begin() + BATTERY_RAM, bytes.begin() + BATTERY_RAM + SOUND_GAME_SRAM)), "");
    // The state names no game: another game's ROM is taken.
    EXPECT_FALSE(converted_save(dir, AresDir + "/REGTEST_MIXED_ares.state", ZsnesDir + "/REGTEST_EDGE.sfc", "EDGE").empty());
}

// A resume ROM made from a state plays on with the state's sound: the suite's
// game with a sound driver, saved by real emulator cores, made a resume ROM
// and run on the accurate core, sounds as the game's own run does from the
// state's moment, its port handshake goes on, and its battery RAM is beside
// the image.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"
#include "support/snes_core.h"
#include "support/sound_game.h"
#include "support/test_game.h"

namespace {

constexpr int SAVED_AT = 600;        // the frame each core saves at
constexpr int RESUMED_FRAMES = 360;  // the resume ROM's run: its restore, then the game
constexpr int COMPARED_FRAMES = 200; // frames held against the game's own run
constexpr int LONGEST_RESTORE = 100; // frames from power-on to the game's sound, at most
// A frame's loudness agrees with the game's own within a tenth and a little,
// and 19 frames in 20 must agree: a note that starts or ends within a frame
// gives that frame a part of its loudness.
constexpr double LOUDNESS_PART = 0.10;
constexpr double LOUDNESS_FLOOR = 300;
constexpr int AGREEING_OF_TWENTY = 19;

struct Source {
    std::string name;
    std::string core;
};

std::vector<Source> sources()
{
    std::vector<Source> found;
    if (!snes9x_core_path().empty()) found.push_back({"snes9x", snes9x_core_path()});
    for (const char* profile : {"accuracy", "balanced"}) {
        const std::string core = std::string("/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_") + profile + "_libretro.so";
        if (file_exists(core)) found.push_back({std::string("mercury-") + profile, core});
        else std::printf("skipped: no %s (Debian: libretro-bsnes-mercury-%s)\n", core.c_str(), profile);
    }
    return found;
}

// A frame of the resumed run agrees with the own run's frame, or lies
// between it and a frame beside it: the timers' inner counters start over,
// so a note's edge may fall elsewhere within the frame, or a frame away.
bool agrees_near(const std::vector<double>& resumed, int at, const std::vector<double>& own, int own_at)
{
    const double r = resumed[at];
    for (const int side : {own_at - 1, own_at + 1}) {
        const double low = std::min(own[own_at], own[side]), high = std::max(own[own_at], own[side]);
        if (r >= low * (1 - LOUDNESS_PART) - LOUDNESS_FLOOR && r <= high * (1 + LOUDNESS_PART) + LOUDNESS_FLOOR) return true;
    }
    return false;
}

// The frame at which the resumed sound lines up best with the game's own run
// from the state's moment, and how many of the compared frames agree there.
int best_start(const std::vector<double>& resumed, const std::vector<double>& own, int& agreeing)
{
    int best = -1;
    agreeing = -1;
    for (int start = 0; start <= LONGEST_RESTORE; ++start) {
        int count = 0;
        for (int k = 0; k < COMPARED_FRAMES; ++k) count += agrees_near(resumed, start + k, own, SAVED_AT + k);
        if (count > agreeing) {
            agreeing = count;
            best = start;
        }
    }
    return best;
}

std::string loudness_lines(const std::vector<double>& resumed, int start, const std::vector<double>& own)
{
    std::string text = "\nframe: resumed / own\n";
    for (int k = 0; k < COMPARED_FRAMES; k += 1) {
        text += std::to_string(k) + ": " + std::to_string(int(resumed[start + k])) + " / " +
                std::to_string(int(own[SAVED_AT + k])) + (agrees_near(resumed, start + k, own, SAVED_AT + k) ? "\n" : "  differs\n");
    }
    return text;
}

}  // namespace

TEST(ResumedSound, StatesOfTheSoundGameResumeWithTheirSoundHandshakeAndBatteryRam)
{
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const std::vector<Source> found = sources();
    if (found.empty()) GTEST_SKIP() << "neither the Snes9x core nor a bsnes-mercury core is at hand";
    const SoundGame game = build_sound_game();
    const CoreRun own = run_on_snes_core(game.rom, SAVED_AT + COMPARED_FRAMES + 1);
    ASSERT_TRUE(own.ran) << own.error;
    TempDir dir;
    write_file(dir.path("game.sfc"), game.rom);
    for (const Source& source : found) {
        const CoreRun saved = run_on_core(source.core, game.rom, SAVED_AT, true);
        ASSERT_TRUE(saved.ran) << source.name << ": " << saved.error;
        const std::string state = dir.path(source.name + ".state"), out = dir.path(source.name + ".sfc");
        write_file(state, saved.state);
        // --info says what the resume ROM takes of the state.
        const std::string info = run_program({"--info", state}).output;
        EXPECT_NE(info.find("Sound RAM:     64 KiB with the SPC700's and the DSP's registers"), std::string::npos) << info;
        EXPECT_NE(info.find("Battery RAM:   " + std::string(source.name == "snes9x" ? "512" : "8") + " KiB in the file"),
                  std::string::npos) << info;
        const RunResult made = run_program({"--resume-rom", state, dir.path("game.sfc"), out});
        ASSERT_EQ(made.exit_status, 0) << source.name << ": " << made.output;
        // The battery RAM beside the image, as the core held it at the state's moment.
        const std::string srm = dir.path(source.name + ".srm");
        ASSERT_TRUE(file_exists(srm)) << source.name;
        ASSERT_EQ(saved.save_ram.size(), SOUND_GAME_SRAM) << source.name;
        EXPECT_EQ(first_difference(read_file(srm), saved.save_ram), "") << source.name;

        const CoreRun resumed = run_on_snes_core(read_file(out), RESUMED_FRAMES);
        ASSERT_TRUE(resumed.ran) << source.name << ": " << resumed.error;
        int agreeing = 0;
        const int start = best_start(resumed.loudness, own.loudness, agreeing);
        std::printf("%s: the game's sound goes on %d frames after power-on; %d of %d frames agree\n",
                    source.name.c_str(), start, agreeing, COMPARED_FRAMES);
        EXPECT_GE(agreeing * 20, COMPARED_FRAMES * AGREEING_OF_TWENTY)
            << source.name << ": the resumed sound does not follow the game's" << loudness_lines(resumed.loudness, start, own.loudness);
        // The driver answers: the NMI's count went on from the state's, a
        // frame at a time, after the restore (within two frames).
        const int counted = (resumed.wram[SOUND_GAME_COUNTER] - saved.wram[SOUND_GAME_COUNTER] + 256) % 256;
        EXPECT_NEAR(counted, (RESUMED_FRAMES - start) % 256, 2) << source.name << ": the handshake stopped (the count went on by "
                                                        << counted << " from " << int(saved.wram[SOUND_GAME_COUNTER]) << ")";
    }
}

TEST(ResumedSound, AGameThatDeclaresNoBatteryRamGetsNoBatteryFile)
{
    if (snes9x_core_path().empty()) GTEST_SKIP() << "the Snes9x core could not be fetched (Debian: libretro-snes9x, non-free)";
    const TestGame game = build_test_game(ROM_LOW);
    const CoreRun saved = run_on_core(snes9x_core_path(), game.rom, 60, true);
    ASSERT_TRUE(saved.ran) << saved.error;
    TempDir dir;
    write_file(dir.path("game.sfc"), game.rom);
    write_file(dir.path("game.state"), saved.state);
    const RunResult made = run_program({"--resume-rom", dir.path("game.state"), dir.path("game.sfc"), dir.path("out.sfc")});
    ASSERT_EQ(made.exit_status, 0) << made.output;
    EXPECT_TRUE(file_exists(dir.path("out.sfc")));
    EXPECT_FALSE(file_exists(dir.path("out.srm")));
}

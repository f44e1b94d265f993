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
#include "support/mednafen_files.h"
#include "support/process.h"
#include "support/snes_core.h"
#include "support/sound_game.h"
#include "support/test_game.h"

namespace {

constexpr int SAVED_AT = 600;        // the frame each core saves at
constexpr int RESUMED_FRAMES = 300;  // the resume ROM's run: its restore, then the game (under 256 NMIs)
constexpr int COMPARED_FRAMES = 200; // frames held against the game's own run
constexpr int LONGEST_RESTORE = 100; // frames from power-on to the game going on, at most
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

// Where the resumed sound lines up best with the game's own run: the frame
// of the resumed run at which the game's sound goes on, the frame of the own
// run it goes on from (the state's moment, searched for where it is not
// known), and how many of the compared frames agree there.
struct Alignment {
    int start = -1;
    int own_from = -1;
    int agreeing = -1;
};

// Frames of the resumed run at which the game may have gone on, either side
// of the one its NMI count gives: the count starts with the first NMI.
constexpr int START_SPREAD = 2;

Alignment best_alignment(const std::vector<double>& resumed, const std::vector<double>& own, int resumed_at,
                         int own_first, int own_last)
{
    Alignment best;
    for (int from = own_first; from <= own_last; ++from) {
        for (int start = resumed_at - START_SPREAD; start <= resumed_at + START_SPREAD; ++start) {
            int count = 0;
            for (int k = 0; k < COMPARED_FRAMES; ++k) count += agrees_near(resumed, start + k, own, from + k);
            if (count > best.agreeing) best = {start, from, count};
        }
    }
    return best;
}

std::string loudness_lines(const std::vector<double>& resumed, const std::vector<double>& own, const Alignment& at)
{
    std::string text = "\nframe: resumed / own\n";
    for (int k = 0; k < COMPARED_FRAMES; k += 1) {
        const bool agree = agrees_near(resumed, at.start + k, own, at.own_from + k);
        text += std::to_string(k) + ": " + std::to_string(int(resumed[at.start + k])) + " / " +
                std::to_string(int(own[at.own_from + k])) + (agree ? "\n" : "  differs\n");
    }
    return text;
}

// The resume ROM of `state`, run on the accurate core: its sound follows
// the game's own run from `own_first`-`own_last`, and the handshake goes on
// from the state's count. Before the game's sound goes on, nothing sounds:
// not the sound RAM while it is sent, nor the echo reading it.
constexpr double SILENT = 1.0;  // RMS of a frame's samples, of 32,768

void expect_the_games_sound(const std::string& name, const std::string& out, const std::vector<double>& own,
                            int own_first, int own_last, std::uint8_t saved_count)
{
    const CoreRun resumed = run_on_snes_core(read_file(out), RESUMED_FRAMES);
    ASSERT_TRUE(resumed.ran) << name << ": " << resumed.error;
    // The driver answers: the NMI's count went on from the state's, a frame
    // at a time, from the frame the restore ended at.
    const int counted = (resumed.wram[SOUND_GAME_COUNTER] - saved_count + 256) % 256;
    const int resumed_at = RESUMED_FRAMES - counted;
    ASSERT_GE(resumed_at, START_SPREAD) << name;
    ASSERT_LE(resumed_at, LONGEST_RESTORE) << name << ": the handshake stopped (the count went on by " << counted
                                           << " from " << int(saved_count) << ")";
    for (int frame = 0; frame < resumed_at - START_SPREAD; ++frame) {
        ASSERT_LE(resumed.loudness[frame], SILENT) << name << ": frame " << frame << " of the restore sounds";
    }
    const Alignment at = best_alignment(resumed.loudness, own, resumed_at, own_first, own_last);
    std::printf("%s: the game's sound goes on %d frames after power-on, from the game's frame %d; %d of %d frames agree\n",
                name.c_str(), at.start, at.own_from, at.agreeing, COMPARED_FRAMES);
    EXPECT_GE(at.agreeing * 20, COMPARED_FRAMES * AGREEING_OF_TWENTY)
        << name << ": the resumed sound does not follow the game's" << loudness_lines(resumed.loudness, own, at);
}

}  // namespace

TEST(ResumedSound, StatesOfTheSoundGameResumeWithTheirSoundHandshakeAndBatteryRam)
{
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const std::vector<Source> found = sources();
    if (found.empty()) GTEST_SKIP() << "neither the Snes9x core nor a bsnes-mercury core is at hand";
    // Every core's state of the low-ROM game; the first core's of the
    // high-ROM game too, whose image sends the sound RAM from one 64 KiB bank.
    for (const RomMapping mapping : {ROM_LOW, ROM_HIGH}) {
        const SoundGame game = build_sound_game(mapping);
        const CoreRun own = run_on_snes_core(game.rom, SAVED_AT + COMPARED_FRAMES + 1);
        ASSERT_TRUE(own.ran) << own.error;
        TempDir dir;
        write_file(dir.path("game.sfc"), game.rom);
        for (const Source& source : found) {
            const std::string name = source.name + (mapping == ROM_LOW ? "" : "-high-rom");
            const CoreRun saved = run_on_core(source.core, game.rom, SAVED_AT, true);
            ASSERT_TRUE(saved.ran) << name << ": " << saved.error;
            const std::string state = dir.path(name + ".state"), out = dir.path(name + ".sfc");
            write_file(state, saved.state);
            // --info says what the resume ROM takes of the state.
            const std::string info = run_program({"--info", state}).output;
            EXPECT_NE(info.find("Sound RAM:     64 KiB with the SPC700's and the DSP's registers"), std::string::npos) << info;
            EXPECT_NE(info.find(source.name == "snes9x" ? "Battery RAM:   in the emulator's block of 512 KiB for every game"
                                                        : "Battery RAM:   8 KiB in the file"),
                      std::string::npos) << info;
            const RunResult made = run_program({"--resume-rom", state, dir.path("game.sfc"), out});
            ASSERT_EQ(made.exit_status, 0) << name << ": " << made.output;
            // The battery RAM beside the image, as the core held it at the state's moment.
            const std::string srm = dir.path(name + ".srm");
            ASSERT_TRUE(file_exists(srm)) << name;
            ASSERT_EQ(saved.save_ram.size(), SOUND_GAME_SRAM) << name;
            EXPECT_EQ(first_difference(read_file(srm), saved.save_ram), "") << name;

            expect_the_games_sound(name, out, own.loudness, SAVED_AT, SAVED_AT, saved.wram[SOUND_GAME_COUNTER]);
            if (mapping == ROM_HIGH) break;
        }
    }
}

TEST(ResumedSound, AGameWithEchoResumesWithItsEchoAndIsSilentUntilThen)
{
    // The echo reads its area of sound RAM whatever the game does: while the
    // restore sends that area, the state's echo volume would play it.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const std::vector<Source> found = sources();
    if (found.empty()) GTEST_SKIP() << "neither the Snes9x core nor a bsnes-mercury core is at hand";
    const SoundGame game = build_sound_game(ROM_LOW, SOUND_WITH_ECHO);
    ASSERT_FALSE(game.rom.empty());
    const CoreRun own = run_on_snes_core(game.rom, SAVED_AT + COMPARED_FRAMES + 1);
    ASSERT_TRUE(own.ran) << own.error;
    TempDir dir;
    write_file(dir.path("game.sfc"), game.rom);
    const Source& source = found.back();
    const CoreRun saved = run_on_core(source.core, game.rom, SAVED_AT, true);
    ASSERT_TRUE(saved.ran) << source.name << ": " << saved.error;
    write_file(dir.path("echo.state"), saved.state);
    const RunResult made = run_program({"--resume-rom", dir.path("echo.state"), dir.path("game.sfc"), dir.path("echo.sfc")});
    ASSERT_EQ(made.exit_status, 0) << made.output;
    expect_the_games_sound(source.name + "-echo", dir.path("echo.sfc"), own.loudness, SAVED_AT, SAVED_AT,
                           saved.wram[SOUND_GAME_COUNTER]);
}

TEST(ResumedSound, AStateTheRealZsnesSavedWithItsSoundResumesWithIt)
{
    // ZSNES 1.51 runs the game under the virtual display, its sound on and
    // played nowhere, and saves with its F2 key a few seconds in; the state
    // holds the sound processor (byte 0x24), at a moment the test does not
    // know, so the own run is searched for it.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const SoundGame game = build_sound_game(ROM_LOW);
    TempDir dir;
    write_file(dir.path("game.sfc"), game.rom);
    const RunResult saved = save_with_real_zsnes(dir.path("zsnes"), dir.path("game.sfc"), dir.path("game.zst"));
    if (saved.exit_status == 77) GTEST_SKIP() << saved.output;
    ASSERT_EQ(saved.exit_status, 0) << saved.output << saved.errors;
    const Bytes state = read_file(dir.path("game.zst"));
    ASSERT_GT(state.size(), 0x24u);
    ASSERT_NE(state[0x24], 0) << "ZSNES saved no sound processor";
    const RunResult made = run_program({"--resume-rom", dir.path("game.zst"), dir.path("game.sfc"), dir.path("out.sfc")});
    ASSERT_EQ(made.exit_status, 0) << made.output;
    EXPECT_EQ(read_file(dir.path("out.sfc")).size(), 0x100000u) << "no sound processor in the image";
    // Saved with its sound off, the same state still resumes, mute, in the
    // smaller image of a save.
    Bytes mute = state;
    mute[0x24] = 0x00;
    write_file(dir.path("mute.zst"), mute);
    const RunResult made_mute = run_program({"--resume-rom", dir.path("mute.zst"), dir.path("game.sfc"), dir.path("mute.sfc")});
    ASSERT_EQ(made_mute.exit_status, 0) << made_mute.output;
    EXPECT_EQ(read_file(dir.path("mute.sfc")).size(), 0x80000u);
    constexpr int OWN_FRAMES = 1500;  // the F2 presses end within 20 seconds
    const CoreRun own = run_on_snes_core(game.rom, OWN_FRAMES);
    ASSERT_TRUE(own.ran) << own.error;
    // The state's count: WRAM $7E0000 lies at 0xC13 in the file.
    constexpr std::size_t STATE_WRAM = 0xC13;
    // From frame 30 on: the game has started its driver.
    expect_the_games_sound("zsnes", dir.path("out.sfc"), own.loudness, 30, OWN_FRAMES - COMPARED_FRAMES - 2,
                           state[STATE_WRAM + SOUND_GAME_COUNTER]);
}

TEST(ResumedSound, AStateTheStandaloneMednafenSavedWithItsSoundResumesWithItAndItsBatteryRam)
{
    // Debian's Mednafen runs the game in each of its SNES modules (snes,
    // its default, and snes_faust) under the virtual display, its output
    // off, and saves slot 0 with its F5 key a few seconds in, at a moment
    // the test does not know: the own run is searched for it, as for ZSNES.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const SoundGame game = build_sound_game(ROM_LOW);
    TempDir dir;
    write_file(dir.path("game.sfc"), game.rom);
    constexpr int OWN_FRAMES = 1500;  // the F5 presses end within 20 seconds
    const CoreRun own = run_on_snes_core(game.rom, OWN_FRAMES);
    ASSERT_TRUE(own.ran) << own.error;
    // The snes module's OmniCat: WRAM at 524, the cartridge RAM at 263,724.
    constexpr std::size_t OMNICAT_WRAM = 524, OMNICAT_CARTRIDGE_RAM = 263724;
    for (const char* module : {"snes", "snes_faust"}) {
        const std::string state = dir.path(std::string(module) + ".mc0"), out = dir.path(std::string(module) + ".sfc");
        const RunResult saved = save_with_real_mednafen(dir.path(module), dir.path("game.sfc"), module, state);
        if (saved.exit_status == 77) GTEST_SKIP() << saved.output;
        ASSERT_EQ(saved.exit_status, 0) << module << ": " << saved.output << saved.errors;
        Mc0File mc0 = read_mc0(read_file(state));
        const std::string info = run_program({"--info", state}).output;
        ASSERT_NE(info.find("Sound RAM:     64 KiB with the SPC700's and the DSP's registers"), std::string::npos) << info;
        const RunResult made = run_program({"--resume-rom", state, dir.path("game.sfc"), out});
        ASSERT_EQ(made.exit_status, 0) << module << ": " << made.output;
        EXPECT_EQ(read_file(out).size(), 0x100000u) << module << ": no sound processor in the image";
        // The battery RAM beside the image, and the count, as the state holds them.
        const Bytes* omnicat = mc0_entry(mc0, "DATA", "OmniCat");
        const Bytes battery = omnicat != nullptr ? Bytes(omnicat->begin() + OMNICAT_CARTRIDGE_RAM,
                                                         omnicat->begin() + OMNICAT_CARTRIDGE_RAM + SOUND_GAME_SRAM)
                                                 : *mc0_entry(mc0, "CART", "&CartRAM[0]");
        const std::uint8_t count = omnicat != nullptr ? (*omnicat)[OMNICAT_WRAM + SOUND_GAME_COUNTER]
                                                      : (*mc0_entry(mc0, "SNES", "WRAM"))[SOUND_GAME_COUNTER];
        const std::string srm = dir.path(std::string(module) + ".srm");
        ASSERT_TRUE(file_exists(srm)) << module;
        EXPECT_EQ(first_difference(read_file(srm), battery), "") << module;
        expect_the_games_sound(std::string("mednafen-") + module, out, own.loudness, 30, OWN_FRAMES - COMPARED_FRAMES - 2, count);
    }
}

TEST(ResumedSound, AStateDebiansAresSavedWithItsSoundResumesWithItAndItsBatteryRam)
{
    // ares runs the game under the virtual display, its output off, and
    // saves slot 1 with F2 a few seconds in, unthrottled, at a moment the
    // test does not know: the own run is searched for it.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const SoundGame game = build_sound_game(ROM_LOW);
    TempDir dir;
    write_file(dir.path("game.sfc"), game.rom);
    const std::string state = dir.path("game.bs1"), out = dir.path("out.sfc");
    const RunResult saved = save_with_real_ares(dir.path("ares"), dir.path("game.sfc"), state);
    if (saved.exit_status == 77) GTEST_SKIP() << saved.output;
    ASSERT_EQ(saved.exit_status, 0) << saved.output << saved.errors;
    constexpr int OWN_FRAMES = 1500;
    const CoreRun own = run_on_snes_core(game.rom, OWN_FRAMES);
    ASSERT_TRUE(own.ran) << own.error;
    const RunResult made = run_program({"--resume-rom", state, dir.path("game.sfc"), out});
    ASSERT_EQ(made.exit_status, 0) << made.output;
    EXPECT_EQ(read_file(out).size(), 0x100000u) << "no sound processor in the image";
    // The battery RAM lies before the processor, at 553; WRAM 98 bytes on.
    constexpr std::size_t BATTERY_RAM = 553, WRAM = BATTERY_RAM + SOUND_GAME_SRAM + 98;
    const Bytes bytes = read_file(state);
    ASSERT_EQ(bytes.size(), 265948u + SOUND_GAME_SRAM);
    EXPECT_EQ(first_difference(read_file(dir.path("out.srm")),
                               Bytes(bytes.begin() + BATTERY_RAM, bytes.begin() + BATTERY_RAM + SOUND_GAME_SRAM)), "");
    expect_the_games_sound("ares", out, own.loudness, 30, OWN_FRAMES - COMPARED_FRAMES - 2, bytes[WRAM + SOUND_GAME_COUNTER]);
}

TEST(ResumedSound, TheOlderSoundCodesAndMednafensSnesModulesStatesResumeWithTheirSound)
{
    // Their own files of the sound game (tests/data): the old sound code of
    // snes9x2005 and snes9x2002, each build, saved at frame 600 of their
    // own runs, the snes module's, saved about ten seconds in, and bsnes-jg's. Each
    // emulator's frame 600 is a few frames from the accurate core's, and
    // the snes module's moment is not known: the own run is searched.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const std::string data = SAVEMORPH_SNES9X_CORES_FIXTURES "/..";
    struct Fixture {
        const char* file;
        SoundEcho echo;
        int own_first, own_last;
    };
    constexpr int NEAR = 40;  // frames either side of 600
    constexpr int OWN_FRAMES = 1500;
    const Fixture fixtures[] = {
        {"snes9x-cores/SOUNDGAME_LOROM_s9x2005.state", SOUND_WITHOUT_ECHO, SAVED_AT - NEAR, SAVED_AT + NEAR},
        {"snes9x-cores/SOUNDGAME_LOROM_s9x2005-armhf.state", SOUND_WITHOUT_ECHO, SAVED_AT - NEAR, SAVED_AT + NEAR},
        {"snes9x-cores/SOUNDGAME_LOROM_s9x2002.state", SOUND_WITHOUT_ECHO, SAVED_AT - NEAR, SAVED_AT + NEAR},
        {"snes9x-cores/SOUNDGAME_LOROM_s9x2002-armhf.state", SOUND_WITHOUT_ECHO, SAVED_AT - NEAR, SAVED_AT + NEAR},
        {"snes9x-cores/SOUNDGAME_ECHO_s9x2005.state", SOUND_WITH_ECHO, SAVED_AT - NEAR, SAVED_AT + NEAR},
        {"snes9x-cores/SOUNDGAME_ECHO_s9x2005-armhf.state", SOUND_WITH_ECHO, SAVED_AT - NEAR, SAVED_AT + NEAR},
        {"snes9x-cores/SOUNDGAME_ECHO_s9x2002.state", SOUND_WITH_ECHO, SAVED_AT - NEAR, SAVED_AT + NEAR},
        {"snes9x-cores/SOUNDGAME_ECHO_s9x2002-armhf.state", SOUND_WITH_ECHO, SAVED_AT - NEAR, SAVED_AT + NEAR},
        {"mednafen/SOUNDGAME_LOROM_mednafen-snes.mc0", SOUND_WITHOUT_ECHO, 30, OWN_FRAMES - COMPARED_FRAMES - 2},
        {"mednafen/SOUNDGAME_ECHO_mednafen-snes.mc0", SOUND_WITH_ECHO, 30, OWN_FRAMES - COMPARED_FRAMES - 2},
        // bsnes-jg's, saved at frame 400 of its run; ares v126's, well over
        // a thousand frames in, at a moment not known.
        {"bsnes/SOUNDGAME_bsnesjg.state", SOUND_WITHOUT_ECHO, 400 - NEAR, 400 + NEAR},
        {"ares/SOUNDGAME_ares.state", SOUND_WITHOUT_ECHO, 30, OWN_FRAMES - COMPARED_FRAMES - 2},
        // The Mesen-S core's, at frame 400 of its run.
        {"mesen-s/SOUNDGAME_mesens.state", SOUND_WITHOUT_ECHO, 400 - NEAR, 400 + NEAR},
    };
    TempDir dir;
    std::vector<double> own[2];
    for (const SoundEcho echo : {SOUND_WITHOUT_ECHO, SOUND_WITH_ECHO}) {
        const SoundGame game = build_sound_game(ROM_LOW, echo);
        write_file(dir.path(echo == SOUND_WITH_ECHO ? "echo.sfc" : "game.sfc"), game.rom);
        const CoreRun run = run_on_snes_core(game.rom, OWN_FRAMES);
        ASSERT_TRUE(run.ran) << run.error;
        own[echo] = run.loudness;
    }
    for (const Fixture& f : fixtures) {
        const std::string state = data + "/" + f.file, rom = dir.path(f.echo == SOUND_WITH_ECHO ? "echo.sfc" : "game.sfc");
        const RunResult converted = run_program({state, rom, dir.path("SFGAME.S01")});
        ASSERT_EQ(converted.exit_status, 0) << f.file << ": " << converted.output;
        const std::uint8_t saved_count = read_file(dir.path("SFGAME.S01"))[SOUND_GAME_COUNTER];
        std::remove(dir.path("SFGAME.S01").c_str());
        std::remove(dir.path("out.srm").c_str());
        const RunResult made = run_program({"--resume-rom", state, rom, dir.path("out.sfc")});
        ASSERT_EQ(made.exit_status, 0) << f.file << ": " << made.output;
        EXPECT_EQ(read_file(dir.path("out.sfc")).size(), 0x100000u) << f.file << ": no sound processor in the image";
        EXPECT_EQ(read_file(dir.path("out.srm")).size(), SOUND_GAME_SRAM) << f.file;
        expect_the_games_sound(f.file, dir.path("out.sfc"), own[f.echo], f.own_first, f.own_last, saved_count);
        std::remove(dir.path("out.sfc").c_str());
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

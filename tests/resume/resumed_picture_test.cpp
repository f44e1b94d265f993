// A resume ROM started on an accurate SNES core continues the game where its
// save was taken: the picture is the game's own, pixel for pixel, and each
// part of the save is seen to matter.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/files.h"
#include "support/mednafen_files.h"
#include "support/process.h"
#include "support/snes9x_files.h"
#include "support/snes_core.h"
#include "support/test_game.h"

namespace {

constexpr int PLAIN_FRAMES = 120;
constexpr int RESUMED_FRAMES = 60;
constexpr int SNES9X_FRAMES = 60;

// Runs --resume-rom on a save and the game's ROM, and the result on the core.
CoreRun resume(const TestGame& game, const Bytes& save, const std::string& name)
{
    TempDir dir;
    write_file(dir.path("game.s01"), save);
    write_file(dir.path("game.sfc"), game.rom);
    const RunResult made = run_program({"--resume-rom", dir.path("game.s01"), dir.path("game.sfc"), dir.path("out.sfc")});
    CoreRun run;
    if (made.exit_status != 0) {
        run.error = name + ": --resume-rom ended with status " + std::to_string(made.exit_status) + made.output;
        return run;
    }
    return run_on_snes_core(read_file(dir.path("out.sfc")), RESUMED_FRAMES);
}

// Both pictures as PNG files beside the tests, for the reader.
std::string keep_pictures(const std::string& name, const Picture& expected, const Picture& got)
{
    const std::string folder = SAVEMORPH_PICTURE_DIR;
    std::filesystem::create_directories(folder);
    write_png(folder + "/" + name + "-expected.png", expected);
    write_png(folder + "/" + name + "-resumed.png", got);
    return " (pictures: " + folder + "/" + name + "-*.png)";
}

// A save an emulator made of the test game, resumed: the game's own picture.
void expect_the_games_picture(const TestGame& game, const Bytes& save, const std::string& name)
{
    const CoreRun plain = run_on_snes_core(game.rom, PLAIN_FRAMES);
    ASSERT_TRUE(plain.ran) << plain.error;
    const CoreRun resumed = resume(game, save, name);
    ASSERT_TRUE(resumed.ran) << resumed.error;
    const std::size_t differ = differing_pixels(plain.last_frame, resumed.last_frame);
    EXPECT_EQ(differ, 0u) << differ << " pixels differ"
                          << (differ ? keep_pictures(name, plain.last_frame, resumed.last_frame) : "");
}

}  // namespace

TEST(ResumedPicture, TheTestGamesSaveResumesToTheGamesOwnPicture)
{
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    for (const RomMapping mapping : {ROM_LOW, ROM_HIGH}) {
        const std::string name = mapping == ROM_LOW ? "low-rom" : "high-rom";
        const TestGame game = build_test_game(mapping);
        const CoreRun plain = run_on_snes_core(game.rom, PLAIN_FRAMES);
        ASSERT_TRUE(plain.ran) << name << ": " << plain.error;
        const CoreRun resumed = resume(game, game.save, name);
        ASSERT_TRUE(resumed.ran) << name << ": " << resumed.error;
        const std::size_t differ = differing_pixels(plain.last_frame, resumed.last_frame);
        EXPECT_EQ(differ, 0u) << name << ": " << differ << " pixels differ"
                              << (differ ? keep_pictures(name, plain.last_frame, resumed.last_frame) : "");
    }
}

TEST(ResumedPicture, EachPartOfTheSaveIsSeenInThePicture)
{
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const TestGame game = build_test_game(ROM_LOW);
    const CoreRun plain = run_on_snes_core(game.rom, PLAIN_FRAMES);
    ASSERT_TRUE(plain.ran) << plain.error;
    const std::uint32_t s = GAME_S;
    struct Case { const char* name; std::function<void(Bytes&)> spoil; } cases[] = {
        {"latch byte of $210D", [](Bytes& v) { v[0x37F22] ^= 0x01; }},
        {"page byte of $210D", [](Bytes& v) { v[0x37800 + 0x0D] ^= 0x01; }},
        {"A", [](Bytes& v) { v[0x37FF0] ^= 0x11; v[0x37FF1] ^= 0x11; }},
        {"X", [](Bytes& v) { v[0x37FF2] ^= 0x02; }},
        {"Y", [](Bytes& v) { v[0x37FF4] ^= 0x02; }},
        {"D", [](Bytes& v) { v[0x37FF8] ^= 0x02; }},

        {"DB", [s](Bytes& v) { v[s - 5] ^= 0x01; }},
        {"P", [s](Bytes& v) { v[s - 3] ^= 0x20; }},
        {"PC", [s, &game](Bytes& v) { v[s - 1] = game.stop_address >> 8; v[s - 2] = game.stop_address & 0xFF; }},
        {"a WRAM byte in bank $7E", [](Bytes& v) { v[GAME_D] ^= 0x1F; }},
        {"a WRAM byte in bank $7F", [](Bytes& v) { v[0x10000 + (GAME_LONG & 0xFFFF)] ^= 0x1F; }},
        {"a VRAM byte", [](Bytes& v) { v[0x20000] ^= 0xFF; }},
        {"a CGRAM colour", [](Bytes& v) { v[0x37B00 + 14] ^= 0x1F; }},
        {"an OAM byte", [](Bytes& v) { v[0x37D00] ^= 0x40; }},
        {"brightness", [](Bytes& v) { v[0x37800] = 0x07; }},
    };
    for (const Case& c : cases) {
        Bytes save = game.save;
        c.spoil(save);
        const CoreRun resumed = resume(game, save, c.name);
        ASSERT_TRUE(resumed.ran) << c.name << ": " << resumed.error;
        EXPECT_NE(differing_pixels(plain.last_frame, resumed.last_frame), 0u) << c.name << ": the picture did not change";
    }
}

TEST(ResumedPicture, AStateTheRealEmulatorSavedOfTheGameResumesToItsPicture)
{
    // ZSNES 1.51 runs the game and saves with its F2 key; the state is
    // converted, made a resume ROM, and run on the accurate core.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const TestGame game = build_test_game(ROM_LOW);
    TempDir dir;
    write_file(dir.path("game.sfc"), game.rom);
    const RunResult saved = save_with_real_zsnes(dir.path("zsnes"), dir.path("game.sfc"), dir.path("game.zst"));
    if (saved.exit_status == 77) GTEST_SKIP() << saved.output;
    ASSERT_EQ(saved.exit_status, 0) << saved.output << saved.errors;
    const RunResult converted = run_program({dir.path("game.zst"), dir.path("game.sfc"), dir.path("game.s01")});
    ASSERT_EQ(converted.exit_status, 0) << converted.output;

    expect_the_games_picture(game, read_file(dir.path("game.s01")), "zsnes");
}

TEST(ResumedPicture, AStateTheRealSnes9xCoreSavedOfTheGameResumesToItsPicture)
{
    // Debian's Snes9x core runs the game and serializes it, as RetroArch
    // does; the state, in each file a Snes9x user has, is converted, made a
    // resume ROM, and run on the accurate core.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    if (snes9x_core_path().empty()) GTEST_SKIP() << "the Snes9x core could not be fetched (Debian: libretro-snes9x, non-free)";
    const TestGame game = build_test_game(ROM_LOW);
    const CoreRun saved = run_on_core(snes9x_core_path(), game.rom, SNES9X_FRAMES, true);
    ASSERT_TRUE(saved.ran) << saved.error;
    TempDir dir;
    write_file(dir.path("game.sfc"), game.rom);
    const struct { const char* name; Bytes file; } files[] = {
        {"core.state", saved.state},
        {"game.000", gzip_of(saved.state)},
        {"rastate.state", rastate_of(saved.state)},
        {"rzip.state", rzip_of(rastate_of(saved.state))},
    };
    Bytes save;
    for (const auto& f : files) {
        write_file(dir.path(f.name), f.file);
        const RunResult converted = run_program({dir.path(f.name), dir.path("game.sfc"), dir.path("SFGAME.S01")});
        ASSERT_EQ(converted.exit_status, 0) << f.name << ": " << converted.output;
        const Bytes this_save = read_file(dir.path("SFGAME.S01"));
        std::remove(dir.path("SFGAME.S01").c_str());
        if (save.empty()) save = this_save;
        EXPECT_EQ(first_difference(this_save, save), "") << f.name;
    }
    expect_the_games_picture(game, save, "snes9x");
}

TEST(ResumedPicture, StatesTheMercuryCoresSavedOfTheGameResumeToItsPicture)
{
    // Debian's three bsnes-mercury cores run the game and serialize it; each
    // state, raw and in RetroArch's RZIP container, converts to one save,
    // whose WRAM and VRAM are the core's own, and which resumes to the
    // game's picture.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const TestGame game = build_test_game(ROM_LOW);
    TempDir dir;
    write_file(dir.path("game.sfc"), game.rom);
    int cores = 0;
    for (const char* profile : {"accuracy", "balanced", "performance"}) {
        const std::string core = std::string("/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_") + profile + "_libretro.so";
        if (!file_exists(core)) {
            std::printf("skipped: no %s (Debian: libretro-bsnes-mercury-%s)\n", core.c_str(), profile);
            continue;
        }
        ++cores;
        const CoreRun saved = run_on_core(core, game.rom, SNES9X_FRAMES, true);
        ASSERT_TRUE(saved.ran) << profile << ": " << saved.error;
        Bytes save;
        for (const auto& [name, file] : {std::pair<std::string, Bytes>{"core.state", saved.state},
                                         std::pair<std::string, Bytes>{"rzip.state", rzip_of(rastate_of(saved.state))}}) {
            write_file(dir.path(name), file);
            const RunResult converted = run_program({dir.path(name), dir.path("game.sfc"), dir.path("SFGAME.S01")});
            ASSERT_EQ(converted.exit_status, 0) << profile << " " << name << ": " << converted.output;
            const Bytes this_save = read_file(dir.path("SFGAME.S01"));
            std::remove(dir.path("SFGAME.S01").c_str());
            if (save.empty()) save = this_save;
            EXPECT_EQ(first_difference(this_save, save), "") << profile << " " << name;
        }
        // WRAM as the core has it, less the resume frame pushed below S.
        const std::uint16_t s = static_cast<std::uint16_t>(save[0x37FF6] | save[0x37FF7] << 8);
        Bytes wram(save.begin(), save.begin() + 0x20000);
        for (int i = 1; i <= 7; ++i) wram[static_cast<std::uint16_t>(s + i)] = saved.wram[static_cast<std::uint16_t>(s + i)];
        EXPECT_EQ(first_difference(wram, saved.wram), "") << profile;
        EXPECT_EQ(first_difference(Bytes(save.begin() + 0x20000, save.begin() + 0x30000), saved.vram), "") << profile;
        expect_the_games_picture(game, save, std::string("mercury-") + profile);
    }
    if (cores == 0) GTEST_SKIP() << "no bsnes-mercury core is installed";
}

TEST(ResumedPicture, StatesMesen2SavedResumeToThePicturesOfTheProgramsOwnRuns)
{
    // Mesen2 saves at the start of vertical blanking, between two
    // instructions: a save of its state, resumed on the accurate core, is
    // the picture of the program's own run there.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const std::string mesen2 = SAVEMORPH_MESEN2_FIXTURES, zsnes = SAVEMORPH_ZSNES_FIXTURES;
    if (!file_exists(mesen2 + "/REGTEST_EDGE_m211.mss")) GTEST_SKIP() << "no Mesen2 fixtures at " << mesen2;
    TempDir dir;
    // MIXED's screen shows VRAM it never wrote, which Mesen2 and the core
    // each fill at random at power-on: only the other two can match.
    for (const char* program : {"EDGE", "IDX8"}) {
        TestGame game;
        game.rom = read_file(zsnes + "/REGTEST_" + std::string(program) + ".sfc");
        const std::string save = dir.path(std::string("SF") + program + ".S01");
        const RunResult converted = run_program({mesen2 + "/REGTEST_" + std::string(program) + "_m211.mss",
                                                 zsnes + "/REGTEST_" + std::string(program) + ".sfc", save});
        ASSERT_EQ(converted.exit_status, 0) << program << ": " << converted.output;
        expect_the_games_picture(game, read_file(save), std::string("mesen2-") + program);
    }
    // IDX8's state holds its sound processor where a return is exact (its
    // opcode just fetched, in the IPL ROM's loop): the resume ROM made from
    // the state itself restores it too, and resumes to the same picture.
    const std::string state = mesen2 + "/REGTEST_IDX8_m211.mss", rom = zsnes + "/REGTEST_IDX8.sfc";
    EXPECT_NE(run_program({"--info", state}).output.find("Sound RAM:     64 KiB"), std::string::npos);
    const RunResult made = run_program({"--resume-rom", state, rom, dir.path("idx8.sfc")});
    ASSERT_EQ(made.exit_status, 0) << made.output;
    EXPECT_EQ(read_file(dir.path("idx8.sfc")).size(), 0x100000u) << "no sound processor in the image";
    const CoreRun plain = run_on_snes_core(read_file(rom), PLAIN_FRAMES);
    const CoreRun resumed = run_on_snes_core(read_file(dir.path("idx8.sfc")), RESUMED_FRAMES + 60);
    ASSERT_TRUE(plain.ran && resumed.ran) << plain.error << resumed.error;
    EXPECT_EQ(differing_pixels(plain.last_frame, resumed.last_frame), 0u);
    // The program plays no note: its resume ROM, with the DSP registers the
    // voices ran on, stays silent from power-on on.
    constexpr double SILENT = 1.0;  // RMS of a frame's samples, of 32,768
    for (std::size_t frame = 0; frame < resumed.loudness.size(); ++frame) {
        ASSERT_LE(resumed.loudness[frame], SILENT) << "frame " << frame << " sounds";
    }
}

TEST(ResumedPicture, StatesTheStandaloneMednafenSavedOfTheGameResumeToItsPicture)
{
    // Debian's Mednafen runs the game in each of its SNES modules under the
    // virtual display and saves with its F5 key; each state converts to a
    // save whose WRAM is the state's own, and which resumes to the game's
    // picture.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const TestGame game = build_test_game(ROM_LOW);
    TempDir dir;
    write_file(dir.path("game.sfc"), game.rom);
    constexpr std::size_t OMNICAT_WRAM = 524;
    for (const char* module : {"snes_faust", "snes"}) {
        const std::string state = dir.path(std::string(module) + ".mc0");
        const RunResult saved = save_with_real_mednafen(dir.path(module), dir.path("game.sfc"), module, state);
        if (saved.exit_status == 77) GTEST_SKIP() << saved.output;
        ASSERT_EQ(saved.exit_status, 0) << module << ": " << saved.output << saved.errors;
        const RunResult converted = run_program({state, dir.path("game.sfc"), dir.path("SFGAME.S01")});
        ASSERT_EQ(converted.exit_status, 0) << module << ": " << converted.output;
        const Bytes save = read_file(dir.path("SFGAME.S01"));
        std::remove(dir.path("SFGAME.S01").c_str());
        Mc0File mc0 = read_mc0(read_file(state));
        const Bytes* wram_entry = mc0_entry(mc0, "SNES", "WRAM");
        const Bytes* omnicat = mc0_entry(mc0, "DATA", "OmniCat");
        ASSERT_TRUE(wram_entry != nullptr || omnicat != nullptr) << module;
        const Bytes own_wram = wram_entry != nullptr ? *wram_entry
                                                     : Bytes(omnicat->begin() + OMNICAT_WRAM, omnicat->begin() + OMNICAT_WRAM + 0x20000);
        // WRAM as the emulator has it, less the resume frame pushed below S.
        const std::uint16_t s = static_cast<std::uint16_t>(save[0x37FF6] | save[0x37FF7] << 8);
        Bytes wram(save.begin(), save.begin() + 0x20000);
        for (int i = 1; i <= 7; ++i) wram[static_cast<std::uint16_t>(s + i)] = own_wram[static_cast<std::uint16_t>(s + i)];
        EXPECT_EQ(first_difference(wram, own_wram), "") << module;
        expect_the_games_picture(game, save, std::string("mednafen-") + module);
    }
}

TEST(ResumedPicture, StatesSupafaustBsnesJgOlderBsnesAndMesenSSavedResumeToThePicturesOfTheProgramsOwnRuns)
{
    // Supafaust, bsnes-jg, bsnes 109-114 and Mesen-S have no Debian
    // package: their shared states of the programs stand in for them, each
    // resumed from the state itself.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const std::string mednafen = SAVEMORPH_MEDNAFEN_FIXTURES, bsnes = SAVEMORPH_BSNES_FIXTURES, zsnes = SAVEMORPH_ZSNES_FIXTURES;
    if (!file_exists(mednafen + "/REGTEST_EDGE_supafaust.state")) GTEST_SKIP() << "no Mednafen fixtures at " << mednafen;
    struct Kind { const char* name; std::string folder; const char* suffix; } kinds[] = {
        {"supafaust", mednafen, "_supafaust.state"},
        {"bsnesjg", bsnes, "_bsnesjg.state"},
        {"bsnes109", bsnes, "_bsnes109.state"},
        {"bsnes110-ppuacc", bsnes, "_bsnes110-ppuacc.state"},
        {"bsnes114", bsnes, "_bsnes114.state"},
        {"mesens", SAVEMORPH_MESEN_S_FIXTURES, "_mesens.state"},
    };
    TempDir dir;
    for (const char* program : {"EDGE", "IDX8"}) {
        const std::string rom = zsnes + "/REGTEST_" + std::string(program) + ".sfc";
        const CoreRun plain = run_on_snes_core(read_file(rom), PLAIN_FRAMES);
        ASSERT_TRUE(plain.ran) << plain.error;
        for (const Kind& kind : kinds) {
            const std::string label = std::string(kind.name) + "-" + program;
            const std::string out = dir.path(label + ".sfc");
            const RunResult made = run_program({"--resume-rom", kind.folder + "/REGTEST_" + std::string(program) + kind.suffix, rom, out});
            ASSERT_EQ(made.exit_status, 0) << label << ": " << made.output;
            const CoreRun resumed = run_on_snes_core(read_file(out), RESUMED_FRAMES + 60);
            ASSERT_TRUE(resumed.ran) << resumed.error;
            const std::size_t differ = differing_pixels(plain.last_frame, resumed.last_frame);
            EXPECT_EQ(differ, 0u) << label << (differ ? keep_pictures(label, plain.last_frame, resumed.last_frame) : "");
        }
    }
}

TEST(ResumedPicture, StatesAresSavedOfTheProgramsHereAndInTheSharedFilesResumeToTheirPictures)
{
    // Debian's ares saves each program under the virtual display with its
    // quick-save key; its files, and the shared ones of ares v126, resume
    // to the pictures of the programs' own runs.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const std::string ares = SAVEMORPH_ARES_FIXTURES, zsnes = SAVEMORPH_ZSNES_FIXTURES;
    if (!file_exists(ares + "/REGTEST_EDGE_ares.state")) GTEST_SKIP() << "no ares fixtures at " << ares;
    TempDir dir;
    bool saved_here = true;
    for (const char* program : {"EDGE", "IDX8"}) {
        const std::string rom = zsnes + "/REGTEST_" + std::string(program) + ".sfc";
        std::vector<std::pair<std::string, std::string>> states = {{std::string("shared-") + program,
                                                                    ares + "/REGTEST_" + std::string(program) + "_ares.state"}};
        const std::string own = dir.path(std::string(program) + ".bs1");
        if (saved_here) {
            const RunResult saved = save_with_real_ares(dir.path(std::string("ares-") + program), rom, own);
            saved_here = saved.exit_status != 77;
            if (!saved_here) std::printf("ares states were not made here: %s", saved.output.c_str());
            if (saved_here) {
                ASSERT_EQ(saved.exit_status, 0) << program << ": " << saved.output << saved.errors;
                states.emplace_back(std::string("ares-") + program, own);
            }
        }
        const CoreRun plain = run_on_snes_core(read_file(rom), PLAIN_FRAMES);
        ASSERT_TRUE(plain.ran) << plain.error;
        for (const auto& [label, state] : states) {
            const std::string out = dir.path(label + ".sfc");
            const RunResult made = run_program({"--resume-rom", state, rom, out});
            ASSERT_EQ(made.exit_status, 0) << label << ": " << made.output;
            EXPECT_EQ(read_file(out).size(), 0x100000u) << label << ": no sound processor in the image";
            const CoreRun resumed = run_on_snes_core(read_file(out), RESUMED_FRAMES + 60);
            ASSERT_TRUE(resumed.ran) << resumed.error;
            const std::size_t differ = differing_pixels(plain.last_frame, resumed.last_frame);
            // The state made here beside the pictures, for the reader.
            if (differ) std::filesystem::copy_file(state, SAVEMORPH_PICTURE_DIR "/" + label + ".bs1",
                                                   std::filesystem::copy_options::overwrite_existing);
            EXPECT_EQ(differ, 0u) << label << (differ ? keep_pictures(label, plain.last_frame, resumed.last_frame) : "");
        }
    }
}

TEST(ResumedPicture, StatesOfTheOlderSnes9xCoresResumeToThePicturesOfTheProgramsOwnRuns)
{
    // Each format's layouts (1.52's and 1.53's, 1.54-1.56's, snes9x2010's,
    // snes9x2005's structures), of the two programs whose screens hold only
    // what they wrote; the sound restored from each format's own block,
    // snes9x2005's and snes9x2002's older sound code's too.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const std::string cores = SAVEMORPH_SNES9X_CORES_FIXTURES, zsnes = SAVEMORPH_ZSNES_FIXTURES;
    TempDir dir;
    for (const char* program : {"EDGE", "IDX8"}) {
        const std::string rom = zsnes + "/REGTEST_" + std::string(program) + ".sfc";
        const CoreRun plain = run_on_snes_core(read_file(rom), PLAIN_FRAMES);
        ASSERT_TRUE(plain.ran) << plain.error;
        struct Kind { const char* kind; bool sound; } kinds[] = {
            {"s9x152", true}, {"s9x156", true}, {"s9x2010", true}, {"s9x2005plus-armhf", true}, {"s9x2005", true},
            {"s9x2002-armhf", true},
        };
        for (const auto& [kind, sound] : kinds) {
            // The resume ROM of the state itself: the save the conversion
            // writes, and the sound processor.
            const std::string label = std::string(kind) + "-" + program;
            const std::string state = cores + "/REGTEST_" + std::string(program) + "_" + kind + ".state";
            const RunResult made = run_program({"--resume-rom", state, rom, dir.path(label + ".sfc")});
            ASSERT_EQ(made.exit_status, 0) << label << ": " << made.output;
            EXPECT_EQ(read_file(dir.path(label + ".sfc")).size(), sound ? 0x100000u : 0x80000u) << label;
            const CoreRun resumed = run_on_snes_core(read_file(dir.path(label + ".sfc")), RESUMED_FRAMES + 60);
            ASSERT_TRUE(resumed.ran) << resumed.error;
            const std::size_t differ = differing_pixels(plain.last_frame, resumed.last_frame);
            EXPECT_EQ(differ, 0u) << label << (differ ? keep_pictures(label, plain.last_frame, resumed.last_frame) : "");
        }
    }
}

TEST(ResumedPicture, TheDemoConvertedAndMadeAResumeRomShowsTheDemosPicture)
{
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    TempDir dir;
    const std::string demo = SAVEMORPH_DEMO_DIR;
    ASSERT_EQ(run_program({demo + "/demo.zst", demo + "/demo.rom", dir.path("SFDEMO.S01")}).exit_status, 0);
    const RunResult made = run_program({"--resume-rom", dir.path("SFDEMO.S01"), demo + "/demo.rom", dir.path("demo.sfc")});
    ASSERT_EQ(made.exit_status, 0) << made.output;
    // The demo game itself, without its copier header.
    const Bytes rom = read_file(demo + "/demo.rom");
    const CoreRun plain = run_on_snes_core(Bytes(rom.begin() + 512, rom.end()), PLAIN_FRAMES);
    ASSERT_TRUE(plain.ran) << plain.error;
    const CoreRun resumed = run_on_snes_core(read_file(dir.path("demo.sfc")), RESUMED_FRAMES);
    ASSERT_TRUE(resumed.ran) << resumed.error;
    const std::size_t differ = differing_pixels(plain.last_frame, resumed.last_frame);
    EXPECT_EQ(differ, 0u) << differ << " pixels differ"
                          << (differ ? keep_pictures("demo", plain.last_frame, resumed.last_frame) : "");
}

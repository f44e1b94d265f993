// Snes9x states written from every format read here, and from a real-time
// save, loaded in Debian's Snes9x core (retro_unserialize) as a player's
// RetroArch loads them: each goes on to the register program's own picture
// in that core; converting a written file gives the source's save; the
// sound game plays on; and every refusal writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/process.h"
#include "support/snes_core.h"
#include "support/sound_game.h"
#include "support/test_game.h"

namespace {

const std::string Data = SAVEMORPH_ZSNES_FIXTURES "/..";
const std::string ZsnesDir = SAVEMORPH_ZSNES_FIXTURES;

// A source of each format, of the program named, beside tests/data.
struct Source {
    const char* format;
    std::string file;  // with PROGRAM where the program's name goes
};
const Source Sources[] = {
    {"ZSNES 1.51", "zsnes/REGTEST_PROGRAM_v151.zst"},
    {"ZSNES 2.2.3", "zsnes/REGTEST_PROGRAM_v22.zst"},
    {"Snes9x 1.61", "snes9x/REGTEST_PROGRAM_s9x161.state"},
    {"Snes9x 1.63 (gzip)", "snes9x/REGTEST_PROGRAM_s9x163.000"},
    {"Snes9x 1.52", "snes9x-cores/REGTEST_PROGRAM_s9x152.state"},
    {"snes9x2005", "snes9x-cores/REGTEST_PROGRAM_s9x2005.state"},
    {"snes9x2002", "snes9x-cores/REGTEST_PROGRAM_s9x2002.state"},
    {"bsnes-mercury accuracy", "bsnes/REGTEST_PROGRAM_mercury-accuracy.state"},
    {"bsnes 115", "bsnes/REGTEST_PROGRAM_bsnes115.state"},
    {"bsnes-jg", "bsnes/REGTEST_PROGRAM_bsnesjg.state"},
    {"Mesen2", "mesen2/REGTEST_PROGRAM_m211.mss"},
    {"Mednafen snes_faust", "mednafen/REGTEST_PROGRAM_mednafen-faust.mc0"},
    {"Mednafen snes", "mednafen/REGTEST_PROGRAM_mednafen-snes.mc0"},
    {"Supafaust", "mednafen/REGTEST_PROGRAM_supafaust.state"},
    {"ares", "ares/REGTEST_PROGRAM_ares.state"},
    {"Mesen-S", "mesen-s/REGTEST_PROGRAM_mesens.state"},
};

std::string source_path(const Source& source, const std::string& program)
{
    std::string path = source.file;
    path.replace(path.find("PROGRAM"), 7, program);
    return Data + "/" + path;
}

// The record's bytes a Snes9x state keeps: all but $43xC-$43xF, which no
// channel field holds ($43xF mirrors $43xB), $4380-$43FF, bit 15 of each
// colour, which Snes9x keeps clear (ZSNES records 0xFF in the unused bytes;
// bsnes-mercury's accuracy profile and Mesen-S keep bit 15), and $4201,
// which the reader of a Snes9x state gives at its reset value.
Bytes kept_of_save(Bytes save)
{
    constexpr std::size_t DMA_PAGE = 0x37A00, CGRAM = 0x37B00, CPU_PAGE = 0x37900;
    save[CPU_PAGE + 0x01] = 0;
    for (int channel = 0; channel < 8; ++channel) {
        for (int reg = 0x0C; reg <= 0x0F; ++reg) save[DMA_PAGE + 0x10 * channel + reg] = 0;
    }
    for (std::size_t reg = 0x80; reg < 0x100; ++reg) save[DMA_PAGE + reg] = 0;
    for (std::size_t colour = 0; colour < 256; ++colour) save[CGRAM + 2 * colour + 1] &= 0x7F;
    return save;
}

Bytes written_from(const TempDir& dir, const std::string& source, const std::string& rom, const std::string& label)
{
    const std::string out = dir.path(label + ".state");
    std::remove(out.c_str());
    const RunResult run = run_program({"--snes9x-state", source, rom, out});
    EXPECT_EQ(run.exit_status, 0) << label << ": " << run.output;
    return file_exists(out) ? read_file(out) : Bytes{};
}

constexpr int PLAIN_FRAMES = 120;
constexpr int LOADED_FRAMES = 60;

}  // namespace

TEST(Snes9xStateWriter, EveryFormatsStateLoadsInSnes9xAndGoesOnToTheProgramsPicture)
{
    // The register programs keep their screens dark: this holds that the
    // core takes every format's file and that the picture's size, the
    // forced blank and the brightness come across.
    if (snes9x_core_path().empty()) GTEST_SKIP() << "the Snes9x core could not be fetched (Debian: libretro-snes9x, non-free)";
    TempDir dir;
    for (const char* program : {"EDGE", "IDX8"}) {
        const std::string rom = ZsnesDir + "/REGTEST_" + std::string(program) + ".sfc";
        const CoreRun plain = run_on_core(snes9x_core_path(), read_file(rom), PLAIN_FRAMES, false);
        ASSERT_TRUE(plain.ran) << plain.error;
        std::vector<std::pair<std::string, Bytes>> written;
        for (const Source& source : Sources) {
            // ZSNES keeps $2133 without its bit 3: EDGE's picture is 256 dots wide there.
            if (std::string(source.format).find("ZSNES") == 0 && std::string(program) == "EDGE") continue;
            written.emplace_back(std::string(source.format) + " " + program,
                                 written_from(dir, source_path(source, program), rom, "w"));
        }
        // A real-time save of the program: its sound processor at power-on.
        const std::string save = dir.path("SFGAME.S01");
        std::remove(save.c_str());
        std::remove(dir.path("from-save.state").c_str());
        ASSERT_EQ(run_program({Data + "/snes9x/REGTEST_" + std::string(program) + "_s9x161.state", rom, save}).exit_status, 0);
        const RunResult from_save = run_program({"--snes9x-state", save, rom, dir.path("from-save.state")});
        ASSERT_EQ(from_save.exit_status, 0) << from_save.output;
        EXPECT_EQ(from_save.output, "NOTE: File [" + save + "] is a real-time save, which holds no sound processor: the Snes9x "
                                    "state's stands at power-on, and the game's sound driver must be started again by the game.\n");
        EXPECT_NE(run_program({"--info", dir.path("from-save.state")}).output.find(
                      "Sound:         the sound processor stands at power-on, its RAM empty (a state written from a "
                      "real-time save, which holds none): the game must start its sound driver again\n"),
                  std::string::npos);
        written.emplace_back(std::string("a real-time save of ") + program, read_file(dir.path("from-save.state")));
        for (const auto& [label, state] : written) {
            ASSERT_FALSE(state.empty()) << label;
            const CoreRun loaded = run_on_core(snes9x_core_path(), read_file(rom), LOADED_FRAMES, false, &state);
            ASSERT_TRUE(loaded.ran) << label << ": " << loaded.error;
            EXPECT_EQ(differing_pixels(plain.last_frame, loaded.last_frame), 0u) << label;
        }
    }
}

TEST(Snes9xStateWriter, ConvertingAWrittenStateGivesTheSourcesOwnSave)
{
    TempDir dir;
    for (const char* program : {"MIXED", "EDGE", "IDX8"}) {
        const std::string rom = ZsnesDir + "/REGTEST_" + std::string(program) + ".sfc";
        for (const Source& source : Sources) {
            const std::string label = std::string(source.format) + " " + program;
            const std::string from = source_path(source, program);
            std::remove(dir.path("a.s01").c_str());
            std::remove(dir.path("b.s01").c_str());
            ASSERT_EQ(run_program({from, rom, dir.path("a.s01")}).exit_status, 0) << label;
            const Bytes state = written_from(dir, from, rom, "w");
            ASSERT_EQ(run_program({dir.path("w.state"), rom, dir.path("b.s01")}).exit_status, 0) << label;
            EXPECT_EQ(first_difference(kept_of_save(read_file(dir.path("b.s01"))), kept_of_save(read_file(dir.path("a.s01")))), "")
                << label;
        }
    }
}

TEST(Snes9xStateWriter, TheTestGamesSavesAndStatesOfEachCoreAtHandGoOnInSnes9xAsItsOwnStateDoes)
{
    // The suite's test game draws backgrounds and objects: its real-time
    // save (low-ROM and high-ROM), and the states Debian's Snes9x core and
    // bsnes-mercury cores and ares make of it, written as Snes9x states and
    // loaded in the Snes9x core, show the picture the core's own state of
    // the game shows once loaded (which is not the plain run's: part of it
    // stays dark after the load, in this core, whoever wrote the state).
    if (snes9x_core_path().empty()) GTEST_SKIP() << "the Snes9x core could not be fetched (Debian: libretro-snes9x, non-free)";
    TempDir dir;
    for (const RomMapping mapping : {ROM_LOW, ROM_HIGH}) {
        const TestGame game = build_test_game(mapping);
        const std::string rom = dir.path("game.sfc");
        std::remove(rom.c_str());
        write_file(rom, game.rom);
        const CoreRun own = run_on_core(snes9x_core_path(), game.rom, LOADED_FRAMES, true);
        ASSERT_TRUE(own.ran) << own.error;
        const CoreRun reference = run_on_core(snes9x_core_path(), game.rom, LOADED_FRAMES, false, &own.state);
        ASSERT_TRUE(reference.ran) << reference.error;
        std::vector<std::pair<std::string, std::string>> sources;  // label, file
        std::remove(dir.path("game.s01").c_str());
        write_file(dir.path("game.s01"), game.save);
        sources.emplace_back("the real-time save", dir.path("game.s01"));
        std::remove(dir.path("snes9x.state").c_str());
        write_file(dir.path("snes9x.state"), own.state);
        sources.emplace_back("Snes9x's own state", dir.path("snes9x.state"));
        if (mapping == ROM_LOW) {
            for (const char* profile : {"accuracy", "balanced", "performance"}) {
                const std::string core = std::string("/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_") + profile + "_libretro.so";
                if (!file_exists(core)) continue;
                const CoreRun saved = run_on_core(core, game.rom, LOADED_FRAMES, true);
                ASSERT_TRUE(saved.ran) << profile << ": " << saved.error;
                write_file(dir.path(std::string(profile) + ".state"), saved.state);
                sources.emplace_back(std::string("bsnes-mercury ") + profile, dir.path(std::string(profile) + ".state"));
            }
            const RunResult ares = save_with_real_ares(dir.path("ares"), rom, dir.path("game.bs1"));
            if (ares.exit_status == 0) sources.emplace_back("ares", dir.path("game.bs1"));
            else std::printf("%s", ares.output.c_str());
        }
        for (const auto& [label, file] : sources) {
            const std::string name = label + (mapping == ROM_LOW ? ", low-ROM" : ", high-ROM");
            const Bytes state = written_from(dir, file, rom, "w");
            ASSERT_FALSE(state.empty()) << name;
            const CoreRun loaded = run_on_core(snes9x_core_path(), game.rom, LOADED_FRAMES, false, &state);
            ASSERT_TRUE(loaded.ran) << name << ": " << loaded.error;
            EXPECT_EQ(differing_pixels(reference.last_frame, loaded.last_frame), 0u) << name;
        }
    }
}

namespace {

double mean(const std::vector<double>& values, std::size_t from)
{
    double sum = 0;
    for (std::size_t i = from; i < values.size(); ++i) sum += values[i];
    return values.size() > from ? sum / double(values.size() - from) : 0;
}

}  // namespace

TEST(Snes9xStateWriter, TheSoundGamesStatesPlayOnWithTheirHandshakeAndBatteryRam)
{
    // Snes9x's own state of the sound game at frame 600 and bsnes-mercury
    // accuracy's, written as Snes9x states and loaded in the Snes9x core:
    // the game's NMI goes on counting with the driver answering (a driver
    // that stopped would hang the count), its sound plays on as loud as the
    // core's own state plays it, and the battery RAM is the state's.
    if (snes9x_core_path().empty()) GTEST_SKIP() << "the Snes9x core could not be fetched (Debian: libretro-snes9x, non-free)";
    const SoundGame game = build_sound_game(ROM_LOW);
    TempDir dir;
    write_file(dir.path("game.sfc"), game.rom);
    constexpr int SAVED_AT = 600, PLAYED = 300, SETTLED = 30;
    const CoreRun own = run_on_core(snes9x_core_path(), game.rom, SAVED_AT, true);
    ASSERT_TRUE(own.ran) << own.error;
    const CoreRun direct = run_on_core(snes9x_core_path(), game.rom, PLAYED, false, &own.state);
    ASSERT_TRUE(direct.ran) << direct.error;
    std::vector<std::pair<std::string, CoreRun>> sources = {{"Snes9x", own}};
    const std::string mercury = "/usr/lib/x86_64-linux-gnu/libretro/bsnes_mercury_accuracy_libretro.so";
    if (file_exists(mercury)) {
        const CoreRun saved = run_on_core(mercury, game.rom, SAVED_AT, true);
        ASSERT_TRUE(saved.ran) << saved.error;
        sources.emplace_back("bsnes-mercury accuracy", saved);
    }
    for (const auto& [label, source] : sources) {
        write_file(dir.path("source.state"), source.state);
        const Bytes state = written_from(dir, dir.path("source.state"), dir.path("game.sfc"), "w");
        ASSERT_FALSE(state.empty()) << label;
        const CoreRun loaded = run_on_core(snes9x_core_path(), game.rom, PLAYED, false, &state);
        ASSERT_TRUE(loaded.ran) << label << ": " << loaded.error;
        // The written moment is the start of vertical blank with no NMI
        // pending, where the core's own state has this blank's NMI pending:
        // the count goes on a frame behind the own state's at most.
        const int counted = static_cast<std::uint8_t>(loaded.wram[SOUND_GAME_COUNTER] - source.wram[SOUND_GAME_COUNTER]);
        const int own_counted = static_cast<std::uint8_t>(direct.wram[SOUND_GAME_COUNTER] - own.wram[SOUND_GAME_COUNTER]);
        EXPECT_LE(own_counted - counted, 1) << label << ": the NMI stopped counting (" << counted << " of " << own_counted << ")";
        EXPECT_GE(own_counted - counted, 0) << label;
        const double level = mean(loaded.loudness, SETTLED), own_level = mean(direct.loudness, SETTLED);
        EXPECT_GT(level, own_level * 0.9) << label;
        EXPECT_LT(level, own_level * 1.1) << label;
        // The SRA block: the battery RAM the source held, then zeros.
        const std::string head = "SRA:524288:";
        const auto sra = std::search(state.begin(), state.end(), head.begin(), head.end());
        ASSERT_NE(sra, state.end()) << label;
        EXPECT_EQ(first_difference(Bytes(sra + static_cast<long>(head.size()), sra + static_cast<long>(head.size() + SOUND_GAME_SRAM)),
                                   Bytes(source.save_ram.begin(), source.save_ram.begin() + SOUND_GAME_SRAM)), "")
            << label;
    }
}

TEST(Snes9xStateWriter, EachRefusalWritesNothingAndAnExistingFileIsAskedAbout)
{
    // A state refused as the conversion refuses it, a ROM of a chip the
    // written state cannot hold, a save of another game, a file that is
    // neither: each with its status and message, nothing written. An
    // existing output is asked about, and kept without a yes.
    const std::string state = Data + "/snes9x/REGTEST_EDGE_s9x161.state", rom = ZsnesDir + "/REGTEST_EDGE.sfc";
    const std::string sound_rom = Data + "/ares/SOUNDGAME.sfc";
    TempDir dir;
    const std::string save = dir.path("SFGAME.S01");
    ASSERT_EQ(run_program({state, rom, save}).exit_status, 0);
    Bytes chip_rom = read_file(rom);
    constexpr std::size_t LOW_ROM_HEADER = 0x7FC0, ROM_TYPE = 0x16;
    chip_rom[LOW_ROM_HEADER + ROM_TYPE] = 0x55;  // S-RTC: a copier runs it, Snes9x keeps it in a block of its own
    write_file(dir.path("rtc.sfc"), chip_rom);
    Bytes cut = read_file(state);
    cut.resize(cut.size() / 2);
    write_file(dir.path("cut.state"), cut);
    write_file(dir.path("text.txt"), Bytes(1000, 'a'));
    struct Case {
        const char* name;
        std::string source, rom;
        int status;
        std::string message;  // after "ERROR: File ["
    } cases[] = {
        {"a cut state", dir.path("cut.state"), rom, 1, dir.path("cut.state") + "] is a damaged Snes9x state."},
        {"neither a state nor a save", dir.path("text.txt"), rom, 1,
         dir.path("text.txt") + "] is not an SF7 real-time save (229,376 bytes)."},
        {"a chip cartridge", state, dir.path("rtc.sfc"), 2,
         dir.path("rtc.sfc") + "] is of a game that needs its S-RTC chip, whose parts a Snes9x state written here cannot hold."},
        {"a state whose hash proves another game", Data + "/bsnes/REGTEST_MIXED_mercury-accuracy.state", rom, 2,
         rom + "] is not the game the state was saved with."},
        {"a save of another game", save, sound_rom, 2,
         save + "] is a save of \"REGISTER TEST\", not of the game in [" + sound_rom + "] (\"SAVEMORPH SOUND GA\")."},
    };
    const std::string out = dir.path("GAME.state");
    for (const Case& c : cases) {
        const RunResult run = run_program({"--snes9x-state", c.source, c.rom, out});
        EXPECT_EQ(run.exit_status, c.status) << c.name << run.output;
        EXPECT_EQ(run.output, "\nERROR: File [" + c.message + "\n") << c.name;
        EXPECT_FALSE(file_exists(out)) << c.name;
    }
    write_file(out, Bytes{'k', 'e', 'e', 'p'});
    const RunResult asked = run_program({"--snes9x-state", state, rom, out});
    EXPECT_EQ(asked.exit_status, 3);
    EXPECT_EQ(asked.output, "\nWARNING: File [" + out + "] alreagy exists. Overwrite [Y/N]?\nUser selected abort...\n");
    EXPECT_EQ(read_file(out), (Bytes{'k', 'e', 'e', 'p'}));
}

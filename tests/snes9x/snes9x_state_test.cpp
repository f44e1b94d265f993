// Snes9x states as users have them: the shared files that Snes9x and
// RetroArch wrote of the register programs, in every container, convert to
// what each program wrote; and every file that cannot be read is refused
// with its message, nothing written.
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

const std::string Snes9xDir = SAVEMORPH_SNES9X_FIXTURES;
const std::string ZsnesDir = SAVEMORPH_ZSNES_FIXTURES;

// One file stands for the whole set: where it is missing, the tests are skipped instead of
// failing.
bool fixtures_present() { return file_exists(Snes9xDir + "/REGTEST_MIXED_s9x161.state"); }

// The four files of each program: the libretro cores' own bytes (versions
// 11 and 14), the standalone program's gzip freeze file (12), RetroArch's
// RZIP and RASTATE file (11).
const char* const FileKinds[] = {"s9x161.state", "s9xhead.state", "s9x163.000", "ra114.state"};

}  // namespace

TEST(Snes9xFixtures, EveryFileOfEveryProgramGivesTheOneSaveOfWhatTheProgramWrote)
{
#if !SAVEMORPH_HAVE_JSON
    GTEST_SKIP() << "nlohmann/json.hpp is not installed (Debian: nlohmann-json3-dev)";
#else
    if (!fixtures_present()) GTEST_SKIP() << "no Snes9x fixtures at " << Snes9xDir;
    std::ifstream in(ZsnesDir + "/regtest.json");
    const nlohmann::json programs = nlohmann::json::parse(in);
    TempDir dir;
    for (const auto& [name, program] : programs.items()) {
        const WrittenState written = written_state(program);
        // Declared inside the loop over the programs, so that the files of one program are
        // compared with each other and never with another program's save.
        Bytes first;
        for (const char* kind : FileKinds) {
            const std::string label = name + "_" + kind;
            // Under a name of another emulator's: the kind comes from the content.
            const std::string state = dir.path(label + ".zst");
            // The fixture is copied under the new name, so the shared file itself is never written
            // to.
            write_file(state, read_file(Snes9xDir + "/REGTEST_" + name + "_" + kind));
            const std::string out = dir.path(label + ".s01");
            const RunResult run = run_program({state, ZsnesDir + "/" + program["rom"].get<std::string>(), out});
            ASSERT_EQ(run.exit_status, 0) << label << ": " << run.output;
            // A conversion that succeeds prints nothing at all, not even a notice.
            EXPECT_EQ(run.output, "") << label;
            const Bytes save = read_file(out);
            EXPECT_EQ(check_save_against_written(save, written, EmulatorKeeps::snes9x), "") << label;
            // Empty only until the first kind has been converted. The later saves must equal that
            // one byte for byte, which also catches differences in places that the check against
            // the written registers does not look at.
            if (first.empty()) {
                first = save;
            } else {
                EXPECT_EQ(first_difference(save, first), "") << label << " against " << name << "_" << FileKinds[0];
            }
        }
    }
#endif
}

TEST(Snes9xStates, EachFileThatCannotBeReadIsRefusedWithItsMessage)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Snes9x fixtures at " << Snes9xDir;
    const Bytes raw = read_file(Snes9xDir + "/REGTEST_MIXED_s9x161.state");
    const Bytes gzip = read_file(Snes9xDir + "/REGTEST_MIXED_s9x163.000");
    const Bytes rzip = read_file(Snes9xDir + "/REGTEST_MIXED_ra114.state");
    // The offset is that of the block's data. The six length digits begin 7 bytes before it and
    // the whole head, name included, 11 bytes before it.
    const std::size_t ppu = freeze_block(raw, "PPU");
    const std::size_t ram = freeze_block(raw, "RAM");
    // The cases below count backwards from these offsets, so a block that was not found has to end
    // the test here.
    ASSERT_NE(ppu, 0u);
    ASSERT_NE(ram, 0u);
    const std::string damaged = "is a damaged Snes9x state.";
    struct Case {
        const char* name;
        // Called once for each case, so a changed copy exists only while it is needed; the lambdas
        // refer to the fixtures read above.
        std::function<Bytes()> file;
        std::string message;  // after "ERROR: File [path] "
    };
    const Case cases[] = {
        {"a PPU block of another length", [&] {
             Bytes f = raw;
             // The block really holds 2652 bytes. The head claims one more and a zero is put in to
             // match, so the rest of the file still lines up and the length itself is the only
             // thing wrong.
             std::copy_n("002653", 6, f.begin() + static_cast<long>(ppu - 7));
             f.insert(f.begin() + static_cast<long>(ppu), 0);
             return f;
         }, damaged},  // version 11 is read: its blocks were spoiled
        {"the signature alone", [&] { return Bytes(raw.begin(), raw.begin() + 9); }, damaged},
        {"the signature and its version line, then nothing", [&] { return Bytes(raw.begin(), raw.begin() + 14); }, damaged},
        {"version 14, a block of another length", [&] {
             Bytes f = raw;
             std::copy_n("0014", 4, f.begin() + 9);
             // Here no data changes: the head claims 2651 bytes while 2652 follow, so what comes
             // after the claimed data is the block's own last byte and not the next head.
             std::copy_n("002651", 6, f.begin() + static_cast<long>(ppu - 7));
             return f;
         }, damaged},
        {"version 5, a block missing", [&] {
             Bytes f = raw;
             // The message about the version takes precedence over the missing block; the same
             // removal under version 9 is reported as damage.
             std::copy_n("0005", 4, f.begin() + 9);
             // The 11 bytes of the head and 2652 of data go together, 2663 in all, so the blocks
             // on both sides meet without a gap and only the absence can be noticed.
             f.erase(f.begin() + static_cast<long>(ppu - 11), f.begin() + static_cast<long>(ppu + 2652));
             return f;
         }, "is a Snes9x state of version 5, which this program cannot read."},
        {"version 9 (Snes9x 1.55), a block missing", [&] {
             Bytes f = raw;
             std::copy_n("0009", 4, f.begin() + 9);
             f.erase(f.begin() + static_cast<long>(ppu - 11), f.begin() + static_cast<long>(ppu + 2652));
             return f;
         }, damaged},
        {"the freeze data cut inside RAM", [&] { return Bytes(raw.begin(), raw.begin() + static_cast<long>(ram + 1000)); }, damaged},
        {"the gzip stream cut short", [&] { return Bytes(gzip.begin(), gzip.begin() + static_cast<long>(gzip.size() / 2)); }, damaged},
        {"the gzip stream with a byte spoiled", [&] {
             Bytes f = gzip;
             // The exclusive-or flips four bits, so the byte is sure to change whatever it was,
             // while the stream keeps its length.
             f[f.size() / 2] ^= 0x55;
             return f;
         }, damaged},
        {"the RZIP file cut short", [&] { return Bytes(rzip.begin(), rzip.begin() + static_cast<long>(rzip.size() - 100)); }, damaged},
        {"an RZIP header claiming 4 GiB", [&] {
             Bytes f = rzip;
             // The total is a 64-bit little-endian number whose low word is at offset 12, so a 1
             // here adds 4 GiB to the real size. The claim must lead to a refusal, whatever the
             // data behind it holds.
             put32(f, 16, 1);  // the total size's high word
             return f;
         }, damaged},
        {"a RASTATE container without the core's bytes", [&] {
             // The container is well formed in itself: the name, a version byte of 1, then an "END
             // " block of length 0. What it lacks is a block with the core's state.
             return Bytes{'R', 'A', 'S', 'T', 'A', 'T', 'E', 0x01, 'E', 'N', 'D', ' ', 0, 0, 0, 0};
         }, damaged},
        {"a gzip stream of something else", [&] { return gzip_of(Bytes(300000, 'x')); }, "is not a ZSNES save state."},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // Every case uses the same file name, whichever container it holds, so the name cannot be
        // what tells them apart.
        expect_state_refused(dir, "state.000", c.file(), ZsnesDir + "/REGTEST_MIXED.sfc", c.message, c.name);
    }
}

TEST(Snes9xStates, ADecompressionBombIsRefusedInTheMemoryOfARealState)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Snes9x fixtures at " << Snes9xDir;
    // 64 MiB of zeros in 64 KiB: refused as damaged, with little more memory
    // than the largest real state takes (the standalone program's freeze
    // file, 1.6 MB inflated), whatever runs the program.
    TempDir dir;
    // This run comes first because its peak memory is the yardstick for the second; both use the
    // same program and the same ROM, so what they need in common cancels out.
    const RunResult real = run_program({Snes9xDir + "/REGTEST_MIXED_s9x163.000", ZsnesDir + "/REGTEST_MIXED.sfc",
                                        dir.path("SFREAL.S01")});
    ASSERT_EQ(real.exit_status, 0) << real.output;
    const std::string state = dir.path("bomb.000");
    write_gzip_of_zeros(state, 0x4000000);
    const RunResult run = run_program({state, ZsnesDir + "/REGTEST_MIXED.sfc", dir.path("SFGAME.S01")});
    EXPECT_EQ(run.exit_status, 1);
    // The whole output is compared, so a second message or any other text would fail as well.
    EXPECT_EQ(run.output, "\nERROR: File [" + state + "] is a damaged Snes9x state.\n");
    // The allowance is 1024 KiB, a sixty-fourth of the inflated size, so a run that kept all 64
    // MiB in memory could not stay below it.
    EXPECT_LT(run.max_rss_kib, real.max_rss_kib + 1024);
}

TEST(Snes9xStates, WhatOnlyAnEmulatorKeepsChangesNothingInTheSave)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Snes9x fixtures at " << Snes9xDir;
    const Bytes raw = read_file(Snes9xDir + "/REGTEST_EDGE_s9x161.state");
    const std::size_t reg = freeze_block(raw, "REG");
    TempDir dir;
    auto convert = [&](const Bytes& state, const std::string& name) {
        write_file(dir.path(name), state);
        // The output takes its name from the first four characters of the input's, so the names
        // used below must differ there: "base.state" gives SFbase.S01 and "chip.state" SFchip.S01.
        // With a shared beginning, a later save would replace an earlier one.
        const std::string out = dir.path("SF" + name.substr(0, 4) + ".S01");
        const RunResult run = run_program({dir.path(name), ZsnesDir + "/REGTEST_EDGE.sfc", out});
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which does not compile
        // in a lambda that returns Bytes.
        EXPECT_EQ(run.exit_status, 0) << name << ": " << run.output;
        return read_file(out);
    };
    // The save of the unchanged state. The variants must give the same bytes, apart from the last
    // one, which changes a processor flag on purpose.
    const Bytes plain = convert(raw, "base.state");
    // A co-processor's block after TIM, as a chip game's state has.
    Bytes with_chip = raw;
    // A complete block: an 11-byte head and the four bytes it announces. None of them is zero,
    // since a std::string made from a literal ends at the first zero byte.
    const std::string chip = "SA1:000004:\x01\x02\x03\x04";
    with_chip.insert(with_chip.end(), chip.begin(), chip.end());
    EXPECT_EQ(first_difference(convert(with_chip, "chip.state"), plain), "");
    // Another version number whose blocks are the same ones.
    Bytes thirteen = raw;
    std::copy_n("0013", 4, thirteen.begin() + 9);
    EXPECT_EQ(first_difference(convert(thirteen, "v13.state"), plain), "");
    // Blocks whose heads are in the freeze format's long form, as the
    // emulator writes it: "NAM:------:" with bytes 6-9 overwritten by the
    // length, big-endian; the head stays 11 bytes.
    Bytes long_form = raw;
    for (const char* name : {"SRA", "NAM"}) {
        const std::size_t at = freeze_block(long_form, name) - 7;
        // The six characters are read as a decimal number: a block of 512 KiB says 524288.
        const std::uint32_t length = static_cast<std::uint32_t>(std::stoul(std::string(long_form.begin() + static_cast<long>(at),
                                                                                       long_form.begin() + static_cast<long>(at + 6))));
        // These six bytes take the place of the six digits, between the head's two colons. For
        // 524288, which is 0x00080000, they are two dashes and then 00 08 00 00.
        const std::uint8_t head[] = {'-', '-', static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
                                     static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
        std::copy(std::begin(head), std::end(head), long_form.begin() + static_cast<long>(at));
    }
    // The length is replaced in place, so no block moves.
    EXPECT_EQ(long_form.size(), raw.size());
    EXPECT_EQ(first_difference(convert(long_form, "long.state"), plain), "");
    // In a RASTATE container, RZIP-compressed or not.
    EXPECT_EQ(first_difference(convert(rastate_of(raw), "rast.state"), plain), "");
    // Two layers, which have to be opened from the outside in: RZIP first, then RASTATE.
    EXPECT_EQ(first_difference(convert(rzip_of(rastate_of(raw)), "rzip.state"), plain), "");
    // In emulation mode: converted as a ZSNES state is, E in the frame's last byte.
    Bytes emulation = raw;
    // The freeze format stores words with the high byte first, so bit 8 of the word at reg + 2 is
    // bit 0 of this byte.
    emulation[reg + 2] |= 0x01;  // P.W, bit 8
    const Bytes save = convert(emulation, "emul.state");
    const std::uint16_t s = get16(save, 0x37FF6);
    // The 65816's stack pointer points to the next free place, so the byte above it is the last
    // one pushed. The cast keeps the index within 64 KiB: 0xFFFF + 1 gives 0x0000 and not 0x10000.
    EXPECT_EQ(save[static_cast<std::uint16_t>(s + 1)] & 0x01, 0x01);
}

TEST(Snes9xStates, TheInformationModeNamesEachFilesKindAndShowsTheProcessor)
{
    if (!fixtures_present()) GTEST_SKIP() << "no Snes9x fixtures at " << Snes9xDir;
    // The NAM block's ROM name as each front end left it.
    struct Case { const char* kind; const char* line; const char* rom; } cases[] = {
        {"s9x161.state", "Kind:          Snes9x state, version 11\n", "MemoryROM"},
        {"s9xhead.state", "Kind:          Snes9x state, version 14\n", "Removed"},
        {"s9x163.000", "Kind:          Snes9x state, version 12, gzip (the standalone program's freeze file)\n", "Removed"},
        {"ra114.state", "Kind:          Snes9x state, version 11, RetroArch RZIP container\n", "MemoryROM"},
    };
    for (const Case& c : cases) {
        const RunResult run = run_program({"--info", Snes9xDir + "/REGTEST_MIXED_" + c.kind});
        EXPECT_EQ(run.exit_status, 0) << c.kind;
        for (const std::string& line : {std::string(c.line), "ROM file:      " + std::string(c.rom) + "\n", std::string("PB:PC:         00:837C\n"),
                                       std::string("P:             E5 (NVMxdIzC)\n"), std::string("BG mode:       1\n"),
                                       std::string("Convertible:   yes\n")}) {
            EXPECT_NE(run.output.find(line), std::string::npos) << c.kind << ": " << line << run.output;
        }
    }
    TempDir dir;
    // The SRA block is the emulator's 512 KiB for every game: told against
    // what the game's ROM, when it is among the files, declares.
    Bytes sram_rom = read_file(ZsnesDir + "/REGTEST_MIXED.sfc");
    // The size byte is 0x18 into the header block and counts in powers of two: 1 KiB shifted left
    // by 3 is 8 KiB.
    sram_rom[0x7FD8] = 0x03;  // 8 KiB
    write_file(dir.path("sram.sfc"), sram_rom);
    const std::string state = Snes9xDir + "/REGTEST_MIXED_s9x161.state";
    // The same state is shown alone, with a ROM that declares 8 KiB and with one that declares
    // none. The last case names the ROM ahead of the state, so the order of the files must not
    // matter.
    struct Battery { std::vector<std::string> files; const char* line; } batteries[] = {
        {{state}, "Battery RAM:   in the emulator's block of 512 KiB for every game: a resume ROM writes what the ROM's header "
                  "declares of it beside the image (.srm)\n"},
        {{state, dir.path("sram.sfc")}, "Battery RAM:   8 KiB, as the game's ROM declares, from the emulator's block of 512 KiB "
                                        "for every game: a resume ROM writes it beside the image (.srm)\n"},
        {{ZsnesDir + "/REGTEST_MIXED.sfc", state}, "Battery RAM:   none: the game's ROM declares none (the emulator's block of "
                                                   "512 KiB for every game is passed over)\n"},
    };
    for (const Battery& b : batteries) {
        std::vector<std::string> args = {"--info"};
        args.insert(args.end(), b.files.begin(), b.files.end());
        const std::string shown = run_program(args).output;
        EXPECT_NE(shown.find(b.line), std::string::npos) << b.files.size() << " files: " << shown;
    }
    const Bytes gzip = read_file(Snes9xDir + "/REGTEST_MIXED_s9x163.000");
    // The first 1000 bytes are enough to tell a gzip Snes9x state, but the expected line names no
    // version, unlike the whole file's line above.
    write_file(dir.path("cut.000"), Bytes(gzip.begin(), gzip.begin() + 1000));
    const RunResult cut = run_program({"--info", dir.path("cut.000")});
    // In information mode a damaged file is still an answer and not a failure: the status stays 0
    // and the verdict stands in the "Convertible:" line.
    EXPECT_EQ(cut.exit_status, 0);
    EXPECT_NE(cut.output.find("Kind:          Snes9x state, gzip (the standalone program's freeze file)\n"), std::string::npos)
        << cut.output;
    EXPECT_NE(cut.output.find("Convertible:   no (the file is damaged"), std::string::npos) << cut.output;
}

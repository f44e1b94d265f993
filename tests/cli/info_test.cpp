// savemorph --info as a user runs it: the blocks it prints and its status.
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

#include "support/conversion_files.h"
#include "support/files.h"
#include "support/process.h"
#include "support/rom_images.h"
#include "support/target.h"
#include "support/zsnes_layouts.h"

#include <cstring>

namespace {

// Runs a real conversion of the demo in a folder of its own, so each test that holds one has a
// state, a ROM and a save that belong together. The state and ROM are copied out of
// SAVEMORPH_DEMO_DIR, so the blocks under test show temporary paths and the demo's own files are
// never opened by the --info runs.
struct DemoFiles {
    DemoFiles()
    {
        const std::string demo = SAVEMORPH_DEMO_DIR;
        write_file(state, read_file(demo + "/demo.zst"));
        write_file(rom, read_file(demo + "/demo.rom"));
        // The save is made by the program itself, so save_block describes what a conversion writes
        // and not a stored sample. A constructor cannot use the ASSERT macros of GoogleTest, so a
        // failed conversion is recorded here and the test goes on without a usable save.
        const RunResult run = run_program({state, rom, save});
        EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    }
    // Must stay the first member: members are initialised in the order they are declared, and the
    // three paths below call dir.path. All of them are set before the constructor body writes to
    // them.
    TempDir dir;
    std::string state = dir.path("demo.zst");
    std::string rom = dir.path("demo.rom");
    // The name fits the SF*.S## pattern on purpose, because the last line of the save's block
    // depends on it; see FitsName.
    std::string save = dir.path("SFDEMO.S01");
};

// The demo's processor and screen, as its state and its save both show them.
const std::string DemoMachine = "PB:PC:         00:8400\n"
           "A:             000F\n"
           "X:             00FF\n"
           "Y:             0000\n"
           "S:             1FFF\n"
           "D:             0000\n"
           "DB:            00\n"
           "P:             34 (nvMXdIzc)\n"
           "Emulation:     off\n"
           "Brightness:    15\n"
           "Forced blank:  off\n"
           "BG mode:       1\n"
           "Main screen:   BG1 OBJ\n"
           "Sub screen:    none\n";

// Kept apart from DemoMachine because the state's block puts the sound and battery lines between
// the two, while the save's block prints them back to back. The count agrees with the screen
// lines: mode 1 has three backgrounds and the objects, which makes 4 layers, and BG1 and OBJ are
// the 2 that are on.
const std::string DemoPicture = "Picture:       mode 1, 256x224, 2 of 4 layers on\n"
                                "HDMA:          off\n";

// Gives the whole block expected for the demo's state, where only the path varies. The text ends
// in a single line break; a caller that expects several blocks adds the blank line between them
// itself.
std::string state_block(const std::string& path)
{
    return "File:          " + path + "\n"
           "Kind:          ZSNES save state V0.6\n"
           "Size:          199,699 bytes\n" +
           DemoMachine +
           "Sound:         the sound processor's state is not in the file (byte 0x24 = 00); none is carried into a real-time save\n" +
           "Sound RAM:     not read from this file (ZSNES saved it with its sound off): a resume ROM made from it is mute\n"
           "Battery RAM:   not read from this file (ZSNES keeps it after chip data of varying length): a resume ROM writes no .srm beside the image\n" +
           DemoPicture +
           "Convertible:   yes\n";
}

// Gives the whole block expected for the demo's ROM. The checksum wording is a parameter because
// it depends on how the ROM arrives: a file on disk is summed, while one that comes through a pipe
// only has its checksum pair compared.
std::string rom_block(const std::string& path, const std::string& size, const std::string& checksum)
{
    // The numbers hang together, so a changed demo ROM changes many of them at once. The file is
    // 32,768 + 512 = 33,280 bytes, or 0x8200; the header lies at 0x7FC0 + 0x200 = 0x81C0, and the
    // four places not read start past the end of the file. The pair adds up because 0x2519 +
    // 0xDAE6 = 0xFFFF. In the tag, 10 84 is 0x8410 with the low byte first, the address on the
    // vectors line.
    return "File:          " + path + "\n"
           "Kind:          ROM image\n"
           "Size:          " + size + "\n"
           "Copier header: yes (512 bytes)\n"
           "Layout:        low-ROM\n"
           "Header at:     0x081C0 (low-ROM or interleaved high-ROM, copier header; score 16)\n"
           "Candidates:    0x081C0 (low-ROM or interleaved high-ROM, copier header): score 16, plausible\n"
           "               0x07FC0 (low-ROM, no copier header): score 0\n"
           "               0x0FFC0 (high-ROM, no copier header): not read\n"
           "               0x101C0 (high-ROM, copier header): not read\n"
           "               0x40FFC0 (ExHiROM, no copier header): not read\n"
           "               0x4101C0 (ExHiROM, copier header): not read\n"
           "Title:         SAVEMORPH DEMO\n"
           "Region:        0x01 (North America, NTSC)\n"
           "Maker:         0x00 (no name known)\n"
           "Version:       1.0\n"
           "Map mode:      0x20 (LoROM, 2.68 MHz)\n"
           "ROM type:      0x00 (ROM only)\n"
           "ROM size:      0x05 (32 KiB declared; the image is 32 KiB)\n"
           "SRAM size:     0x00 (none)\n"
           "Checksum:      0x2519, complement 0xDAE6: " + checksum + "\n"
           "CRC32:         3A8CF62B (the image, without a copier header)\n"
           "SHA-256:       ba7747eed4be329abd21d875e539b38be87b4cb01b9309fd63638420ac6fa176 (the file without a copier header)\n"
           "Vectors:       NMI 0x8410, IRQ 0x8410, reset 0x8000\n"
           "Tag:           \"SAVEMORPH DEMO    \" 53 41 56 45 4D 4F 52 50 48 20 44 45 4D 4F 20 20 20 20 10 84 00 00 10 84\n";
}

// Gives the whole block expected for the demo's save. The name line is a parameter because it is
// judged from the file's name and not from its contents, so a renamed copy changes that line and
// the path alone.
std::string save_block(const std::string& path, const char* name_line)
{
    // The stack line follows from the S register in DemoMachine: S is 1FFF, and a 7-byte frame
    // below it leaves 1FFF - 7 = 1FF8.
    return "File:          " + path + "\n"
           "Kind:          SF7 real-time save\n"
           "Size:          229,376 bytes\n"
           "Title:         SAVEMORPH DEMO\n"
           "Resumes at:    00:8400, P 34 (nvMXdIzc), DB 00, emulation off\n"
           "Stack:         reg_s 1FF8, below the 7-byte resume frame\n" +
           DemoMachine + DemoPicture +
           "Name:          " + name_line + "\n";
}

// Expected for names such as SFDEMO.S01, which DemoFiles gives its save.
const char* const FitsName = "fits the unit's naming (SF*.S##): offered for a game of the same base name";
// Expected when the ROM is a regular file, whose bytes can be summed and compared with the
// header's checksum.
const char* const ChecksumOk = "OK (the image sums to it)";

}  // namespace

// Compares the complete output for one file of each kind. This fixes the order of the blocks to
// that of the arguments, and the separator to one blank line between blocks with none after the
// last.
TEST(Info, TheDemoStateRomAndSaveAreShownWhole)
{
    DemoFiles demo;
    const RunResult run = run_program({"--info", demo.state, demo.rom, demo.save});
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    EXPECT_EQ(run.errors, "");
    // An exact comparison, so a line added to or dropped from a block must be changed in the
    // matching helper above as well.
    EXPECT_EQ(run.output, state_block(demo.state) + "\n" + rom_block(demo.rom, "33,280 bytes", ChecksumOk) + "\n" +
                              save_block(demo.save, FitsName));
}

// The copy holds the same bytes as the demo's save, so the difference in output can come only from
// the name: demo.s01 does not begin with SF. The status stays 0, because an unsuitable name is
// something to report and not a failure.
TEST(Info, ANameTheUnitDoesNotOfferIsSaid)
{
    DemoFiles demo;
    const std::string renamed = demo.dir.path("demo.s01");
    write_file(renamed, read_file(demo.save));
    const RunResult run = run_program({"--info", renamed});
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    EXPECT_EQ(run.output, save_block(renamed, "does not fit the unit's naming (SF*.S##, 8.3, two digits): the unit "
                                              "will not offer it"));
}

// Names the save twice, so the second one stands where a conversion would have its output path.
// The bytes must be the same afterwards, and the same file given twice is no error.
TEST(Info, NothingIsWrittenAndEveryFileIsOnlyRead)
{
    DemoFiles demo;
    const Bytes before = read_file(demo.save);
    const RunResult run = run_program({"--info", demo.save, demo.save});
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    EXPECT_EQ(read_file(demo.save), before);
}

// Fixes the status of --info over several files: 0 when each kind is known, 2 when a file is of no
// known kind, and 1 when a file cannot be opened. A file with a problem does not end the run,
// since the blocks of the files after it are still expected.
TEST(Info, StatusesForMissingUnknownAndMixedFiles)
{
    DemoFiles demo;
    const std::string missing = demo.dir.path("missing.zst");
    const std::string odd = demo.dir.path("notes.txt");
    write_file(odd, Bytes{'h', 'e', 'l', 'l', 'o'});
    const std::string empty = demo.dir.path("empty");
    write_file(empty, {});
    // Starts from the demo's valid state, so that the version is the one thing that differs from a
    // state the program reads.
    Bytes other = read_file(demo.state);
    const std::string v144 = demo.dir.path("new.zst");
    // The signature "ZSNES Save State File " takes 22 characters, so offset 22 is the V of the
    // version, and the four characters turn V0.6 into V144.
    std::copy_n("V144", 4, other.begin() + 22);
    write_file(v144, other);

    // A file that cannot be opened has no known size, and its reason stands under Error. A file
    // that was read but not recognised gives its reason under Why.
    const std::string missing_block = "File:          " + missing + "\n"
                                      "Kind:          unknown\n"
                                      "Size:          unknown\n"
                                      "Error:         can't open the file for reading\n";
    // The bytes shown are the five letters of "hello" in hexadecimal, which is the entire file.
    const std::string odd_block = "File:          " + odd + "\n"
                                  "Kind:          unknown\n"
                                  "Size:          5 bytes\n"
                                  "Why:           begins 68 65 6C 6C 6F: no state signature of ZSNES, Snes9x, bsnes, "
                                  "Mesen2 or Mednafen, no gzip, RZIP or RASTATE container, not 229,376 bytes long, no plausible "
                                  "ROM header\n";
    // An empty file gets its own reason, because it has no first bytes to show.
    const std::string empty_block = "File:          " + empty + "\n"
                                    "Kind:          unknown\n"
                                    "Size:          0 bytes\n"
                                    "Why:           the file is empty\n";
    // The kind is recognised even though the contents cannot be read, which is why this file
    // counts as known and ends with status 0. None of the register or picture lines are expected.
    const std::string v144_block = "File:          " + v144 + "\n"
                                   "Kind:          ZSNES save state V144 (this program cannot read it)\n"
                                   "Size:          199,699 bytes\n"
                                   "Convertible:   no (a version this program cannot read)\n";
    // In the fifth case the unknown file comes before the missing one and the status is still 1,
    // so the result is neither the first nor the last problem met. The last case shows that a
    // known file does not cancel the 2 of an unknown one.
    struct Case { const char* name; std::vector<std::string> files; int status; std::string output; } cases[] = {
        {"a missing file", {missing}, 1, missing_block},
        {"an unknown file", {odd}, 2, odd_block},
        {"an empty file", {empty}, 2, empty_block},
        {"a state of another version: known, not convertible", {v144}, 0, v144_block},
        {"unknown and missing: missing wins", {odd, missing, demo.state}, 1,
         odd_block + "\n" + missing_block + "\n" + state_block(demo.state)},
        {"known and unknown", {demo.state, odd}, 2, state_block(demo.state) + "\n" + odd_block},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--info"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        const RunResult run = run_program(args);
        EXPECT_EQ(run.exit_status, c.status) << c.name;
        EXPECT_EQ(run.output, c.output) << c.name;
    }
}

// Each of the eight status bits and five layer bits is set alone once, after one case with none
// set and one with all. A set flag is shown by its capital letter, so 0x80 gives Nvmxdizc. Layer
// bits 0 to 3 are BG1 to BG4 and bit 4 is OBJ; the case with 0x20 shows that bit 5 names no layer.
TEST(Info, EachStatusFlagAndLayerIsSpelledWhenSet)
{
    struct Case { std::uint8_t p, layers; const char* status; const char* shown; } cases[] = {
        {0x00, 0x00, "00 (nvmxdizc)", "none"},  {0xFF, 0x1F, "FF (NVMXDIZC)", "BG1 BG2 BG3 BG4 OBJ"},
        {0x80, 0x01, "80 (Nvmxdizc)", "BG1"},   {0x40, 0x02, "40 (nVmxdizc)", "BG2"},
        {0x20, 0x04, "20 (nvMxdizc)", "BG3"},   {0x10, 0x08, "10 (nvmXdizc)", "BG4"},
        {0x08, 0x10, "08 (nvmxDizc)", "OBJ"},   {0x04, 0x20, "04 (nvmxdIzc)", "none"},
        {0x02, 0x00, "02 (nvmxdiZc)", "none"},  {0x01, 0x00, "01 (nvmxdizC)", "none"},
    };
    TempDir dir;
    const std::string path = dir.path("flags.zst");
    for (const Case& c : cases) {
        // Built anew for each case from zeros, so no bit is left over from the case before.
        Bytes state = as_zsnes_state(filled(STATE_SIZE, 0));
        // In the state file the processor's status register is the byte at 0x35, and the layers of
        // the main screen are the byte at 0xB4.
        state[0x35] = c.p;
        state[0xB4] = c.layers;
        write_file(path, state);
        const RunResult run = run_program({"--info", path});
        // The search text includes the line break, so a line that goes on after the expected text
        // does not match: a search for BG1 cannot be met by BG1 OBJ.
        EXPECT_NE(run.output.find(std::string("P:             ") + c.status + "\n"), std::string::npos) << c.status;
        EXPECT_NE(run.output.find(std::string("Main screen:   ") + c.shown + "\n"), std::string::npos) << c.shown;
    }
}

// With no file to show, --info is a request for help and not an error, so the status is 0.
TEST(Info, AloneItPrintsTheUsageText)
{
    const RunResult run = run_program({"--info"});
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix. The full text is compared in run_test.cpp.
    EXPECT_EQ(run.output.rfind("\nUsage: SAVEMORPH file.zst file.rom file.s01", 0), 0u);
    EXPECT_NE(run.output.find("savemorph --info file..."), std::string::npos);
}

// The size cannot be asked of a pipe beforehand, so the program has to count what it reads. The
// block must otherwise equal that of the same ROM on disk, hashes included; only the wording of
// the checksum line differs.
TEST(Info, ARomThroughAPipeIsShownWithTheSizeThatCameThroughButNoImageSum)
{
    const Bytes rom = read_file(std::string(SAVEMORPH_DEMO_DIR) + "/demo.rom");
    RunOptions options;
    options.feed_stdin = true;
    options.stdin_bytes = rom;
    const RunResult run = run_program({"--info", "/dev/stdin"}, options);
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    // Read to its end, the pipe's size is what came through.
    EXPECT_EQ(run.output, rom_block("/dev/stdin", "33,280 bytes",
                                    "the pair adds up; the image's sum was not checked (a pipe: its size was not known ahead)"));
}

TEST(Info, ABadChecksumAndACoprocessorAreReported)
{
    TempDir dir;
    // A plain high-ROM image of 1 MiB declaring a checksum it does not have,
    // on a board with a SuperFX.
    RomImage rom = make_rom(RomLayout::HighNoHeader, 1u << 20, "STAR GAME");
    // These three bytes override what make_rom put into the header: 0x16 is the ROM type, 0x17 the
    // ROM size and 0x18 the SRAM size. The sizes are powers of two in KiB, so 0x0A declares 1 <<
    // 10 = 1,024 KiB, which matches the image, and 0x05 declares 1 << 5 = 32 KiB.
    rom.bytes[rom.block + 0x16] = 0x15;
    rom.bytes[rom.block + 0x17] = 0x0A;
    rom.bytes[rom.block + 0x18] = 0x05;
    const std::string path = dir.path("star.sfc");
    write_file(path, rom.bytes);
    const RunResult run = run_program({"--info", path});
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    // Each line is looked for on its own, so neither their order nor the lines between them are
    // tested here.
    for (const char* line : {
             "Copier header: no\n",
             "Layout:        high-ROM\n",
             "Header at:     0x0FFC0 (high-ROM, no copier header; score 16)\n",
             "Map mode:      0x21 (HiROM, 2.68 MHz)\n",
             "ROM type:      0x15 (ROM, co-processor, RAM and battery: SuperFX (GSU))\n",
             "Warning:       the game needs its SuperFX (GSU) chip, which a copier cannot run\n",
             "ROM size:      0x0A (1,024 KiB declared; the image is 1,024 KiB)\n",
             "SRAM size:     0x05 (32 KiB)\n",
         }) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << run.output;
    }
    // The text stops before the sum itself, which depends on how make_rom fills the image.
    EXPECT_NE(run.output.find("complement 0xA55A: Bad (the image sums to 0x"), std::string::npos) << run.output;
}

TEST(Info, A64MiBRomIsSummedInConstantMemory)
{
    TempDir dir;
    const std::string path = dir.path("big.sfc");
    RomImage rom = make_rom(RomLayout::LowNoHeader, 64u << 20, "BIG GAME");
    write_file(path, rom.bytes);
    // No file small.sfc is ever written. This run fails to open its input and so measures what the
    // program needs in memory before it handles any ROM data.
    const RunResult small = run_program({"--info", dir.path("small.sfc")});
    const RunResult run = run_program({"--info", path});
    EXPECT_EQ(run.exit_status, 0) << run.errors << run.output;
    EXPECT_NE(run.output.find("Size:          67,108,864 bytes\n"), std::string::npos);
    // Shows that the whole image really was summed, without which a low memory peak would prove
    // nothing.
    EXPECT_NE(run.output.find("complement 0xA55A: Bad (the image sums to 0x"), std::string::npos) << run.output;
    // Under a wrapper the peak would not be that of the program alone, so memory is compared only
    // when it is run directly. The 1,024 KiB allowed above the baseline is far below the 65,536
    // KiB that holding the image would take.
    if (target_program().wrapper.empty()) {
        // The ROM is streamed through a fixed block: the program's peak is
        // what it is for a file that does not even open.
        EXPECT_LT(run.max_rss_kib, small.max_rss_kib + 1024) << "peak " << run.max_rss_kib << " KiB";
    }
}

// Puts the same machine state into the file layout of each build, so the layout named in the block
// has to be found from the file. A one-byte build is recognised too, yet refused with advice, and
// the status remains 0 because the kind is known.
TEST(Info, AV143StateNamesItsLayoutAndARefusedOneSaysWhy)
{
    DemoFiles demo;
    const Bytes image = read_file(demo.state);
    struct Case { const char* name; ZsnesBuild build; const char* kind; const char* last_line; };
    const Case cases[] = {
        {"1.51", ZsnesBuild::v151, "ZSNES save state V143, 1.51 layout", "Convertible:   yes\n"},
        {"2.0", ZsnesBuild::v20, "ZSNES save state V143, 2.0 layout", "Convertible:   yes\n"},
        {"2.1", ZsnesBuild::v21, "ZSNES save state V143, 2.1 layout", "Convertible:   yes\n"},
        {"2.2", ZsnesBuild::v22, "ZSNES save state V143, 2.2 layout", "Convertible:   yes\n"},
        {"1-byte", ZsnesBuild::one_byte, "ZSNES save state V143, 1-byte layout",
         "Convertible:   no (this build keeps no picture registers, OAM or CGRAM in its states; save the state again "
         "with a newer build)\n"},
    };
    for (const Case& c : cases) {
        const Bytes file = zsnes_state_file(as_zsnes_state(image, "V143"), c.build);
        const std::string path = demo.dir.path(std::string(c.name) + ".zst");
        write_file(path, file);
        const RunResult run = run_program({"--info", path});
        EXPECT_EQ(run.exit_status, 0) << c.name;
        EXPECT_NE(run.output.find(std::string("Kind:          ") + c.kind + "\n"), std::string::npos) << run.output;
        const std::string& out = run.output;
        // Compares the end of the output. Taking the smaller of the two lengths keeps the
        // subtraction from wrapping below zero when the output is shorter than the expected line;
        // substr would then throw, where now the comparison simply fails.
        EXPECT_EQ(out.substr(out.size() - std::min(out.size(), std::strlen(c.last_line))), c.last_line) << c.name;
    }
    // Overwriting two bytes leaves the length as it was, and a file from the same build was
    // recognised in the loop above. The layout must therefore be judged from the contents and not
    // from the size alone.
    Bytes spoiled = zsnes_state_file(as_zsnes_state(image, "V143"), ZsnesBuild::v151);
    spoiled[0x16E] = 0x11;
    spoiled[0x186] = 0x11;
    const std::string path = demo.dir.path("spoiled.zst");
    write_file(path, spoiled);
    const RunResult run = run_program({"--info", path});
    // The block is complete as it stands: without a known layout no register, sound or picture
    // line can be shown.
    EXPECT_EQ(run.output, "File:          " + path + "\n"
                          "Kind:          ZSNES save state V143, unknown layout\n"
                          "Size:          274,267 bytes\n"
                          "Convertible:   no (the register block fits no layout this program reads)\n");
}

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
#include <utility>
#include <vector>

#include "support/bsnes_files.h"
#include "support/files.h"
#include "support/process.h"
#include "support/refusals.h"
#include "support/register_expectations.h"
#include "support/snes9x_files.h"

#if SAVEMORPH_HAVE_JSON
#include "support/written_state_json.h"
#endif

namespace {

// Both directories come from macros that the build must define as string literals. This one holds
// the states under test.
const std::string BsnesDir = SAVEMORPH_BSNES_FIXTURES;
// The register programs' ROMs and regtest.json, the record of what each program wrote, are read
// from here even for bsnes states.
const std::string ZsnesDir = SAVEMORPH_ZSNES_FIXTURES;

// One file stands for the whole set: where it is absent the tests that ask are skipped, and where
// it is present every other fixture is expected to be there too.
bool fixtures_present() { return file_exists(BsnesDir + "/REGTEST_MIXED_bsnes115.state"); }

// The raw states of each layout read, then the RetroArch files with the raw state each holds.
const char* const RawKinds[] = {"mercury-accuracy", "mercury-balanced", "mercury-performance", "bsnes115", "bsnes115-ppuacc", "bsnes115.1",
                                "bsnes115.1-ppuacc", "bsneshd", "bsneshd-ppuacc", "bsnesjg", "bsnes109", "bsnes110", "bsnes110-ppuacc", "bsnes114", "bsnes114-ppuacc"};
// Both fields are the part of a fixture's name after REGTEST_ and the program's name, so they can
// be passed to the same conversion as an entry of RawKinds.
struct Wrapped {
    const char* kind;
    const char* raw;
};
// Each raw name here is also in RawKinds, so the state used as the reference has itself been
// checked against what the program wrote.
const Wrapped RetroArchKinds[] = {{"ra114_mercury-accuracy", "mercury-accuracy"}, {"ra114_bsnes115", "bsnes115"}};

// The save's three register pages, latch bytes and processor words.
Bytes registers_of(const Bytes& save)
{
    // A conversion that wrote no file hands over an empty vector, and the fixed offsets below
    // would then lie outside it.
    if (save.size() != SAVE_SIZE) return {};
    // 0x300 bytes, three pages of 256. With the 14 latch bytes and the 10 bytes of processor words
    // added below, the result is 792 bytes.
    Bytes bytes(save.begin() + 0x37800, save.begin() + 0x37B00);
    bytes.insert(bytes.end(), save.begin() + 0x37F22, save.begin() + 0x37F30);
    bytes.insert(bytes.end(), save.begin() + 0x37FF0, save.begin() + 0x37FFA);
    return bytes;
}

}  // namespace

// Each program in regtest.json is converted from every raw layout and then from RetroArch's files.
// The expected values come from the JSON record and not from another conversion, so an error
// shared by all layouts would still show.
TEST(BsnesFixtures, EveryLayoutOfEveryProgramGivesWhatTheProgramWrote)
{
#if !SAVEMORPH_HAVE_JSON
    // The skip returns from the test. The rest is left out of the build, since both the parser and
    // written_state need the JSON library.
    GTEST_SKIP() << "nlohmann/json.hpp is not installed (Debian: nlohmann-json3-dev)";
#else
    if (!fixtures_present()) GTEST_SKIP() << "no bsnes fixtures at " << BsnesDir;
    std::ifstream in(ZsnesDir + "/regtest.json");
    const nlohmann::json programs = nlohmann::json::parse(in);
    TempDir dir;
    // Converts one fixture and returns the save, or an empty vector if none was written. Its
    // expectations do not stop the test, so one bad layout does not hide the results of the
    // others.
    auto convert = [&](const std::string& name, const std::string& kind, const std::string& rom) {
        const std::string label = name + "_" + kind;
        // Under a name of another emulator's: the kind comes from the content.
        const std::string state = dir.path(label + ".zst");
        write_file(state, read_file(BsnesDir + "/REGTEST_" + label + ".state"));
        const std::string out = dir.path(label + ".s01");
        // The raw states named in RetroArchKinds are converted a second time under the same label.
        // Without this removal a failed second run would return the first run's save.
        std::remove(out.c_str());
        const RunResult run = run_program({state, ZsnesDir + "/" + rom, out});
        EXPECT_EQ(run.exit_status, 0) << label << ": " << run.output;
        // A conversion that succeeds prints nothing, so even a stray note fails here.
        EXPECT_EQ(run.output, "") << label;
        return file_exists(out) ? read_file(out) : Bytes{};
    };
    for (const auto& [name, program] : programs.items()) {
        const WrittenState written = written_state(program);
        const std::string rom = program["rom"].get<std::string>();
        for (const char* kind : RawKinds) {
            const Bytes save = convert(name, kind, rom);
            // The bsnes setting tells the check which emulator family's view of the registers to
            // expect; the same value serves every layout in this test.
            EXPECT_EQ(check_save_against_written(save, written, EmulatorKeeps::bsnes), "") << name << "_" << kind;
        }
        // RetroArch's files were saved in runs of their own, whose power-on
        // memory the cores fill at random: what the program wrote, and every
        // register and processor byte, are the raw state's.
        for (const Wrapped& wrapped : RetroArchKinds) {
            const Bytes save = convert(name, wrapped.kind, rom);
            // Converted again and not kept from the loop above, so this loop does not depend on
            // the order of RawKinds.
            const Bytes raw = convert(name, wrapped.raw, rom);
            EXPECT_EQ(check_save_against_written(save, written, EmulatorKeeps::bsnes), "") << name << "_" << wrapped.kind;
            // Only the 792 bytes picked by registers_of are compared. A comparison of the whole
            // saves would also meet the random memory and fail.
            EXPECT_EQ(first_difference(registers_of(save), registers_of(raw)), "") << name << "_" << wrapped.kind;
        }
    }
#endif
}

namespace {

// Stores the value lowest byte first, so 0x00012345 becomes 45 23 01 00. It overwrites and does
// not grow the vector: four bytes must already exist from the given place on.
void put_u32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The one .bst entry of a shared .bsz.
Bytes bst_of_shared(const std::string& program)
{
    // Reads the ZIP's first local header directly, without the program's own reader, so the tests
    // get the packed .bst independently of the code they check.
    const Bytes bsz = read_file(BsnesDir + "/REGTEST_" + program + "_bsnes115.bsz");
    const std::size_t name = 26;
    // The local header is 30 bytes long and the name follows it, so a name of 16 bytes puts the
    // data at 46. The extra field's length is not added: the entry must have none.
    const std::size_t data = 30 + (bsz[name] | bsz[name + 1] << 8);
    // The packed size, four bytes from 18, low byte first. The last byte is widened before its
    // shift because a value of 0x80 or more shifted by 24 would not fit a signed int.
    const std::size_t size = bsz[18] | bsz[19] << 8 | bsz[20] << 16 | static_cast<std::size_t>(bsz[21]) << 24;
    // The entry's bytes are taken as they are stored, so it must be stored and not deflated for
    // this to be a .bst.
    return Bytes(bsz.begin() + static_cast<long>(data), bsz.begin() + static_cast<long>(data + size));
}

}  // namespace

// Every case starts from a fixture that converts and spoils one thing in it, so the message that
// comes back can be traced to that one change.
TEST(BsnesStates, EachFileThatCannotBeReadIsRefusedWithItsMessage)
{
    if (!fixtures_present()) GTEST_SKIP() << "no bsnes fixtures at " << BsnesDir;
    const Bytes fast = read_file(BsnesDir + "/REGTEST_MIXED_bsnes115.state");
    const Bytes mercury = read_file(BsnesDir + "/REGTEST_MIXED_mercury-accuracy.state");
    const Bytes rzip = read_file(BsnesDir + "/REGTEST_MIXED_ra114_bsnes115.state");
    const Bytes bst = bst_of_shared("MIXED");
    const std::string damaged = "is a damaged bsnes state.";
    // Builds the end of the refusal for a version that is recognized but not read; damaged files
    // get the fixed text above instead.
    auto version = [](const std::string& text) { return "is a bsnes state of version " + text + ", which this program cannot read."; };
    // The file is a function, so each spoiled copy is made only when its turn comes. The lambdas
    // hold references to the fixtures above, which must outlive the table.
    struct Case {
        const char* name;
        std::function<Bytes()> file;
        std::string message;  // after "ERROR: File [path] "
    };
    // The base for the older header, whose version text is at 4. In the newer one the text is at
    // 8, after a length at 4.
    const Bytes old = read_file(BsnesDir + "/REGTEST_MIXED_bsnes109.state");
    const Case cases[] = {
        {"bsnes 114.1", [&] { Bytes f = fast; std::copy_n("114.1", 5, f.begin() + 8); return f; }, version("114.1")},
        // 109-111's header: the version text at 4, the PPU byte at 532.
        {"bsnes 109 with its accurate PPU, a layout of its own", [&] { Bytes f = old; f[532] = 0; return f; },
         version("109 (accurate PPU)")},
        {"bsnes 108", [&] { Bytes f = old; std::copy_n("108", 3, f.begin() + 4); return f; }, version("108")},
        {"a bsnes 110 state cut short", [&] { return Bytes(old.begin(), old.begin() + 200000); }, damaged},
        {"a mercury serializer of another version", [&] { Bytes f = mercury; f[4] = 28; return f; },
         version("28 (bsnes-mercury, accuracy profile)")},
        {"an unsynchronized run-ahead state", [&] { Bytes f = fast; f[536] = 0; return f; },
         version("115 (an unsynchronized run-ahead state)")},
        {"a run-ahead state with its data after the state", [&] {
             // The length at 4 is left as it was, so it still gives the state without the 4,096
             // bytes that follow. The file must be named as a run-ahead state and not as a damaged
             // one.
             Bytes f = fast;
             // The synchronized flag of this header; 0 marks the state as taken for run-ahead.
             f[536] = 0;
             f.insert(f.end(), 4096, 0x11);
             return f;
         }, version("115 (an unsynchronized run-ahead state)")},
        {"a state cut short", [&] { return Bytes(fast.begin(), fast.begin() + 200000); }, damaged},
        {"a length no cartridge RAM gives", [&] {
             // Three bytes more cannot be a battery RAM's size, yet nothing else in the file is
             // wrong.
             Bytes f = fast;
             f.insert(f.end(), 3, 0);
             // The header's length is raised to match. Otherwise the file could be refused for the
             // disagreement, and the odd size would go untested.
             put_u32(f, 4, static_cast<std::uint32_t>(f.size()));
             return f;
         }, damaged},
        {"a PPU byte out of its range", [&] { Bytes f = fast; f[537] = 2; return f; }, damaged},
        {"an RZIP file cut short", [&] { return Bytes(rzip.begin(), rzip.begin() + static_cast<long>(rzip.size() - 200)); }, damaged},
        {"a .bst whose packed state is cut", [&] { return Bytes(bst.begin(), bst.begin() + 20000); }, damaged},
        {"a .bst claiming a 1 TiB state", [&] { Bytes f = bst; f[12 + 5] = 1; return f; }, damaged},
        {"a .bsz of two states, none chosen", [&] { return bsz_of({{"Quick/Slot 1.bst", bst}, {"Quick/Slot 2.bst", bst}}); },
         "holds 2 states; choose one with --entry, which savemorph --info lists."},
        {"a .bsz whose directory is cut", [&] {
             // A ZIP without a comment ends in a record of 22 bytes. Cutting 30 takes that record
             // and the last 8 bytes of the directory before it, while the entry's own data stays
             // whole.
             const Bytes f = bsz_of({{"Quick/Slot 1.bst", bst}});
             return Bytes(f.begin(), f.end() - 30);
         }, damaged},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // All cases use the ROM of the program whose states were spoiled, so a refusal cannot come
        // from a ROM of another game.
        expect_state_refused(dir, "game.state", c.file(), ZsnesDir + "/REGTEST_MIXED.sfc", c.message, c.name);
    }
}

// One archive with the states of two different programs is used throughout, so taking the wrong
// entry would give a visibly different save.
TEST(BsnesStates, AnArchiveOfSeveralStatesConvertsTheOneChosenAndTheCartridgeRamMovesNothing)
{
    if (!fixtures_present()) GTEST_SKIP() << "no bsnes fixtures at " << BsnesDir;
    TempDir dir;
    // The caller names the output twice, inside the arguments and as the second parameter. The
    // helper only removes and reads the second, so the two must be the same path.
    auto convert = [&](const std::vector<std::string>& args, const std::string& out) {
        // Nearly every conversion below writes to one path. A run that failed without this removal
        // would return the previous save and could compare as equal.
        std::remove(out.c_str());
        const RunResult run = run_program(args);
        EXPECT_EQ(run.exit_status, 0) << run.output;
        return file_exists(out) ? read_file(out) : Bytes{};
    };
    // The standalone program's slot 1 of MIXED and of EDGE in one archive.
    const std::string bsz = dir.path("GAME.bsz");
    write_file(bsz, bsz_of({{"Quick/Slot 1.bst", bst_of_shared("MIXED")}, {"Quick/Slot 2.bst", bst_of_shared("EDGE")}}));
    const std::string edge_rom = ZsnesDir + "/REGTEST_EDGE.sfc";
    const std::string out = dir.path("SFGAME.S01");
    // The save is held in memory from here on, so later runs may overwrite the file it came from.
    const Bytes chosen = convert({"--entry", "Quick/Slot 2.bst", bsz, edge_rom, out}, out);
    const std::string alone = dir.path("alone.bsz");
    write_file(alone, read_file(BsnesDir + "/REGTEST_EDGE_bsnes115.bsz"));
    // An archive with a single state needs no --entry, and gives the same save as that state
    // chosen from two.
    EXPECT_EQ(first_difference(chosen, convert({alone, edge_rom, out}, out)), "");
    // Repacked by a ZIP tool: a folder's entry and a readme first, the
    // states deflated: the same save, and --info lists the states.
    for (const bool deflate : {false, true}) {
        // The first pass stores the entries and the second deflates them; the folder and the
        // readme are present in both.
        const std::string repacked = dir.path(deflate ? "deflated.bsz" : "readme.bsz");
        write_file(repacked, bsz_of({{"Quick/", {}}, {"readme.txt", Bytes{'h', 'i'}}, {"Quick/Slot 1.bst", bst_of_shared("MIXED")},
                                     {"Quick/Slot 2.bst", bst_of_shared("EDGE")}}, deflate));
        EXPECT_EQ(first_difference(convert({"--entry", "Quick/Slot 2.bst", repacked, edge_rom, out}, out), chosen), "") << repacked;
        const std::string listed = run_program({"--info", repacked}).output;
        // The text sought has Slot 1 directly after the heading and Slot 2 directly below it, so a
        // folder or readme listed ahead of them, where they stand in the archive, would fail the
        // search.
        EXPECT_NE(listed.find("States:        Quick/Slot 1.bst\n               Quick/Slot 2.bst\n"), std::string::npos) << listed;
    }
    // --entry before the mode's word or after it: the same file.
    const std::string image = dir.path("resume.sfc"), picture = dir.path("frame.png");
    // The two lists hold the same arguments and differ only in where --entry stands. The output
    // path is repeated because convert has to read it back.
    struct Placement { std::vector<std::string> first, then; std::string out; } placements[] = {
        {{"--entry", "Quick/Slot 2.bst", "--resume-rom", bsz, edge_rom, image}, {"--resume-rom", "--entry", "Quick/Slot 2.bst", bsz, edge_rom, image}, image},
        {{"--entry", "Quick/Slot 2.bst", "--picture", bsz, picture}, {"--picture", "--entry", "Quick/Slot 2.bst", bsz, picture}, picture},
    };
    for (const Placement& p : placements) {
        const Bytes before = convert(p.first, p.out);
        // Two runs that both wrote nothing would compare as equal, so the first result must be
        // shown to hold something.
        EXPECT_FALSE(before.empty()) << p.out;
        EXPECT_EQ(first_difference(convert(p.then, p.out), before), "") << p.out;
    }
    // Run directly and not through convert, which expects status 0. Status 1 blames the state
    // file; the ROM is the right one for the other entry.
    const RunResult missing = run_program({"--entry", "Quick/Slot 9.bst", bsz, edge_rom, out});
    EXPECT_EQ(missing.exit_status, 1);
    EXPECT_EQ(missing.output, "\nERROR: File [" + bsz + "] holds no state named [Quick/Slot 9.bst]; savemorph --info lists its states.\n");
    // A .bst packed here from the raw state of the same slot: the same save.
    const std::string bst = dir.path("slot.bst");
    write_file(bst, bst_of(read_file(BsnesDir + "/REGTEST_EDGE_bsnes115.state")));
    const std::string raw = BsnesDir + "/REGTEST_EDGE_bsnes115.state";
    // C++ does not fix which of the two conversions runs first. Either order works, because each
    // removes the shared output, writes it and returns its own copy.
    EXPECT_EQ(first_difference(convert({bst, edge_rom, out}, out), convert({raw, edge_rom, out}, out)), "");
    // The archive holds two states and none is chosen, which a conversion refuses; --info must
    // still answer, since it is where the names are found.
    const std::string info = run_program({"--info", bsz}).output;
    EXPECT_NE(info.find("States:        Quick/Slot 1.bst\n               Quick/Slot 2.bst\n"), std::string::npos) << info;
    // 8 KiB of cartridge RAM before every field: the same save.
    for (const char* kind : {"bsnes115", "mercury-accuracy"}) {
        Bytes state = read_file(BsnesDir + "/REGTEST_MIXED_" + std::string(kind) + ".state");
        // Where the battery RAM goes in each layout, ahead of the fields. The place differs
        // because the two headers differ in length.
        const std::size_t ram_at = std::string(kind) == "bsnes115" ? 558 : 600;
        // 0x2000 bytes are 8 KiB, and every later field moves up by that much. The filler is not
        // zero, so a field read from its old place would be likely to differ.
        state.insert(state.begin() + static_cast<long>(ram_at), 0x2000, 0x5A);
        // Only this header carries the file's length, at 4, and it must count the added RAM; the
        // mercury state is left as it is.
        if (std::string(kind) == "bsnes115") put_u32(state, 4, static_cast<std::uint32_t>(state.size()));
        const std::string with_ram = dir.path("ram.state");
        write_file(with_ram, state);
        const std::string plain = BsnesDir + "/REGTEST_MIXED_" + std::string(kind) + ".state";
        const std::string rom = ZsnesDir + "/REGTEST_MIXED.sfc";
        EXPECT_EQ(first_difference(convert({with_ram, rom, out}, out), convert({plain, rom, out}, out)), "") << kind;
        EXPECT_NE(run_program({"--info", with_ram}).output.find("Cartridge RAM: 8 KiB"), std::string::npos) << kind;
    }
}

// The shared states of one program are described from each core and container, so the first line
// must differ as listed while the machine's state must read the same.
TEST(BsnesStates, TheInformationModeNamesEachCoreVersionPpuAndContainer)
{
    if (!fixtures_present()) GTEST_SKIP() << "no bsnes fixtures at " << BsnesDir;
    // The kind includes the extension here, so that the .bsz can stand beside the raw states. The
    // line is the version recorded in the file and not the one in its name: bsnes114.state is
    // expected to report 112.
    struct Case { const char* kind; const char* line; } cases[] = {
        {"bsnes115.state", "Kind:          bsnes state, version 115, fast PPU\n"},
        {"bsnes115.1-ppuacc.state", "Kind:          bsnes state, version 115.1, accurate PPU\n"},
        {"bsneshd.state", "Kind:          bsnes-hd state, version 114.2, fast PPU\n"},
        {"mercury-balanced.state", "Kind:          bsnes-mercury state, balanced profile\n"},
        {"ra114_bsnes115.state", "Kind:          bsnes state, version 115, fast PPU, RetroArch RZIP container\n"},
        {"ra114_mercury-accuracy.state", "Kind:          bsnes-mercury state, accuracy profile, RetroArch RZIP container\n"},
        {"bsnes115.bsz", "Kind:          bsnes state, version 115, fast PPU, the standalone program's .bsz archive\n"},
        {"bsnesjg.state", "Kind:          bsnes-jg state, version 115, accurate PPU\n"},
        {"bsnes109.state", "Kind:          bsnes state, version 109, fast PPU\n"},
        {"bsnes110-ppuacc.state", "Kind:          bsnes state, version 110, accurate PPU\n"},
        {"bsnes114.state", "Kind:          bsnes state, version 112, fast PPU\n"},
    };
    for (const Case& c : cases) {
        const RunResult run = run_program({"--info", BsnesDir + "/REGTEST_MIXED_" + c.kind});
        EXPECT_EQ(run.exit_status, 0) << c.kind;
        // These three lines are the same for every kind. A field read from the wrong place in one
        // layout would show up in the program counter or the mode even where the version line is
        // right.
        for (const std::string& line : {std::string(c.line), std::string("PB:PC:         00:837C\n"),
                                       std::string("BG mode:       1\n"), std::string("Convertible:   yes\n")}) {
            EXPECT_NE(run.output.find(line), std::string::npos) << c.kind << ": " << line << run.output;
        }
    }
    const std::string mercury = run_program({"--info", BsnesDir + "/REGTEST_MIXED_mercury-accuracy.state"}).output;
    // The hash comes out of the state itself, as --info is given no ROM here.
    EXPECT_NE(mercury.find("ROM SHA-256:   675f3964505abf5b5639bfc7277e9fdbb1a2cda6ca4cd78fa77ba71d62684bd0\n"), std::string::npos)
        << mercury;
}

TEST(BsnesStates, ABsnesJgStateOfTheSoundGameGivesItsSoundProcessorAndBatteryRam)
{
    // bsnes-jg's own file of the sound game at frame 400: SPC700 PC $021F,
    // SP $CF, $F2 $4C, timer 0 on with its target $50, the IPL ROM hidden,
    // $2140 and $F4 both 0x8E, as the core held them; 8 KiB of battery RAM.
    // A byte longer it is of no layout's length.
    const std::string state = BsnesDir + "/SOUNDGAME_bsnesjg.state";
    // This fixture is asked for by its own name, since fixtures_present looks only for a register
    // program's state.
    if (!file_exists(state)) GTEST_SKIP() << "no bsnes-jg fixture at " << state;
    const std::string info = run_program({"--info", state}).output;
    // Several entries are parts of lines, so the search does not depend on the text around them;
    // each is sought on its own and the order is not checked.
    for (const char* line : {"Kind:          bsnes-jg state, version 115, accurate PPU\n",
                             "Sound RAM:     64 KiB with the SPC700's and the DSP's registers: a resume ROM plays on with them\n",
                             "SPC700:        PC 021F", "SP CF", "Sound I/O:     $F1 01  $F2 4C  $FA-$FC 50",
                             "Sound ports:   $F4-$F7 read 8E", "$2140-$2143 read 8E", "Battery RAM:   8 KiB in the file"}) {
        EXPECT_NE(info.find(line), std::string::npos) << line << "\n" << info;
    }
    Bytes longer = read_file(state);
    longer.insert(longer.end(), 1, 0);
    // The length at 4 is set to the new size, so the header and the file agree and the size itself
    // is what must be refused.
    put32(longer, 4, static_cast<std::uint32_t>(longer.size()));
    TempDir dir;
    expect_state_refused(dir, "GAME.state", longer, ZsnesDir + "/REGTEST_MIXED.sfc", "is a damaged bsnes state.", "a byte more");
}

// The picture is drawn once from the state and once from the save converted from it. A difference
// would mean that the two paths read the state differently.
TEST(BsnesStates, APictureOfAStateIsThePictureOfItsSave)
{
    if (!fixtures_present()) GTEST_SKIP() << "no bsnes fixtures at " << BsnesDir;
    TempDir dir;
    // One kind each of raw state, RetroArch container and archive, so the picture mode has to
    // unpack as the conversion does.
    for (const char* kind : {"bsnes115-ppuacc.state", "ra114_mercury-accuracy.state", "bsnes115.bsz"}) {
        const std::string state = BsnesDir + "/REGTEST_EDGE_" + std::string(kind);
        const std::string save = dir.path("SFGAME.S01");
        std::remove(save.c_str());
        // The later steps need this save, so a failure ends the test here.
        ASSERT_EQ(run_program({state, ZsnesDir + "/REGTEST_EDGE.sfc", save}).exit_status, 0) << kind;
        const std::string of_state = dir.path("state.png"), of_save = dir.path("save.png");
        // The names are the same for every kind. Pictures left from the one before would otherwise
        // be compared with each other and pass.
        std::remove(of_state.c_str());
        std::remove(of_save.c_str());
        ASSERT_EQ(run_program({"--picture", state, of_state}).exit_status, 0) << kind;
        ASSERT_EQ(run_program({"--picture", save, of_save}).exit_status, 0) << kind;
        // The files are compared byte for byte, not just their pixels.
        EXPECT_EQ(first_difference(read_file(of_state), read_file(of_save)), "") << kind;
    }
}

TEST(BsnesStates, AMercuryStateRefusesAnotherGamesRomInEveryMode)
{
    // bsnes-mercury records the SHA-256 of its game's image: another game's
    // ROM is refused, the same game with a copier header is taken, and a
    // bsnes 115 state, which records no game, takes any.
    if (!fixtures_present()) GTEST_SKIP() << "no bsnes fixtures at " << BsnesDir;
    TempDir dir;
    const std::string other = ZsnesDir + "/REGTEST_EDGE.sfc";
    const std::string headed = dir.path("mixed.smc");
    // In parentheses the arguments are a count and a value: 512 zero bytes, the length of a copier
    // header. The unchanged ROM follows it.
    Bytes with_header(512, 0);
    const Bytes mixed = read_file(ZsnesDir + "/REGTEST_MIXED.sfc");
    with_header.insert(with_header.end(), mixed.begin(), mixed.end());
    write_file(headed, with_header);
    // STATE, ROM and OUT are placeholders, replaced for each run below. The picture mode takes its
    // ROM last, after the output, so the modes cannot share one argument order.
    struct Case {
        const char* name;
        std::vector<std::string> args;  // state, then the mode's arguments with ROM standing for the ROM
        std::string output;
    };
    const Case cases[] = {
        {"convert", {"STATE", "ROM", "OUT"}, "OUT"},
        {"resume", {"--resume-rom", "STATE", "ROM", "OUT"}, "OUT"},
        {"picture", {"--picture", "STATE", "OUT", "ROM"}, "OUT"},
    };
    for (const Case& c : cases) {
        // Three kinds record their game and one does not. With three modes and two ROMs that makes
        // 24 runs, of which 9 must be refused.
        for (const char* kind : {"mercury-accuracy", "mercury-performance", "ra114_mercury-accuracy", "bsnes115"}) {
            for (const std::string& rom : {other, headed}) {
                const std::string label = std::string(c.name) + " " + kind + (rom == other ? " with another game" : " with a copier header");
                const std::string out = dir.path("out");
                std::vector<std::string> args;
                for (const std::string& a : c.args) {
                    // An argument that is no placeholder, such as the mode's word, passes through
                    // unchanged.
                    args.push_back(a == "STATE" ? BsnesDir + "/REGTEST_MIXED_" + kind + ".state" : a == "ROM" ? rom : a == "OUT" ? out : a);
                }
                const RunResult run = run_program(args);
                // Both conditions are needed: the headed ROM is the same game and passes for every
                // kind, and the bsnes 115 state has no hash to compare, so it passes with either
                // ROM.
                const bool refused = rom == other && std::string(kind) != "bsnes115";
                if (refused) {
                    // Status 2 blames the ROM, where a refused state file gives 1.
                    EXPECT_EQ(run.exit_status, 2) << label;
                    EXPECT_EQ(run.output, "\nERROR: File [" + rom + "] is not the game the state was saved with.\n") << label;
                    // The refusal has to come before the output is created; an empty or partial
                    // file would fail here.
                    EXPECT_FALSE(file_exists(out)) << label;
                } else {
                    EXPECT_EQ(run.exit_status, 0) << label << ": " << run.output;
                    EXPECT_TRUE(file_exists(out)) << label;
                }
                // All runs share one output path, so a file left by an accepted run would make the
                // next refusal look as if it had written something.
                std::remove(out.c_str());
            }
        }
    }
}

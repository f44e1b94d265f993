// Converted files, read back field by field and held against the model.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include "support/files.h"
#include "support/zsnes_layouts.h"
#include "support/model.h"
#include "support/process.h"
#include "support/rom_images.h"

// Sets a few known fields in a state that is zero after its signature, converts it, and reads each
// field back from its offset in the save, so each expected value can be traced by hand to one or
// two input bytes. Work RAM opens the save, the register pages start at 0x37800, the latch bytes
// at 0x37F22 and the processor words at 0x37FF0.
TEST(Conversion, TheSaveCarriesPagesLatchBytesFrameAndLoweredStackPointer)
{
    TempDir dir;
    Bytes state = as_zsnes_state(filled(STATE_SIZE, 0));
    put16(state, 0x2D, 0x1FFF);   // S
    state[0x2C] = 0x80;           // PB
    put16(state, 0x37, 0x8123);   // PC
    state[0x35] = 0x34;           // P
    state[0x36] = 0x01;           // E
    state[0x2B] = 0x7E;           // DB
    put16(state, 0x29, 0xA1A2);   // A
    put16(state, 0x31, 0xB1B2);   // X
    put16(state, 0x33, 0xC1C2);   // Y
    put16(state, 0x2F, 0xD1D2);   // D
    state[0x4E] = 0x80;           // forced blank
    state[0x50] = 0x0F;           // full brightness
    // A scroll word is split in the save: the high byte 0x12 goes to the page at $210D and the low
    // byte 0x34 to the latch bytes.
    put16(state, 0x97, 0x1234);   // BG1 horizontal scroll
    put16(state, 0x9D, 0x0102);   // BG4 horizontal scroll
    put16(state, 0xE0, 0x5678);   // mode 7 centre Y
    state[0x4A] = 0x81;           // NMI and joypad read enabled
    state[0x170] = 0x0C;          // HDMA channels 2 and 3
    // Channel 2's registers start 2 * 16 = 0x20 bytes into the DMA block at 0xED, just as $4320
    // lies 0x20 into its page.
    state[0xED + 0x20] = 0x99;    // DMA channel 2 control
    Bytes rom = make_rom(RomLayout::Sf7, ROM_SIZE, "SAVEMORPH TEST ROM").bytes;
    write_file(dir.path("s.zst"), state);
    write_file(dir.path("r.rom"), rom);

    const RunResult run = run_program({dir.path("s.zst"), dir.path("r.rom"), dir.path("o.s01")});
    ASSERT_EQ(run.exit_status, 0);
    const Bytes save = read_file(dir.path("o.s01"));
    ASSERT_EQ(save.size(), SAVE_SIZE);

    // The frame is pushed downward from 0x1FFF, so in memory it reads backwards: the last byte
    // pushed, P with E, comes first at 0x1FF9, and the program bank comes last. The first byte is
    // (0x34 & ~1) | 1 = 0x35.
    const Bytes frame(save.begin() + 0x1FF9, save.begin() + 0x2000);
    EXPECT_EQ(frame, (Bytes{0x35, 0x7E, 0x34, 0x34, 0x23, 0x81, 0x80}));
    // Seven pushes lower S from 0x1FFF to 0x1FF8.
    EXPECT_EQ(get16(save, 0x37FF6), 0x1FF8) << "reg_s";
    EXPECT_EQ(get16(save, 0x37FF0), 0xA1A2) << "reg_a";
    EXPECT_EQ(get16(save, 0x37FF2), 0xB1B2) << "reg_x";
    EXPECT_EQ(get16(save, 0x37FF4), 0xC1C2) << "reg_y";
    EXPECT_EQ(get16(save, 0x37FF8), 0xD1D2) << "reg_d";
    // One register from two fields: forced blank 0x80 together with brightness 0x0F.
    EXPECT_EQ(save[0x37800 + 0x00], 0x8F) << "$2100";
    EXPECT_EQ(save[0x37800 + 0x0D], 0x12) << "$210D";
    EXPECT_EQ(save[0x37F22 + 0], 0x34) << "latch byte 0";
    EXPECT_EQ(save[0x37800 + 0x13], 0x01) << "$2113";
    // Latch bytes 0 to 7 belong to $210D-$2114 and 8 to 13 to $211B-$2120, so $2113 has index 6
    // and $2120 has index 13.
    EXPECT_EQ(save[0x37F22 + 6], 0x02) << "latch byte 6";
    EXPECT_EQ(save[0x37800 + 0x20], 0x56) << "$2120";
    EXPECT_EQ(save[0x37F22 + 13], 0x78) << "latch byte 13";
    EXPECT_EQ(save[0x37900 + 0x00], 0x81) << "$4200";
    // None of the fields set above feeds $4201, yet the save has to carry 0xFF there and not zero.
    EXPECT_EQ(save[0x37900 + 0x01], 0xFF) << "$4201";
    EXPECT_EQ(save[0x37900 + 0x0C], 0x0C) << "$420C";
    // $4383 lies beyond the eight channels, which end at $437F. It has the same value as $420C.
    EXPECT_EQ(save[0x37A00 + 0x83], 0x0C) << "$4383";
    EXPECT_EQ(save[0x37A00 + 0x20], 0x99) << "$4320";
    EXPECT_EQ(std::string(save.begin() + 0x37FD0, save.begin() + 0x37FE2), "SAVEMORPH TEST ROM");
}

TEST(Conversion, EdgeAndRandomStatesMatchTheModel)
{
    struct Case { std::string name; Bytes state; };
    std::vector<Case> cases = {
        // Every byte after the 26-byte signature as the name says.
        {"all zero", as_zsnes_state(filled(STATE_SIZE, 0))},
        {"all 0xFF", as_zsnes_state(filled(STATE_SIZE, 0xFF))},
        {"offset pattern", as_zsnes_state(offset_pattern(STATE_SIZE))},
    };
    // The frame wraps at a different byte for each value. From 0x0003 it fills 3, 2, 1, 0, 0xFFFF,
    // 0xFFFE and 0xFFFD; from 0x0005 only the seventh byte wraps; from 0x0006 it just fits and S
    // itself ends at 0xFFFF.
    const std::uint16_t wrap_points[] = {0x0000, 0x0003, 0x0005, 0x0006, 0xFFFF};
    for (std::uint16_t s0 : wrap_points) {
        Bytes state = as_zsnes_state(random_bytes(STATE_SIZE, s0 + 100u));
        put16(state, 0x2D, s0);
        cases.push_back({"stack pointer " + std::to_string(s0), state});
    }
    // Odd seeds make one kind of state file and even seeds the other, 20 of each. The seeds are
    // fixed, so a failing case can be run again by its number.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        cases.push_back({"random state " + std::to_string(seed),
                         seed % 2 ? as_zsnes_state(random_bytes(STATE_SIZE, seed * 7919u))
                                  : v143_state_file(random_bytes(STATE_SIZE, seed * 7919u))});
    }
    TempDir dir;
    const Bytes rom = random_sf7_rom(ROM_SIZE, 99);
    write_file(dir.path("r.rom"), rom);
    for (const Case& c : cases) {
        write_file(dir.path("s.zst"), c.state);
        std::remove(dir.path("o.s01").c_str());
        const RunResult run = run_program({dir.path("s.zst"), dir.path("r.rom"), dir.path("o.s01")});
        ASSERT_EQ(run.exit_status, 0) << c.name;
        // The comparison covers the whole save, so a byte that no other test looks at is checked
        // here against the model.
        EXPECT_EQ(first_difference(read_file(dir.path("o.s01")), model_real_time_save(c.state, rom)), "")
            << c.name << ": the output differs from the model";
    }
}

TEST(Conversion, EveryRomLayoutGivesTheTagOfItsInternalHeader)
{
    struct Case { const char* name; RomLayout layout; std::size_t size; } cases[] = {
        {"SF7 layout", RomLayout::Sf7, 512 + 0x40000},
        {"plain low-ROM", RomLayout::LowNoHeader, 0x40000},
        {"plain low-ROM of 32 KiB", RomLayout::LowNoHeader, 0x8000},
        {"plain high-ROM", RomLayout::HighNoHeader, 0x80000},
        {"copier header, high-ROM", RomLayout::HighWithHeader, 512 + 0x80000},
    };
    TempDir dir;
    const Bytes state = as_zsnes_state(random_bytes(STATE_SIZE, 77));
    write_file(dir.path("s.zst"), state);
    for (const Case& c : cases) {
        const RomImage rom = make_rom(c.layout, c.size, c.name);
        write_file(dir.path("r.rom"), rom.bytes);
        std::remove(dir.path("o.s01").c_str());
        const RunResult run = run_program({dir.path("s.zst"), dir.path("r.rom"), dir.path("o.s01")});
        ASSERT_EQ(run.exit_status, 0) << c.name << run.output;
        const Bytes save = read_file(dir.path("o.s01"));
        EXPECT_EQ(Bytes(save.begin() + 0x37FD0, save.begin() + 0x37FE8), tag_of(rom.bytes, rom.block)) << c.name;
        // Ten characters, because the shortest name, "SF7 layout", has no more than that.
        EXPECT_EQ(std::string(save.begin() + 0x37FD0, save.begin() + 0x37FD0 + 10), std::string(c.name).substr(0, 10))
            << c.name;
        EXPECT_EQ(first_difference(save, model_real_time_save(state, rom.bytes)), "") << c.name;
    }
}

TEST(Conversion, TheDemoInputsConvert)
{
    const std::string demo = SAVEMORPH_DEMO_DIR;
    const Bytes rom = read_file(demo + "/demo.rom");
    const Bytes state = read_file(demo + "/demo.zst");
    ASSERT_EQ(rom.size(), 512u + 0x8000u);
    ASSERT_EQ(state.size(), STATE_SIZE);
    EXPECT_EQ(std::string(state.begin(), state.begin() + 26), "ZSNES Save State File V0.6");
    // The image's checksum and its complement, as the console's header has them.
    unsigned sum = 0;
    // The copier header is left out, but the checksum and its complement are summed too. That does
    // no harm: each pair of opposite bytes adds up to 0xFF, so the four give 0x1FE whatever the
    // checksum is.
    for (std::size_t i = 512; i < rom.size(); ++i) sum += rom[i];
    EXPECT_EQ(get16(rom, 512 + 0x7FDE), sum & 0xFFFF);
    // The XOR flips all 16 bits: a sum of 0x1234 has the complement 0xEDCB.
    EXPECT_EQ(get16(rom, 512 + 0x7FDC), (sum & 0xFFFF) ^ 0xFFFF);

    TempDir dir;
    const RunResult run = run_program({demo + "/demo.zst", demo + "/demo.rom", dir.path("demo.s01")});
    ASSERT_EQ(run.exit_status, 0);
    const Bytes save = read_file(dir.path("demo.s01"));
    EXPECT_EQ(save, model_real_time_save(state, rom));
    EXPECT_EQ(std::string(save.begin() + 0x37FD0, save.begin() + 0x37FD0 + 14), "SAVEMORPH DEMO");
    EXPECT_EQ(get16(save, 0x37FF6), 0x1FF8);
}

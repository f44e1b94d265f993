// A real-time save as the information mode reads it, and the unit's names.
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

#include "info/save_summary.h"
#include "info/unit_name.h"
#include "support/files.h"
#include "support/rom_images.h"
#include "support/model.h"
#include "support/process.h"
#include "support/state_processor.h"

TEST(SaveSummary, TheFrameOfAConvertedDemoGivesBackTheStatesProcessor)
{
    const std::string demo = SAVEMORPH_DEMO_DIR;
    TempDir dir;
    const std::string out = dir.path("SFDEMO.S01");
    // Stops at once on a failed conversion, since the save read below would not exist. The
    // output's name follows the unit's SF name pattern.
    ASSERT_EQ(run_program({demo + "/demo.zst", demo + "/demo.rom", out}).exit_status, 0);
    const Bytes state = read_file(demo + "/demo.zst");
    const Bytes save = read_file(out);
    // summarize_save gets a pointer and no length, so the size has to be confirmed before the
    // call.
    ASSERT_EQ(save.size(), SAVE_SIZE);
    const ProcessorState from_state = state_processor(state);
    const SaveSummary from_save = summarize_save(save.data());
    EXPECT_TRUE(from_save.cpu == from_state);
    // The save's own S lies below the seven-byte frame, while cpu.s holds the value from before
    // it. The cast keeps the subtraction to 16 bits.
    EXPECT_EQ(from_save.reg_s, static_cast<std::uint16_t>(from_state.s - 7));
    EXPECT_EQ(from_save.status_second, from_state.p);
    EXPECT_EQ(std::string(from_save.title, from_save.title + 14), "SAVEMORPH DEMO");
}

TEST(SaveSummary, DecodesFramesAtTheEdgesOfTheStack)
{
    // States whose stack pointer makes the frame wrap, converted by the model.
    const Bytes rom = random_sf7_rom(ROM_SIZE, 3);
    // With S0 = 0x0003 the saved S is 0xFFFC and the frame covers 0xFFFD to 0x0003, across the end
    // of the bank. 0x1FFF is the ordinary case.
    for (const std::uint16_t s0 : {0x0000, 0x0003, 0x0006, 0xFFFF, 0x1FFF}) {
        Bytes state = as_zsnes_state(random_bytes(STATE_SIZE, s0 + 9u));
        // Set after the random fill, which would otherwise overwrite the chosen stack pointer.
        put16(state, 0x2D, s0);
        const Bytes save = model_real_time_save(state, rom);
        EXPECT_TRUE(summarize_save(save.data()).cpu == state_processor(state)) << "S0 " << s0;
    }
}

TEST(SaveSummary, NoticesTwoCopiesOfTheStatusThatDiffer)
{
    Bytes save(SAVE_SIZE, 0);
    // The saved S is a little-endian word at 0x37FF6. 0x1FF8 puts the frame at 0x1FF9 to 0x1FFF
    // and gives back S = 0x1FF8 + 7 = 0x1FFF.
    put16(save, 0x37FF6, 0x1FF8);
    const std::uint8_t frame[7] = {0x35, 0x7E, 0x34, 0x34, 0x23, 0x81, 0x80};  // from S+1 up
    std::copy(frame, frame + 7, save.begin() + 0x1FF9);
    SaveSummary summary = summarize_save(save.data());
    EXPECT_EQ(summary.cpu.pb, 0x80);
    EXPECT_EQ(summary.cpu.pc, 0x8123);
    EXPECT_EQ(summary.cpu.p, 0x34);
    EXPECT_EQ(summary.cpu.db, 0x7E);
    EXPECT_TRUE(summary.cpu.emulation);
    EXPECT_EQ(summary.cpu.s, 0x1FFF);
    EXPECT_EQ(summary.status_second, 0x34);
    // 0x1FFB is the frame's third byte, the second copy of the status. P comes from the fourth, at
    // 0x1FFC, and must not move.
    save[0x1FFB] = 0x30;
    summary = summarize_save(save.data());
    EXPECT_EQ(summary.cpu.p, 0x34);
    EXPECT_EQ(summary.status_second, 0x30);
}

TEST(UnitName, OnlySfStarDotSTwoDigitsFits)
{
    // Letter case and leading directories do not matter, and nothing need follow SF before the
    // dot. A space, a second dot, a long name or a digit count other than two is refused.
    struct Case { const char* path; bool fits; } cases[] = {
        {"SFGAME.S01", true}, {"sfgame.s01", true}, {"SF.S99", true}, {"SF123456.S00", false},
        {"saves/SFMARIO.S02", true}, {"sfMario.S10", true},
        {"GAME.S01", false}, {"SFGAME1234.S01", false}, {"SFGAME.S1", false}, {"SFGAME.S001", false},
        {"SFGAME.SA1", false}, {"SFGAME.T01", false}, {"SFGAME", false}, {"SF GAME.S01", false},
        {"SF.GAME.S01", false}, {"SFGAME.S01/", false}, {"demo.s01", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fits_unit_name(c.path), c.fits) << c.path;
    }
}

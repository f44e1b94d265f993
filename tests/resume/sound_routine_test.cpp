// What the 65816 sends the sound processor: the counts that tell one step
// from the next never run into each other, whatever the game's ports, and
// the return into the game lies in the free stack bytes below its SP.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include "console/sound_parts.h"
#include "resume/sound_routine.h"

namespace {

SoundPlan Plan;
std::uint8_t Ram[SOUND_RAM_SIZE];
std::uint8_t Dsp[DSP_REGISTER_COUNT];

SoundParts sound_with(std::uint8_t port0, std::uint8_t sp)
{
    SoundParts s = {};
    s.kept = true;
    s.ram = Ram;
    s.dsp = Dsp;
    s.pc = 0x1234;
    s.sp = sp;
    s.psw = 0xA5;
    s.control = 0x81;
    s.from_cpu[0] = port0;
    return s;
}

}  // namespace

TEST(SoundRoutine, PageZerosCountsMeetNeitherTheBulksLastCountNorTheGamesPort)
{
    // The tail waits for $2140 to hold the game's byte: had page 0's last
    // count been that byte, it would go on before $2141-$2143 were written;
    // had its first been the bulk's last, it would take a byte twice.
    for (int port0 = 0; port0 < 256; ++port0) {
        plan_sound_restore(sound_with(static_cast<std::uint8_t>(port0), 0xEF), Plan);
        const std::uint8_t first = Plan.page_zero_count;
        const std::uint8_t last = static_cast<std::uint8_t>(first + SPC_PAGE_ZERO_SIZE - 1);
        EXPECT_NE(first, Plan.bulk_last_count) << port0;
        EXPECT_NE(last, port0) << port0;
    }
    plan_sound_restore(sound_with(0xEF, 0xEF), Plan);
    EXPECT_EQ(Plan.page_zero_count, 1) << "0xEF is page 0's last count from 0";
}

TEST(SoundRoutine, TheReturnLiesBelowTheGamesStackAndTheRoutinesFitTheirPlaces)
{
    struct Case { std::uint8_t sp; } cases[] = {{0xEF}, {0xCF}, {0x07}};
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < SOUND_RAM_SIZE; ++i) Ram[i] = static_cast<std::uint8_t>(i * 7);
        plan_sound_restore(sound_with(0x00, c.sp), Plan);
        auto stack = [&c](int below) { return 0x100 + static_cast<std::uint8_t>(c.sp - below); };
        // reti pulls PSW, then PC low and high, as an interrupt pushed them.
        EXPECT_EQ(Plan.ram[stack(0)], 0x12) << int(c.sp);
        EXPECT_EQ(Plan.ram[stack(1)], 0x34) << int(c.sp);
        EXPECT_EQ(Plan.ram[stack(2)], 0xA5) << int(c.sp);
        // mov $F1,#control; reti.
        EXPECT_EQ(Plan.ram[stack(7)], 0x8F) << int(c.sp);
        EXPECT_EQ(Plan.ram[stack(7) + 1], 0x81) << int(c.sp);
        EXPECT_EQ(Plan.ram[stack(7) + 2], 0xF1) << int(c.sp);
        EXPECT_EQ(Plan.ram[stack(7) + 3], 0x7F) << int(c.sp);
        // The game's own stack, at and above SP + 1, is untouched.
        for (int above = 1; above <= 8 && c.sp + above <= 0xFF; ++above) {
            EXPECT_EQ(Plan.ram[0x100 + c.sp + above], Ram[0x100 + c.sp + above]) << int(c.sp) << " +" << above;
        }
    }
    EXPECT_LE(Plan.loader_size, SPC_LOADER_MAX);
    EXPECT_LE(Plan.tail_size, SPC_TAIL_MAX);
    EXPECT_TRUE(Plan.branches_fit);
}

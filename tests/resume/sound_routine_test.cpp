// What the 65816 sends the sound processor: the counts that tell one step
// from the next never run into each other, whatever the game's ports, and
// the return into the game lies in the free stack bytes below its SP.
#include <cstddef>
#include <cstdint>
#include <algorithm>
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

namespace {

// The sound RAM $0100-$FFFF as the loader leaves it after step 3: each
// stride sent as it is, or its six blocks filled with one of the header's
// two values (bit b of the kind picks block b's).
void unpack_bulk(const SoundPlan& plan, std::uint8_t* ram)
{
    const std::uint8_t* in = plan.bulk;
    for (std::size_t k = 0; k < SPC_BULK_STRIDES; ++k) {
        std::uint8_t* stride = ram + SPC_BULK_FROM + k * SPC_BULK_STRIDE;
        const std::uint8_t kind = in[0], values[2] = {in[1], in[2]};
        in += SPC_BULK_GROUP;
        if (kind == SPC_STRIDE_SENT) {
            std::copy_n(in, SPC_BULK_STRIDE, stride);
            in += SPC_BULK_STRIDE;
            continue;
        }
        for (std::size_t b = 0; b < SPC_STRIDE_BLOCKS; ++b) {
            std::fill_n(stride + b * SPC_FILL_BLOCK, SPC_FILL_BLOCK, values[(kind >> b) & 1]);
        }
    }
}

std::uint8_t Restored[SOUND_RAM_SIZE];

}  // namespace

TEST(SoundRoutine, AnEchoAreaIsGivenSilentButNeverOverTheTailOrTheReturn)
{
    // ESA $E0 with EDL 4 ends at $FFFF, over the tail at $FFC0; power-on
    // bytes of ESA $9D, EDL 13 wrap past $FFFF over the stack page, which
    // holds the return. Echo writes on (FLG bit 5 clear) in both.
    struct Case { std::uint8_t esa, edl; std::size_t zero_from, zero_to; } cases[] = {
        {0xE0, 4, 0xE000, SPC_TAIL_AT}, {0x9D, 13, 0x9D00, SPC_TAIL_AT}};
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < SOUND_RAM_SIZE; ++i) Ram[i] = static_cast<std::uint8_t>(i * 7 + 1);
        std::fill_n(Dsp, DSP_REGISTER_COUNT, 0);
        Dsp[0x6C] = 0x00;
        Dsp[0x6D] = c.esa;
        Dsp[0x7D] = c.edl;
        plan_sound_restore(sound_with(0x00, 0xEF), Plan);
        unpack_bulk(Plan, Restored);
        // The tail and the return arrive as planned, and so does the
        // rest of the stack page; the echo area elsewhere is zeros, in the
        // strides that lie within it (one that also holds other bytes is
        // sent as it is).
        for (std::size_t at = SPC_TAIL_AT; at < SPC_TAIL_AT + Plan.tail_size; ++at) {
            ASSERT_EQ(Restored[at], Plan.ram[at]) << int(c.esa) << " tail byte " << at;
        }
        for (std::size_t at = 0x100; at < 0x200; ++at) {
            ASSERT_EQ(Restored[at], Plan.ram[at]) << int(c.esa) << " stack page byte " << at;
        }
        const std::size_t first = SPC_BULK_FROM + (c.zero_from - SPC_BULK_FROM + SPC_BULK_STRIDE - 1) / SPC_BULK_STRIDE * SPC_BULK_STRIDE;
        const std::size_t last = SPC_BULK_FROM + (c.zero_to - SPC_BULK_FROM) / SPC_BULK_STRIDE * SPC_BULK_STRIDE;
        for (std::size_t at = first; at < last; ++at) {
            ASSERT_EQ(Restored[at], 0) << int(c.esa) << " echo byte " << at;
        }
        // Below the echo area, every byte is the state's.
        for (std::size_t at = 0x200; at < c.zero_from; ++at) {
            ASSERT_EQ(Restored[at], Ram[at]) << int(c.esa) << " byte " << at;
        }
    }
}

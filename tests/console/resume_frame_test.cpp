/*
 * Checks that push_resume_frame stores seven bytes downwards from S in bank $7E of StateImage,
 * lowers S by seven and changes nothing else. The table test snapshots the whole image before the
 * push, patches the expected bytes into the copy and compares all of it, so a stray write fails
 * too. The other tests cover how P and E combine in the last byte, and that build_register_pages
 * gives the same pages before and after a push. They share the global StateImage, so each test
 * fills it before use.
 */
#include <cstdint>
#include <gtest/gtest.h>

#include <vector>

#include "console/resume_frame.h"
#include "input/zsnes/register_pages.h"
#include "support/files.h"
#include "support/state_fixture.h"

namespace {

// Offset of address $7E:0000 in StateImage. Stack address 0x1FFF is therefore at 0xC13 + 0x1FFF =
// 0x2C12.
constexpr std::uint32_t WRAM_7E = 0xC13;

// The push order is pb, high byte of pc, low byte of pc, p, p, db, then p with its bit 0 replaced
// by bit 0 of e.
struct FrameCase {
    const char* name;
    std::uint16_t s0;
    std::uint8_t pb, p, e, db;
    std::uint16_t pc;
    std::uint16_t addresses[7];  // stack addresses, in push order
    std::uint8_t bytes[7];       // what each push stores
    // s0 - 7 modulo 0x10000: 0x0003 gives 0xFFFC.
    std::uint16_t s_after;
};

const FrameCase frame_cases[] = {
    {"ordinary stack", 0x1FFF, 0x80, 0x34, 0x01, 0x7E, 0x8123,
     {0x1FFF, 0x1FFE, 0x1FFD, 0x1FFC, 0x1FFB, 0x1FFA, 0x1FF9},
     {0x80, 0x81, 0x23, 0x34, 0x34, 0x7E, 0x35}, 0x1FF8},
    {"S0 0x0003 wraps three bytes", 0x0003, 0x00, 0xFF, 0x00, 0x00, 0x1234,
     {0x0003, 0x0002, 0x0001, 0x0000, 0xFFFF, 0xFFFE, 0xFFFD},
     {0x00, 0x12, 0x34, 0xFF, 0xFF, 0x00, 0xFE}, 0xFFFC},
    {"S0 0x0006 fills 0-6, S wraps", 0x0006, 0x01, 0x02, 0x01, 0x03, 0x0405,
     {0x0006, 0x0005, 0x0004, 0x0003, 0x0002, 0x0001, 0x0000},
     {0x01, 0x04, 0x05, 0x02, 0x02, 0x03, 0x03}, 0xFFFF},
    {"S0 0x0005 wraps the last byte", 0x0005, 0x01, 0x02, 0x00, 0x03, 0x0405,
     {0x0005, 0x0004, 0x0003, 0x0002, 0x0001, 0x0000, 0xFFFF},
     {0x01, 0x04, 0x05, 0x02, 0x02, 0x03, 0x02}, 0xFFFE},
    {"S0 0x0000 wraps six bytes", 0x0000, 0xC0, 0x00, 0x01, 0x7F, 0xFFEE,
     {0x0000, 0xFFFF, 0xFFFE, 0xFFFD, 0xFFFC, 0xFFFB, 0xFFFA},
     {0xC0, 0xFF, 0xEE, 0x00, 0x00, 0x7F, 0x01}, 0xFFF9},
    {"S0 0xFFFF stays in bank $7E", 0xFFFF, 0x12, 0x04, 0x05, 0x34, 0x5678,
     {0xFFFF, 0xFFFE, 0xFFFD, 0xFFFC, 0xFFFB, 0xFFFA, 0xFFF9},
     {0x12, 0x56, 0x78, 0x04, 0x04, 0x34, 0x05}, 0xFFF8},
    {"only bit 0 of E counts", 0x0100, 0x00, 0x04, 0xFE, 0x00, 0x0000,
     {0x0100, 0x00FF, 0x00FE, 0x00FD, 0x00FC, 0x00FB, 0x00FA},
     {0x00, 0x00, 0x00, 0x04, 0x04, 0x00, 0x04}, 0x00F9},
};

void set_registers(const FrameCase& c)
{
    // Each triple is an offset in the state, a width in bytes and a value.
    apply({{0x2D, 2, c.s0}, {0x2C, 1, c.pb}, {0x35, 1, c.p}, {0x36, 1, c.e}, {0x2B, 1, c.db}, {0x37, 2, c.pc}});
}

}  // namespace

TEST(ResumeFrame, PushesSevenBytesAsTheProcessorDoes)
{
    for (const FrameCase& c : frame_cases) {
        fill_state_with_offsets();
        // Must follow the fill, which would overwrite the registers.
        set_registers(c);
        const Bytes before(std::begin(StateImage), std::end(StateImage));
        push_resume_frame();

        Bytes expected = before;
        for (int i = 0; i < 7; ++i) {
            expected[WRAM_7E + c.addresses[i]] = c.bytes[i];
        }
        // S is kept low byte first: 0x1FF8 becomes 0xF8, 0x1F.
        expected[0x2D] = static_cast<std::uint8_t>(c.s_after);
        expected[0x2E] = static_cast<std::uint8_t>(c.s_after >> 8);
        // Nothing else changes: not bank $7F, not the register words, not the rest of bank $7E.
        EXPECT_EQ(first_difference(Bytes(std::begin(StateImage), std::end(StateImage)), expected), "")
            << c.name << ": state";
    }
}

TEST(ResumeFrame, SeventhByteTakesEmulationFlagIntoBitZero)
{
    // The seventh byte is (p & 0xFE) | (e & 1): P 0x31 with E 0x00 gives 0x30.
    struct Case { std::uint8_t p, e, seventh; } cases[] = {
        {0x04, 0x05, 0x05}, {0x04, 0xFE, 0x04}, {0xFF, 0x00, 0xFE}, {0x00, 0x01, 0x01}, {0x31, 0x00, 0x30},
    };
    for (const auto& c : cases) {
        fill_state(0);
        apply({{0x2D, 2, 0x1FFF}, {0x35, 1, c.p}, {0x36, 1, c.e}});
        push_resume_frame();
        EXPECT_EQ(StateImage[WRAM_7E + 0x1FF9], c.seventh) << "P " << int(c.p) << ", E " << int(c.e);
        // The fourth and fifth pushes hold P whole; E must not leak into them.
        EXPECT_EQ(StateImage[WRAM_7E + 0x1FFC], c.p);
        EXPECT_EQ(StateImage[WRAM_7E + 0x1FFB], c.p);
    }
}

TEST(ResumeFrame, RegisterPagesDoNotDependOnTheFrame)
{
    fill_state_with_offsets();
    build_register_pages();
    // Copies are needed because the second build writes the same global arrays.
    const std::vector<std::uint8_t> ppu(std::begin(PpuRegisterPage), std::end(PpuRegisterPage));
    const std::vector<std::uint8_t> cpu(std::begin(CpuRegisterPage), std::end(CpuRegisterPage));
    const std::vector<std::uint8_t> dma(std::begin(DmaRegisterPage), std::end(DmaRegisterPage));
    const std::vector<std::uint8_t> latch(std::begin(LatchBytes), std::end(LatchBytes));
    push_resume_frame();
    build_register_pages();
    EXPECT_EQ(ppu, std::vector<std::uint8_t>(std::begin(PpuRegisterPage), std::end(PpuRegisterPage)));
    EXPECT_EQ(cpu, std::vector<std::uint8_t>(std::begin(CpuRegisterPage), std::end(CpuRegisterPage)));
    EXPECT_EQ(dma, std::vector<std::uint8_t>(std::begin(DmaRegisterPage), std::end(DmaRegisterPage)));
    EXPECT_EQ(latch, std::vector<std::uint8_t>(std::begin(LatchBytes), std::end(LatchBytes)));
}

/*
 * Fills StateImage, runs build_register_pages and compares CpuRegisterPage and DmaRegisterPage
 * with expected bytes. The image and both pages are globals, so each case sets the image again
 * before it builds.
 */
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

#include "input/zsnes/register_pages.h"
#include "support/state_fixture.h"

TEST(CpuAndDmaPages, WholePagesForZeroFullAndOffsetPatternStates)
{
    // In the offset pattern each state byte holds the low byte of its own offset, so an expected
    // value shows its source: 0x27 at $4207 comes from 0xA27, 0x70 at $420C from 0x170.
    struct Case {
        const char* name;
        void (*fill)();
        std::uint8_t cpu_head[14];
        std::uint8_t (*dma)(int k);
    } cases[] = {
        {"all zero", [] { fill_state(0); },
         {0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
         [](int) -> std::uint8_t { return 0; }},
        {"all 0xFF", [] { fill_state(0xFF); },
         {0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0x01},
         [](int) -> std::uint8_t { return 0xFF; }},
        {"offset pattern", fill_state_with_offsets,
         {0x4A, 0xFF, 0xB9, 0x00, 0xBA, 0xBB, 0x00, 0x27, 0x28, 0x4C, 0x4D, 0x00, 0x70, 0x00},
         [](int k) -> std::uint8_t { return static_cast<std::uint8_t>(0xED + k); }},
    };
    for (const auto& c : cases) {
        // Starting from 0xA5 makes a byte the builder leaves unwritten fail the zero and 0xFF
        // cases.
        std::fill(std::begin(CpuRegisterPage), std::end(CpuRegisterPage), 0xA5);
        std::fill(std::begin(DmaRegisterPage), std::end(DmaRegisterPage), 0xA5);
        c.fill();
        build_register_pages();
        for (int k = 0; k < 256; ++k) {
            EXPECT_EQ(CpuRegisterPage[k], k < 14 ? c.cpu_head[k] : 0) << c.name << ": $42" << std::hex << k;
            EXPECT_EQ(DmaRegisterPage[k], c.dma(k)) << c.name << ": $43" << std::hex << k;
        }
        // $420C and $4383 share one state byte: 0xED + 0x83 = 0x170.
        EXPECT_EQ(CpuRegisterPage[0x0C], DmaRegisterPage[0x83]) << c.name;
    }
}

TEST(CpuAndDmaPages, RomSpeedTakesOnlyBit7)
{
    // 0x7F sets every bit but 7 and still gives 0; 0x80 sets it alone and gives 1.
    struct Case { std::uint8_t state; std::uint8_t expected; } cases[] = {
        {0x00, 0}, {0x7F, 0}, {0x01, 0}, {0x80, 1}, {0xFF, 1}, {0xC3, 1},
    };
    for (const auto& c : cases) {
        fill_state(0);
        apply({{0x39, 1, c.state}});
        build_register_pages();
        EXPECT_EQ(CpuRegisterPage[0x0D], c.expected) << "b(0x39) = " << int(c.state);
    }
}

TEST(CpuAndDmaPages, WordsPassThroughWholeLowByteFirst)
{
    fill_state(0);
    // apply stores low byte first, so 0x01A5 puts 0xA5 at 0x4C and 0x01 at 0x4D, which must arrive
    // at $4209 and $420A in that order.
    apply({{0xA27, 2, 0xFFFF}, {0x4C, 2, 0x01A5}, {0xBA, 2, 0xBEEF}, {0x170, 1, 0x5C}});
    build_register_pages();
    EXPECT_EQ(CpuRegisterPage[0x07], 0xFF);
    EXPECT_EQ(CpuRegisterPage[0x08], 0xFF);
    EXPECT_EQ(CpuRegisterPage[0x09], 0xA5);
    EXPECT_EQ(CpuRegisterPage[0x0A], 0x01);
    EXPECT_EQ(CpuRegisterPage[0x04], 0xEF);
    EXPECT_EQ(CpuRegisterPage[0x05], 0xBE);
    EXPECT_EQ(CpuRegisterPage[0x0C], 0x5C);
    EXPECT_EQ(DmaRegisterPage[0x83], 0x5C);
}

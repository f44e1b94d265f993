/*
 * Checks how emulator state bytes turn into the SNES picture registers $2100 to $2133. A test
 * fills the state, may poke values into it, calls build_register_pages, then compares the globals
 * PpuRegisterPage and LatchBytes with expected bytes. The state and both arrays are shared between
 * the tests, so a run has to set up the state before it builds. Single formulas are tried first on
 * a nearly empty state, then the whole page is compared for three filled states, which also shows
 * bytes that should stay zero. The object size lookup is tested directly, without any state.
 */
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

#include <vector>

#include "input/zsnes/object_size_table.h"
#include "input/zsnes/register_pages.h"
#include "support/state_fixture.h"

namespace {

// One formula check: the pokes go onto a zeroed state and a single byte of the built page is
// compared. Other page bytes are not looked at here, so a side effect on them shows only in the
// whole-page test.
struct FormulaCase {
    const char* name;
    // A poke is a state offset, a width in bytes and a value. For example, {0x63, 2, 0x0203} sets
    // the word at 0x63.
    Pokes state;  // on an all-zero state
    // Index into PpuRegisterPage, which is the low byte of the register number: 0x05 stands for
    // $2105.
    int page_byte;
    std::uint8_t expected;
};

// For $2101 the size row sits in bits 5 to 7, the second table's distance in 0x2000 steps from bit
// 3, and the base in 0x4000 steps from bit 0. Base 0xC000 with the table at 0xE000 and sizes 16/64
// gives 3, 1 and row 5, so 0x03 | 0x08 | 0xA0 = 0xAB. A table at 0 below base 0x2000 lies 0xE000
// away after wrapping, which gives 7 << 3 = 0x38.
const std::vector<FormulaCase>& formula_cases()
{
    // Addresses are kept in bytes but registers count words, so VRAM address 0x1234 halves to
    // 0x091A: 0x1A for $2116 and 0x09 for $2117. For $2132 the colour parts share five bits, and a
    // plane bit is set only for a non-zero part: red 0x10 with green 1 gives 0x20 | 0x10 | 0x40 |
    // 0x01 = 0x71. Black therefore gives 0x00. Values wider than their field are listed on
    // purpose, because they pin which bits spill over and which are lost.
    static const std::vector<FormulaCase> cases = {
        {"$2100 ORs both display bytes", {{0x4E, 1, 0x80}, {0x50, 1, 0x0F}}, 0x00, 0x8F},
        {"$2101 size 1/4 is row 0", {{0x59, 1, 1}, {0x5A, 1, 4}}, 0x01, 0x00},
        {"$2101 size 1/16 is row 1", {{0x59, 1, 1}, {0x5A, 1, 16}}, 0x01, 0x20},
        {"$2101 size 1/64 is row 2", {{0x59, 1, 1}, {0x5A, 1, 64}}, 0x01, 0x40},
        {"$2101 size 4/16 is row 3", {{0x59, 1, 4}, {0x5A, 1, 16}}, 0x01, 0x60},
        {"$2101 size 4/64 is row 4", {{0x59, 1, 4}, {0x5A, 1, 64}}, 0x01, 0x80},
        {"$2101 size 16/64 is row 5", {{0x59, 1, 16}, {0x5A, 1, 64}}, 0x01, 0xA0},
        {"$2101 size 1/1 matches no row", {{0x59, 1, 1}, {0x5A, 1, 1}}, 0x01, 0x00},
        {"$2101 size 64/16 matches no row", {{0x59, 1, 64}, {0x5A, 1, 16}}, 0x01, 0x00},
        {"$2101 base 0x4000, table 0x6000", {{0x51, 4, 0x4000}, {0x55, 4, 0x6000}}, 0x01, 0x09},
        {"$2101 base 0xC000, table 0xE000, 16/64",
         {{0x51, 4, 0xC000}, {0x55, 4, 0xE000}, {0x59, 1, 16}, {0x5A, 1, 64}}, 0x01, 0xAB},
        // The emulator adds the second table's distance in 16 bits (mend):
        // the distance is taken modulo 2^16, not 2^32.
        {"$2101 distance wraps below the base, modulo 2^16", {{0x51, 4, 0x2000}, {0x55, 4, 0}}, 0x01, 0x38},
        {"$2101 base 3, gap 2: the table wrapped to 0", {{0x51, 4, 0xC000}, {0x55, 4, 0x0000}}, 0x01, 0x13},
        {"$2101 base 3, gap 1: the table at 0xE000", {{0x51, 4, 0xC000}, {0x55, 4, 0xE000}}, 0x01, 0x0B},
        {"$2101 distance bits above 16 are dropped", {{0x51, 4, 0x0000}, {0x55, 4, 0x00012000}}, 0x01, 0x08},
        {"$2101 no match keeps the other terms",
         {{0x51, 4, 0x4000}, {0x55, 4, 0x6000}, {0x59, 1, 2}, {0x5A, 1, 4}}, 0x01, 0x09},
        {"$2101 base uses all 32 bits", {{0x51, 4, 0x00400000}, {0x55, 4, 0x00400000}}, 0x01, 0x00},
        // The OAM address the game wrote (0x63), which the console reloads
        // every vertical blank, not the running pointer (0x61) (mend); bit 7
        // of $2103 is the priority-rotation flag (0xA1F).
        {"$2102 OAM address 0x0203", {{0x63, 2, 0x0203}}, 0x02, 0x01},
        {"$2103 OAM address 0x0203", {{0x63, 2, 0x0203}}, 0x03, 0x01},
        {"$2102 OAM address 0xFFFF", {{0x63, 2, 0xFFFF}}, 0x02, 0xFF},
        {"$2103 OAM address 0xFFFF", {{0x63, 2, 0xFFFF}}, 0x03, 0x7F},
        {"$2102 ignores the running pointer", {{0x61, 2, 0x0220}, {0x63, 2, 0}}, 0x02, 0x00},
        {"$2103 ignores the running pointer", {{0x61, 2, 0x0220}, {0x63, 2, 0}}, 0x03, 0x00},
        {"$2103 priority rotation", {{0xA1F, 1, 1}}, 0x03, 0x80},
        {"$2103 priority rotation, any non-zero flag", {{0xA1F, 1, 0x40}, {0x63, 2, 0x0200}}, 0x03, 0x81},
        {"$2105 mode, priority and sizes", {{0x66, 1, 1}, {0x67, 1, 1}, {0x68, 1, 0x0F}}, 0x05, 0xF9},
        {"$2105 size bit past bit 7 is lost", {{0x68, 1, 0x10}}, 0x05, 0x00},
        {"$2105 priority 2 spills into the sizes", {{0x67, 1, 2}}, 0x05, 0x10},
        {"$2106 enables and size", {{0x69, 1, 0x0F}, {0x6A, 1, 0x0F}}, 0x06, 0xFF},
        {"$2106 size 0x13 loses its top bit", {{0x6A, 1, 0x13}}, 0x06, 0x30},
        {"$2107 map base and size", {{0x6B, 2, 0x7C00}, {0x8B, 1, 3}}, 0x07, 0x3F},
        {"$2108 map base and size", {{0x6D, 2, 0xFE00}, {0x8C, 1, 0x80}}, 0x08, 0xFF},
        {"$2109 map base", {{0x6F, 2, 0x0800}}, 0x09, 0x04},
        {"$210A map size alone", {{0x8E, 1, 0x02}}, 0x0A, 0x02},
        {"$210B tile bases", {{0x8F, 2, 0x6000}, {0x91, 2, 0x4000}}, 0x0B, 0x23},
        {"$210B BG2 off the 0x2000 grid reaches the low nibble", {{0x91, 2, 0x2200}}, 0x0B, 0x11},
        {"$210C tile bases", {{0x93, 2, 0xE000}, {0x95, 2, 0xE000}}, 0x0C, 0x77},
        {"$210D BG1 horizontal scroll, high byte", {{0x97, 2, 0x1234}}, 0x0D, 0x12},
        {"$2113 BG4 horizontal scroll, high byte", {{0x9D, 2, 0xABCD}}, 0x13, 0xAB},
        {"$2113 ignores the scratch word after it", {{0x9F, 2, 0xFFFF}}, 0x13, 0x00},
        {"$2114 BG4 vertical scroll, high byte", {{0xA7, 2, 0x0301}}, 0x14, 0x03},
        {"$2115 increment mode", {{0xA18, 1, 0x80}}, 0x15, 0x80},
        {"$2116 VRAM address 0x1234", {{0xAD, 4, 0x1234}}, 0x16, 0x1A},
        {"$2117 VRAM address 0x1234", {{0xAD, 4, 0x1234}}, 0x17, 0x09},
        {"$2116 VRAM address 0xFFFE", {{0xAD, 4, 0xFFFE}}, 0x16, 0xFF},
        {"$2117 VRAM address 0xFFFE", {{0xAD, 4, 0xFFFE}}, 0x17, 0x7F},
        {"$2116 VRAM address 0x10000", {{0xAD, 4, 0x10000}}, 0x16, 0x00},
        {"$2117 VRAM address 0x10000 sets bit 7", {{0xAD, 4, 0x10000}}, 0x17, 0x80},
        {"$211A mode 7 settings", {{0xD5, 1, 0xC1}}, 0x1A, 0xC1},
        {"$2120 mode 7 centre Y, high byte", {{0xE0, 2, 0x1FFF}}, 0x20, 0x1F},
        {"$2121 CGRAM address 0x01FE", {{0xB1, 2, 0x01FE}}, 0x21, 0xFF},
        {"$2121 CGRAM address 0x0200", {{0xB1, 2, 0x0200}}, 0x21, 0x00},
        {"$2123 BG1 and BG2 windows", {{0xCB, 1, 3}, {0xCC, 1, 0x0C}}, 0x23, 0xC3},
        {"$2123 BG2 window loses its top nibble", {{0xCC, 1, 0x13}}, 0x23, 0x30},
        {"$2124 BG3 and BG4 windows", {{0xCD, 1, 0x0A}, {0xCE, 1, 0x05}}, 0x24, 0x5A},
        {"$2125 object and colour windows", {{0xCF, 1, 0x01}, {0xD0, 1, 0x08}}, 0x25, 0x81},
        {"$2125 object window wider than its nibble", {{0xCF, 1, 0x31}}, 0x25, 0x31},
        {"$2126 window 1 left", {{0xC7, 1, 0x10}}, 0x26, 0x10},
        {"$2129 window 2 right", {{0xCA, 1, 0xF0}}, 0x29, 0xF0},
        {"$212A background mask logic", {{0xD1, 1, 0x1B}}, 0x2A, 0x1B},
        {"$212B object mask logic", {{0xD2, 1, 0x0E}}, 0x2B, 0x0E},
        {"$212C main screen", {{0xB4, 1, 0x17}}, 0x2C, 0x17},
        {"$212D sub screen", {{0xB5, 1, 0x04}}, 0x2D, 0x04},
        {"$212E main window masking", {{0xD3, 1, 0x11}}, 0x2E, 0x11},
        {"$212F sub window masking", {{0xD4, 1, 0x02}}, 0x2F, 0x02},
        {"$2130 colour-math control", {{0x20E, 1, 0x32}}, 0x30, 0x32},
        {"$2131 colour-math designation", {{0x20F, 1, 0x81}}, 0x31, 0x81},
        {"$2132 black", {}, 0x32, 0x00},
        {"$2132 red 0x1F", {{0x20A, 1, 0x1F}}, 0x32, 0x3F},
        {"$2132 blue 0x1F", {{0x20C, 1, 0x1F}}, 0x32, 0x9F},
        {"$2132 red 0x10, green 1", {{0x20A, 1, 0x10}, {0x20B, 1, 0x01}}, 0x32, 0x71},
        {"$2132 3, 5, 0x18", {{0x20A, 1, 3}, {0x20B, 1, 5}, {0x20C, 1, 0x18}}, 0x32, 0xFF},
        {"$2132 blue 0x20 is not masked", {{0x20C, 1, 0x20}}, 0x32, 0xA0},
        {"$2133 239 lines", {{0xB7, 2, 0x00EF}}, 0x33, 0x04},
        {"$2133 0x01EF is not 239", {{0xB7, 2, 0x01EF}}, 0x33, 0x00},
        {"$2133 0x00E0 is not 239", {{0xB7, 2, 0x00E0}}, 0x33, 0x00},
        {"$2133 bit 2 from the state byte", {{0xA26, 1, 0x04}}, 0x33, 0x04},
        {"$2133 state byte and 239 lines", {{0xA26, 1, 0x05}, {0xB7, 2, 0x00EF}}, 0x33, 0x05},
    };
    return cases;
}

}  // namespace

TEST(PpuRegisterPage, EachFormulaGivesItsByte)
{
    for (const FormulaCase& c : formula_cases()) {
        // The state outlives a case, so without this reset the pokes of earlier cases would leak
        // into later results.
        fill_state(0);
        apply(c.state);
        build_register_pages();
        EXPECT_EQ(PpuRegisterPage[c.page_byte], c.expected) << c.name;
    }
}

// A scroll or mode 7 register takes two writes to the same address, so one page byte cannot hold
// its word: the high byte goes to the page and the low byte to LatchBytes. Latches follow register
// order, while the state groups horizontal scrolls at 0x97 to 0x9D and vertical ones at 0xA1 to
// 0xA7. Hence the word at 0xA1 belongs to latch 1 and the one at 0x99 to latch 2.
TEST(PpuRegisterPage, WriteTwiceRegistersSplitTheirWord)
{
    // state word, page byte (high byte), latch byte (low byte)
    struct Case { std::uint32_t word; int page_byte; int latch; } cases[] = {
        {0x97, 0x0D, 0}, {0xA1, 0x0E, 1}, {0x99, 0x0F, 2}, {0xA3, 0x10, 3},
        {0x9B, 0x11, 4}, {0xA5, 0x12, 5}, {0x9D, 0x13, 6}, {0xA7, 0x14, 7},
        {0xD6, 0x1B, 8}, {0xD8, 0x1C, 9}, {0xDA, 0x1D, 10}, {0xDC, 0x1E, 11},
        {0xDE, 0x1F, 12}, {0xE0, 0x20, 13},
    };
    for (const auto& c : cases) {
        fill_state(0);
        // The two bytes differ and neither is zero, so swapped halves or an unwritten byte would
        // fail.
        apply({{c.word, 2, 0x12F4}});
        build_register_pages();
        EXPECT_EQ(PpuRegisterPage[c.page_byte], 0x12) << "word at " << std::hex << c.word;
        EXPECT_EQ(LatchBytes[c.latch], 0xF4) << "word at " << std::hex << c.word;
        // With one word set, the other thirteen latches must stay zero. This catches a word copied
        // to a second slot as well.
        for (int n = 0; n < 14; ++n) {
            if (n != c.latch) {
                EXPECT_EQ(LatchBytes[n], 0) << "latch " << n << " for word " << std::hex << c.word;
            }
        }
    }
}

TEST(PpuRegisterPage, WholePageForZeroFullAndOffsetPatternStates)
{
    // Zero-initialised to the full 256 bytes: the list below covers only 0x00 to 0x33, and the
    // rest of the page is expected to be zero.
    std::uint8_t page_ff[256] = {};
    // The zeros at 0x04, 0x18, 0x19 and 0x22 belong to the data ports $2104, $2118, $2119 and
    // $2122, which stay zero whatever the state holds. Bytes 0x0B and 0x0C reach only 0x7F because
    // a tile base of 0xFFFF shifted right by 9 leaves seven bits.
    const std::uint8_t ff_bytes[] = {
        0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x7F, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(ff_bytes), std::end(ff_bytes), page_ff);
    std::uint8_t page_offsets[256] = {};
    // These values take a state byte to equal the low byte of its own offset, so reading from a
    // wrong offset changes the result. The word at 0x63 is then 0x6463, which halves to 0x3231:
    // $2102 gets 0x31, and $2103 gets 0x32 plus the rotation bit, 0xB2.
    const std::uint8_t offset_bytes[] = {
        0x5E, 0x4D, 0x31, 0xB2, 0x00, 0xFE, 0xE9, 0xBF, 0xBF, 0xBD, 0xBF, 0x4D, 0x4F, 0x98, 0xA2, 0x9A,
        0xA4, 0x9C, 0xA6, 0x9E, 0xA8, 0x18, 0x56, 0xD7, 0x00, 0x00, 0xD5, 0xD7, 0xD9, 0xDB, 0xDD, 0xDF,
        0xE1, 0x58, 0x00, 0xCB, 0xED, 0xCF, 0xC7, 0xC8, 0xC9, 0xCA, 0xD1, 0xD2, 0xB4, 0xB5, 0xD3, 0xD4,
        0x0E, 0x0F, 0xEF, 0x26};
    std::copy(std::begin(offset_bytes), std::end(offset_bytes), page_offsets);
    // In latch order, the offset of the low byte of each word, which is also that byte's value in
    // this pattern.
    const std::uint8_t latch_offsets[14] = {0x97, 0xA1, 0x99, 0xA3, 0x9B, 0xA5, 0x9D, 0xA7,
                                            0xD6, 0xD8, 0xDA, 0xDC, 0xDE, 0xE0};
    const std::uint8_t page_zero[256] = {};
    const std::uint8_t latch_zero[14] = {};
    std::uint8_t latch_ff[14];
    std::fill(std::begin(latch_ff), std::end(latch_ff), 0xFF);

    // Lambdas without captures convert to plain function pointers, so fills that need an argument
    // fit the same table as fill_state_with_offsets.
    struct Case { const char* name; void (*fill)(); const std::uint8_t* page; const std::uint8_t* latch; } cases[] = {
        {"all zero", [] { fill_state(0); }, page_zero, latch_zero},
        {"all 0xFF", [] { fill_state(0xFF); }, page_ff, latch_ff},
        {"offset pattern", fill_state_with_offsets, page_offsets, latch_offsets},
    };
    for (const auto& c : cases) {
        // Leftovers of an earlier call must not survive.
        std::fill(std::begin(PpuRegisterPage), std::end(PpuRegisterPage), 0xA5);
        std::fill(std::begin(LatchBytes), std::end(LatchBytes), 0xA5);
        c.fill();
        build_register_pages();
        // Goes past the last register at 0x33 to the end of the page, so that the unused tail is
        // checked too.
        for (int k = 0; k < 256; ++k) {
            EXPECT_EQ(PpuRegisterPage[k], c.page[k]) << c.name << ": page byte 0x" << std::hex << k;
        }
        for (int n = 0; n < 14; ++n) {
            EXPECT_EQ(LatchBytes[n], c.latch[n]) << c.name << ": latch byte " << n;
        }
    }
}

// Both sizes must match in the given order: 4/16 is row 3, but 4/1 is no row. The lookup needs its
// own test because $2101 gets zero size bits for row 0 and for no match alike, so the page cannot
// tell them apart.
TEST(ObjectSizeTable, FirstMatchingRowWinsAndNoMatchGivesRowEight)
{
    // 8/32 and 8/16 are how builds from 2009 on keep codes 6 and 7 (16x32
    // small objects); 1.51 keeps them as 1/4, which is row 0.
    struct Case { std::uint8_t small, large; int row; } cases[] = {
        {1, 4, 0}, {1, 16, 1}, {1, 64, 2}, {4, 16, 3}, {4, 64, 4}, {16, 64, 5}, {8, 32, 6}, {8, 16, 7},
        {1, 1, 8}, {2, 4, 8}, {64, 16, 8}, {0, 0, 8}, {4, 1, 8}, {32, 8, 8}, {8, 64, 8},
    };
    for (const auto& c : cases) {
        // The casts make a failure print numbers, since a stream would write std::uint8_t as a
        // character.
        EXPECT_EQ(object_size_row(c.small, c.large), c.row) << int(c.small) << "/" << int(c.large);
    }
}

// A state as the information mode reads it.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include "info/state_summary.h"
#include "support/files.h"
#include "support/zsnes_layouts.h"

TEST(StateSummary, ReadsTheProcessorAndTheScreen)
{
    // Each case lists the offsets and values to write into an otherwise blank state, and a check
    // on the summary. The check is a plain function pointer, so its lambda can capture nothing.
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
        bool (*holds)(const StateSummary&);
    } cases[] = {
        {"P, every flag clear", {{0x35, 0x00}}, [](const StateSummary& s) { return s.cpu.p == 0x00; }},
        {"P, every flag set", {{0x35, 0xFF}}, [](const StateSummary& s) { return s.cpu.p == 0xFF; }},
        {"emulation from bit 0 of 0x36 alone", {{0x36, 0xFE}}, [](const StateSummary& s) { return !s.cpu.emulation; }},
        {"emulation on", {{0x36, 0x01}}, [](const StateSummary& s) { return s.cpu.emulation; }},
        {"PB:PC", {{0x2C, 0xC0}, {0x37, 0x34}, {0x38, 0x12}},
         [](const StateSummary& s) { return s.cpu.pb == 0xC0 && s.cpu.pc == 0x1234; }},
        {"A X Y S D DB at their offsets",
         {{0x29, 1}, {0x2A, 2}, {0x31, 3}, {0x32, 4}, {0x33, 5}, {0x34, 6}, {0x2D, 7}, {0x2E, 8}, {0x2F, 9}, {0x30, 10}, {0x2B, 11}},
         [](const StateSummary& s) {
             // Words are little-endian: 1 at 0x29 and 2 at 0x2A read as 0x0201. The eleven values
             // all differ, so two swapped offsets cannot pass unnoticed.
             return s.cpu.a == 0x0201 && s.cpu.x == 0x0403 && s.cpu.y == 0x0605 && s.cpu.s == 0x0807 &&
                    s.cpu.d == 0x0A09 && s.cpu.db == 11;
         }},
        {"brightness and forced blank from both display bytes", {{0x4E, 0x80}, {0x50, 0x07}},
         [](const StateSummary& s) { return s.screen.forced_blank && s.screen.brightness == 7; }},
        {"BG mode", {{0x66, 0x07}}, [](const StateSummary& s) { return s.screen.bg_mode == 7; }},
        {"layers", {{0xB4, 0x11}, {0xB5, 0x1F}},
         [](const StateSummary& s) { return s.screen.main_layers == 0x11 && s.screen.sub_layers == 0x1F; }},
        {"sound state in the file", {{0x24, 0x01}}, [](const StateSummary& s) { return s.sound_state == 1; }},
    };
    for (const Case& c : cases) {
        // Starting from zeros means a field can only get its expected nonzero value from the bytes
        // the case writes.
        Bytes state = as_zsnes_state(filled(STATE_SIZE, 0));
        for (const auto& [at, value] : c.bytes) state[at] = value;
        const StateSummary summary = summarize_state(state.data(), state.size(), state.size());
        // Changing processor or screen bytes must not affect whether the state counts as whole.
        EXPECT_TRUE(summary.complete) << c.name;
        EXPECT_TRUE(c.holds(summary)) << c.name;
    }
}

TEST(StateSummary, TellsTheVersionTheLayoutAndWhetherTheStateIsWhole)
{
    // The field got is how many bytes the reader is told it has; the file itself may be longer,
    // which is how the cut-short rows are made.
    struct Case { const char* name; Bytes file; std::size_t got; StateVersion version; StateLayout layout; bool complete; };
    // This one V0.6 image is the source of the three other forms too: the 1.51-layout file, the
    // 2.2-layout file and the truncated rows.
    const Bytes image = as_zsnes_state(filled(STATE_SIZE, 0), "V0.6");
    const Bytes v151 = v143_state_file(image);
    // The signature is changed to V143 before the 2.2 file is built around the state.
    const Bytes v22 = zsnes_state_file(as_zsnes_state(image, "V143"), ZsnesBuild::v22);
    const Case cases[] = {
        {"V0.6", image, STATE_SIZE, STATE_V06, LAYOUT_151, true},
        {"V0.6 cut short", image, STATE_SIZE - 1, STATE_V06, LAYOUT_151, false},
        {"V143, 1.51 layout", v151, v151.size(), STATE_V143, LAYOUT_151, true},
        {"V143, 2.2 layout", v22, v22.size(), STATE_V143, LAYOUT_22, true},
        {"V143, 2.2 layout, cut after the image size", v22, STATE_SIZE + 10, STATE_V143,
         LAYOUT_CUT_SHORT, false},
        {"ten bytes of a signature", image, 10, STATE_V143, LAYOUT_151, false},
        {"ten bytes of something else", filled(10, 'x'), 10, STATE_NOT_ZSNES, LAYOUT_151, false},
    };
    for (const Case& c : cases) {
        // The count passed is got and not the buffer's size, so a V0.6 state one byte short must
        // be seen as incomplete although the missing byte is there in memory.
        const StateSummary summary = summarize_state(c.file.data(), c.got, c.got);
        EXPECT_EQ(summary.kind.version, c.version) << c.name;
        // The layout is compared only for V143 files with at least a full STATE_SIZE. In the other
        // rows, such as the ten-byte ones, the layout column is a filler and promises nothing
        // about the result.
        if (c.version == STATE_V143 && c.got >= STATE_SIZE) {
            EXPECT_EQ(summary.kind.layout, c.layout) << c.name;
        }
        // Completeness is checked in every row, including the one that is not a ZSNES state, which
        // must come out as not complete.
        EXPECT_EQ(summary.complete, c.complete) << c.name;
    }
}

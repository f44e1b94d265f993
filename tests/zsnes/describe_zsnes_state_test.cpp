// A ZSNES state as its reader describes it to the information mode: the
// processor and the screen from the parts it leaves, its kind and layout,
// and whether it converts.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "console/state_facts.h"
#include "info/console_summary.h"
#include "input/state_emulator.h"
#include "input/state_file_block.h"
#include "support/files.h"
#include "support/zsnes_layouts.h"

namespace {

// What one run of the reader left, copied out of the shared console parts so that a case can check
// it afterwards.
struct Described {
    StateEmulator emulator;
    StateFacts facts;
    ConsoleSummary console;  // when read
};

// Passes `got` both as the bytes in the block and as the file size, so a smaller `got` acts as a
// file cut short. The copy has no bound of its own: `got` must not exceed the file or
// StateFileBlock.
Described describe(const Bytes& file, std::size_t got)
{
    Described d = {};
    std::copy_n(file.begin(), got, StateFileBlock);
    const StateFile state = tell_state_emulator(StateFileBlock, got, got);
    d.emulator = state.emulator;
    // With no emulator recognised there is no reader to call, so facts and console stay as
    // initialised.
    if (state.emulator == EMULATOR_NONE) return d;
    describe_told_state(state, d.facts);
    // summarize_console takes no argument and works from the shared console parts, which hold this
    // state only once it has been read.
    if (d.facts.read) d.console = summarize_console();
    return d;
}

}  // namespace

TEST(ZsnesDescription, ReadsTheProcessorAndTheScreen)
{
    // Each case sets a few bytes of a zeroed image, at their file offsets, and `holds` checks the
    // fields they feed. 0xFE at 0x36 sets every bit except bit 0, so emulation must stay off.
    struct Case {
        const char* name;
        std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
        bool (*holds)(const Described&);
    } cases[] = {
        {"P, every flag clear", {{0x35, 0x00}}, [](const Described& d) { return d.console.cpu.p == 0x00; }},
        {"P, every flag set", {{0x35, 0xFF}}, [](const Described& d) { return d.console.cpu.p == 0xFF; }},
        {"emulation from bit 0 of 0x36 alone", {{0x36, 0xFE}}, [](const Described& d) { return !d.console.cpu.emulation; }},
        {"emulation on", {{0x36, 0x01}}, [](const Described& d) { return d.console.cpu.emulation; }},
        {"PB:PC", {{0x2C, 0xC0}, {0x37, 0x34}, {0x38, 0x12}},
         [](const Described& d) { return d.console.cpu.pb == 0xC0 && d.console.cpu.pc == 0x1234; }},
        {"A X Y S D DB at their offsets",
         {{0x29, 1}, {0x2A, 2}, {0x31, 3}, {0x32, 4}, {0x33, 5}, {0x34, 6}, {0x2D, 7}, {0x2E, 8}, {0x2F, 9}, {0x30, 10}, {0x2B, 11}},
         [](const Described& d) {
             // The bytes 1 to 11 are all different, so a swapped pair or a wrong offset shows: 1
             // at 0x29 and 2 at 0x2A make A 0x0201, low byte first.
             const ProcessorState& c = d.console.cpu;
             return c.a == 0x0201 && c.x == 0x0403 && c.y == 0x0605 && c.s == 0x0807 && c.d == 0x0A09 && c.db == 11;
         }},
        {"brightness and forced blank from both display bytes", {{0x4E, 0x80}, {0x50, 0x07}},
         [](const Described& d) { return d.console.screen.forced_blank && d.console.screen.brightness == 7; }},
        {"BG mode", {{0x66, 0x07}}, [](const Described& d) { return d.console.screen.bg_mode == 7; }},
        {"layers", {{0xB4, 0x11}, {0xB5, 0x1F}},
         [](const Described& d) { return d.console.screen.main_layers == 0x11 && d.console.screen.sub_layers == 0x1F; }},
        {"sound state in the file", {{0x24, 0x01}},
         [](const Described& d) { return std::string(d.facts.sound).find("(byte 0x24 = 01)") != std::string::npos; }},
    };
    for (const Case& c : cases) {
        // A new image for each case keeps one case's bytes out of the next.
        Bytes state = as_zsnes_state(filled(STATE_SIZE, 0));
        for (const auto& [at, value] : c.bytes) state[at] = value;
        const Described d = describe(state, state.size());
        EXPECT_TRUE(d.facts.read) << c.name;
        EXPECT_TRUE(c.holds(d)) << c.name;
    }
}

TEST(ZsnesDescription, TellsTheVersionTheLayoutAndWhetherTheStateIsWhole)
{
    // `got` is how much of `file` the reader is given; `kind` must match exactly, even when the
    // state is not read.
    struct Case { const char* name; Bytes file; std::size_t got; const char* kind; bool read; };
    const Bytes image = as_zsnes_state(filled(STATE_SIZE, 0), "V0.6");
    const Bytes v151 = v143_state_file(image);
    // zsnes_state_file expects the signature in its input, so the V0.6 image is signed again as
    // V143 first.
    const Bytes v22 = zsnes_state_file(as_zsnes_state(image, "V143"), ZsnesBuild::v22);
    // One byte less than STATE_SIZE is enough to stop a V0.6 state from being read. A V143 file
    // that is cut short keeps its version in `kind` but names no layout.
    const Case cases[] = {
        {"V0.6", image, STATE_SIZE, "ZSNES save state V0.6", true},
        {"V0.6 cut short", image, STATE_SIZE - 1, "ZSNES save state V0.6", false},
        {"V143, 1.51 layout", v151, v151.size(), "ZSNES save state V143, 1.51 layout", true},
        {"V143, 2.2 layout", v22, v22.size(), "ZSNES save state V143, 2.2 layout", true},
        {"V143, 2.2 layout, cut after the image size", v22, STATE_SIZE + 10, "ZSNES save state V143", false},
        {"ten bytes of a signature", v151, 10, "ZSNES save state V143", false},
    };
    for (const Case& c : cases) {
        const Described d = describe(c.file, c.got);
        EXPECT_EQ(d.emulator, EMULATOR_ZSNES) << c.name;
        EXPECT_EQ(std::string(d.facts.kind), c.kind) << c.name;
        EXPECT_EQ(d.facts.read, c.read) << c.name;
        // A state that is not read has to come with a reason.
        if (!c.read) {
            EXPECT_NE(d.facts.why_not, nullptr) << c.name;
        }
    }
    // Ten bytes again, as in the last case above, but without the signature: content decides the
    // emulator, not length.
    EXPECT_EQ(describe(filled(10, 'x'), 10).emulator, EMULATOR_NONE);
}

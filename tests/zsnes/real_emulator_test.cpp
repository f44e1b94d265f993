// The real ZSNES 1.51 (Debian's zsnes:i386) runs register test programs
// that the suite builds, saves a state with its own F2 key under a virtual
// X server, and the conversion of that state holds what each program wrote.
#include <cstdint>
#include <gtest/gtest.h>

#include <string>

#include "support/files.h"
#include "support/process.h"
#include "support/register_expectations.h"
#include "support/test_programs.h"

namespace {

// Values of this suite's own: a distinct value in every register, with the
// object size code, the index width, the line count and the HDMA channels
// varied between the programs.
WrittenState register_values(std::uint8_t seed, std::uint8_t object_settings, std::uint8_t p)
{
    WrittenState w = {};
    auto v = [seed](unsigned k) { return static_cast<std::uint8_t>((k * 37 + seed * 11 + 5) & 0xFF); };
    const std::uint16_t picture[] = {0x2105, 0x2106, 0x2107, 0x2108, 0x2109, 0x210A, 0x210B, 0x210C, 0x2115, 0x2116,
                                     0x2117, 0x211A, 0x2121, 0x2123, 0x2124, 0x2125, 0x2126, 0x2127, 0x2128, 0x2129,
                                     0x212A, 0x212B, 0x212C, 0x212D, 0x212E, 0x212F, 0x2130, 0x2131, 0x2133};
    unsigned k = 0;
    for (const std::uint16_t reg : picture) w.registers[reg] = v(k++);
    w.registers[0x2100] = static_cast<std::uint8_t>(0x0F - (seed & 7));
    w.registers[0x2101] = object_settings;
    w.registers[0x2102] = v(k++);
    w.registers[0x2103] = static_cast<std::uint8_t>(v(k++) & 0x81);
    w.registers[0x2133] &= 0x4F;  // no interlace: the picture keeps its timing
    const std::uint16_t cpu[] = {0x4202, 0x4204, 0x4205, 0x4207, 0x4208, 0x4209, 0x420A};
    for (const std::uint16_t reg : cpu) w.registers[reg] = v(k++);
    w.registers[0x4200] = 0x01;  // automatic joypad read only: no NMI, no IRQ
    w.registers[0x420A] = 0x00;  // a vertical timer within the frame's 262 lines, as a game sets it
    w.registers[0x420C] = 0x00;
    w.registers[0x420D] = seed & 1;
    for (std::uint16_t channel = 0; channel < 8; ++channel) {
        for (std::uint16_t index = 0; index <= 0xB; ++index) w.registers[0x4300 + channel * 0x10 + index] = v(k++);
    }
    for (const std::uint16_t reg : {0x210D, 0x210E, 0x210F, 0x2110, 0x2111, 0x2112, 0x2113, 0x2114}) {
        const std::uint8_t high = v(k++) & 0x03;
        w.write_twice[reg] = static_cast<std::uint16_t>(high << 8 | v(k++));
    }
    for (const std::uint16_t reg : {0x211B, 0x211C, 0x211D, 0x211E, 0x211F, 0x2120}) {
        const std::uint8_t high = v(k++);
        w.write_twice[reg] = static_cast<std::uint16_t>(high << 8 | v(k++));
    }
    w.fixed_colour_writes = {static_cast<std::uint8_t>(0x20 | (seed & 0x1F)), static_cast<std::uint8_t>(0xC0 | v(k++) % 32)};
    for (std::uint32_t a = 0; a < 16; ++a) w.vram[a] = v(k++);
    for (std::uint32_t a = 0; a < 8; ++a) w.cgram[a] = v(k++);
    for (std::uint32_t a = 0; a < 8; ++a) w.oam[a] = v(k++);
    w.wram = {{0x7E0020, v(k++)}, {0x7E8000, v(k++)}, {0x7F0000, v(k++)}, {0x7FFFFF, v(k++)}};
    w.a = static_cast<std::uint16_t>(0x1200 + seed);
    w.x = static_cast<std::uint16_t>(0x3400 + v(k++));
    w.y = static_cast<std::uint16_t>(0x5600 + v(k++));
    w.d = static_cast<std::uint16_t>(0x0100 * (seed + 1));
    w.s = static_cast<std::uint16_t>(0x1F00 - 0x10 * seed);
    w.db = static_cast<std::uint8_t>(0x7E + (seed & 1) * 2);
    w.p = p;
    return w;
}

}  // namespace

TEST(RealZsnes, StatesItSavesOfTheSuitesProgramsConvertToWhatTheyWrote)
{
    struct Case { const char* title; WrittenState wanted; };
    const Case cases[] = {
        // Object size codes 6 and 7: 1.51 keeps them as code 0, as it draws them.
        {"SUITE REGS SIZE6", register_values(1, 0xC2, 0x24)},
        {"SUITE REGS SIZE7 X8", register_values(2, 0xE9, 0x35)},
        {"SUITE REGS SIZE3", register_values(3, 0x61, 0x06)},
    };
    TempDir dir;
    int n = 0;
    for (const Case& c : cases) {
        const TestProgram program = build_register_program(c.title, c.wanted);
        const std::string scratch = dir.path("run" + std::to_string(++n));
        const std::string rom = dir.path("suite" + std::to_string(n) + ".sfc");
        const std::string state = dir.path("suite" + std::to_string(n) + ".zst");
        write_file(rom, program.rom);
        const RunResult saved = save_with_real_zsnes(scratch, rom, state);
        if (saved.exit_status == 77) {
            GTEST_SKIP() << saved.output;
        }
        ASSERT_EQ(saved.exit_status, 0) << c.title << ": " << saved.output << saved.errors;
        const std::string out = dir.path("suite" + std::to_string(n) + ".s01");
        const RunResult run = run_program({state, rom, out});
        ASSERT_EQ(run.exit_status, 0) << c.title << ": " << run.output;
        EXPECT_EQ(check_save_against_written(read_file(out), program.written, EmulatorKeeps::zsnes_151), "") << c.title;
    }
}

// savemorph --picture: the frame a save holds, held pixel for pixel against
// the frame the accurate core draws once the save is resumed.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "support/files.h"
#include "support/png_reader.h"
#include "support/process.h"
#include "support/snes_core.h"
#include "support/test_game.h"
#include "support/zsnes_layouts.h"

namespace {

constexpr int RESUMED_FRAMES = 10;

// The picture of a save, and the core's after its resume ROM ran a few frames.
struct Pictures {
    std::string error;
    Picture drawn;
    Picture core;
};

Pictures pictures_of(const Bytes& save, const Bytes& rom)
{
    Pictures p;
    TempDir dir;
    write_file(dir.path("SFGAME.S01"), save);
    write_file(dir.path("game.sfc"), rom);
    const RunResult drawn = run_program({"--picture", dir.path("SFGAME.S01"), dir.path("game.png"), dir.path("game.sfc")});
    if (drawn.exit_status != 0) {
        p.error = "--picture ended with status " + std::to_string(drawn.exit_status) + drawn.output;
        return p;
    }
    p.drawn = read_png(dir.path("game.png"));
    const RunResult made = run_program({"--resume-rom", dir.path("SFGAME.S01"), dir.path("game.sfc"), dir.path("out.sfc")});
    if (made.exit_status != 0) {
        p.error = "--resume-rom ended with status " + std::to_string(made.exit_status) + made.output;
        return p;
    }
    const CoreRun run = run_on_snes_core(read_file(dir.path("out.sfc")), RESUMED_FRAMES);
    if (!run.ran) {
        p.error = run.error;
        return p;
    }
    p.core = run.last_frame;
    return p;
}

// The picture --picture draws of a save, without a ROM.
Picture pictures_of_one_moment(const Bytes& save)
{
    TempDir dir;
    write_file(dir.path("SFGAME.S01"), save);
    run_program({"--picture", dir.path("SFGAME.S01"), dir.path("game.png")});
    return read_png(dir.path("game.png"));
}

// The core gives every frame 512 pixels wide; a frame of 256 has each
// pixel twice, which is checked, and taken once.
Picture narrowed(const Picture& core, unsigned width, std::string& fault)
{
    if (core.width != 2 * width) return core;
    Picture out;
    out.width = width;
    out.height = core.height;
    for (unsigned y = 0; y < core.height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            const std::uint32_t left = core.pixels[std::size_t{y} * core.width + 2 * x];
            if (left != core.pixels[std::size_t{y} * core.width + 2 * x + 1] && fault.empty()) {
                fault = "the core's frame is no doubled 256-pixel frame at " + std::to_string(x) + "," + std::to_string(y);
            }
            out.pixels.push_back(left);
        }
    }
    return out;
}

std::string differences(const std::string& name, Pictures p)
{
    std::string fault;
    p.core = narrowed(p.core, p.drawn.width, fault);
    if (!fault.empty()) return name + ": " + fault;
    if (p.drawn.width != p.core.width || p.drawn.height != p.core.height) {
        return name + ": drawn " + std::to_string(p.drawn.width) + "x" + std::to_string(p.drawn.height) + ", the core's " +
               std::to_string(p.core.width) + "x" + std::to_string(p.core.height);
    }
    std::size_t count = 0, first = 0;
    for (std::size_t i = 0; i < p.drawn.pixels.size(); ++i) {
        if (p.drawn.pixels[i] != p.core.pixels[i]) {
            if (count++ == 0) first = i;
        }
    }
    if (count == 0) return "";
    const std::string folder = SAVEMORPH_PICTURE_DIR;
    std::filesystem::create_directories(folder);
    write_png(folder + "/" + name + "-core.png", p.core);
    write_png(folder + "/" + name + "-drawn.png", p.drawn);
    char where[160];
    std::snprintf(where, sizeof where, "%zu pixels differ, the first at %zu,%zu: drawn %06X, the core's %06X", count,
                  first % p.drawn.width, first / p.drawn.width, p.drawn.pixels[first], p.core.pixels[first]);
    return name + ": " + where + " (pictures: " + folder + "/" + name + "-*.png)";
}

const std::string Demo = SAVEMORPH_DEMO_DIR;

// The demo converted: a game that sits in its loop.
Bytes demo_save()
{
    TempDir dir;
    run_program({Demo + "/demo.zst", Demo + "/demo.rom", dir.path("SFDEMO.S01")});
    return read_file(dir.path("SFDEMO.S01"));
}

constexpr std::size_t PAGE = 0x37800, CPU_PAGE = 0x37900, LATCH = 0x37F22;

// A scene: the demo's save with random VRAM, CGRAM and OAM, the picture
// registers as `set` puts them, and the game's interrupts and HDMA off, so
// that nothing changes the picture once it is restored.
struct Scene {
    const char* name;
    std::function<void(Bytes&)> set;
};

Bytes scene_save(const Scene& scene, std::uint32_t seed)
{
    Bytes save = demo_save();
    const Bytes vram = random_bytes(0x10000, seed), colours = random_bytes(512, seed + 1), oam = random_bytes(544, seed + 2);
    std::copy(vram.begin(), vram.end(), save.begin() + 0x20000);
    std::copy(colours.begin(), colours.end(), save.begin() + 0x37B00);
    std::copy(oam.begin(), oam.end(), save.begin() + 0x37D00);
    std::fill(save.begin() + PAGE, save.begin() + PAGE + 256, 0);
    std::fill(save.begin() + LATCH, save.begin() + LATCH + 14, 0);
    save[PAGE + 0x00] = 0x0F;      // $2100: full brightness
    save[CPU_PAGE + 0x00] = 0x00;  // $4200: no NMI, no IRQ
    save[CPU_PAGE + 0x0C] = 0x00;  // $420C: no HDMA
    scene.set(save);
    return save;
}

// $21xx register byte, and a write-twice register's two bytes.
void page(Bytes& save, unsigned reg, std::uint8_t value) { save[PAGE + (reg & 0xFF)] = value; }
void twice(Bytes& save, unsigned reg, std::uint16_t value)
{
    static const unsigned order[14] = {0x210D, 0x210E, 0x210F, 0x2110, 0x2111, 0x2112, 0x2113,
                                       0x2114, 0x211B, 0x211C, 0x211D, 0x211E, 0x211F, 0x2120};
    for (int n = 0; n < 14; ++n) {
        if (order[n] == reg) save[LATCH + n] = static_cast<std::uint8_t>(value);
    }
    page(save, reg, static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

TEST(Picture, EachSceneIsDrawnAsTheAccurateCoreDrawsIt)
{
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const Bytes rom = read_file(Demo + "/demo.rom");
    // Maps at 0x1000-0x7000 words, tiles from 0; objects where $2101 puts them.
    const auto backgrounds = [](Bytes& s, std::uint8_t mode) {
        page(s, 0x2105, mode);
        page(s, 0x2107, 0x13); page(s, 0x2108, 0x22); page(s, 0x2109, 0x31); page(s, 0x210A, 0x58);
        page(s, 0x210B, 0x21); page(s, 0x210C, 0x03);
        twice(s, 0x210D, 0x0013); twice(s, 0x210E, 0x0107); twice(s, 0x210F, 0x0231); twice(s, 0x2110, 0x0044);
        twice(s, 0x2111, 0x03FF); twice(s, 0x2112, 0x0081); twice(s, 0x2113, 0x0160); twice(s, 0x2114, 0x0005);
        page(s, 0x2101, 0x62);
        page(s, 0x212C, 0x1F);
    };
    const Scene scenes[] = {
        {"mode-0", [&](Bytes& s) { backgrounds(s, 0x50); }},
        {"mode-1", [&](Bytes& s) { backgrounds(s, 0x01); }},
        {"mode-1-bg3-first", [&](Bytes& s) { backgrounds(s, 0xA9); }},
        {"mode-2", [&](Bytes& s) { backgrounds(s, 0x02); }},
        {"mode-2-offsets-from-big-bg3-tiles", [&](Bytes& s) { backgrounds(s, 0x42); twice(s, 0x210D, 0x0015); }},
        {"mode-3", [&](Bytes& s) { backgrounds(s, 0x13); }},
        {"mode-3-direct-colour", [&](Bytes& s) { backgrounds(s, 0x03); page(s, 0x2130, 0x01); }},
        {"mode-4", [&](Bytes& s) { backgrounds(s, 0x24); }},
        {"objects-of-every-size-pair", [&](Bytes& s) {
             backgrounds(s, 0x01);
             page(s, 0x212C, 0x11);
         }},
        {"mosaic-and-half-brightness", [&](Bytes& s) {
             backgrounds(s, 0x01);
             page(s, 0x2106, 0x33);
             page(s, 0x2100, 0x07);
         }},
        {"colour-math-and-windows", [&](Bytes& s) {
             backgrounds(s, 0x01);
             page(s, 0x212C, 0x13); page(s, 0x212D, 0x04);
             page(s, 0x2126, 0x20); page(s, 0x2127, 0x90); page(s, 0x2128, 0x60); page(s, 0x2129, 0xE0);
             page(s, 0x2123, 0x3A); page(s, 0x2124, 0x00); page(s, 0x2125, 0x83);
             page(s, 0x212A, 0x06); page(s, 0x212B, 0x09);
             page(s, 0x212E, 0x11); page(s, 0x212F, 0x00);
             page(s, 0x2130, 0x12); page(s, 0x2131, 0x53); page(s, 0x2132, 0xE6);
         }},
        {"colour-math-subtract-fixed", [&](Bytes& s) {
             backgrounds(s, 0x01);
             page(s, 0x2130, 0x40); page(s, 0x2131, 0xB5); page(s, 0x2132, 0x6C);
             page(s, 0x2126, 0x40); page(s, 0x2127, 0xB0); page(s, 0x2125, 0x20);
         }},
        {"mode-7", [&](Bytes& s) {
             page(s, 0x2105, 0x07);
             page(s, 0x212C, 0x11);
             page(s, 0x211A, 0x00);
             twice(s, 0x211B, 0x00E0); twice(s, 0x211C, 0x0040); twice(s, 0x211D, 0xFFA0); twice(s, 0x211E, 0x0110);
             twice(s, 0x211F, 0x0080); twice(s, 0x2120, 0x0070); twice(s, 0x210D, 0x0020); twice(s, 0x210E, 0x1FF0);
             page(s, 0x2101, 0x02);
         }},
        {"mode-7-fill-and-flip", [&](Bytes& s) {
             page(s, 0x2105, 0x07);
             page(s, 0x212C, 0x01);
             page(s, 0x211A, 0xC3);
             twice(s, 0x211B, 0x0300); twice(s, 0x211C, 0x0000); twice(s, 0x211D, 0x0000); twice(s, 0x211E, 0x0300);
             twice(s, 0x211F, 0x0100); twice(s, 0x2120, 0x0100); twice(s, 0x210D, 0x0180); twice(s, 0x210E, 0x0100);
         }},
        {"mode-7-transparent-outside-extbg", [&](Bytes& s) {
             page(s, 0x2105, 0x07);
             page(s, 0x212C, 0x03);
             page(s, 0x2133, 0x40);
             page(s, 0x211A, 0x80);
             twice(s, 0x211B, 0x0600); twice(s, 0x211E, 0x0500);
             twice(s, 0x211F, 0x0000); twice(s, 0x2120, 0x0000); twice(s, 0x210D, 0x0000); twice(s, 0x210E, 0x0040);
         }},
        {"overscan", [&](Bytes& s) { backgrounds(s, 0x01); page(s, 0x2133, 0x04); }},
        {"interlace", [&](Bytes& s) { backgrounds(s, 0x01); page(s, 0x2133, 0x01); }},
        {"object-interlace", [&](Bytes& s) { backgrounds(s, 0x01); page(s, 0x212C, 0x11); page(s, 0x2133, 0x02); }},
        {"object-interlace-in-interlace", [&](Bytes& s) { backgrounds(s, 0x01); page(s, 0x212C, 0x11); page(s, 0x2133, 0x03); }},
        {"mode-5-high-resolution", [&](Bytes& s) { backgrounds(s, 0x05); page(s, 0x212D, 0x12); }},
        {"mode-5-interlace", [&](Bytes& s) { backgrounds(s, 0x05); page(s, 0x212D, 0x12); page(s, 0x2133, 0x01); }},
        {"mode-6-high-resolution", [&](Bytes& s) { backgrounds(s, 0x06); page(s, 0x212D, 0x11); }},
        {"mode-6-interlace-fine-scroll", [&](Bytes& s) {
             backgrounds(s, 0x16);
             twice(s, 0x210D, 0x0016);
             page(s, 0x2133, 0x01);
         }},
        {"pseudo-hires", [&](Bytes& s) {
             backgrounds(s, 0x01);
             page(s, 0x212C, 0x11); page(s, 0x212D, 0x06);
             page(s, 0x2133, 0x08);
         }},
    };
    for (const Scene& scene : scenes) {
        const Pictures p = pictures_of(scene_save(scene, 7), rom);
        ASSERT_EQ(p.error, "") << scene.name;
        EXPECT_EQ(differences(scene.name, p), "");
        // A scene that drew nothing would pass for any renderer.
        std::vector<std::uint32_t> colours(p.drawn.pixels);
        std::sort(colours.begin(), colours.end());
        EXPECT_GT(std::unique(colours.begin(), colours.end()) - colours.begin(), 16) << scene.name << ": too few colours";
    }
}

namespace {

constexpr std::size_t DMA_PAGE = 0x37A00;
constexpr std::size_t ROM_IMAGE = 512;        // the demo ROM's copier header
constexpr std::uint16_t ROM_TABLES = 0xE000;  // $00:E000, image offset 0x6000: zeros in the demo

// An HDMA channel of the save: $43x0-$43x7, and its bit in $420C.
void hdma(Bytes& save, int channel, std::uint8_t control, std::uint8_t b, std::uint32_t table, std::uint8_t indirect_bank = 0)
{
    std::uint8_t* regs = save.data() + DMA_PAGE + channel * 0x10;
    regs[0] = control;
    regs[1] = b;
    regs[2] = static_cast<std::uint8_t>(table);
    regs[3] = static_cast<std::uint8_t>(table >> 8);
    regs[4] = static_cast<std::uint8_t>(table >> 16);
    regs[7] = indirect_bank;
    save[CPU_PAGE + 0x0C] |= static_cast<std::uint8_t>(1 << channel);
}

// Bytes into the save's WRAM at a $7E/$7F address.
void wram(Bytes& save, std::uint32_t address, const Bytes& bytes)
{
    std::copy(bytes.begin(), bytes.end(), save.begin() + static_cast<long>(address - 0x7E0000));
}

// A table of entries that each repeat over `lines` lines, `unit` bytes a
// line from `line_bytes`, then the ending zero.
Bytes repeat_table(int lines, int per_entry, const std::function<Bytes(int)>& line_bytes)
{
    Bytes table;
    for (int line = 0; line < lines; line += per_entry) {
        const int count = std::min(per_entry, lines - line);
        table.push_back(static_cast<std::uint8_t>(0x80 | count));
        for (int k = 0; k < count; ++k) {
            const Bytes unit = line_bytes(line + k);
            table.insert(table.end(), unit.begin(), unit.end());
        }
    }
    table.push_back(0x00);
    return table;
}

std::uint8_t lo(unsigned v) { return static_cast<std::uint8_t>(v); }
std::uint8_t hi(unsigned v) { return static_cast<std::uint8_t>(v >> 8); }

}  // namespace

TEST(Picture, HdmaScenesAreDrawnAsTheAccurateCoreDrawsThem)
{
    // Each scene's HDMA changes registers line by line, from tables in WRAM
    // (the save's) or in ROM (the demo's image, given to --picture); held
    // pixel for pixel against the core's frame after the resume.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    Bytes rom = read_file(Demo + "/demo.rom");
    // In ROM: a per-line scroll of BG1 for 150 lines, written twice to $210D
    // (mode 2), then the table's end: the rest of the frame keeps the last.
    const Bytes wave = repeat_table(150, 100, [](int line) {
        const unsigned x = static_cast<unsigned>((line * 7) % 64 + (line / 20) * 3);
        return Bytes{lo(x), hi(x)};
    });
    std::copy(wave.begin(), wave.end(), rom.begin() + ROM_IMAGE + (ROM_TABLES - 0x8000));
    const auto backgrounds = [](Bytes& s, std::uint8_t mode) {
        page(s, 0x2105, mode);
        page(s, 0x2107, 0x13); page(s, 0x2108, 0x22); page(s, 0x2109, 0x31); page(s, 0x210A, 0x58);
        page(s, 0x210B, 0x21); page(s, 0x210C, 0x03);
        twice(s, 0x210D, 0x0013); twice(s, 0x210E, 0x0107); twice(s, 0x210F, 0x0231); twice(s, 0x2110, 0x0044);
        page(s, 0x2101, 0x62);
        page(s, 0x212C, 0x13);
    };
    const Scene scenes[] = {
        {"hdma-cgram-gradient-from-wram", [&](Bytes& s) {
             // Mode 3 to $2121/$2122: colour 0, the backdrop, line by line.
             backgrounds(s, 0x01);
             page(s, 0x212C, 0x01);
             const Bytes table = repeat_table(224, 112, [](int line) {
                 const unsigned colour = static_cast<unsigned>((line / 8) | ((223 - line) / 8) << 10 | (line % 32) << 5);
                 return Bytes{0x00, 0x00, lo(colour), hi(colour)};
             });
             wram(s, 0x7F8000, table);
             hdma(s, 1, 0x03, 0x21, 0x7F8000);
         }},
        {"hdma-scroll-from-rom", [&](Bytes& s) {
             backgrounds(s, 0x01);
             hdma(s, 2, 0x02, 0x0D, ROM_TABLES);
         }},
        {"hdma-mode-7-matrix-per-line", [&](Bytes& s) {
             // A and B, then C and D (mode 3 each), a perspective that narrows down the screen.
             page(s, 0x2105, 0x07);
             page(s, 0x212C, 0x11);
             page(s, 0x211A, 0x00);
             twice(s, 0x211F, 0x0080); twice(s, 0x2120, 0x0070); twice(s, 0x210D, 0x0020); twice(s, 0x210E, 0x0010);
             page(s, 0x2101, 0x02);
             const Bytes ab = repeat_table(224, 100, [](int line) {
                 const unsigned a = 0x0040 + static_cast<unsigned>(line) * 3, b = static_cast<unsigned>(line * 2 - 200) & 0xFFFF;
                 return Bytes{lo(a), hi(a), lo(b), hi(b)};
             });
             const Bytes cd = repeat_table(224, 100, [](int line) {
                 const unsigned c = static_cast<unsigned>(-line) & 0xFFFF, d = 0x0100 + static_cast<unsigned>(line);
                 return Bytes{lo(c), hi(c), lo(d), hi(d)};
             });
             wram(s, 0x7F9000, ab);
             wram(s, 0x7FA000, cd);
             hdma(s, 3, 0x03, 0x1B, 0x7F9000);
             hdma(s, 4, 0x03, 0x1D, 0x7FA000);
         }},
        {"hdma-window-positions", [&](Bytes& s) {
             // Window 1 per line (mode 1 to $2126/$2127): a diamond that masks BG1
             // and sets the colour window.
             backgrounds(s, 0x01);
             page(s, 0x212C, 0x13); page(s, 0x212D, 0x04);
             page(s, 0x2123, 0x02); page(s, 0x2125, 0x20); page(s, 0x212E, 0x01);
             page(s, 0x2130, 0x10); page(s, 0x2131, 0x41); page(s, 0x2132, 0xE6);
             const Bytes table = repeat_table(224, 112, [](int line) {
                 const int half = line < 112 ? line : 223 - line;
                 return Bytes{static_cast<std::uint8_t>(128 - half), static_cast<std::uint8_t>(127 + half)};
             });
             wram(s, 0x7FB000, table);
             hdma(s, 5, 0x01, 0x26, 0x7FB000);
         }},
        {"hdma-both-windows-mode-4-and-a-scroll-mode-6", [&](Bytes& s) {
             // Both windows at once (mode 4: $2126-$2129), and BG2's scroll
             // through mode 6 (written twice), non-repeating entries of 16 lines.
             backgrounds(s, 0x01);
             page(s, 0x2123, 0x0A); page(s, 0x2124, 0x02); page(s, 0x212E, 0x03); page(s, 0x212A, 0x01);
             const Bytes windows = repeat_table(224, 56, [](int line) {
                 return Bytes{static_cast<std::uint8_t>(line / 2), static_cast<std::uint8_t>(100 + line / 2),
                              static_cast<std::uint8_t>(200 - line / 2), static_cast<std::uint8_t>(250 - line / 4)};
             });
             Bytes scroll;
             for (int entry = 0; entry < 14; ++entry) {
                 const unsigned x = static_cast<unsigned>(entry * 37);
                 scroll.insert(scroll.end(), {16, lo(x), hi(x)});
             }
             scroll.push_back(0x00);
             wram(s, 0x7FD000, windows);
             wram(s, 0x7FD800, scroll);
             hdma(s, 0, 0x04, 0x26, 0x7FD000);
             hdma(s, 7, 0x06, 0x0F, 0x7FD800);
         }},
        {"hdma-indirect-fixed-colour", [&](Bytes& s) {
             // An indirect table: entries of 12 lines whose one byte ($2132,
             // mode 0) lies in a data block of bank $7F; the backdrop adds it.
             backgrounds(s, 0x01);
             page(s, 0x212C, 0x01);
             page(s, 0x2130, 0x00); page(s, 0x2131, 0x20);
             Bytes table, data;
             for (int entry = 0; entry < 18; ++entry) {
                 const std::uint32_t at = 0x7FC800 + static_cast<std::uint32_t>(entry);
                 table.insert(table.end(), {12, lo(at), hi(at)});
                 data.push_back(static_cast<std::uint8_t>((0x20 << (entry % 3)) | (entry + 4)));
             }
             table.push_back(0x00);
             wram(s, 0x7FC000, table);
             wram(s, 0x7FC800, data);
             hdma(s, 6, 0x40, 0x32, 0x7FC000, 0x7F);
         }},
    };
    for (const Scene& scene : scenes) {
        const Bytes save = scene_save(scene, 11);
        const Pictures p = pictures_of(save, rom);
        ASSERT_EQ(p.error, "") << scene.name;
        EXPECT_EQ(differences(scene.name, p), "");
        // Drawn from the registers of one moment, the scene is another picture.
        Bytes still = save;
        still[CPU_PAGE + 0x0C] = 0x00;
        Pictures flat = p;
        flat.drawn = pictures_of_one_moment(still);
        EXPECT_NE(differences(std::string(scene.name) + "-without-hdma", flat), "") << scene.name;
    }
}

TEST(Picture, ObjectsOfEverySizePairAreDrawnAsTheAccurateCoreDrawsThem)
{
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const Bytes rom = read_file(Demo + "/demo.rom");
    // Every size pair, the two tall ones too: 128 random objects each, past
    // the limits of 32 a line and 34 slivers.
    for (const std::uint8_t code : {0, 1, 2, 3, 4, 5, 6, 7}) {
        const Scene scene = {"objects", [code](Bytes& s) {
                                 page(s, 0x2105, 0x01);
                                 page(s, 0x212C, 0x10);
                                 page(s, 0x2101, static_cast<std::uint8_t>(code << 5 | 0x0A));
                             }};
        const Pictures p = pictures_of(scene_save(scene, 100 + code), rom);
        ASSERT_EQ(p.error, "");
        EXPECT_EQ(differences("objects-size-" + std::to_string(code), p), "");
    }
}

TEST(Picture, TheTestGamesSavesAreDrawnAsTheAccurateCoreDrawsThem)
{
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    // The game's handler rewrites the mosaic, the backdrop and two scrolls
    // each frame: with its NMI off, the frame after the resume is what the
    // save holds, with and without its channel 6 (a table in ROM), which
    // switches mode 0 to mode 1 half way down. (Its channel 7 changes the
    // object sizes in bands, which the unit takes in the middle of fetching
    // a line's objects: left off.)
    for (const RomMapping mapping : {ROM_LOW, ROM_HIGH}) {
        for (const bool hdma : {false, true}) {
            const TestGame game = build_test_game(mapping);
            Bytes save = game.save;
            save[CPU_PAGE + 0x00] = 0x00;  // $4200: no NMI, no IRQ
            save[CPU_PAGE + 0x0C] = hdma ? 0x40 : 0x00;  // $420C: channel 6, or no HDMA
            const Pictures p = pictures_of(save, game.rom);
            ASSERT_EQ(p.error, "");
            const std::string name = std::string(mapping == ROM_LOW ? "test-game-low-rom" : "test-game-high-rom") +
                                     (hdma ? "-hdma" : "");
            EXPECT_EQ(differences(name, p), "");
        }
    }
}

TEST(Picture, TheDemosSaveIsDrawnAsTheAccurateCoreDrawsIt)
{
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    TempDir dir;
    const std::string demo = SAVEMORPH_DEMO_DIR;
    ASSERT_EQ(run_program({demo + "/demo.zst", demo + "/demo.rom", dir.path("SFDEMO.S01")}).exit_status, 0);
    const Pictures p = pictures_of(read_file(dir.path("SFDEMO.S01")), read_file(demo + "/demo.rom"));
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(differences("demo", p), "");
}

TEST(Picture, AStateIsDrawnAsItsSaveAndAFileOfNoPictureIsRefused)
{
    TempDir dir;
    const std::string zsnes = SAVEMORPH_ZSNES_FIXTURES;
    const std::string snes9x = SAVEMORPH_SNES9X_FIXTURES;
    const std::string mednafen = SAVEMORPH_MEDNAFEN_FIXTURES;
    // A state's picture is its converted save's, for ZSNES, Snes9x and Mednafen alike.
    for (const std::string& state : {Demo + "/demo.zst", zsnes + "/REGTEST_MIXED_v22.zst", snes9x + "/REGTEST_MIXED_ra114.state",
                                     mednafen + "/REGTEST_MIXED_mednafen-faust.mc0"}) {
        if (!file_exists(state)) continue;
        const std::string rom = state.find("demo") != std::string::npos ? Demo + "/demo.rom" : zsnes + "/REGTEST_MIXED.sfc";
        std::remove(dir.path("SFGAME.S01").c_str());
        std::remove(dir.path("state.png").c_str());
        std::remove(dir.path("save.png").c_str());
        ASSERT_EQ(run_program({state, rom, dir.path("SFGAME.S01")}).exit_status, 0) << state;
        const RunResult from_state = run_program({"--picture", state, dir.path("state.png"), rom});
        ASSERT_EQ(from_state.exit_status, 0) << state << from_state.output;
        EXPECT_EQ(from_state.output, "");
        ASSERT_EQ(run_program({"--picture", dir.path("SFGAME.S01"), dir.path("save.png"), rom}).exit_status, 0);
        EXPECT_EQ(first_difference(read_file(dir.path("state.png")), read_file(dir.path("save.png"))), "") << state;
        // MIXED writes $2133 bit 3, pseudo-hires: 512 pixels a line where the
        // emulator kept the bit (Snes9x and snes_faust do, ZSNES does not).
        const bool kept = state.find("ra114") != std::string::npos || state.find("faust") != std::string::npos;
        EXPECT_EQ(read_png(dir.path("state.png")).width, kept ? 512u : 256u) << state;
    }
    // MIXED's HDMA channel 7 reads its table from ROM and writes VRAM
    // ($2118), which no picture register follows: nothing to leave out.
    // Turned to BG1's scroll ($210D), it changes the picture: without the
    // ROM it is left out, and said so on a line of its own.
    const RunResult to_vram = run_program({"--picture", zsnes + "/REGTEST_MIXED_v22.zst", dir.path("vram.png")});
    EXPECT_EQ(to_vram.exit_status, 0);
    EXPECT_EQ(to_vram.output, "");
    Bytes scrolled = read_file(zsnes + "/REGTEST_MIXED_v22.zst");
    scrolled[0xED + 0x71] = 0x0D;  // $4371
    write_file(dir.path("scroll.zst"), scrolled);
    const RunResult without_rom = run_program({"--picture", dir.path("scroll.zst"), dir.path("no-rom.png")});
    EXPECT_EQ(without_rom.exit_status, 0);
    EXPECT_EQ(without_rom.output, "Note: HDMA channel 7 reads its table from ROM, which was not given: "
                                  "the picture leaves out what it changes.\n");
    EXPECT_TRUE(file_exists(dir.path("no-rom.png")));
    const std::string info = run_program({"--info", dir.path("scroll.zst"), zsnes + "/REGTEST_MIXED_v22.zst"}).output;
    EXPECT_NE(info.find("HDMA:          channel 7 on: the picture follows 7 (tables in ROM) when given the ROM\n"), std::string::npos) << info;
    EXPECT_NE(info.find("HDMA:          channel 7 on: the picture does not follow 7, which writes VRAM\n"), std::string::npos) << info;
    struct Case { const char* name; std::function<std::string()> file; std::string message; int status; } cases[] = {
        {"a ROM file", [] { return Demo + "/demo.rom"; }, "is neither a state nor an SF7 real-time save.", 1},
        {"a cut state", [&] {
             const Bytes whole = read_file(Demo + "/demo.zst");
             write_file(dir.path("cut.zst"), Bytes(whole.begin(), whole.begin() + 100000));
             return dir.path("cut.zst");
         }, "", 1},
        {"a state of the 1-byte layout", [&] {
             const Bytes image = as_zsnes_state(read_file(Demo + "/demo.zst"), "V143");
             write_file(dir.path("one-byte.zst"), zsnes_state_file(image, ZsnesBuild::one_byte));
             return dir.path("one-byte.zst");
         }, "is a ZSNES save state without the picture registers, which this program cannot convert.", 1},
    };
    for (const Case& c : cases) {
        const std::string file = c.file();
        const RunResult run = run_program({"--picture", file, dir.path("out.png")});
        EXPECT_EQ(run.exit_status, c.status) << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(run.output, "\nERROR: File [" + file + "] " + c.message + "\n") << c.name;
        }
        EXPECT_FALSE(file_exists(dir.path("out.png"))) << c.name;
    }
    // The output's rules are a save's: an existing file, and no terminal to answer, is kept.
    write_file(dir.path("old.png"), Bytes{1, 2, 3});
    const RunResult kept = run_program({"--picture", Demo + "/demo.zst", dir.path("old.png")});
    EXPECT_EQ(kept.exit_status, 3);
    EXPECT_EQ(read_file(dir.path("old.png")), (Bytes{1, 2, 3}));
}

TEST(Picture, TheRealEmulatorsStatesAreDrawnMostlyAsTheAccurateCoreDrawsThem)
{
    // Their programs run HDMA and change registers within the frame, which no
    // picture of one moment shows: the share of identical pixels is held, not
    // every pixel.
    if (snes_core_path().empty()) GTEST_SKIP() << run_on_snes_core({}, 1).error;
    const std::string zsnes = SAVEMORPH_ZSNES_FIXTURES;
    if (!file_exists(zsnes + "/REGTEST_MIXED_v151.zst")) GTEST_SKIP() << "no ZSNES fixtures at " << zsnes;
    TempDir dir;
    for (const char* program : {"MIXED", "EDGE", "IDX8"}) {
        for (const char* build : {"v151", "v20", "v21", "v22"}) {
            const std::string name = std::string(program) + "_" + build;
            const std::string rom = zsnes + "/REGTEST_" + program + ".sfc";
            std::remove(dir.path("SFGAME.S01").c_str());
            ASSERT_EQ(run_program({zsnes + "/REGTEST_" + name + ".zst", rom, dir.path("SFGAME.S01")}).exit_status, 0);
            Pictures p = pictures_of(read_file(dir.path("SFGAME.S01")), read_file(rom));
            ASSERT_EQ(p.error, "") << name;
            std::string fault;
            p.core = narrowed(p.core, p.drawn.width, fault);
            ASSERT_EQ(p.core.pixels.size(), p.drawn.pixels.size()) << name;
            std::size_t same = 0;
            for (std::size_t i = 0; i < p.drawn.pixels.size(); ++i) same += p.drawn.pixels[i] == p.core.pixels[i];
            const double share = static_cast<double>(same) / static_cast<double>(p.drawn.pixels.size());
            std::printf("%s: %.2f%% of the pixels identical\n", name.c_str(), 100.0 * share);
            EXPECT_GE(share, 0.99) << name;
        }
    }
}

TEST(Picture, EveryBuildWritesTheNativeBuildsPngBytes)
{
    // Under Wine or qemu-user the program under test is the Windows or the
    // big-endian build; the native build draws each file again to compare.
    TempDir dir;
    RunOptions native;
    native.program = SAVEMORPH_EXE;
    const auto save_of = [&](const char* name, std::function<void(Bytes&)> set, std::uint32_t seed) {
        write_file(dir.path(name), scene_save({name, std::move(set)}, seed));
        return dir.path(name);
    };
    const std::string files[] = {
        Demo + "/demo.zst",
        std::string(SAVEMORPH_ZSNES_FIXTURES) + "/REGTEST_EDGE_v151.zst",
        std::string(SAVEMORPH_SNES9X_FIXTURES) + "/REGTEST_MIXED_ra114.state",
        save_of("SFMODE7.S01", [](Bytes& s) {
            page(s, 0x2105, 0x07); page(s, 0x212C, 0x11); page(s, 0x211A, 0x80);
            twice(s, 0x211B, 0x00E0); twice(s, 0x211C, 0x0040); twice(s, 0x211D, 0xFFA0); twice(s, 0x211E, 0x0110);
        }, 11),
        save_of("SFHIRES.S01", [](Bytes& s) {
            page(s, 0x2105, 0x06); page(s, 0x2107, 0x13); page(s, 0x2109, 0x31); page(s, 0x212C, 0x11);
            page(s, 0x212D, 0x01); page(s, 0x2133, 0x03); page(s, 0x2101, 0xC2);
            page(s, 0x2130, 0x02); page(s, 0x2131, 0x41);
        }, 12),
    };
    for (const std::string& file : files) {
        if (!file_exists(file)) continue;
        std::remove(dir.path("this.png").c_str());
        std::remove(dir.path("native.png").c_str());
        const RunResult run = run_program({"--picture", file, dir.path("this.png")});
        ASSERT_EQ(run.exit_status, 0) << file << run.output;
        ASSERT_EQ(run_program({"--picture", file, dir.path("native.png")}, native).exit_status, 0) << file;
        EXPECT_EQ(first_difference(read_file(dir.path("this.png")), read_file(dir.path("native.png"))), "") << file;
    }
}

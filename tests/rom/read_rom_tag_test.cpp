/*
 * Writes ROM images to a temporary file, runs read_rom_tag on the path, and checks the status it
 * returns and the bytes it leaves in the global RomTag. tag_bytes joins the title and the vectors
 * from RomTag into one byte string, so that both are compared with tag_of's result at once. RomTag
 * is shared by the whole program, so its contents must be read after the call that is being
 * checked and before the next one.
 */
#include <cstddef>
#include <gtest/gtest.h>

#include <algorithm>

#include "rom/rom_tag.h"
#include "stage_result.h"
#include "support/files.h"
#include "support/rom_images.h"

namespace {

Bytes tag_bytes()
{
    Bytes tag(RomTag.title_bytes, RomTag.title_bytes + ROM_TITLE_SIZE);
    tag.insert(tag.end(), RomTag.vector_bytes, RomTag.vector_bytes + ROM_VECTOR_SIZE);
    return tag;
}

}  // namespace

TEST(ReadRomTag, OnlyAFileWithAPlausibleHeaderIsARom)
{
    const Bytes sf7 = make_rom(RomLayout::Sf7, 512 + 0x8000).bytes;
    Bytes cut = sf7;
    // The SF7 image is 512 + 0x8000 = 0x8200 bytes long and its header block is the last 64 of
    // them, so a length of 0x81FF leaves out just the final byte.
    cut.resize(0x81C0 + 63);  // the header block one byte short
    struct Case { const char* why; Bytes rom; int expected; } cases[] = {
        {"empty", {}, STAGE_FAILED},
        {"33,264 bytes of one value", filled(33264, 0x11), STAGE_FAILED},
        {"a long file of one value", filled(33264 + 100000, 0x11), STAGE_FAILED},
        {"a header block cut short", cut, STAGE_FAILED},
        {"the smallest SF7 file", sf7, STAGE_OK},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.path("game.rom");
        write_file(path, c.rom);
        EXPECT_EQ(read_rom_tag(path.c_str()), c.expected) << c.why;
    }
}

TEST(ReadRomTag, TakesTheTitleAndVectorsOfTheChosenHeader)
{
    struct Case { const char* name; Bytes rom; std::size_t block; } cases[] = {
        {"SF7 layout", make_rom(RomLayout::Sf7, 512 + 0x8000).bytes, 0x81C0},
        {"plain low-ROM", make_rom(RomLayout::LowNoHeader, 0x8000).bytes, 0x7FC0},
        {"plain high-ROM", make_rom(RomLayout::HighNoHeader, 0x20000).bytes, 0xFFC0},
        {"copier header, high-ROM", make_rom(RomLayout::HighWithHeader, 0x20200).bytes, 0x101C0},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.path("game.rom");
        write_file(path, c.rom);
        // RomTag still holds the previous case's title, so it is overwritten first: a call that
        // returned STAGE_OK without storing a title would then fail the comparison.
        std::fill(RomTag.title_bytes, RomTag.title_bytes + ROM_TITLE_SIZE, 0xA5);
        ASSERT_EQ(read_rom_tag(path.c_str()), STAGE_OK) << c.name;
        EXPECT_EQ(tag_bytes(), tag_of(c.rom, c.block)) << c.name;
    }
}

TEST(ReadRomTag, FailsForAMissingPathAndForADirectory)
{
    TempDir dir;
    EXPECT_EQ(read_rom_tag(dir.path("missing.rom").c_str()), STAGE_FAILED);
    EXPECT_EQ(read_rom_tag(dir.root.c_str()), STAGE_FAILED);
}

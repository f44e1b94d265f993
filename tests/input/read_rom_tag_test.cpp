/*
 * Writes ROM files of chosen length and content, reads each by path, and checks the status and,
 * after a successful read, the bytes left in the global RomTag.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "input/rom_tag.h"
#include "stage_result.h"
#include "support/files.h"

TEST(ReadRomTag, NeedsTheFileToReachOffset33264)
{
    // The limit is the end of the vectors: 0x81EA + 6 = 0x81F0, or 33,264. The title ends earlier,
    // at 0x81C0 + 18 = 0x81D2, so a file can hold all of it and still be too short.
    struct Case { std::size_t size; int expected; const char* why; } cases[] = {
        {0, STAGE_FAILED, "empty: the title read comes up short"},
        {0x81C0 + 17, STAGE_FAILED, "title one byte short"},
        {0x81C0 + 18, STAGE_FAILED, "title whole, vectors missing"},
        {ROM_SIZE - 1, STAGE_FAILED, "last vector byte missing"},
        {ROM_SIZE, STAGE_OK, "exactly long enough"},
        {ROM_SIZE + 100000, STAGE_OK, "longer than needed"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.path("rom-" + std::to_string(c.size));
        write_file(path, filled(c.size, 0x11));
        EXPECT_EQ(read_rom_tag(path.c_str()), c.expected) << c.size << " bytes: " << c.why;
    }
}

TEST(ReadRomTag, TakesTheTitleAndVectorBytesAndNothingElse)
{
    TempDir dir;
    Bytes rom = offset_pattern(ROM_SIZE + 512);
    // Title characters 19-21, the header and everything past 33,264 must not show.
    std::fill(rom.begin(), rom.begin() + 512, 0xAA);
    // 0x81D2 is the first byte after the 18 that are kept; a title read begun too late would pick
    // up 0xBB.
    std::fill(rom.begin() + 0x81D2, rom.begin() + 0x81D5, 0xBB);
    std::fill(rom.begin() + ROM_SIZE, rom.end(), 0xCC);
    const std::string path = dir.path("game.rom");
    write_file(path, rom);

    ASSERT_EQ(read_rom_tag(path.c_str()), STAGE_OK);
    EXPECT_TRUE(std::equal(RomTag.title_bytes, RomTag.title_bytes + 18, rom.begin() + 0x81C0));
    EXPECT_TRUE(std::equal(RomTag.vector_bytes, RomTag.vector_bytes + 6, rom.begin() + 0x81EA));
}

TEST(ReadRomTag, FailsForAMissingPathAndForADirectory)
{
    TempDir dir;
    EXPECT_EQ(read_rom_tag(dir.path("missing.rom").c_str()), STAGE_FAILED);
    EXPECT_EQ(read_rom_tag(dir.root.c_str()), STAGE_FAILED);
}

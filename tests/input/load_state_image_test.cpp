#include <gtest/gtest.h>

#include <algorithm>

#include "input/state_image.h"
#include "stage_result.h"
#include "support/files.h"

TEST(LoadStateImage, AcceptsAnyFileOfAtLeastTheImageSize)
{
    struct Case { std::size_t size; int expected; } cases[] = {
        {STATE_SIZE, STAGE_OK},
        {STATE_SIZE + 4096, STAGE_OK},
        {STATE_SIZE - 1, STAGE_FAILED},
        {1, STAGE_FAILED},
        {0, STAGE_FAILED},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.path("state-" + std::to_string(c.size));
        write_file(path, filled(c.size, 0));
        EXPECT_EQ(load_state_image(path.c_str()), c.expected) << "file of " << c.size << " bytes";
    }
}

TEST(LoadStateImage, HoldsTheFilesFirstBytesAndNothingAfterThem)
{
    TempDir dir;
    Bytes state = offset_pattern(STATE_SIZE + 1000);
    std::fill(state.begin() + STATE_SIZE, state.end(), 0xEE);
    const std::string path = dir.path("long.zst");
    write_file(path, state);
    std::fill(std::begin(StateImage), std::end(StateImage), 0x5A);

    ASSERT_EQ(load_state_image(path.c_str()), STAGE_OK);
    EXPECT_TRUE(std::equal(std::begin(StateImage), std::end(StateImage), state.begin()));
}

TEST(LoadStateImage, FailsForAMissingPathAndForADirectory)
{
    TempDir dir;
    EXPECT_EQ(load_state_image(dir.path("missing.zst").c_str()), STAGE_FAILED);
    EXPECT_EQ(load_state_image(dir.root.c_str()), STAGE_FAILED);
}

TEST(StateFieldReaders, ReadLittleEndianAtOddOffsets)
{
    std::fill(std::begin(StateImage), std::end(StateImage), 0);
    StateImage[0x51] = 0x78;
    StateImage[0x52] = 0x56;
    StateImage[0x53] = 0x34;
    StateImage[0x54] = 0x12;
    EXPECT_EQ(b(0x51), 0x78);
    EXPECT_EQ(w(0x51), 0x5678);
    EXPECT_EQ(w(0x53), 0x1234);
    EXPECT_EQ(d(0x51), 0x12345678u);
}

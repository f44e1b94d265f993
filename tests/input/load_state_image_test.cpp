/*
 * Writes state files of chosen length and content to a temporary directory, loads them by path,
 * and checks the returned status and what lands in the global StateImage. The signature test hands
 * buffers straight to the recogniser instead. StateImage is shared, so the tests that check its
 * bytes first fill it with a known value.
 */
#include <cstddef>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "input/load_state_image.h"
#include "input/zsnes/state_image.h"
#include "input/zsnes/state_signature.h"
#include "stage_result.h"
#include "support/files.h"

TEST(LoadStateImage, AcceptsAZsnesStateOfAtLeastTheImageSize)
{
    struct Case { std::size_t size; int expected; } cases[] = {
        {STATE_SIZE, STAGE_OK},
        {STATE_SIZE + 4096, STAGE_OK},
        {STATE_SIZE - 1, STAGE_FAILED},
        {26, STAGE_FAILED},
        {0, STAGE_FAILED},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir.path("state-" + std::to_string(c.size));
        // The state is built on at least 26 bytes, room for the signature, and cut afterwards: the
        // 0-byte case loses them all, while the 26-byte case keeps its signature and fails for its
        // length.
        Bytes state = as_zsnes_state(filled(std::max<std::size_t>(c.size, 26), 0));
        state.resize(c.size);
        write_file(path, state);
        EXPECT_EQ(load_state_image(path.c_str()), c.expected) << "file of " << c.size << " bytes";
    }
}

TEST(LoadStateImage, HoldsTheFilesFirstBytesAndNothingAfterThem)
{
    TempDir dir;
    Bytes state = as_zsnes_state(offset_pattern(STATE_SIZE + 1000));
    std::fill(state.begin() + STATE_SIZE, state.end(), 0xEE);
    const std::string path = dir.path("long.zst");
    write_file(path, state);
    // Bytes the loader left unwritten would stay 0x5A, not whatever an earlier load put there.
    std::fill(std::begin(StateImage), std::end(StateImage), 0x5A);

    ASSERT_EQ(load_state_image(path.c_str()), STAGE_OK);
    EXPECT_TRUE(std::equal(std::begin(StateImage), std::end(StateImage), state.begin()));
}

TEST(LoadStateImage, FailsForAMissingPathAndForADirectory)
{
    TempDir dir;
    EXPECT_EQ(load_state_image(dir.path("missing.zst").c_str()), STAGE_FAILED);
    // On Linux a directory can be opened for reading and fails only when read, unlike the missing
    // file.
    EXPECT_EQ(load_state_image(dir.root.c_str()), STAGE_FAILED);
}

TEST(StateSignature, OnlyTheTwoKnownLayoutsAreRead)
{
    struct Case { const char* name; std::string head; StateVersion version; const char* shown; } cases[] = {
        {"V0.6 (up to 1.42)", "ZSNES Save State File V0.6", STATE_V06, "V0.6"},
        {"V143 (1.50, 1.51)", "ZSNES Save State File V143", STATE_V143, "V143"},
        {"V144", "ZSNES Save State File V144", STATE_OTHER_VERSION, "V144"},
        {"V200", "ZSNES Save State File V200", STATE_OTHER_VERSION, "V200"},
        {"a control byte in the version", std::string("ZSNES Save State File V1\x01\xFF", 26), STATE_OTHER_VERSION,
         "V1??"},
        {"lower case", "zsnes save state file V0.6", STATE_NOT_ZSNES, nullptr},
        {"no blank before the version", "ZSNES Save State FileV0.6 ", STATE_NOT_ZSNES, nullptr},
        {"zeros", std::string(26, '\0'), STATE_NOT_ZSNES, nullptr},
        {"another emulator's snapshot", "#!s9xsnp:0011\nNAM:000019:", STATE_NOT_ZSNES, nullptr},
    };
    for (const Case& c : cases) {
        Bytes image(STATE_SIZE, 0);
        std::copy(c.head.begin(), c.head.end(), image.begin());
        EXPECT_EQ(state_version(image.data(), image.size()), c.version) << c.name;
        // A null here marks a head that is no ZSNES signature, with no version text to compare.
        if (c.shown != nullptr) {
            char text[ZSNES_VERSION_SIZE + 1];
            state_version_text(image.data(), text);
            EXPECT_STREQ(text, c.shown) << c.name;
        }
    }
}

TEST(StateFieldReaders, ReadLittleEndianAtOddOffsets)
{
    std::fill(std::begin(StateImage), std::end(StateImage), 0);
    // Four different bytes, lowest first: 0x78 and 0x56 from 0x51 on make 0x5678, all four
    // 0x12345678. A swapped order would change the result.
    StateImage[0x51] = 0x78;
    StateImage[0x52] = 0x56;
    StateImage[0x53] = 0x34;
    StateImage[0x54] = 0x12;
    EXPECT_EQ(b(0x51), 0x78);
    EXPECT_EQ(w(0x51), 0x5678);
    EXPECT_EQ(w(0x53), 0x1234);
    EXPECT_EQ(d(0x51), 0x12345678u);
}

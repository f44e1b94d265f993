/*
 * Checks the layout of a written real-time save byte by byte, and the status returned when the
 * output cannot be opened. The first test fills the global source buffers with patterns, runs the
 * writer into a temporary folder and reads the file back. It then walks a table of fields in file
 * order, each with a function that gives the expected byte at an index. Filling has to come before
 * the write, and the comparison after it, because the writer changes the state image.
 */
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "rom/rom_tag.h"
#include "input/zsnes/state_image.h"
#include "output/real_time_save.h"
#include "stage_result.h"
#include "support/files.h"
#include "input/zsnes/register_pages.h"

namespace {

// Every buffer the writer reads gets a content of its own, so a block taken
// from the wrong source, or written at the wrong place, shows.
void fill_sources()
{
    for (std::size_t i = 0; i < STATE_IMAGE_SIZE; ++i) {
        // The i >> 8 term shifts each 256-byte page: index 0 holds 0x00 and index 0x100 holds
        // 0x01, where i * 7 alone would give 0x00 for both.
        StateImage[i] = static_cast<std::uint8_t>(i * 7 + (i >> 8));
    }
    for (std::size_t i = 0; i < ROM_TITLE_SIZE; ++i) RomTag.title_bytes[i] = static_cast<std::uint8_t>(0x40 + i);
    for (std::size_t i = 0; i < ROM_VECTOR_SIZE; ++i) RomTag.vector_bytes[i] = static_cast<std::uint8_t>(0x90 + i);
    for (std::size_t i = 0; i < REGISTER_PAGE_SIZE; ++i) {
        // XOR with three different constants makes the pages differ at every index: at 0 they hold
        // 0x21, 0x42 and 0x43.
        PpuRegisterPage[i] = static_cast<std::uint8_t>(0x21 ^ i);
        CpuRegisterPage[i] = static_cast<std::uint8_t>(0x42 ^ i);
        DmaRegisterPage[i] = static_cast<std::uint8_t>(0x43 ^ i);
    }
    for (std::size_t i = 0; i < LATCH_BYTES_SIZE; ++i) LatchBytes[i] = static_cast<std::uint8_t>(0xD0 + i);
}

struct Field {
    const char* name;
    std::size_t offset;
    std::size_t size;
    std::function<std::uint8_t(std::size_t)> expected;  // byte i of the field
};

std::function<std::uint8_t(std::size_t)> from(const std::uint8_t* source)
{
    // Captures the pointer, not the bytes, so the source is read at comparison time and must still
    // exist then.
    return [source](std::size_t i) { return source[i]; };
}

std::uint8_t zero(std::size_t) { return 0; }

}  // namespace

TEST(WriteRealTimeSave, PutsEveryFieldAtItsOffset)
{
    fill_sources();
    // Taken before the call, since the writer lowers S by 7 in the image itself.
    const std::uint16_t loaded_s = w(ST_REG_S);
    TempDir dir;
    const std::string path = dir.path("out.s01");
    ASSERT_EQ(write_real_time_save(path.c_str()), STAGE_OK);
    const Bytes save = read_file(path);
    // Fatal on a mismatch, because the loop below indexes the save without a bounds check.
    ASSERT_EQ(save.size(), SAVE_SIZE);

    // The state fields go out as the image stands after the frame was pushed.
    EXPECT_EQ(w(ST_REG_S), static_cast<std::uint16_t>(loaded_s - 7));
    const std::uint8_t* st = StateImage;
    const Field fields[] = {
        {"wram_7e", 0x00000, 0x10000, from(st + 0xC13)},
        {"wram_7f", 0x10000, 0x10000, from(st + 0x10C13)},
        {"vram", 0x20000, 0x10000, from(st + 0x20C13)},
        {"reserved_a", 0x30000, 0x7700, zero},
        {"reserved_b", 0x37700, 0x100, zero},
        {"ppu_page", 0x37800, 256, from(PpuRegisterPage)},
        {"cpu_page", 0x37900, 256, from(CpuRegisterPage)},
        {"dma_page", 0x37A00, 256, from(DmaRegisterPage)},
        {"cgram", 0x37B00, 512, from(st + 0x618)},
        {"oam", 0x37D00, 544, from(st + 0x218)},
        {"reserved_c", 0x37F20, 2, zero},
        {"latch_bytes", 0x37F22, 14, from(LatchBytes)},
        {"reserved_d", 0x37F30, 160, zero},
        {"title_bytes", 0x37FD0, 18, from(RomTag.title_bytes)},
        {"vector_bytes", 0x37FE2, 6, from(RomTag.vector_bytes)},
        {"reserved_e", 0x37FE8, 8, zero},
        {"reg_a", 0x37FF0, 2, from(st + 0x29)},
        {"reg_x", 0x37FF2, 2, from(st + 0x31)},
        {"reg_y", 0x37FF4, 2, from(st + 0x33)},
        {"reg_s", 0x37FF6, 2, from(st + 0x2D)},
        {"reg_d", 0x37FF8, 2, from(st + 0x2F)},
        {"reserved_f", 0x37FFA, 2, zero},
        {"reserved_g", 0x37FFC, 4, zero},
    };
    // End of the previous field, where the next must start: title_bytes ends at 0x37FD0 + 18 =
    // 0x37FE2, the offset of vector_bytes.
    std::size_t covered = 0;
    for (const Field& field : fields) {
        EXPECT_EQ(field.offset, covered) << field.name << " does not follow the field before it";
        for (std::size_t i = 0; i < field.size; ++i) {
            if (save[field.offset + i] != field.expected(i)) {
                ADD_FAILURE() << field.name << " byte " << i;
                // One report per field is enough; a shifted block would otherwise fail thousands
                // of times.
                break;
            }
        }
        covered = field.offset + field.size;
    }
    EXPECT_EQ(covered, SAVE_SIZE);
}

TEST(WriteRealTimeSave, ReportsAnOutputThatDoesNotOpen)
{
    TempDir dir;
    EXPECT_EQ(write_real_time_save(dir.path("no-such-folder/out.s01").c_str()), STAGE_FAILED);
    // The failed call must not have created the missing folder either.
    EXPECT_FALSE(file_exists(dir.path("no-such-folder")));
}

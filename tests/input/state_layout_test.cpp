// Telling the layouts that share the V143 signature apart, and placing each
// into the 1.51 image that the conversion reads.
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "input/zsnes/state_layout.h"
#include "support/files.h"
#include "support/zsnes_layouts.h"

namespace {

// The content is random so that a stretch put in the wrong place shows, where equal bytes would
// hide it; the seed keeps a failure repeatable.
Bytes v143_image(std::uint32_t seed)
{
    Bytes image = as_zsnes_state(random_bytes(STATE_SIZE, seed), "V143");
    image[0x186] = 0x11;  // no IRQ flag value where the later builds keep it, unless a case puts one there
    return image;
}

// The whole file is in memory here, so the bytes at hand and the file's size are the same number.
StateLayout layout_of(const Bytes& file) { return find_v143_layout(file.data(), file.size(), file.size()); }

}  // namespace

TEST(StateLayout, EachBuildsFileIsPlacedIntoTheImageItWasMadeFrom)
{
    struct Case { const char* name; ZsnesBuild build; StateLayout layout; };
    const Case cases[] = {
        {"1.51", ZsnesBuild::v151, LAYOUT_151},
        {"2.0", ZsnesBuild::v20, LAYOUT_20},
        {"2.1", ZsnesBuild::v21, LAYOUT_21},
        {"2.2", ZsnesBuild::v22, LAYOUT_22},
    };
    const Bytes image = v143_image(3);
    for (const Case& c : cases) {
        for (const bool sound : {true, false}) {
            const Bytes file = zsnes_state_file(image, c.build, sound);
            const std::string name = std::string(c.name) + (sound ? ", sound on" : ", sound off");
            ASSERT_EQ(layout_of(file), c.layout) << name;
            // place_state_image is given no length, so the file must reach the end of its layout.
            EXPECT_GE(file.size(), state_layout_file_size(c.layout)) << name;
            // A byte the placing leaves out stays 0x5A and would show in the comparison.
            Bytes placed(STATE_SIZE, 0x5A);
            place_state_image(file.data(), c.layout, placed.data());
            // The random image holds no fixed marker values, so the expected image is the same one
            // with 1.51's markers set.
            EXPECT_EQ(first_difference(placed, with_151_markers(image)), "") << name;
        }
    }
}

TEST(StateLayout, AFieldOfEveryStretchIsFoundWhereTheLaterBuildsKeepIt)
{
    // One 1.51 offset in each stretch that moves: the field lies at the
    // measured place in the file, and the image gets it back at its own.
    const std::size_t offsets[] = {0x29, 0x16D, 0x170, 0x1EC, 0x208, 0x20A, 0x218, 0x618, 0xA18, 0xA28};
    for (const ZsnesBuild build : {ZsnesBuild::v20, ZsnesBuild::v21, ZsnesBuild::v22}) {
        Bytes image = v143_image(4);
        // The cast keeps the low byte: 0x16D gives 365 x 7 + 1 = 2,556, stored as 0xFC. Close
        // offsets differ, as 0x208 and 0x20A do with 0x39 and 0x47.
        for (const std::size_t o : offsets) image[o] = static_cast<std::uint8_t>(o * 7 + 1);
        image[0x16E] = 0x80;
        const Bytes file = zsnes_state_file(image, build);
        const StateLayout layout = layout_of(file);
        ASSERT_NE(layout, LAYOUT_UNKNOWN);
        Bytes placed(STATE_SIZE);
        place_state_image(file.data(), layout, placed.data());
        for (const std::size_t o : offsets) {
            // This pins the byte's place in the file itself; without it, building and placing
            // could be wrong by the same shift and cancel out.
            EXPECT_EQ(file[later_build_offset(o)], image[o]) << std::hex << o;
            EXPECT_EQ(placed[o], image[o]) << std::hex << o;
        }
    }
}

TEST(StateLayout, SpoiledMarkersOrPaddingAreRefusedAndTheOneByteBuildIsNamed)
{
    // The spoil function edits the finished file, so its offsets are those of that build's file,
    // not of the 1.51 image: the IRQ flag is at 0x16E in 1.51 and at 0x186 in the later builds.
    struct Case { const char* name; ZsnesBuild build; std::function<void(Bytes&)> spoil; StateLayout layout; };
    // The IRQ flag can stand in for spoiled padding: with 0x170 cleared, 0x00 at 0x186 still gives
    // LAYOUT_20, and 0x11 does not. Nonzero spare bytes are enough to refuse a file. XOR with 0xFF
    // changes a boot ROM byte whatever it was, which leaves the size to decide; one byte more and
    // no layout fits.
    const Case cases[] = {
        {"2.0, padding and the IRQ flag after it spoiled", ZsnesBuild::v20,
         [](Bytes& f) { f[0x170] = 0x00; f[0x186] = 0x11; }, LAYOUT_UNKNOWN},
        {"2.0, padding spoiled but the IRQ flag after it holds", ZsnesBuild::v20,
         [](Bytes& f) { f[0x170] = 0x00; f[0x186] = 0x00; }, LAYOUT_20},
        {"2.0, spare bytes not zero", ZsnesBuild::v20, [](Bytes& f) { f[0xB00] = 0x01; }, LAYOUT_UNKNOWN},
        {"1.51, a voice flag spoiled", ZsnesBuild::v151, [](Bytes& f) { f[0x213] = 0x00; }, LAYOUT_UNKNOWN},
        {"1.51, IRQ flag spoiled", ZsnesBuild::v151, [](Bytes& f) { f[0x16E] = 0x40; }, LAYOUT_UNKNOWN},
        {"1.51, spare bytes not zero", ZsnesBuild::v151, [](Bytes& f) { f[0xA40] = 0x01; }, LAYOUT_UNKNOWN},
        {"2.1, padding and IRQ flag spoiled", ZsnesBuild::v21,
         [](Bytes& f) { f[0x16E] = 0x00; f[0x186] = 0x01; }, LAYOUT_UNKNOWN},
        {"2.2, spare bytes not zero", ZsnesBuild::v22, [](Bytes& f) { f[0xC34] = 0x01; }, LAYOUT_UNKNOWN},
        {"2.2, the counter before the spare bytes may hold anything", ZsnesBuild::v22,
         [](Bytes& f) { f[0xA5B] = 0xFF; }, LAYOUT_22},
        {"1.51, boot ROM image spoiled: placed by the size", ZsnesBuild::v151,
         [](Bytes& f) { f[0x40BD3] ^= 0xFF; }, LAYOUT_151},
        {"2.1, boot ROM image spoiled: placed by the size", ZsnesBuild::v21,
         [](Bytes& f) { f[0x40BD3 + 30] ^= 0xFF; }, LAYOUT_21},
        {"boot ROM image spoiled and a size of no layout", ZsnesBuild::v151,
         [](Bytes& f) { f[0x40BD3] ^= 0xFF; f.resize(f.size() + 1); }, LAYOUT_UNKNOWN},
        {"one-byte development build", ZsnesBuild::one_byte, [](Bytes&) {}, LAYOUT_ONE_BYTE},
    };
    for (const Case& c : cases) {
        Bytes file = zsnes_state_file(v143_image(5), c.build);
        c.spoil(file);
        EXPECT_EQ(layout_of(file), c.layout) << c.name;
    }
}

/*
 * Lays a 1.51-layout image out as a state file of a chosen build. The marker bytes are set first,
 * then the header is copied in pieces with filler between them, WRAM and the rest of the image
 * follow at the build's own offset, and an optional sound part and zero padding close the file.
 * The filler lengths, 24 and 5 bytes, are repeated as sums in later_build_offset, so the two must
 * change together.
 */
#include "support/zsnes_layouts.h"

#include <algorithm>
#include <cstddef>

namespace {

const Bytes BootRom = {0xCD, 0xEF, 0xBD, 0xE8, 0x00, 0xC6, 0x1D, 0xD0, 0xFC, 0x8F, 0xAA, 0xF4, 0x8F, 0xBB, 0xF5};

// What the real files of the register test programs measure: 274,267 bytes
// for WRAM at 0xC13, and the same sound and thumbnail parts after VRAM.
constexpr std::size_t FILE_SIZE_151 = 274267;
constexpr std::size_t SOUND_PART_SIZE = 0x10000 + 620;  // 64 KiB of sound RAM and its registers; 620 = 859 - 239

void append(Bytes& file, const Bytes& from, std::size_t begin, std::size_t end)
{
    const std::size_t at = file.size();
    file.resize(at + (end - begin));
    std::copy(from.begin() + static_cast<long>(begin), from.begin() + static_cast<long>(end),
              file.begin() + static_cast<long>(at));
}

}  // namespace

Bytes with_151_markers(Bytes image)
{
    image[0x16E] = 0x80;
    std::fill(image.begin() + 0x210, image.begin() + 0x218, 0x01);
    std::fill(image.begin() + 0xA3B, image.begin() + 0xC13, 0x00);
    return image;
}

// Adds up the filler that zsnes_state_file inserts before `o`: 0x16E moves to 0x186 and 0x209 to
// 0x226. This holds below 0xA3B; from there on the place depends on the build.
std::size_t later_build_offset(std::size_t o)
{
    if (o < 0x16E) return o;
    if (o < 0x209) return o + 24;
    return o + 29;
}

Bytes zsnes_state_file(const Bytes& given, ZsnesBuild build, bool sound)
{
    const Bytes image = with_151_markers(given);
    Bytes file;
    std::size_t wram_at = 0xC13;
    switch (build) {
    case ZsnesBuild::v151:
        append(file, image, 0, 0xC13);
        break;
    case ZsnesBuild::one_byte:
        append(file, image, 0, 0x49);
        wram_at = 0x49;
        break;
    case ZsnesBuild::v20:
    case ZsnesBuild::v21:
    case ZsnesBuild::v22:
        append(file, image, 0, 0x16E);
        file.insert(file.end(), 24, 0x90);
        append(file, image, 0x16E, 0x209);
        file.insert(file.end(), 5, 0x90);
        append(file, image, 0x209, 0xA3B);
        wram_at = build == ZsnesBuild::v20 ? 0xC13 : build == ZsnesBuild::v21 ? 0xC31 : 0xC35;
        if (build == ZsnesBuild::v22) {
            file.insert(file.end(), {0x01, 0x02, 0x03, 0x04});  // the 2.2 counter at 0xA58
        }
        // Pads up to WRAM. The header so far ends at 0xA3B + 29 = 0xA58, or at 0xA5C with the
        // counter, so this only ever lengthens the file.
        file.resize(wram_at, 0x00);
        break;
    }
    append(file, image, 0xC13, STATE_SIZE);
    // Moving WRAM changes the total by the same amount: the 2.2 layout has 0xC35 - 0xC13 = 34
    // bytes more, so 274,301 with sound and 208,145 without.
    const std::size_t size = FILE_SIZE_151 + wram_at - 0xC13 - (sound ? 0 : SOUND_PART_SIZE);
    if (sound) {
        Bytes part = random_bytes(SOUND_PART_SIZE, 77);
        // Offset 0xFFC0 of the sound RAM is where the sound processor sees its boot ROM; the other
        // bytes of the part stay filler.
        std::copy(BootRom.begin(), BootRom.end(), part.begin() + 0xFFC0);
        file.insert(file.end(), part.begin(), part.end());
    }
    file.resize(size, 0x00);
    return file;
}

Bytes v143_state_file(const Bytes& image)
{
    return zsnes_state_file(as_zsnes_state(image, "V143"), ZsnesBuild::v151);
}

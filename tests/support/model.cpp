#include "support/model.h"

#include <algorithm>

namespace {

void copy_into(Bytes& save, std::size_t at, const Bytes& from, std::size_t offset, std::size_t size)
{
    std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(offset), size,
                save.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

Bytes model_real_time_save(const Bytes& state, const Bytes& rom)
{
    Bytes save(SAVE_SIZE, 0);  // every reserved area stays zero
    copy_into(save, 0x00000, state, 0xC13, 0x20000);   // both WRAM banks
    copy_into(save, 0x20000, state, 0x20C13, 0x10000); // VRAM
    copy_into(save, 0x37B00, state, 0x618, 512);       // CGRAM
    copy_into(save, 0x37D00, state, 0x218, 544);       // OAM
    copy_into(save, 0x37FD0, rom, 0x81C0, 18);         // title
    copy_into(save, 0x37FE2, rom, 0x81EA, 6);          // vectors
    // A, X, Y, S, D
    const std::size_t register_words[] = {0x29, 0x31, 0x33, 0x2D, 0x2F};
    for (std::size_t i = 0; i < 5; ++i) {
        copy_into(save, 0x37FF0 + 2 * i, state, register_words[i], 2);
    }
    return save;
}

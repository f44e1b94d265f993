// The state stage for a ZSNES file, read whole into StateFileBlock.
#pragma once

#include <cstddef>
#include <cstdint>

// Tells the signature and the layout from the first `got` bytes (of `size`
// in all) and places StateImage: -1 with the console parts at the image, or
// 0 with one message printed. A file of no emulator's signature gets the
// message that it is not a ZSNES state.
int load_zsnes_state(const char* path, std::size_t got, std::uint64_t size, bool read_error);

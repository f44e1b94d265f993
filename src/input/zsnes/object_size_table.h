// ObjectSizeTable: the object-size rows of $2101 bits 5-7, sizes counted in
// 8x8 tiles, held as two parallel lists, as the emulator keeps them
// (.objsize1 and .objsize2). Builds from 2009 on keep codes 6 and 7 as the
// 16x32 pairs; 1.51 keeps them as 1/4, which row 0 matches first, as 1.51
// also draws them.
#pragma once

#include <cstdint>

inline constexpr int OBJECT_SIZE_ROWS = 8;
inline constexpr int OBJECT_SIZE_NO_ROW = 8;  // no row matched; its size bits are 0

struct ObjectSizeLists {
    std::uint8_t small[OBJECT_SIZE_ROWS];
    std::uint8_t large[OBJECT_SIZE_ROWS];
};

inline constexpr ObjectSizeLists ObjectSizeTable = {
    //  row       0   1   2   3   4   5   6   7
    /* small */ {1,  1,  1,  4,  4,  16, 8,  8},   //  8x8   8x8   8x8   16x16 16x16 32x32 16x32 16x32
    /* large */ {4,  16, 64, 16, 64, 64, 32, 16},  // 16x16 32x32 64x64 32x32 64x64 64x64 32x64 32x32
};

// The first row, from row 0 up, that holds both sizes; OBJECT_SIZE_NO_ROW if none.
int object_size_row(std::uint8_t small, std::uint8_t large);

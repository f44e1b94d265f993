/*
 * Turns a pair of object sizes into its table row by linear search: 4 and 16 give row 3.
 */
#include "input/zsnes/object_size_table.h"

#include <cstdint>

int object_size_row(std::uint8_t small, std::uint8_t large)
{
    for (int row = 0; row < OBJECT_SIZE_ROWS; ++row) {
        if (ObjectSizeTable.small[row] == small && ObjectSizeTable.large[row] == large) {
            return row;
        }
    }
    return OBJECT_SIZE_NO_ROW;
}

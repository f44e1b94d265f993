/*
 * Finds the blocks of a freeze file in place: read_freeze_blocks checks the signature and version
 * line, walks the block heads in one fixed order, and records where each block starts and how long
 * it is. Only then can choose_freeze_layout pick a row, since it needs the version and all the
 * lengths together. The results point into the caller's data, which must outlive them.
 */
#include "input/snes9x/freeze_blocks.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bytes/be_bytes.h"

namespace {

bool is_digit(std::uint8_t c) { return c >= '0' && c <= '9'; }

// A run of decimal digits, or -1 when a byte is no digit.
long decimal(const std::uint8_t* text, std::size_t digits)
{
    // A sign or a space is refused like any other non-digit, so a negative result can only mean
    // failure; "000123" gives 123.
    long value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (!is_digit(text[i])) {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

// Whether the block itself fits in the data is left to the caller. The outputs count only on true,
// as head_size may be set before a bad length is found.
bool block_head(const std::uint8_t* head, std::size_t left, const char* name, std::size_t& length, std::size_t& head_size)
{
    if (left < BLOCK_HEAD_SIZE || std::memcmp(head, name, BLOCK_NAME_SIZE) != 0 || head[BLOCK_NAME_SIZE] != ':') {
        return false;
    }
    const std::uint8_t* digits = head + BLOCK_NAME_SIZE + 1;
    if (head[BLOCK_HEAD_SIZE - 1] != ':') {
        return false;
    }
    head_size = BLOCK_HEAD_SIZE;
    // The mark stands where the first digit would, and the length is then a 32-bit big-endian
    // number; the head's size is the same in both forms.
    if (digits[0] == BLOCK_LONG_MARK) {
        length = read_u32be(head + BLOCK_LONG_LENGTH_AT);
        return true;
    }
    const long value = decimal(digits, BLOCK_LENGTH_DIGITS);
    if (value < 0) {
        return false;
    }
    length = static_cast<std::size_t>(value);
    return true;
}

namespace {

bool lengths_are(const FreezeData& freeze, const FreezeLayoutRow& row)
{
    for (int i = 0; i < FREEZE_BLOCK_COUNT; ++i) {
        if (row.length[i] != ANY_LENGTH && freeze.length[i] != row.length[i]) return false;
    }
    return true;
}

// The row of the version whose lengths the blocks have; a version past the
// table's is read where its blocks are the latest row's.
bool choose_freeze_layout(FreezeData& freeze)
{
    for (int l = 0; l < FREEZE_LAYOUT_COUNT; ++l) {
        const FreezeLayoutRow& row = FreezeLayouts[l];
        // Version 15 is tried against the FREEZE_SNES9X_157 row alone, and its lengths must still
        // match.
        const bool version_fits = (freeze.version >= row.first_version && freeze.version <= row.last_version) ||
                                  (l == FREEZE_SNES9X_157 && freeze.version > FREEZE_LAST_VERSION_READ);
        if (version_fits && lengths_are(freeze, row)) {
            freeze.layout = static_cast<FreezeLayout>(l);
            return true;
        }
    }
    return false;
}

}  // namespace

bool is_freeze_version_read(int version)
{
    // False for version 15, though read_freeze_blocks may still read such a file.
    return version >= FREEZE_FIRST_VERSION_READ && version <= FREEZE_LAST_VERSION_READ;
}

bool is_freeze_signed(const std::uint8_t* data, std::size_t size)
{
    return size >= FREEZE_SIGNATURE_SIZE && std::memcmp(data, FREEZE_SIGNATURE, FREEZE_SIGNATURE_SIZE) == 0;
}

bool is_freeze_data(const std::uint8_t* data, std::size_t size)
{
    return size >= FREEZE_HEADER_SIZE && is_freeze_signed(data, size) &&
           decimal(data + FREEZE_SIGNATURE_SIZE, FREEZE_VERSION_DIGITS) >= 0 &&
           data[FREEZE_HEADER_SIZE - 1] == '\n';
}

FreezeRead read_freeze_blocks(std::uint8_t* data, std::size_t size, FreezeData& freeze)
{
    freeze = FreezeData{};
    if (!is_freeze_data(data, size)) {
        // The signature without a whole version line: a file cut or spoiled.
        return is_freeze_signed(data, size) ? FREEZE_CUT : FREEZE_NOT_FREEZE;
    }
    freeze.version = static_cast<int>(decimal(data + FREEZE_SIGNATURE_SIZE, FREEZE_VERSION_DIGITS));
    std::size_t at = FREEZE_HEADER_SIZE;
    for (int i = 0; i < FREEZE_BLOCK_COUNT; ++i) {
        // Tested apart from block_head, which returns false for a short head and a wrong one
        // alike.
        if (size - at < BLOCK_HEAD_SIZE) {
            return FREEZE_CUT;
        }
        std::size_t length = 0;
        std::size_t head_size = 0;
        if (!block_head(data + at, size - at, FreezeBlockNames[i], length, head_size)) {
            return FREEZE_OTHER_LAYOUT;
        }
        at += head_size;
        // Keeps `at` within `size`, so the subtractions in the next round cannot wrap.
        if (size - at < length) {
            return FREEZE_CUT;
        }
        freeze.block[i] = data + at;
        freeze.length[i] = length;
        at += length;
    }
    freeze.more_blocks = at < size;
    return choose_freeze_layout(freeze) ? FREEZE_READ : FREEZE_OTHER_LAYOUT;
}

#include "input/snes9x/freeze_blocks.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

bool is_digit(std::uint8_t c) { return c >= '0' && c <= '9'; }

// A run of decimal digits, or -1 when a byte is no digit.
long decimal(const std::uint8_t* text, std::size_t digits)
{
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

bool is_freeze_data(const std::uint8_t* data, std::size_t size)
{
    return size >= FREEZE_HEADER_SIZE && std::memcmp(data, FREEZE_SIGNATURE, FREEZE_SIGNATURE_SIZE) == 0 &&
           decimal(data + FREEZE_SIGNATURE_SIZE, FREEZE_VERSION_DIGITS) >= 0 &&
           data[FREEZE_HEADER_SIZE - 1] == '\n';
}

FreezeRead read_freeze_blocks(std::uint8_t* data, std::size_t size, FreezeData& freeze)
{
    freeze = FreezeData{};
    if (!is_freeze_data(data, size)) {
        return FREEZE_NOT_FREEZE;
    }
    freeze.version = static_cast<int>(decimal(data + FREEZE_SIGNATURE_SIZE, FREEZE_VERSION_DIGITS));
    std::size_t at = FREEZE_HEADER_SIZE;
    for (int i = 0; i < FREEZE_BLOCK_COUNT; ++i) {
        const FreezeBlockRule& rule = FreezeBlockRules[i];
        if (size - at < BLOCK_HEAD_SIZE) {
            return FREEZE_CUT;
        }
        const std::uint8_t* head = data + at;
        const long length = decimal(head + BLOCK_NAME_SIZE + 1, BLOCK_LENGTH_DIGITS);
        if (std::memcmp(head, rule.name, BLOCK_NAME_SIZE) != 0 || head[BLOCK_NAME_SIZE] != ':' || length < 0 ||
            head[BLOCK_HEAD_SIZE - 1] != ':' ||
            (rule.length != ANY_LENGTH && static_cast<std::size_t>(length) != rule.length)) {
            return FREEZE_OTHER_LAYOUT;
        }
        at += BLOCK_HEAD_SIZE;
        if (size - at < static_cast<std::size_t>(length)) {
            return FREEZE_CUT;
        }
        freeze.block[i] = data + at;
        freeze.length[i] = static_cast<std::size_t>(length);
        at += static_cast<std::size_t>(length);
    }
    freeze.more_blocks = at < size;
    return FREEZE_READ;
}

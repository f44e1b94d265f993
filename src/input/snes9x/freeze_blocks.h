// Finding the blocks of Snes9x's freeze data in place, by the layouts of
// freeze/freeze_layout.h: a file of a version read here whose blocks fit
// none of its rows is damaged; chip, screenshot and movie blocks after TIM
// are not read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "freeze/freeze_layout.h"

// The versions read: a file of one of them whose blocks fit none of its
// rows is damaged, not of another version. A later version whose blocks
// are those of versions 11-14 is read as they are.
inline constexpr int FREEZE_FIRST_VERSION_READ = 6;
inline constexpr int FREEZE_LAST_VERSION_READ = 14;
bool is_freeze_version_read(int version);

// The blocks found, in place in the data.
struct FreezeData {
    int version;
    FreezeLayout layout;
    std::uint8_t* block[FREEZE_BLOCK_COUNT];
    std::size_t length[FREEZE_BLOCK_COUNT];
    bool more_blocks;  // chip, screenshot or movie blocks follow TIM
};

enum FreezeRead {
    FREEZE_READ,          // every block of a layout's row, of its length
    FREEZE_NOT_FREEZE,    // no freeze signature
    FREEZE_OTHER_LAYOUT,  // a block missing, out of order or of another length
    FREEZE_CUT,           // the data ends inside the blocks
};

// A block's head at `head`, with `left` bytes from there, that names the
// block `name`: its length and the head's own size, or false when the head
// is not whole, not well formed or of another block.
bool block_head(const std::uint8_t* head, std::size_t left, const char* name, std::size_t& length, std::size_t& head_size);

// True when the bytes begin with the signature and a version.
bool is_freeze_data(const std::uint8_t* data, std::size_t size);
// True when they begin with the signature, whatever follows it.
bool is_freeze_signed(const std::uint8_t* data, std::size_t size);

FreezeRead read_freeze_blocks(std::uint8_t* data, std::size_t size, FreezeData& freeze);

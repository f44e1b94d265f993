// RomTag: 24 bytes taken from fixed places of a ROM file in SF7 layout
// (a 512-byte header, then a low-ROM image with its internal header at image
// offset 0x7FC0). The writer copies it into the real-time save as one block.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t ROM_TITLE_SIZE = 18;   // first 18 of the 21 title characters
inline constexpr std::size_t ROM_VECTOR_SIZE = 6;   // native NMI vector, reserved word, IRQ vector
inline constexpr std::size_t ROM_TAG_SIZE = ROM_TITLE_SIZE + ROM_VECTOR_SIZE;

// Where the two fields lie in the ROM file.
inline constexpr std::uint32_t ROM_FILE_HEADER_SIZE = 512;                     // never looked at
inline constexpr std::uint32_t ROM_IMAGE_TITLE = 0x7FC0;                       // internal title
inline constexpr std::uint32_t ROM_IMAGE_VECTORS = 0x7FEA;                     // native NMI, reserved, IRQ
inline constexpr std::uint32_t ROM_FILE_TITLE = ROM_FILE_HEADER_SIZE + ROM_IMAGE_TITLE;      // 0x81C0
inline constexpr std::uint32_t ROM_FILE_VECTORS = ROM_FILE_HEADER_SIZE + ROM_IMAGE_VECTORS;  // 0x81EA
inline constexpr std::uint32_t ROM_FILE_END = ROM_FILE_VECTORS + ROM_VECTOR_SIZE;          // 33,264

struct RomTagRecord {
    std::uint8_t title_bytes[ROM_TITLE_SIZE];
    std::uint8_t vector_bytes[ROM_VECTOR_SIZE];
};
static_assert(sizeof(RomTagRecord) == ROM_TAG_SIZE);

extern RomTagRecord RomTag;

// Fills RomTag from the ROM file at path without seeking: -1 on success,
// 0 on failure (one message printed).
int read_rom_tag(const char* path);

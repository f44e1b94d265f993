// The standalone bsnes's own files: a state is a .bst (a 12-byte header,
// then the state and a preview picture, each packed with a run-length
// code), and the states of one game live together in a .bsz, a ZIP archive
// whose entries bsnes stores, not compressed ("Quick/Slot 1.bst", ...); an
// archive a ZIP tool repacked may deflate them, or hold other entries too.
#pragma once

#include <cstddef>
#include <cstdint>

// .bst: three little-endian words: the signature, the packed state's
// length, the packed preview's length.
inline constexpr std::uint8_t BST_FILE_SIGNATURE[4] = {0x00, 0x00, 0x22, 0x5A};
inline constexpr std::size_t BST_HEADER_SIZE = 12;
inline constexpr std::size_t BST_STATE_LENGTH = 4;
inline constexpr std::size_t BST_PREVIEW_LENGTH = 8;
// The packed state: its unpacked length (8 bytes), then packets. A control
// byte below 128 is followed by that many plus one literal bytes; one of
// 128 or more by one byte repeated (control AND 127) + 4 times.
inline constexpr std::size_t BST_UNPACKED_LENGTH_SIZE = 8;
inline constexpr std::uint8_t BST_REPEAT_BIT = 0x80;
inline constexpr std::size_t BST_REPEAT_MIN = 4;

// The largest state any layout has, with the largest cartridge RAM: a
// packed state that claims more is refused before anything is unpacked.
inline constexpr std::size_t BST_UNPACKED_MAX = 0x100000;  // 1 MiB

// ZIP: the end record at the archive's end, the central directory it
// points at, and each entry's local header before its data.
inline constexpr std::uint32_t ZIP_LOCAL_SIGNATURE = 0x04034B50;
inline constexpr std::uint32_t ZIP_CENTRAL_SIGNATURE = 0x02014B50;
inline constexpr std::uint32_t ZIP_END_SIGNATURE = 0x06054B50;
inline constexpr std::size_t ZIP_END_SIZE = 22;
inline constexpr std::size_t ZIP_END_ENTRIES = 10;       // 2: entries in the directory
inline constexpr std::size_t ZIP_END_DIRECTORY = 16;     // 4: the directory's offset
inline constexpr std::size_t ZIP_COMMENT_MAX = 0xFFFF;
inline constexpr std::size_t ZIP_CENTRAL_SIZE = 46;
inline constexpr std::size_t ZIP_CENTRAL_METHOD = 10;    // 2: 0 stored
inline constexpr std::size_t ZIP_CENTRAL_PACKED = 20;    // 4
inline constexpr std::size_t ZIP_CENTRAL_UNPACKED = 24;  // 4
inline constexpr std::size_t ZIP_CENTRAL_NAME_SIZE = 28; // 2
inline constexpr std::size_t ZIP_CENTRAL_EXTRA_SIZE = 30;   // 2
inline constexpr std::size_t ZIP_CENTRAL_COMMENT_SIZE = 32; // 2
inline constexpr std::size_t ZIP_CENTRAL_LOCAL = 42;     // 4: the local header's offset
inline constexpr std::size_t ZIP_LOCAL_SIZE = 30;
inline constexpr std::size_t ZIP_LOCAL_NAME_SIZE = 26;   // 2
inline constexpr std::size_t ZIP_LOCAL_EXTRA_SIZE = 28;  // 2
inline constexpr std::uint16_t ZIP_STORED = 0;
inline constexpr std::uint16_t ZIP_DEFLATED = 8;

// A deflated entry inflates to at most this: a .bst of the largest state
// with its preview, packed as badly as its code allows.
inline constexpr std::size_t BSZ_INFLATED_MAX = 2 * BST_UNPACKED_MAX;

inline constexpr int BSZ_ENTRIES_MAX = 64;
inline constexpr std::size_t BSZ_NAME_MAX = 256;

struct BszEntry {
    char name[BSZ_NAME_MAX];
    const std::uint8_t* data;  // the .bst as the archive holds it, in its bytes
    std::size_t size;          // as the archive holds it
    bool deflated;             // stored with deflate (an archive repacked by a ZIP tool)
    std::size_t unpacked;      // the .bst's own size
};

enum BstfileRead { BST_FILE_READ, BST_FILE_NONE, BST_FILE_DAMAGED };

// True when the bytes begin as a .bst does, or are a ZIP whose first entry,
// or any entry its directory names, is one.
bool is_bsnes_file(const std::uint8_t* file, std::size_t size);

// The archive's .bst entries, in its directory's order, wherever they stand
// among its other entries; -1 when it is no whole ZIP of stored or deflated
// .bst entries.
int list_bsz_entries(const std::uint8_t* file, std::size_t size, BszEntry* entries, int max);

// The entry's .bst: as it stands, or inflated into the reader's own block.
// False when a deflated entry does not inflate whole to its size.
bool open_bsz_entry(const BszEntry& entry, const std::uint8_t*& bst, std::size_t& size);

// A .bst's state unpacked into the reader's own block: BST_FILE_NONE when
// the bytes are no .bst.
BstfileRead unpack_bst(const std::uint8_t* file, std::size_t size, std::uint8_t*& state, std::size_t& state_size);

// Which state of an archive holding several the user chose (--entry), or nullptr.
void choose_bsz_entry(const char* name);
const char* chosen_bsz_entry();

/*
 * Finds the .bst states in a file and unpacks one into plain state bytes. is_bsnes_file recognizes
 * the file, list_bsz_entries walks a ZIP's central directory, open_bsz_entry gives one entry's
 * .bst bytes, and unpack_bst expands the run-length code. Listed and stored entries point into the
 * caller's archive, so it must stay in memory while they are used. Inflated and unpacked data go
 * into two static blocks that later calls overwrite.
 */
#include "input/bsnes/bsnes_files.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bytes/le_bytes.h"
#include "platform/inflate.h"

namespace {

// Two blocks, because unpack_bst may read its packed bytes from Inflated while it writes Unpacked.
std::uint8_t Unpacked[BST_UNPACKED_MAX];
std::uint8_t Inflated[BSZ_INFLATED_MAX];
const char* ChosenEntry = nullptr;

constexpr char BST_EXTENSION[] = ".bst";

// Compares exact bytes, so .BST does not match; the name needs no terminator.
bool ends_with_bst(const std::uint8_t* name, std::size_t size)
{
    const std::size_t extension = sizeof BST_EXTENSION - 1;
    return size >= extension && std::memcmp(name + size - extension, BST_EXTENSION, extension) == 0;
}

// The end record: the last ZIP_END_SIZE bytes, or before a comment.
const std::uint8_t* find_zip_end(const std::uint8_t* file, std::size_t size)
{
    if (size < ZIP_END_SIZE) return nullptr;
    const std::size_t farthest = size - ZIP_END_SIZE;
    const std::size_t nearest = farthest > ZIP_COMMENT_MAX ? farthest - ZIP_COMMENT_MAX : 0;
    // Searches backward from the last possible place, so an archive without a comment matches at
    // once. With 100 bytes, at runs from 78 down to 0.
    for (std::size_t at = farthest + 1; at-- > nearest;) {
        if (read_u32le(file + at) == ZIP_END_SIGNATURE) return file + at;
    }
    return nullptr;
}

}  // namespace

int list_bsz_entries(const std::uint8_t* file, std::size_t size, BszEntry* entries, int max)
{
    const std::uint8_t* end = find_zip_end(file, size);
    if (end == nullptr) return -1;
    const std::size_t count = read_u16le(end + ZIP_END_ENTRIES);
    std::size_t at = read_u32le(end + ZIP_END_DIRECTORY);
    int listed = 0;
    for (std::size_t n = 0; n < count; ++n) {
        // The offset is tested against size before the subtraction, which would wrap otherwise.
        if (at > size || size - at < ZIP_CENTRAL_SIZE || read_u32le(file + at) != ZIP_CENTRAL_SIGNATURE) return -1;
        const std::uint8_t* central = file + at;
        const std::size_t name_size = read_u16le(central + ZIP_CENTRAL_NAME_SIZE);
        const std::size_t skip = ZIP_CENTRAL_SIZE + name_size + read_u16le(central + ZIP_CENTRAL_EXTRA_SIZE) +
                                 read_u16le(central + ZIP_CENTRAL_COMMENT_SIZE);
        if (size - at < skip) return -1;
        const std::uint8_t* name = central + ZIP_CENTRAL_SIZE;
        const std::size_t packed = read_u32le(central + ZIP_CENTRAL_PACKED);
        const std::size_t unpacked = read_u32le(central + ZIP_CENTRAL_UNPACKED);
        const std::size_t local = read_u32le(central + ZIP_CENTRAL_LOCAL);
        const std::uint16_t method = read_u16le(central + ZIP_CENTRAL_METHOD);
        // Moves on before the continue below, or a passed-over entry would be read again.
        at += skip;
        // Folders, a readme and the like: passed over.
        if (!ends_with_bst(name, name_size)) continue;
        const bool stored = method == ZIP_STORED && packed == unpacked;
        const bool deflated = method == ZIP_DEFLATED && unpacked <= BSZ_INFLATED_MAX;
        if ((!stored && !deflated) || local > size || size - local < ZIP_LOCAL_SIZE ||
            read_u32le(file + local) != ZIP_LOCAL_SIGNATURE) {
            return -1;
        }
        // The local header's own name and extra lengths are used, as they may differ from the
        // directory's.
        const std::size_t data = local + ZIP_LOCAL_SIZE + read_u16le(file + local + ZIP_LOCAL_NAME_SIZE) +
                                 read_u16le(file + local + ZIP_LOCAL_EXTRA_SIZE);
        if (data > size || size - data < packed || name_size >= BSZ_NAME_MAX) return -1;
        if (entries == nullptr) return 1;  // only whether there is one
        // An archive with more .bst entries than max fails whole instead of giving a short list.
        if (listed == max) return -1;
        BszEntry& entry = entries[listed++];
        std::memcpy(entry.name, name, name_size);
        entry.name[name_size] = '\0';
        entry.data = file + data;
        entry.size = packed;
        entry.deflated = !stored;
        entry.unpacked = unpacked;
    }
    return listed;
}

bool is_bsnes_file(const std::uint8_t* file, std::size_t size)
{
    if (size >= BST_HEADER_SIZE && std::memcmp(file, BST_FILE_SIGNATURE, sizeof BST_FILE_SIGNATURE) == 0) {
        return true;
    }
    if (size < ZIP_LOCAL_SIZE || read_u32le(file) != ZIP_LOCAL_SIGNATURE) return false;
    // A ZIP whose first entry is a .bst (even cut short: a damaged .bsz),
    // or whose directory names one anywhere: a .bsz.
    const std::size_t name_size = read_u16le(file + ZIP_LOCAL_NAME_SIZE);
    if (size - ZIP_LOCAL_SIZE >= name_size && ends_with_bst(file + ZIP_LOCAL_SIZE, name_size)) return true;
    // Both -1 and 0 come out as false here.
    return list_bsz_entries(file, size, nullptr, 0) > 0;
}

bool open_bsz_entry(const BszEntry& entry, const std::uint8_t*& bst, std::size_t& size)
{
    if (!entry.deflated) {
        bst = entry.data;
        size = entry.size;
        return true;
    }
    InflateSink sink = {Inflated, sizeof Inflated, 0, sizeof Inflated};
    // A ZIP holds bare deflate data, hence WRAPPED_NONE. On failure bst and size stay as they
    // were.
    if (inflate_stream(entry.data, entry.size, WRAPPED_NONE, sink) != INFLATE_DONE || sink.total != entry.unpacked) {
        return false;
    }
    bst = Inflated;
    size = entry.unpacked;
    return true;
}

BstfileRead unpack_bst(const std::uint8_t* file, std::size_t size, std::uint8_t*& state, std::size_t& state_size)
{
    if (size < BST_HEADER_SIZE || std::memcmp(file, BST_FILE_SIGNATURE, sizeof BST_FILE_SIGNATURE) != 0) {
        return BST_FILE_NONE;
    }
    const std::size_t packed = read_u32le(file + BST_STATE_LENGTH);
    // packed counts the 8 length bytes too, so a smaller value could not hold the length.
    if (size - BST_HEADER_SIZE < packed || packed < BST_UNPACKED_LENGTH_SIZE) return BST_FILE_DAMAGED;
    const std::uint8_t* in = file + BST_HEADER_SIZE;
    const std::uint64_t length = std::uint64_t{read_u32le(in)} | std::uint64_t{read_u32le(in + 4)} << 32;
    // A state that would unpack past any real one is refused before a byte is unpacked.
    if (length > BST_UNPACKED_MAX) return BST_FILE_DAMAGED;
    std::size_t from = BST_UNPACKED_LENGTH_SIZE;
    std::size_t to = 0;
    // from never passes packed and to never passes length, since each packet is checked before it
    // is copied; that lets the end tests use equality. Bytes left over once length is reached are
    // ignored.
    while (to < length) {
        if (from == packed) return BST_FILE_DAMAGED;
        const std::uint8_t control = in[from++];
        if (control & BST_REPEAT_BIT) {
            // 0x85 repeats the next byte 5 + 4 = 9 times.
            const std::size_t count = (control & ~BST_REPEAT_BIT) + BST_REPEAT_MIN;
            if (from == packed || length - to < count) return BST_FILE_DAMAGED;
            std::memset(Unpacked + to, in[from++], count);
            to += count;
        } else {
            // 0x02 copies the next 3 bytes.
            const std::size_t count = std::size_t{control} + 1;
            if (packed - from < count || length - to < count) return BST_FILE_DAMAGED;
            std::memcpy(Unpacked + to, in + from, count);
            from += count;
            to += count;
        }
    }
    state = Unpacked;
    state_size = to;
    return BST_FILE_READ;
}

// Keeps the pointer, not a copy, so the text must outlive its use.
void choose_bsz_entry(const char* name) { ChosenEntry = name; }

const char* chosen_bsz_entry() { return ChosenEntry; }

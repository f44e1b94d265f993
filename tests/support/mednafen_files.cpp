/*
 * Takes a Mednafen state apart into its header and named sections, and builds the file again from
 * them. Reading follows nested lengths: the file's, each section's, each entry's. Writing works
 * those lengths out anew from the contents, so entries can be resized, added or dropped in
 * between. Sections without such a structure are found by searching for their head.
 */
#include "support/mednafen_files.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "support/snes9x_files.h"

namespace {

constexpr std::size_t HEADER = 32;
constexpr std::size_t NAME = 32;
const std::uint8_t Marker[8] = {0x42, 0xA3, 0x10, 0x87, 0xBC, 0x6D, 0xF2, 0x79};

std::uint32_t u32(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

void append32(Bytes& out, std::size_t value)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Bytes ungzip(const Bytes& stream)
{
    z_stream z = {};
    // Adding 16 to the window bits makes zlib expect a gzip wrapper instead of its own.
    inflateInit2(&z, 16 + MAX_WBITS);
    Bytes out;
    std::uint8_t block[0x10000];
    z.next_in = const_cast<Bytes::value_type*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    int result = Z_OK;
    // Each turn drains up to 64 KiB of output. A truncated stream ends the loop as well, since
    // inflate reports an error once it can make no progress; only a stream that reached its end
    // passes the test below.
    while (result == Z_OK) {
        z.next_out = block;
        z.avail_out = sizeof block;
        result = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), block, block + (sizeof block - z.avail_out));
    }
    inflateEnd(&z);
    if (result != Z_STREAM_END) throw std::runtime_error("not a whole gzip stream");
    return out;
}

Mc0File read_mc0(const Bytes& file)
{
    const Bytes data = file.size() > 2 && file[0] == 0x1F && file[1] == 0x8B ? ungzip(file) : file;
    Mc0File mc0;
    // The preview takes three bytes a pixel. At 256 by 224 that is 172032 bytes, so the sections
    // start at 172064.
    const std::size_t preview = 3u * u32(data, 24) * u32(data, 28);
    mc0.header.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(HEADER + preview));
    std::size_t at = HEADER + preview;
    // The top bit is a flag and not part of the length, which counts from the start of the file,
    // header included.
    const std::size_t end = u32(data, 20) & 0x7FFFFFFF;
    while (at < end) {
        Mc0Section section;
        section.name = reinterpret_cast<const char*>(&data[at]);
        // A name that fills its field has no terminating zero, so the string ran on into the
        // length and is cut back.
        if (section.name.size() > NAME) section.name.resize(NAME);
        const std::size_t section_end = at + NAME + 4 + u32(data, at + NAME);
        at += NAME + 4;
        while (at < section_end) {
            // An entry is a length byte, the name, a four-byte size and the value. With a
            // three-letter name the size lies at 4 and the value at 8.
            const std::size_t n = data[at];
            std::string name(reinterpret_cast<const char*>(&data[at + 1]), n);
            const std::size_t size = u32(data, at + 1 + n);
            at += 1 + n + 4;
            section.entries.emplace_back(name, Bytes(data.begin() + static_cast<std::ptrdiff_t>(at),
                                                      data.begin() + static_cast<std::ptrdiff_t>(at + size)));
            at += size;
        }
        mc0.sections.push_back(section);
    }
    return mc0;
}

Bytes write_mc0(const Mc0File& mc0, bool gzip)
{
    Bytes out = mc0.header;
    for (const Mc0Section& section : mc0.sections) {
        Bytes name(NAME, 0);
        std::memcpy(name.data(), section.name.data(), std::min(section.name.size(), NAME));
        out.insert(out.end(), name.begin(), name.end());
        // Gathered apart first, because the section's length goes before its entries. An entry
        // name must fit in 255 bytes, the reach of its length byte.
        Bytes entries;
        for (const auto& [entry, value] : section.entries) {
            entries.push_back(static_cast<std::uint8_t>(entry.size()));
            entries.insert(entries.end(), entry.begin(), entry.end());
            append32(entries, value.size());
            entries.insert(entries.end(), value.begin(), value.end());
        }
        append32(out, entries.size());
        out.insert(out.end(), entries.begin(), entries.end());
    }
    // The flag is read before the loop overwrites the word that holds it.
    const std::uint32_t flags = u32(out, 20) & 0x80000000;
    for (int i = 0; i < 4; ++i) out[20 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((out.size() | flags) >> (8 * i));
    return gzip ? gzip_of(out) : out;
}

Bytes* mc0_entry(Mc0File& mc0, const std::string& section, const std::string& entry)
{
    for (Mc0Section& s : mc0.sections) {
        if (s.name != section) continue;
        for (auto& [name, value] : s.entries) {
            if (name == entry) return &value;
        }
    }
    // Reached only after every section of that name was searched, so a repeated section name does
    // not hide an entry.
    return nullptr;
}

std::size_t unnamed_section(const Bytes& state, const std::string& name)
{
    // Name and marker are matched together, so the bare name elsewhere is not taken for a head.
    // The name must fit in its 32 bytes.
    Bytes head(NAME + sizeof Marker, 0);
    std::memcpy(head.data(), name.data(), name.size());
    std::memcpy(head.data() + NAME, Marker, sizeof Marker);
    return static_cast<std::size_t>(std::search(state.begin(), state.end(), head.begin(), head.end()) - state.begin());
}

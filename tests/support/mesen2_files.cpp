/*
 * Splits a Mesen2 state into a header kept byte for byte and a list of keyed records, and joins
 * them again. Reading hops over the header's variable parts to reach the zlib body, then cuts the
 * inflated bytes into records. Writing compresses the records anew and recomputes the sizes, so
 * records may be edited in between.
 */
#include "support/mesen2_files.h"

#include <cstddef>
#include <cstdint>

#include "support/snes9x_files.h"

namespace {

std::uint32_t u32(const Bytes& b, std::size_t at)
{
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 | std::uint32_t{b[at + 3]} << 24;
}

void put(Bytes& b, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

MssFile read_mss(const Bytes& file)
{
    MssFile mss;
    const std::size_t screenshot = 15;  // format 4
    // The header has two variable parts, each behind its length. A screenshot of 100 bytes puts
    // the second length at 135; if that is 8, the header ends at 147.
    std::size_t at = screenshot + 20 + u32(file, screenshot + 16);
    at += 4 + u32(file, at);
    mss.header.assign(file.begin(), file.begin() + static_cast<long>(at));
    const std::uint32_t raw = u32(file, at + 1);
    // The flag byte and two four-byte sizes come before the stream, which is taken to run to the
    // end of the file.
    const Bytes body = unzlib(Bytes(file.begin() + static_cast<long>(at + 9), file.end()), raw);
    for (std::size_t p = 0; p < body.size();) {
        std::string key;
        while (body[p] != 0) key.push_back(static_cast<char>(body[p++]));
        ++p;
        const std::uint32_t length = u32(body, p);
        p += 4;
        mss.records.emplace_back(key, Bytes(body.begin() + static_cast<long>(p), body.begin() + static_cast<long>(p + length)));
        p += length;
    }
    return mss;
}

Bytes write_mss(const MssFile& mss)
{
    Bytes body;
    for (const auto& [key, value] : mss.records) {
        body.insert(body.end(), key.begin(), key.end());
        body.push_back(0);
        put(body, static_cast<std::uint32_t>(value.size()));
        body.insert(body.end(), value.begin(), value.end());
    }
    const Bytes stream = zlib_of(body);
    Bytes file = mss.header;
    file.push_back(1);
    put(file, static_cast<std::uint32_t>(body.size()));
    put(file, static_cast<std::uint32_t>(stream.size()));
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

Bytes* mss_record(MssFile& mss, const std::string& key)
{
    for (auto& [name, value] : mss.records) {
        // The first record wins if a key repeats. The pointer aims into the list, so adding
        // records may invalidate it.
        if (name == key) return &value;
    }
    return nullptr;
}

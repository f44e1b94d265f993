/*
 * Builds bsnes state files in memory. One builder run-length packs a raw state behind a short
 * header; the other lays named byte strings out as a ZIP: local entries first, then a central
 * directory that points back at them, then the end record. Both append little-endian fields
 * through one helper, so a field is as wide as the count passed to it.
 */
#include "support/bsnes_files.h"
#include "support/snes9x_files.h"

#include <cstddef>
#include <cstdint>

namespace {

void put(Bytes& bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

Bytes bst_of(const Bytes& state)
{
    Bytes packed;
    put(packed, state.size(), 8);
    std::size_t at = 0;
    while (at < state.size()) {
        // A repeat packet stores the run less four in seven bits, so a run is cut at 131 bytes and
        // the rest starts a new packet. Five equal bytes become 0x81 and the byte; 131 become 0xFF
        // and the byte.
        std::size_t run = 1;
        while (at + run < state.size() && run < 127 + 4 && state[at + run] == state[at]) ++run;
        if (run >= 4) {
            packed.push_back(static_cast<std::uint8_t>(0x80 | (run - 4)));
            packed.push_back(state[at]);
            at += run;
            continue;
        }
        std::size_t literal = 0;
        while (at + literal < state.size() && literal < 128) {
            const std::size_t from = at + literal;
            // A literal stops where four equal bytes begin, so that the outer loop can pack them.
            // This cannot happen at its first byte, whose run was just found shorter than four, so
            // the literal holds at least one byte and the count less one does not wrap.
            if (from + 3 < state.size() && state[from] == state[from + 1] && state[from] == state[from + 2] &&
                state[from] == state[from + 3]) {
                break;
            }
            ++literal;
        }
        packed.push_back(static_cast<std::uint8_t>(literal - 1));
        packed.insert(packed.end(), state.begin() + static_cast<long>(at), state.begin() + static_cast<long>(at + literal));
        at += literal;
    }
    Bytes file = {0x00, 0x00, 0x22, 0x5A};
    put(file, packed.size(), 4);
    put(file, 0, 4);
    file.insert(file.end(), packed.begin(), packed.end());
    return file;
}

Bytes bsz_of(const std::vector<std::pair<std::string, Bytes>>& entries, bool deflate_states)
{
    Bytes zip;
    std::vector<std::uint32_t> offsets;
    std::vector<Bytes> held;  // each entry as the archive holds it
    std::vector<bool> deflated_entry;
    for (const auto& [name, data] : entries) {
        // The length test comes first because the subtraction would wrap on a shorter name.
        const bool deflated = deflate_states && name.size() > 4 && name.substr(name.size() - 4) == ".bst";
        deflated_entry.push_back(deflated);
        held.push_back(deflated ? raw_deflate_of(data) : data);
        // Taken before the local header is appended, since the central directory must give the
        // header's own position.
        offsets.push_back(static_cast<std::uint32_t>(zip.size()));
        put(zip, 0x04034B50, 4); put(zip, 20, 2); put(zip, 0, 2); put(zip, deflated ? 8 : 0, 2); put(zip, 0, 4); put(zip, 0, 4);
        put(zip, held.back().size(), 4); put(zip, data.size(), 4); put(zip, name.size(), 2); put(zip, 0, 2);
        zip.insert(zip.end(), name.begin(), name.end());
        zip.insert(zip.end(), held.back().begin(), held.back().end());
    }
    const std::size_t directory = zip.size();
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const auto& [name, data] = entries[n];
        const bool deflated = deflated_entry[n];
        put(zip, 0x02014B50, 4); put(zip, 20, 2); put(zip, 20, 2); put(zip, 0, 2); put(zip, deflated ? 8 : 0, 2); put(zip, 0, 4);
        put(zip, 0, 4); put(zip, held[n].size(), 4); put(zip, data.size(), 4); put(zip, name.size(), 2); put(zip, 0, 2);
        put(zip, 0, 2); put(zip, 0, 2); put(zip, 0, 2); put(zip, 0, 4); put(zip, offsets[n], 4);
        zip.insert(zip.end(), name.begin(), name.end());
    }
    put(zip, 0x06054B50, 4); put(zip, 0, 2); put(zip, 0, 2); put(zip, entries.size(), 2); put(zip, entries.size(), 2);
    put(zip, zip.size() - directory, 4); put(zip, directory, 4); put(zip, 0, 2);
    return zip;
}

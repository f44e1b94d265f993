/*
 * Finds the console values inside a snes_faust state and records, for the parts the entry table
 * wants, a pointer into the state's own bytes and a size. A named state is searched by its section
 * and entry names; an unnamed one is stepped through by a Walk in the table's order and sizes,
 * trying candidates where a size varies. Both readers clear the values first and can leave them
 * partly filled when they return SECTIONS_DAMAGED. Whether the needed parts are present is a
 * separate question, answered afterwards by all_parts_found, so the version it consults has to be
 * set after the read and before that check.
 */
#include "input/mednafen/mednafen_sections.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "bytes/le_bytes.h"
#include "console/sound_parts.h"

namespace {

constexpr char FIRST_SECTION[] = "MDFNRINP";
constexpr char CART_SECTION[] = "CART";
constexpr char SNES_SECTION[] = "SNES";
// This head and the next serve as landmarks: the data before them has no stored size, so the walk
// finds it by looking for where they stand.
constexpr char SECTION_AFTER_INPUT_DATA[] = "SNES";
constexpr char SECTION_AFTER_CART[] = "INPUT";
constexpr char SECTION_BEFORE_RESAMPLERS[] = "DSP";
// The last section the walk needs: INPUT holds $4201. The port devices'
// sections after it are named and sized by the devices plugged in (two
// pads, or a multitap and its pads), and nothing in them is needed.
constexpr char LAST_SECTION_WALKED[] = "INPUT";

// MDFNRINP: one u16 of input a port, for 2 ports, or 5 or 8 with the
// core's multitap on port 1, port 2 or both.
constexpr std::size_t PortCounts[] = {2, 5, 8};
constexpr std::size_t PORT_INPUT_SIZE = 2;

// Supafaust's resampler sections after DSP: RESBUFn of 44 bytes, whose
// `leftover` (i32 at 4) and `InBuf` (u32 at 40) size RESBUFn_LOD, 4 x
// (leftover + InBuf + 32) bytes.
constexpr const char* ResamplerSections[] = {"RESBUF0", "RESBUF0_LOD", "RESBUF1", "RESBUF1_LOD"};
constexpr std::size_t RESAMPLER_SIZE = 44;
constexpr std::size_t RESAMPLER_LEFTOVER = 4;
constexpr std::size_t RESAMPLER_IN_BUFFER = 40;
constexpr std::uint64_t RESAMPLER_BLOCK_EXTRA = 32;
constexpr std::uint64_t RESAMPLER_BLOCK_UNIT = 4;

// Whether a table name (a '#' for a channel's digit) is the entry's name;
// the channel, when there is one.
bool name_matches(const char* rule, const std::uint8_t* name, std::size_t length, int& index)
{
    // Reset on each call, since a failed match can leave a digit behind: "DMACH[5].Count" tried
    // against "DMACH[#].Control" sets 5 before it fails at the 'u'.
    index = 0;
    std::size_t at = 0;
    for (; *rule != '\0'; ++rule, ++at) {
        // The entry's name has a length and no closing zero, so this stops the read at its end.
        if (at == length) return false;
        if (*rule == '#') {
            if (name[at] < '0' || name[at] >= '0' + MEDNAFEN_INDEX_MAX) return false;
            index = name[at] - '0';
        } else if (static_cast<std::uint8_t>(*rule) != name[at]) {
            return false;
        }
    }
    // A longer name that merely starts with the rule is refused here.
    return at == length;
}

bool section_is(const std::uint8_t* head, const char* name)
{
    // The rest of the fixed-width name field must be zero, or "CPU" would also match the head of
    // "CPUCORE". The caller makes sure that the whole field can be read.
    const std::size_t length = std::strlen(name);
    return std::memcmp(head, name, length) == 0 &&
           std::all_of(head + length, head + SECTION_NAME_SIZE, [](std::uint8_t byte) { return byte == 0; });
}

// Files one named entry under its part. Names that the table lacks or passes over are dropped
// without an error, and a repeated entry replaces the earlier one.
void take_entry(const std::uint8_t* section, const std::uint8_t* name, std::size_t length, std::uint8_t* value,
                std::uint32_t size, MednafenValues& values)
{
    int index = 0;
    if (section_is(section, OMNICAT_SECTION) && name_matches(OMNICAT_ENTRY, name, length, index)) {
        values.omnicat = value;
        values.omnicat_size = size;
        return;
    }
    // With a size other than 1 the entry isn't taken here and falls through to the table search.
    if (section_is(section, MEM_SELECT_SECTION) && name_matches(MEM_SELECT_ENTRY, name, length, index) && size == 1) {
        values.mem_select = value;
        return;
    }
    for (const MednafenEntry& entry : MednafenEntries) {
        // The entry's name first: it differs from most rows' at its first byte.
        if (entry.part == MD_NONE || !name_matches(entry.name, name, length, index) || !section_is(section, entry.section)) {
            continue;
        }
        // The size is stored as found, not compared with the table's; all_parts_found does that.
        // For a row without '#' the index is 0.
        values.value[entry.part][index] = value;
        values.size[entry.part][index] = size;
        return;
    }
}

// The unnamed walk: the position, checked against the state's size.
struct Walk {
    std::uint8_t* data;
    std::size_t size;
    std::size_t at;
};

bool take_bytes(Walk& walk, std::uint64_t count)
{
    // Compares with what is left instead of adding count to the position, which could overflow. On
    // failure the position doesn't move.
    if (walk.at > walk.size || walk.size - walk.at < count) return false;
    walk.at += static_cast<std::size_t>(count);
    return true;
}

// Rounds up to the next multiple, counted from the state's first byte and not from its address in
// memory; a position already on a multiple stays.
std::size_t aligned(std::size_t at) { return (at + LARGE_ENTRY_ALIGNMENT - 1) / LARGE_ENTRY_ALIGNMENT * LARGE_ENTRY_ALIGNMENT; }

// An entry's value at the walk's place, aligned when large.
bool walk_entry(Walk& walk, MednafenPart part, int index, std::uint32_t size, MednafenValues& values)
{
    if (size >= LARGE_ENTRY) {
        if (aligned(walk.at) > walk.size) return false;
        walk.at = aligned(walk.at);
    }
    // Noted before take_bytes moves past the value, but stored only once the whole value is known
    // to fit.
    std::uint8_t* value = walk.data + walk.at;
    if (!take_bytes(walk, size)) return false;
    if (part != MD_NONE) {
        values.value[part][index] = value;
        values.size[part][index] = size;
    }
    return true;
}

bool section_head_at(const Walk& walk, std::size_t at, const char* name)
{
    // The order matters: the first test keeps the unsigned subtraction from wrapping, and the
    // second keeps both comparisons inside the state.
    return at <= walk.size && walk.size - at >= SECTION_NAME_SIZE + SECTION_MARKER_SIZE &&
           section_is(walk.data + at, name) &&
           std::memcmp(walk.data + at + SECTION_NAME_SIZE, SECTION_MARKER, SECTION_MARKER_SIZE) == 0;
}

bool walk_head(Walk& walk, const char* name)
{
    if (!section_head_at(walk, walk.at, name)) return false;
    walk.at += SECTION_NAME_SIZE + SECTION_MARKER_SIZE;
    return true;
}

// The cartridge RAM: the one size after which INPUT's head stands.
bool walk_cart(Walk& walk, MednafenValues& values)
{
    // Tries no RAM first, then the smallest size and its doublings up to the maximum. The position
    // changes only on a match. With size 0 the part stays unset, which all_parts_found allows.
    for (std::size_t size = 0; size <= CARTRIDGE_RAM_MAX; size = size == 0 ? CARTRIDGE_RAM_MIN : size * 2) {
        // Alignment depends on the candidate's size, so the start is worked out anew for each.
        const std::size_t start = size >= LARGE_ENTRY ? aligned(walk.at) : walk.at;
        if (start > walk.size || walk.size - start < size || !section_head_at(walk, start + size, SECTION_AFTER_CART)) {
            continue;
        }
        if (size > 0) {
            values.value[MD_CART_RAM][0] = walk.data + start;
            values.size[MD_CART_RAM][0] = static_cast<std::uint32_t>(size);
        }
        walk.at = start + size;
        return true;
    }
    return false;
}

// The frame's input: the one port count after which SNES's head stands.
bool walk_input_data(Walk& walk)
{
    for (const std::size_t ports : PortCounts) {
        // 4, 10 or 16 bytes for 2, 5 or 8 ports. The two MDFNRINP rows of the table aren't used
        // for this.
        const std::size_t size = ports * PORT_INPUT_SIZE;
        if (walk.size - walk.at >= size && section_head_at(walk, walk.at + size, SECTION_AFTER_INPUT_DATA)) {
            walk.at += size;
            return true;
        }
    }
    return false;
}

bool walk_resamplers(Walk& walk)
{
    // Start of the latest RESBUFn, kept for the RESBUFn_LOD that follows, whose size comes from
    // its fields.
    std::size_t resampler = 0;
    for (std::size_t n = 0; n < std::size(ResamplerSections); ++n) {
        if (!walk_head(walk, ResamplerSections[n])) return false;
        if (n % 2 == 0) {
            resampler = walk.at;
            if (!take_bytes(walk, RESAMPLER_SIZE)) return false;
            continue;
        }
        // The leftover is signed and may be negative: -2 with an InBuf of 100 gives 130 words, so
        // 520 bytes. The 64-bit sum can't overflow.
        const std::int64_t leftover = static_cast<std::int32_t>(read_u32le(walk.data + resampler + RESAMPLER_LEFTOVER));
        const std::int64_t in_buffer = read_u32le(walk.data + resampler + RESAMPLER_IN_BUFFER);
        const std::int64_t words = leftover + in_buffer + static_cast<std::int64_t>(RESAMPLER_BLOCK_EXTRA);
        // A negative sum must be refused before the cast, which would turn it into a huge count.
        if (words < 0 || !take_bytes(walk, RESAMPLER_BLOCK_UNIT * static_cast<std::uint64_t>(words))) return false;
    }
    return true;
}

// One section's entries, the channel rows once for each channel.
bool walk_entries(Walk& walk, std::size_t first, std::size_t end, MednafenValues& values)
{
    // The row is advanced in the body, by one for a plain row or past a whole run of channel rows.
    for (std::size_t row = first; row < end;) {
        if (std::strchr(MednafenEntries[row].name, '#') == nullptr) {
            if (!walk_entry(walk, MednafenEntries[row].part, 0, MednafenEntries[row].size, values)) return false;
            ++row;
            continue;
        }
        std::size_t last = row;
        while (last < end && std::strchr(MednafenEntries[last].name, '#') != nullptr) ++last;
        // Channels are the outer loop because the state holds all of channel 0's entries, then all
        // of channel 1's. The DMA rows add up to 14 bytes a channel; swapping the loops would file
        // bytes under the wrong part and channel.
        for (int channel = 0; channel < MEDNAFEN_INDEX_MAX; ++channel) {
            for (std::size_t r = row; r < last; ++r) {
                if (!walk_entry(walk, MednafenEntries[r].part, channel, MednafenEntries[r].size, values)) return false;
            }
        }
        row = last;
    }
    return true;
}

}  // namespace

// The values point into data, so that buffer has to outlive them. An empty range counts as read,
// with nothing found.
SectionsRead read_named_sections(std::uint8_t* data, std::size_t at, std::size_t end, MednafenValues& values)
{
    values = MednafenValues{};
    while (at < end) {
        if (end - at < SECTION_NAME_SIZE + SECTION_LENGTH_SIZE) return SECTIONS_DAMAGED;
        const std::uint8_t* section = data + at;
        const std::uint32_t length = read_u32le(data + at + SECTION_NAME_SIZE);
        at += SECTION_NAME_SIZE + SECTION_LENGTH_SIZE;
        // Each length is held against the bytes left before it is used, so the end computed from
        // it can't pass the state's end.
        if (end - at < length) return SECTIONS_DAMAGED;
        const std::size_t section_end = at + length;
        if (section_is(section, SNES_SECTION)) values.snes_section = true;
        while (at < section_end) {
            const std::size_t name_length = data[at];
            // The name's length is one byte, so the sum stays small. It covers that byte, the name
            // and the size field, all of which must lie within the section, not just within the
            // state.
            if (section_end - at < 1 + name_length + ENTRY_SIZE_SIZE) return SECTIONS_DAMAGED;
            const std::uint8_t* name = data + at + 1;
            const std::uint32_t size = read_u32le(name + name_length);
            at += 1 + name_length + ENTRY_SIZE_SIZE;
            if (section_end - at < size) return SECTIONS_DAMAGED;
            take_entry(section, name, name_length, data + at, size, values);
            // Moves on by the stored size whether or not the entry was taken, so unknown entries
            // don't upset the reading.
            at += size;
        }
    }
    return SECTIONS_READ;
}

// There are no entry names to resynchronise on, so one wrong size shifts everything after it; the
// next section's head then fails to match and the state is reported as damaged.
SectionsRead walk_unnamed_sections(std::uint8_t* data, std::size_t size, MednafenValues& values)
{
    values = MednafenValues{};
    Walk walk = {data, size, 0};
    std::size_t row = 0;
    while (row < MEDNAFEN_ENTRY_COUNT) {
        const char* section = MednafenEntries[row].section;
        // Takes the run of rows with the same section name, so a section's rows must stay together
        // in the table: a split section would have its head demanded twice.
        std::size_t end = row;
        while (end < MEDNAFEN_ENTRY_COUNT && std::strcmp(MednafenEntries[end].section, section) == 0) ++end;
        if (!walk_head(walk, section)) return SECTIONS_DAMAGED;
        const bool entries = std::strcmp(section, FIRST_SECTION) == 0 ? walk_input_data(walk)
                             : std::strcmp(section, CART_SECTION) == 0 ? walk_cart(walk, values)
                                                                       : walk_entries(walk, row, end, values);
        if (!entries) return SECTIONS_DAMAGED;
        // The resampler sections have no rows in the table, so they are stepped over here, before
        // APU_IPL_HLE's head is expected.
        if (std::strcmp(section, SECTION_BEFORE_RESAMPLERS) == 0 && !walk_resamplers(walk)) return SECTIONS_DAMAGED;
        if (std::strcmp(section, LAST_SECTION_WALKED) == 0) break;
        row = end;
    }
    // INPUT ended the walk: what follows is the port devices' sections and
    // the front end's spare bytes.
    values.snes_section = true;
    return SECTIONS_READ;
}

bool older_rom_speed(const MednafenValues& values)
{
    // True only when the entry was found and the version is known to be old enough; version 0
    // never qualifies.
    return values.mem_select != nullptr && values.version != 0 && values.version <= LAST_VERSION_WITH_MEM_SELECT;
}

bool all_parts_found(const MednafenValues& values)
{
    // Demands the exact table size for each needed part, so a caller can read that many bytes
    // after a true result. Cartridge RAM is left out, having no fixed size and being optional; the
    // cycles entry is excused when the older one stands in for it.
    for (const MednafenEntry& entry : MednafenEntries) {
        if (entry.part == MD_NONE || entry.part == MD_CART_RAM) continue;
        if (entry.part == MD_MEM_SELECT_CYCLES && older_rom_speed(values)) continue;
        // A channel row must have been found for all 8 channels.
        const int copies = std::strchr(entry.name, '#') != nullptr ? MEDNAFEN_INDEX_MAX : 1;
        for (int i = 0; i < copies; ++i) {
            if (values.value[entry.part][i] == nullptr || values.size[entry.part][i] != entry.size) return false;
        }
    }
    return true;
}

bool begins_unnamed_state(const std::uint8_t* data, std::size_t size)
{
    // The name alone doesn't settle it: the marker stands where a named state keeps the section's
    // length. The size test comes first so that short data isn't read past its end.
    return size >= SECTION_NAME_SIZE + SECTION_MARKER_SIZE && section_is(data, FIRST_SECTION) &&
           std::memcmp(data + SECTION_NAME_SIZE, SECTION_MARKER, SECTION_MARKER_SIZE) == 0;
}

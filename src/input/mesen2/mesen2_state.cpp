/*
 * Turns the bytes of a Mesen2 state into a verdict, header facts and console parts. The reader
 * checks signature, format and console in that order, then walks the variable-length header with
 * one moving offset, fills Body, has the keys located in it and only then hands them to the
 * console stage. Loading and describing both work from the resulting MesenState: one prints a
 * message on failure, the other fills in facts. Body and Values are shared by all reads, so a new
 * read overwrites the previous one's bytes.
 */
#include "input/mesen2/mesen2_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bytes/le_bytes.h"
#include "bytes/text_bytes.h"
#include "input/input_messages.h"
#include "input/mesen2/mesen2_console.h"
#include "platform/inflate.h"
#include "stage_result.h"

namespace {

// Static because Values keeps pointers into it after read_body returns; they hold good only until
// the next read.
std::uint8_t Body[MESEN_BODY_MAX];
MesenValues Values;

// Whether `count` bytes from `at` lie within the file; `at` moves past them.
bool take(std::size_t& at, std::size_t count, std::size_t size)
{
    // Subtracting from size, after checking that `at` is not past it, keeps a huge count from
    // wrapping round as at + count could. On failure `at` stays where it was.
    if (at > size || size - at < count) return false;
    at += count;
    return true;
}

// The header past the console type, and the body inflated into Body.
bool read_body(const std::uint8_t* file, std::size_t size, std::size_t at, MesenState& state, std::size_t& body_size)
{
    const std::size_t screenshot = at;
    // The order matters: the first take proves the 20 header bytes are there, so the length at
    // offset 16 can be read for the second.
    if (!take(at, MSS_SCREENSHOT_HEAD, size) || !take(at, read_u32le(file + screenshot + MSS_SCREENSHOT_COMPRESSED), size)) {
        return false;
    }
    const std::size_t name = at;
    if (!take(at, MSS_NAME_LENGTH_SIZE, size)) return false;
    const std::size_t name_size = read_u32le(file + name);
    if (!take(at, name_size, size)) return false;
    // Filled before the body is checked, so a state judged damaged may already carry a name.
    file_name_text(file + name + MSS_NAME_LENGTH_SIZE, name_size, state.rom_name, sizeof state.rom_name);
    const std::size_t flag = at;
    if (!take(at, 1, size)) return false;
    if (file[flag] == 0) {
        // A body as it is: the rest of the file.
        body_size = size - at;
        if (body_size > MESEN_BODY_MAX) return false;
        std::memcpy(Body, file + at, body_size);
        return true;
    }
    const std::size_t sizes = at;
    if (!take(at, MSS_BODY_SIZES, size)) return false;
    const std::uint32_t raw = read_u32le(file + sizes);
    // `at` is now past both sizes, and the compressed data must end exactly with the file: with
    // `at` 108 in a file of 1108 bytes, only 1000 is accepted.
    const std::uint32_t compressed = read_u32le(file + sizes + 4);
    // A body that claims more than any real one is refused before it is inflated.
    if (raw > MESEN_BODY_MAX || compressed != size - at) return false;
    InflateSink sink = {Body, MESEN_BODY_MAX, 0, raw};
    if (inflate_stream(file + at, compressed, WRAPPED_ZLIB, sink) != INFLATE_DONE || sink.total != raw) return false;
    body_size = raw;
    return true;
}

}  // namespace

bool holds_mesen2_state(const std::uint8_t* file, std::size_t size)
{
    return size >= MSS_SIGNATURE_SIZE && std::memcmp(file, MSS_SIGNATURE, MSS_SIGNATURE_SIZE) == 0;
}

bool holds_mesen_s_state(const std::uint8_t* file, std::size_t size)
{
    // Such a file passes holds_mesen2_state too, so that test alone does not tell the two apart.
    // The size check covers the version and format fields.
    return holds_mesen2_state(file, size) && size >= MSS_FORMAT + 4 &&
           (read_u32le(file + MSS_EMULATOR_VERSION) >> 16) == MESEN_S_MAJOR;
}

MesenState read_mesen2_state(const std::uint8_t* file, std::size_t size)
{
    MesenState state = {};
    // The verdict until proven otherwise: each early return below that sets no other one reports
    // damage.
    state.verdict = MESEN_DAMAGED;
    if (!holds_mesen2_state(file, size) || size < MSS_CONSOLE + 4) {
        return state;
    }
    state.version = read_u32le(file + MSS_EMULATOR_VERSION);
    state.format = read_u32le(file + MSS_FORMAT);
    if (state.format != MSS_FORMAT_READ && state.format != MSS_FORMAT_PADDED) {
        state.verdict = MESEN_OTHER_FORMAT;
        return state;
    }
    // The console field is at 11 in format 4 and at 51 in format 3, so its four bytes need a
    // bounds check of their own.
    std::size_t at = MSS_CONSOLE + (state.format == MSS_FORMAT_PADDED ? MSS_FORMAT_3_PADDING : 0);
    if (at > size || size - at < 4) {
        return state;
    }
    if (read_u32le(file + at) != MSS_CONSOLE_SNES) {
        state.verdict = MESEN_OTHER_CONSOLE;
        return state;
    }
    std::size_t body_size = 0;
    if (!read_body(file, size, at + 4, state, body_size) || find_mesen_keys(Body, body_size, Values) != MESEN_BODY_READ) {
        return state;
    }
    state.cartridge_ram = Values.size[MK_SAVE_RAM][0];
    take_mesen2_console(Values);
    state.verdict = MESEN_READ;
    return state;
}

int load_mesen2_state(const char* path, const std::uint8_t* file, std::size_t size)
{
    const MesenState state = read_mesen2_state(file, size);
    switch (state.verdict) {
    case MESEN_READ: return STAGE_OK;
    case MESEN_DAMAGED: std::printf(MSG_DAMAGED_MESEN2_STATE, path); break;
    case MESEN_OTHER_FORMAT: std::printf(MSG_OTHER_MESEN2_FORMAT, path, static_cast<int>(state.format)); break;
    case MESEN_OTHER_CONSOLE: std::printf(MSG_MESEN2_OTHER_CONSOLE, path); break;
    }
    return STAGE_FAILED;
}

void describe_mesen2_state(const MesenState& state, const char* container, StateFacts& facts)
{
    // Version 0x020101 prints as 2.1.1; the shift binds before the mask.
    std::snprintf(facts.kind, sizeof facts.kind, "Mesen2 state, format %u, version %u.%u.%u%s", state.format,
                  state.version >> 16, state.version >> 8 & 0xFF, state.version & 0xFF, container);
    facts.read = state.verdict == MESEN_READ;
    facts.sound = "the sound processor's state is in the file; it is not carried into a real-time save";
    switch (state.verdict) {
    case MESEN_READ: break;
    case MESEN_DAMAGED:
        facts.why_not = "the file is damaged: cut, a body that does not inflate to its size, or without a key the "
                        "conversion needs";
        return;
    case MESEN_OTHER_FORMAT: facts.why_not = "a format this program cannot read"; return;
    case MESEN_OTHER_CONSOLE: facts.why_not = "a state of another console"; return;
    }
    // Reached only on MESEN_READ, as the other verdicts return above.
    add_state_fact(facts, "ROM file:", state.rom_name);
    add_cartridge_ram_fact(facts, state.cartridge_ram);
}

/*
 * Recognises a state by its leading bytes, checks it against its header or section order, and
 * hands the parts found to the console. read_mednafen_state does this work; load_mednafen_state
 * turns its verdict into a stage result and a message, and describe_mednafen_state turns its
 * result into facts. Both section readers fill the shared Values, which the description consults
 * again, so it must follow the read of the same state. The parts are pointers into the unwrapped
 * buffer, which has to outlive their use.
 */
#include "input/mednafen/mednafen_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bytes/le_bytes.h"
#include "console/console_parts.h"
#include "console/sound_parts.h"
#include "input/bsnes/bsnes_console.h"
#include "input/bsnes/bsnes_layout.h"
#include "input/bsnes/bsnes_sound.h"
#include "input/input_messages.h"
#include "input/mednafen/mednafen_console.h"
#include "input/mednafen/mednafen_sections.h"
#include "stage_result.h"

namespace {

MednafenValues Values;

// The length is tested first, so a short or empty file is not compared past its end.
bool begins(const std::uint8_t* data, std::size_t size, const char* text, std::size_t length)
{
    return size >= length && std::memcmp(data, text, length) == 0;
}

// The snes module's one entry: bsnes 0.059's state, its cartridge RAM the
// bytes past the layout's length.
MednafenVerdict read_omnicat(MednafenState& state)
{
    const std::uint32_t size = Values.omnicat_size;
    const std::size_t base = BsnesLayouts[BSNES_059_MEDNAFEN].size;
    std::uint8_t* omnicat = Values.omnicat;
    // With at least the layout's length there, the version and CRC offsets lie inside the entry
    // and the subtraction below cannot wrap. An entry 0x2000 bytes longer than the layout holds 8
    // KiB of cartridge RAM.
    if (size < base || !begins(omnicat, size, OMNICAT_SIGNATURE, OMNICAT_SIGNATURE_SIZE)) return MEDNAFEN_DAMAGED;
    if (read_u32le(omnicat + OMNICAT_VERSION) != OMNICAT_VERSION_READ) return MEDNAFEN_OTHER_VERSION;
    state.cartridge_ram = size - base;
    const std::size_t ram = state.cartridge_ram;
    if (!cartridge_ram_size(ram)) return MEDNAFEN_DAMAGED;
    state.rom_crc = read_u32le(omnicat + OMNICAT_ROM_CRC);
    take_bsnes_console(omnicat, BSNES_059_MEDNAFEN, state.cartridge_ram);
    // A pointer into the entry, not a copy: the four bytes stay in the file's little-endian order.
    Console.game_crc32 = omnicat + OMNICAT_ROM_CRC;
    take_bsnes_sound(omnicat, BSNES_059_MEDNAFEN, state.cartridge_ram);
    return MEDNAFEN_READ;
}

// The standalone's file: the header, the preview passed over, the sections
// by name.
MednafenVerdict read_named(std::uint8_t* data, std::size_t size, MednafenState& state)
{
    if (size < MDFN_HEADER_SIZE) return MEDNAFEN_DAMAGED;
    state.version = read_u32le(data + MDFN_VERSION);
    const std::uint32_t length = read_u32le(data + MDFN_LENGTH);
    // Tested before the length: bit 31 would make the length differ from the file's size, and a
    // big-endian state would be called damaged instead of another version.
    if ((length & MDFN_BIG_ENDIAN) != 0 || state.version < MDFN_VERSION_MIN) return MEDNAFEN_OTHER_VERSION;
    // Each side at most the file's size, so that their product cannot wrap.
    const std::uint32_t width = read_u32le(data + MDFN_PREVIEW_WIDTH), height = read_u32le(data + MDFN_PREVIEW_HEIGHT);
    if (length != size || width > size || height > size) return MEDNAFEN_DAMAGED;
    // A 256 by 224 preview takes 3 * 256 * 224 = 172032 bytes, so the sections begin at 172064.
    // The 64-bit constant makes the whole product 64-bit.
    const std::uint64_t preview = MDFN_PREVIEW_BYTES_PER_PIXEL * width * height;
    if (preview > size - MDFN_HEADER_SIZE) return MEDNAFEN_DAMAGED;
    if (read_named_sections(data, MDFN_HEADER_SIZE + static_cast<std::size_t>(preview), size, Values) != SECTIONS_READ) {
        return MEDNAFEN_DAMAGED;
    }
    Values.version = state.version;
    // The OmniCat entry decides only where no SNES section exists; with both, the state counts as
    // snes_faust's. With neither, the kind stays MEDNAFEN_NAMED.
    if (Values.omnicat != nullptr && !Values.snes_section) {
        state.kind = MEDNAFEN_SNES_MODULE;
        return read_omnicat(state);
    }
    if (!Values.snes_section) return MEDNAFEN_OTHER_CONSOLE;
    state.kind = MEDNAFEN_FAUST;
    return MEDNAFEN_READ;
}

}  // namespace

// Recognition promises no successful read: the old signature is accepted here, yet
// read_mednafen_state answers it with MEDNAFEN_OTHER_VERSION.
bool holds_mednafen_state(const std::uint8_t* core, std::size_t size)
{
    return begins(core, size, MDFN_SIGNATURE, MDFN_SIGNATURE_SIZE) ||
           begins(core, size, MDFN_OLD_SIGNATURE, MDFN_OLD_SIGNATURE_SIZE) || begins_unnamed_state(core, size);
}

MednafenState read_mednafen_state(const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    MednafenState state = {};
    state.unwrapped = unwrapped;
    state.kind = MEDNAFEN_NAMED;
    state.verdict = MEDNAFEN_DAMAGED;
    std::uint8_t* data = unwrapped.data;
    const std::size_t size = unwrapped.size;
    // Tested before the unwrapping result, so a damaged container whose bytes still show the old
    // signature is reported as another version.
    if (begins(data, size, MDFN_OLD_SIGNATURE, MDFN_OLD_SIGNATURE_SIZE)) {
        state.verdict = MEDNAFEN_OTHER_VERSION;
        return state;
    }
    if (unwrap == UNWRAP_DAMAGED) {
        return state;
    }
    if (begins(data, size, MDFN_SIGNATURE, MDFN_SIGNATURE_SIZE)) {
        state.verdict = read_named(data, size, state);
    } else {
        // Whatever lacks the named signature is walked as unnamed; the walk itself refuses bytes
        // that are no such state.
        state.kind = MEDNAFEN_SUPAFAUST;
        state.verdict = walk_unnamed_sections(data, size, Values) == SECTIONS_READ ? MEDNAFEN_READ : MEDNAFEN_DAMAGED;
    }
    // The snes module's parts were already taken in read_omnicat, and its single entry could not
    // pass the check for snes_faust's parts below.
    if (state.verdict != MEDNAFEN_READ || state.kind == MEDNAFEN_SNES_MODULE) {
        return state;
    }
    // take_mednafen_sound, for one, follows the parts' pointers without a null test, so
    // completeness has to be settled before anything is taken.
    if (!all_parts_found(Values)) {
        state.verdict = MEDNAFEN_DAMAGED;
        return state;
    }
    state.cartridge_ram = Values.value[MD_CART_RAM][0] != nullptr ? Values.size[MD_CART_RAM][0] : 0;
    take_mednafen_console(Values);
    return state;
}

int load_mednafen_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    switch (read_mednafen_state(unwrapped, unwrap).verdict) {
    case MEDNAFEN_READ: return STAGE_OK;
    case MEDNAFEN_DAMAGED: std::printf(MSG_DAMAGED_MEDNAFEN_STATE, path); break;
    case MEDNAFEN_OTHER_VERSION: std::printf(MSG_OTHER_MEDNAFEN_VERSION, path); break;
    case MEDNAFEN_OTHER_CONSOLE: std::printf(MSG_MEDNAFEN_OTHER_CONSOLE, path); break;
    }
    return STAGE_FAILED;
}

void describe_mednafen_state(const MednafenState& state, StateFacts& facts)
{
    // Mednafen's version number in hex digits: 0x00102900 is 1.29.0.
    const std::uint32_t v = state.version;
    switch (state.kind) {
    case MEDNAFEN_NAMED:
        // Zero also stands for a read that ended before the header's version: a damaged container,
        // the old signature, or fewer than 32 bytes.
        if (v == 0) {
            std::snprintf(facts.kind, sizeof facts.kind, "Mednafen state");
        } else {
            std::snprintf(facts.kind, sizeof facts.kind, "Mednafen state, version %x.%x.%x", v >> 20 & 0xF, v >> 8 & 0xFF,
                          v & 0xFF);
        }
        break;
    case MEDNAFEN_FAUST:
        std::snprintf(facts.kind, sizeof facts.kind, "Mednafen state (snes_faust), version %x.%x.%x", v >> 20 & 0xF,
                      v >> 8 & 0xFF, v & 0xFF);
        break;
    case MEDNAFEN_SNES_MODULE: std::snprintf(facts.kind, sizeof facts.kind, "Mednafen state (snes module)"); break;
    case MEDNAFEN_SUPAFAUST:
        std::snprintf(facts.kind, sizeof facts.kind, "Beetle Supafaust state%s", container_words(state.unwrapped, ""));
        break;
    }
    facts.read = state.verdict == MEDNAFEN_READ;
    facts.sound = "the sound processor's state is in the file; it is not carried into a real-time save";
    switch (state.verdict) {
    case MEDNAFEN_READ: break;
    // The refusals return early because the CRC, halt and cartridge RAM facts below hold only
    // after a complete read.
    case MEDNAFEN_DAMAGED:
        facts.why_not = "the file is damaged: cut, a length that does not match, or a section or entry missing or of "
                        "another size";
        return;
    case MEDNAFEN_OTHER_VERSION: facts.why_not = "a version this program cannot read"; return;
    case MEDNAFEN_OTHER_CONSOLE: facts.why_not = "a state of another console"; return;
    }
    if (state.kind == MEDNAFEN_SNES_MODULE) {
        char crc[16];
        // Padded to eight digits: 0x1A2B is shown as 00001A2B.
        std::snprintf(crc, sizeof crc, "%08X", static_cast<unsigned>(state.rom_crc));
        add_state_fact(facts, "ROM CRC-32:", crc);
    } else if (const char* halt = mednafen_halt_words(Values); halt != nullptr) {
        add_state_fact(facts, "65816:", halt);
    }
    add_cartridge_ram_fact(facts, state.cartridge_ram);
}

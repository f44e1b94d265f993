/*
 * Reads the old freeze format of snes9x2002: a signature, a four-digit version and a line feed,
 * then named blocks in a fixed order. walk_blocks checks them and notes their places in Block;
 * take_console and take_sound then turn the big-endian fields into console parts, register pages
 * and sound state. Memories that need no conversion are used where they lie, so the unwrapped data
 * must outlive the console parts. The buffers here are shared, and a second read overwrites them.
 */
#include "input/snes9x/snes9x2002_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bytes/be_bytes.h"
#include "bytes/le_bytes.h"
#include "console/console_parts.h"
#include "console/sound_parts.h"
#include "input/input_messages.h"
#include "input/reader_processor.h"
#include "input/snes9x/freeze_blocks.h"
#include "input/snes9x/old_sound.h"
#include "input/snes9x/snes9x_console.h"
#include "stage_result.h"

namespace {

std::uint8_t Processor[CPU_SIZE];
std::uint8_t Cgram[CGRAM_SIZE];
// Not cleared between reads: after a file without sound blocks the sound entries are stale or
// null, so they may be used only when sound_blocks is set.
std::uint8_t* Block[OLD_BLOCK_COUNT];

// Less the string's terminating zero, which the file does not hold.
constexpr std::size_t OLD_SIGNATURE_SIZE = sizeof OLD_FREEZE_SIGNATURE - 1;
constexpr std::size_t OLD_VERSION_DIGITS = 4;
constexpr std::size_t OLD_HEADER_SIZE = OLD_SIGNATURE_SIZE + OLD_VERSION_DIGITS + 1;  // 14, with the line feed
constexpr std::uint16_t CGRAM_COLOUR_BITS = 0x7FFF;

// Reads all 14 header bytes, so the caller must have checked the size. A non-digit or a missing
// line feed gives -1.
int version_of(const std::uint8_t* data)
{
    int version = 0;
    for (std::size_t i = 0; i < OLD_VERSION_DIGITS; ++i) {
        const std::uint8_t c = data[OLD_SIGNATURE_SIZE + i];
        if (c < '0' || c > '9') return -1;
        version = version * 10 + (c - '0');
    }
    return data[OLD_HEADER_SIZE - 1] == '\n' ? version : -1;
}

// The blocks in order; the build told by the CPU block's length and held
// against every other block's.
Snes9x2002Verdict walk_blocks(std::uint8_t* data, std::size_t size, Snes9x2002State& state)
{
    std::size_t at = OLD_HEADER_SIZE;
    for (int i = 0; i < OLD_BLOCK_COUNT; ++i) {
        const OldFreezeBlockRule& rule = OldFreezeBlocks[i];
        std::size_t length = 0;
        std::size_t head_size = 0;
        // The only place where the walk may end early and still succeed. Just the three letters
        // are compared, so a block of the right name with a malformed head goes on to block_head
        // and counts as damage.
        if (i == OLD_FIRST_SOUND_BLOCK && (size - at < BLOCK_HEAD_SIZE || std::memcmp(data + at, rule.name, 3) != 0)) {
            return S9X2002_READ;  // saved with the sound off: no sound block, or a chip's next
        }
        if (!block_head(data + at, size - at, rule.name, length, head_size)) {
            return S9X2002_DAMAGED;
        }
        if (i == OLD_CPU) {
            // Any length but the 32 build's is taken for the 64 build at first; the test below
            // then refuses it if it fits neither. Blocks whose length differs by build must
            // therefore come after this one.
            state.build = length == rule.length[S9X2002_32] ? S9X2002_32 : S9X2002_64;
        }
        if (rule.length[state.build] != OLD_ANY_LENGTH && length != rule.length[state.build]) {
            return S9X2002_DAMAGED;
        }
        at += head_size;
        if (size - at < length) {
            return S9X2002_DAMAGED;
        }
        Block[i] = data + at;
        at += length;
        // Rewritten on every round, so it ends true only because OLD_SOU is the last block walked.
        state.sound_blocks = i == OLD_SOU;
    }
    return S9X2002_READ;
}

void take_pages()
{
    const std::uint8_t* fil = Block[OLD_FIL];
    const std::uint8_t* ppu = Block[OLD_PPU];
    take_fil_pages(fil);
    // Red 5, green 0 and blue 5 give 0xA5: the intensity 5 with the red and blue plane bits.
    PpuRegisterPage[0x32] = fixed_colour_byte(ppu[OLD_PPU_FIXED_RED], ppu[OLD_PPU_FIXED_RED + 1], ppu[OLD_PPU_FIXED_RED + 2]);  // $2132
    // The write-twice registers' first bytes: the low bytes of the PPU's whole values.
    for (int n = 0; n < 4; ++n) {
        // The words are big-endian, so + 1 picks the low byte. For n = 1 these two lines fill
        // entries 2 and 3, $210F and $2110.
        LatchBytes[2 * n] = ppu[OLD_PPU_BG_HOFFSET + OLD_PPU_BG_SIZE * n + 1];      // $210D, $210F, $2111, $2113
        LatchBytes[2 * n + 1] = ppu[OLD_PPU_BG_VOFFSET + OLD_PPU_BG_SIZE * n + 1];  // $210E, $2110, $2112, $2114
    }
    for (int n = 0; n < 6; ++n) {
        // The first eight entries are the scroll registers; the matrix and its centre follow from
        // entry 8.
        LatchBytes[8 + n] = ppu[OLD_PPU_MATRIX_A + 2 * n + 1];                      // $211B-$2120
    }
    std::uint16_t written[8];
    for (int n = 0; n < 8; ++n) {
        // The transfer counts come from the DMA block and are passed as plain numbers, one for
        // each of the eight channels.
        written[n] = read_u16be(Block[OLD_DMA] + n * OLD_DMA_SIZE + OLD_DMA_TRANSFER_BYTES);
    }
    take_fil_dma_page(fil, written);
}


void take_console()
{
    take_pages();
    take_reg_block(Block[OLD_REG], Processor);
    const std::uint8_t* words = Block[OLD_PPU] + OLD_PPU_CGDATA;
    for (std::size_t i = 0; i < CGRAM_SIZE; i += 2) {
        // Colour 0x7C1F lies in the file as 7C 1F and is stored as 1F 7C; bit 15, which is no part
        // of a colour, is dropped.
        store_u16le(Cgram + i, read_u16be(words + i) & CGRAM_COLOUR_BITS);
    }
    // Only the palette and the processor's registers needed a converted copy; work RAM, video RAM
    // and OAM are the file's own bytes.
    Console = reader_console(Block[OLD_RAM], Block[OLD_VRA], Cgram, Block[OLD_PPU] + OLD_PPU_OAM_DATA, Processor);
    // The size comes from the first build's column whichever build was found, so both builds must
    // have the same length for this block.
    Battery = {Block[OLD_SRA], OldFreezeBlocks[OLD_SRA].length[0], true};
}

void take_sound()
{
    const std::uint8_t* apu = Block[OLD_APU];
    const std::uint8_t* are = Block[OLD_ARE];
    // The zero start matters: voices_sounding is gathered below by OR alone.
    OldSoundFields fields = {};
    fields.ram = Block[OLD_ARA];
    fields.extra_ram = apu + OLD_APU_EXTRA_RAM;
    fields.dsp = apu + OLD_APU_DSP;
    fields.out_ports = apu + OLD_APU_OUT_PORTS;
    fields.pc = read_u16be(are + OLD_ARE_PC);
    fields.a = are[OLD_ARE_A];
    fields.x = are[OLD_ARE_X];
    fields.y = are[OLD_ARE_Y];
    fields.sp = are[OLD_ARE_SP];
    // This flags byte is taken whole, without old_sound_psw, which serves builds that keep C, Z, N
    // and V elsewhere.
    fields.psw = are[OLD_ARE_P];
    fields.show_rom = apu[OLD_APU_SHOW_ROM] != 0;
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        fields.timer_enabled[t] = apu[OLD_APU_TIMER_ENABLED + t] != 0;
    }
    fields.keyed_channels = apu[OLD_APU_KEYED];
    for (int v = 0; v < 8; ++v) {
        const std::uint8_t* state = Block[OLD_SOU] + OLD_SOU_CHANNELS + OLD_SOU_CHANNEL_SIZE * v;
        // Voice 3 with any state but silent sets 0x08. take_old_sound keeps only voices that are
        // keyed as well: keyed 0x0F with sounding 0x09 leaves 0x09.
        fields.voices_sounding |= static_cast<std::int32_t>(read_u32be(state)) != OLD_CHANNEL_SILENT ? 1 << v : 0;
    }
    take_old_sound(fields);
}

}  // namespace

bool holds_snes9x2002_state(const std::uint8_t* core, std::size_t size)
{
    // Only the signature is tested, so a cut file or one of another version is still recognised
    // and gets its own verdict later.
    return size >= OLD_SIGNATURE_SIZE && std::memcmp(core, OLD_FREEZE_SIGNATURE, OLD_SIGNATURE_SIZE) == 0;
}

Snes9x2002State read_snes9x2002_state(const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    Snes9x2002State state = {S9X2002_DAMAGED, S9X2002_64, -1, false, unwrapped};
    std::uint8_t* data = unwrapped.data;
    const std::size_t size = unwrapped.size;
    // The order matters: version_of may run only after the size test. A version it cannot read
    // stays -1 with the verdict still damaged.
    if (unwrap == UNWRAP_DAMAGED || size < OLD_HEADER_SIZE || (state.version = version_of(data)) < 0) {
        return state;
    }
    if (state.version != OLD_FREEZE_VERSION_READ) {
        state.verdict = S9X2002_OTHER_VERSION;
        return state;
    }
    state.verdict = walk_blocks(data, size, state);
    // The console and sound are touched only after the whole walk has succeeded, so a damaged file
    // changes nothing but Block.
    if (state.verdict == S9X2002_READ) {
        take_console();
        if (state.sound_blocks) take_sound();
    }
    return state;
}

int load_snes9x2002_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    const Snes9x2002State state = read_snes9x2002_state(unwrapped, unwrap);
    switch (state.verdict) {
    case S9X2002_READ: return STAGE_OK;
    case S9X2002_DAMAGED: std::printf(MSG_DAMAGED_SNES9X_STATE, path); break;
    case S9X2002_OTHER_VERSION: std::printf(MSG_OTHER_SNES9X_VERSION, path, state.version); break;
    }
    return STAGE_FAILED;
}

void describe_snes9x2002_state(const Snes9x2002State& state, StateFacts& facts)
{
    const char* container = container_words(state.unwrapped);
    // The build is named only for a state that was read; before that it may still be the starting
    // value or a first guess.
    if (state.verdict == S9X2002_READ) {
        std::snprintf(facts.kind, sizeof facts.kind, "%s%s", Snes9x2002Kinds[state.build], container);
    } else if (state.verdict == S9X2002_OTHER_VERSION) {
        std::snprintf(facts.kind, sizeof facts.kind, "Snes9x state of the old format, version %d%s", state.version, container);
    } else {
        std::snprintf(facts.kind, sizeof facts.kind, "snes9x2002 state%s", container);
    }
    facts.read = state.verdict == S9X2002_READ;
    facts.sound = state.sound_blocks ? "the sound processor's state is in the file; it is not carried into a real-time save"
                                     : "the file was saved with the sound off: no sound processor in it";
    switch (state.verdict) {
    case S9X2002_READ: break;
    case S9X2002_DAMAGED: facts.why_not = "the file is damaged: a block cut, missing or of no build's length"; break;
    case S9X2002_OTHER_VERSION: facts.why_not = "a version this program cannot read"; break;
    }
}

/*
 * Recognises a raw snes9x2005 structure dump by its exact size, picks the column of offsets for
 * that build, and fills the global console and sound parts from it. A Place, the file's bytes plus
 * the build, goes through each step and turns field names into addresses. The consistency check
 * runs before the first global is written, so a rejected file leaves the parts as they were.
 * Console, Battery and the sound fields are given pointers into the state's bytes, so that buffer
 * has to outlive their use.
 */
#include "input/snes9x/snes9x2005_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "bytes/le_bytes.h"
#include "console/console_parts.h"
#include "console/sound_parts.h"
#include "input/input_messages.h"
#include "input/reader_processor.h"
#include "input/snes9x/old_sound.h"
#include "input/snes9x/snes9x_console.h"
#include "input/snes9x/snes9x_sound.h"
#include "stage_result.h"

namespace {

// Static because Console is handed pointers to both; the next state read overwrites them.
std::uint8_t Processor[CPU_SIZE];
std::uint8_t Cgram[CGRAM_SIZE];

constexpr std::uint16_t P_EMULATION_BIT = 0x0100;
constexpr std::uint16_t CGRAM_COLOUR_BITS = 0x7FFF;

struct Place {
    std::uint8_t* file;
    Snes9x2005Build build;
    // No bounds check here: the size must already have matched a build, since each offset is taken
    // on trust.
    std::uint8_t* at(Snes9x2005Field field, std::uint32_t plus = 0) const { return file + Snes9x2005At[field][build] + plus; }
};

std::uint64_t pointer_at(const Place& p, Snes9x2005Field field)
{
    const std::uint8_t* bytes = p.at(field);
    return Snes9x2005Builds[p.build].pointer_size == 8 ? std::uint64_t{read_u32le(bytes + 4)} << 32 | read_u32le(bytes)
                                                       : read_u32le(bytes);
}

// The emulator keeps the program counter twice, and the program bank
// twice: a file whose pairs disagree is no state of this build.
bool fields_agree(const Place& p)
{
    // The difference of two host addresses, in the width of the build's pointers.
    const std::uint64_t width_mask = Snes9x2005Builds[p.build].pointer_size == 8 ? ~std::uint64_t{0} : 0xFFFFFFFFu;
    // The mask matters when a 32-bit subtraction wraps: 0x00000100 - 0xFFFF8100 in 64 bits is
    // 0xFFFFFFFF00008000, and masked it is 0x8000. The comparison is with the whole difference, so
    // a program counter 64 KiB or more past its base fails too.
    const std::uint64_t offset = (pointer_at(p, S5_CPU_PC) - pointer_at(p, S5_CPU_PC_BASE)) & width_mask;
    return offset == read_u16le(p.at(S5_REG_PC)) && read_u32le(p.at(S5_SHIFTED_PB)) == std::uint32_t{*p.at(S5_REG_PB)} << 16;
}

void take_pages(const Place& p)
{
    const std::uint8_t* fill = p.at(S5_FILL_RAM);
    const std::uint8_t* ppu = p.at(S5_PPU);
    // This refills the whole picture page, $2132 with its last write alone, so the rebuilt colour
    // byte has to be stored after it.
    take_fil_pages(fill);
    PpuRegisterPage[0x32] = fixed_colour_byte(ppu[S5_PPU_FIXED_RED], ppu[S5_PPU_FIXED_RED + 1], ppu[S5_PPU_FIXED_RED + 2]);  // $2132
    // The write-twice registers' first bytes, from the whole values the PPU keeps.
    for (int n = 0; n < 4; ++n) {
        // The values are little-endian, so the byte at the field's own offset is the low one,
        // which the game wrote first.
        LatchBytes[2 * n] = *(ppu + S5_PPU_BG_HOFFSET + S5_PPU_BG_SIZE * n);      // $210D, $210F, $2111, $2113
        LatchBytes[2 * n + 1] = *(ppu + S5_PPU_BG_VOFFSET + S5_PPU_BG_SIZE * n);  // $210E, $2110, $2112, $2114
    }
    for (int n = 0; n < 6; ++n) {
        LatchBytes[8 + n] = *(ppu + S5_PPU_MATRIX_A + 2 * n);                     // $211B-$2120
    }
    std::uint16_t written[8];
    for (int n = 0; n < 8; ++n) {
        written[n] = read_u16le(p.at(S5_DMA, n * S5_DMA_SIZE + S5_DMA_TRANSFER_BYTES));
    }
    // These counts replace the port bytes only for channels enabled in $420C: with 0x05 there,
    // channels 0 and 2 take theirs.
    take_fil_dma_page(fill, written);
}

void take_processor(const Place& p)
{
    const std::uint16_t pw = read_u16le(p.at(S5_REG_P));
    store_u16le(Processor + CPU_A, read_u16le(p.at(S5_REG_A)));
    store_u16le(Processor + CPU_X, read_u16le(p.at(S5_REG_X)));
    store_u16le(Processor + CPU_Y, read_u16le(p.at(S5_REG_Y)));
    store_u16le(Processor + CPU_S, read_u16le(p.at(S5_REG_S)));
    store_u16le(Processor + CPU_D, read_u16le(p.at(S5_REG_D)));
    Processor[CPU_DB] = *p.at(S5_REG_DB);
    Processor[CPU_PB] = *p.at(S5_REG_PB);
    Processor[CPU_P] = low8(pw);
    // A stored 0x0134 gives P 0x34 and E 1.
    Processor[CPU_E] = (pw & P_EMULATION_BIT) != 0 ? 1 : 0;
    store_u16le(Processor + CPU_PC, read_u16le(p.at(S5_REG_PC)));
}

void take_console(const Place& p)
{
    take_pages(p);
    take_processor(p);
    const std::uint8_t* words = p.at(S5_PPU, S5_PPU_CGDATA);
    for (std::size_t i = 0; i < CGRAM_SIZE; i += 2) {
        // CGRAM is copied where the other memories are used in place, because bit 15 has to be
        // cleared: 0xFFFF becomes 0x7FFF.
        store_u16le(Cgram + i, read_u16le(words + i) & CGRAM_COLOUR_BITS);
    }
    Console = reader_console(p.at(S5_WRAM), p.at(S5_VRAM), Cgram, p.at(S5_PPU, S5_PPU_OAM_DATA), Processor);
}

void take_old_code_sound(const Place& p)
{
    const Snes9x2005SoundBuild build = Snes9x2005Builds[p.build].pointer_size == 8 ? S5S_64 : S5S_32;
    const auto at = [&](Snes9x2005SoundField field) { return p.file + Snes9x2005SoundAt[field][build]; };
    // Zeroed first, since voices_sounding is built up below by OR.
    OldSoundFields fields = {};
    fields.ram = at(S5S_RAM);
    fields.extra_ram = at(S5S_EXTRA_RAM);
    fields.dsp = at(S5S_DSP);
    fields.out_ports = at(S5S_OUT_PORTS);
    fields.pc = read_u16le(at(S5S_PC));
    fields.a = *at(S5S_A);
    fields.x = *at(S5S_X);
    fields.y = *at(S5S_Y);
    fields.sp = *at(S5S_SP);
    // This core holds carry, zero and overflow in bytes apart from P, so the PSW is put together
    // from all four.
    fields.psw = old_sound_psw(*at(S5S_P), *at(S5S_CARRY), *at(S5S_ZERO), *at(S5S_OVERFLOW));
    fields.show_rom = *at(S5S_SHOW_ROM) != 0;
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        fields.timer_enabled[t] = at(S5S_TIMER_ENABLED)[t] != 0;
    }
    fields.keyed_channels = *at(S5S_KEYED);
    for (int v = 0; v < 8; ++v) {
        const std::uint8_t* state = at(S5S_CHANNELS) + Snes9x2005ChannelStride[build] * v;
        // Bit v stands for voice v. In a 64-bit file voice 3's state is at 429460 + 3 * 176 =
        // 429988.
        fields.voices_sounding |= static_cast<std::int32_t>(read_u32le(state)) != OLD_CHANNEL_SILENT ? 1 << v : 0;
    }
    take_old_sound(fields);
}

void take_sound(const Place& p)
{
    Battery = {p.at(S5_SRAM), S5_SRAM_SIZE, true};
    // The old sound code's offsets hold only for the builds without blargg's block, so the plus
    // builds must leave before they are used.
    if (Snes9x2005Builds[p.build].blargg_sound) {
        take_blargg_sound(p.at(S5_SOUND));
        return;
    }
    take_old_code_sound(p);
}

}  // namespace

bool holds_snes9x2005_state(const std::uint8_t*, std::size_t size)
{
    // The sizes are all different, so a match names exactly one build.
    return std::any_of(std::begin(Snes9x2005Builds), std::end(Snes9x2005Builds),
                       [size](const Snes9x2005BuildFacts& b) { return b.size == size; });
}

Snes9x2005State read_snes9x2005_state(const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    // Starts as damaged, so both early returns report that without setting it.
    Snes9x2005State state = {S9X2005_DAMAGED, S9X2005_64, unwrapped};
    if (unwrap == UNWRAP_DAMAGED) {
        return state;
    }
    for (int b = 0; b < S9X2005_BUILD_COUNT; ++b) {
        // A size of no build would leave the 64-bit default in place, so callers need
        // holds_snes9x2005_state to have accepted the bytes first.
        if (Snes9x2005Builds[b].size == unwrapped.size) state.build = static_cast<Snes9x2005Build>(b);
    }
    const Place p = {unwrapped.data, state.build};
    if (!fields_agree(p)) {
        return state;
    }
    take_console(p);
    take_sound(p);
    state.verdict = S9X2005_READ;
    return state;
}

int load_snes9x2005_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    if (read_snes9x2005_state(unwrapped, unwrap).verdict == S9X2005_READ) {
        return STAGE_OK;
    }
    std::printf(MSG_DAMAGED_SNES9X_STATE, path);
    return STAGE_FAILED;
}

void describe_snes9x2005_state(const Snes9x2005State& state, StateFacts& facts)
{
    const char* container = container_words(state.unwrapped);
    // The container's words follow the build's name directly, and snprintf cuts the text to fit
    // facts.kind.
    std::snprintf(facts.kind, sizeof facts.kind, "%s%s", Snes9x2005Builds[state.build].kind, container);
    facts.read = state.verdict == S9X2005_READ;
    facts.sound = "the sound processor's state is in the file; it is not carried into a real-time save";
    if (!facts.read) {
        facts.why_not = "the file is damaged: of this build's size, but its fields disagree, or a container that does not "
                        "open whole";
    }
}

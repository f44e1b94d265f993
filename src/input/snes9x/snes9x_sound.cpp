// The SND block, as measured on the Debian 1.61 core (version 11) and
// checked against version 12 and 14 files and Snes9x 1.54-1.56's: the sound RAM, whose $F0-$FF
// bytes hold the registers the SPC700 last wrote there ($F4-$F7 its output
// ports, $FA-$FC the timer targets); then the SPC700 as 32-bit
// little-endian fields (unlike the freeze blocks' big-endian ones); then
// the DSP, whose 128 registers come first. What the 65816 last wrote to
// $2140-$2143 is in FIL, at those addresses.
#include "input/snes9x/snes9x_sound.h"

#include <cstddef>
#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/sound_parts.h"
#include "freeze/freeze_fields.h"

namespace {

constexpr std::size_t BLARGG_SND_SIZE = 69640;
// Versions after 11 keep 513 bytes more before the DSP's registers.
constexpr std::size_t SND_DSP_LATER = 0x102A5;
constexpr int FIRST_LATER_VERSION = 12;

constexpr std::size_t RAM_OUTPUT_PORTS = 0xF4;  // $F4-$F7

// The SND block of snes9x2010, Snes9x 1.52 and 1.53 (69,640 bytes): blargg's
// sound code's state, every field little-endian, saved between two SPC700
// instructions. Its registers $F0-$FF stand twice: as the SPC700 wrote
// them, and as it reads them (the 65816's ports at $F4-$F7).
constexpr std::size_t BLARGG_RAM = 0;
constexpr std::size_t BLARGG_WRITTEN = 65536;  // 16: $F0-$FF as written
constexpr std::size_t BLARGG_READ = 65552;     // 16: $F0-$FF as read
constexpr std::size_t BLARGG_PC = 65568;       // 2
constexpr std::size_t BLARGG_A = 65570;
constexpr std::size_t BLARGG_X = 65571;
constexpr std::size_t BLARGG_Y = 65572;
constexpr std::size_t BLARGG_PSW = 65573;
constexpr std::size_t BLARGG_SP = 65574;
constexpr std::size_t BLARGG_DSP = 65580;      // 128: the DSP's registers
// Within either copy of $F0-$FF.
constexpr std::size_t IO_CONTROL = 0x1, IO_DSP_ADDRESS = 0x2, IO_PORTS = 0x4, IO_AUX = 0x8, IO_TARGETS = 0xA;
constexpr std::uint8_t IO_TIMERS_ON = 0x07;

}  // namespace

void take_blargg_sound(const std::uint8_t* snd)
{
    const std::uint8_t* written = snd + BLARGG_WRITTEN;
    const std::uint8_t* read = snd + BLARGG_READ;
    Sound.kept = true;
    Sound.ram = snd + BLARGG_RAM;
    Sound.dsp = snd + BLARGG_DSP;
    Sound.pc = read_u16le(snd + BLARGG_PC);
    Sound.a = snd[BLARGG_A];
    Sound.x = snd[BLARGG_X];
    Sound.y = snd[BLARGG_Y];
    Sound.sp = snd[BLARGG_SP];
    Sound.psw = snd[BLARGG_PSW];
    Sound.control = static_cast<std::uint8_t>(written[IO_CONTROL] & (CONTROL_IPL_ROM | IO_TIMERS_ON));
    Sound.dsp_address = written[IO_DSP_ADDRESS];
    Sound.aux[0] = written[IO_AUX];
    Sound.aux[1] = written[IO_AUX + 1];
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        Sound.timer_target[t] = written[IO_TARGETS + t];
    }
    for (int p = 0; p < SOUND_PORT_COUNT; ++p) {
        Sound.to_cpu[p] = written[IO_PORTS + p];
        Sound.from_cpu[p] = read[IO_PORTS + p];
    }
}

void take_snes9x_sound(const FreezeData& freeze)
{
    Battery = {freeze.block[BLOCK_SRA], freeze.length[BLOCK_SRA], true};
    const std::uint8_t* snd = freeze.block[BLOCK_SND];
    if (freeze.length[BLOCK_SND] == BLARGG_SND_SIZE) {
        take_blargg_sound(snd);
        return;
    }
    // A state saved inside an instruction cannot be resumed at its PC.
    if (read_u32le(snd + SND_OPCODE_CYCLE) != 0) {
        Sound.not_read = "Snes9x saved the SPC700 inside an instruction";
        return;
    }
    Sound.kept = true;
    Sound.ram = snd + SND_RAM;
    const bool later = freeze.layout == FREEZE_SNES9X_157 && freeze.version >= FIRST_LATER_VERSION;
    Sound.dsp = snd + (later ? SND_DSP_LATER : SND_DSP_V11);
    Sound.pc = read_u16le(snd + SND_PC);
    Sound.a = snd[SND_A];
    Sound.x = snd[SND_X];
    Sound.y = snd[SND_Y];
    Sound.sp = snd[SND_SP];
    Sound.psw = psw_of_flags(snd + SND_FLAGS, SND_FIELD);
    Sound.control = snd[SND_IPL_ROM] != 0 ? CONTROL_IPL_ROM : 0;
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        const std::uint8_t* timer = snd + SND_TIMERS + t * SND_TIMER_STRIDE;
        Sound.control |= timer[0] != 0 ? CONTROL_TIMER_0 << t : 0;
        Sound.timer_target[t] = timer[SND_TIMER_TARGET];
    }
    Sound.dsp_address = snd[SND_DSP_ADDRESS];
    Sound.aux[0] = snd[SND_AUX];
    Sound.aux[1] = snd[SND_AUX + SND_FIELD];
    for (int p = 0; p < SOUND_PORT_COUNT; ++p) {
        Sound.to_cpu[p] = snd[SND_RAM + RAM_OUTPUT_PORTS + p];
        Sound.from_cpu[p] = freeze.block[BLOCK_FIL][FIL_SOUND_PORTS + p];
    }
}

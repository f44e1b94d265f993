// The SND block, as measured on the Debian 1.61 core (version 11) and
// checked against version 12 and 14 files: the sound RAM, whose $F0-$FF
// bytes hold the registers the SPC700 last wrote there ($F4-$F7 its output
// ports, $FA-$FC the timer targets); then the SPC700 as 32-bit
// little-endian fields (unlike the freeze blocks' big-endian ones); then
// the DSP, whose 128 registers come first. What the 65816 last wrote to
// $2140-$2143 is in FIL, at those addresses.
#include "input/snes9x/snes9x_sound.h"

#include <cstddef>
#include <cstdint>

#include "input/le_bytes.h"
#include "input/sound_parts.h"

namespace {

// SND block offsets; every SPC700 field a 32-bit little-endian value.
constexpr std::size_t SND_RAM = 0x00000;
constexpr std::size_t SND_OPCODE_CYCLE = 0x10008;  // 0 between two instructions
constexpr std::size_t SND_PC = 0x1000C;
constexpr std::size_t SND_SP = 0x10010;
constexpr std::size_t SND_A = 0x10014;
constexpr std::size_t SND_X = 0x10018;
constexpr std::size_t SND_Y = 0x1001C;
constexpr std::size_t SND_FLAGS = 0x10020;         // N, V, P, B, H, I, Z, C, a field each
constexpr std::size_t SND_FIELD = 4;
constexpr std::size_t SND_IPL_ROM = 0x10040;       // 1: the IPL ROM shown at $FFC0
constexpr std::size_t SND_DSP_ADDRESS = 0x10044;
constexpr std::size_t SND_AUX = 0x10048;           // $F8, then $F9
constexpr std::size_t SND_TIMERS = 0x10050;        // enable, target, three stages: a timer each
constexpr std::size_t SND_TIMER_STRIDE = 20;
constexpr std::size_t SND_TIMER_TARGET = 4;
// The DSP's registers: version 11 has them right after the SPC700; later
// versions keep 513 bytes more before them.
constexpr std::size_t SND_DSP_V11 = 0x100A4;
constexpr std::size_t SND_DSP_LATER = 0x102A5;
constexpr int FIRST_LATER_VERSION = 12;

constexpr std::size_t RAM_OUTPUT_PORTS = 0xF4;  // $F4-$F7
constexpr std::size_t FIL_SOUND_PORTS = 0x2140;

}  // namespace

void take_snes9x_sound(const FreezeData& freeze)
{
    Battery = {freeze.block[BLOCK_SRA], freeze.length[BLOCK_SRA], true};
    const std::uint8_t* snd = freeze.block[BLOCK_SND];
    // A state saved inside an instruction cannot be resumed at its PC.
    if (read_u32le(snd + SND_OPCODE_CYCLE) != 0) {
        return;
    }
    Sound.kept = true;
    Sound.ram = snd + SND_RAM;
    Sound.dsp = snd + (freeze.version >= FIRST_LATER_VERSION ? SND_DSP_LATER : SND_DSP_V11);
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

// The SPC700 stands between two instructions, its timers' inner counts at
// 0 (the next tick comes up to one period late). The DSP's inner state is
// not in the console's parts: it starts from what blargg's DSP leaves after
// loading its registers, and each voice that was sounding plays on from its
// sample's start at its envelope's level, without the key-on's attack.
#include "snes9x_state/sound_block.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bytes/le_bytes.h"
#include "freeze/freeze_fields.h"

namespace {

constexpr std::size_t SND_BLOCK_SIZE = 66560;
constexpr std::uint8_t DSP_ADSR1 = 0x05, DSP_ADSR2 = 0x06, DSP_SRCN = 0x04, DSP_ENVX = 0x08;
constexpr std::uint8_t DSP_DIR = 0x5D, DSP_ESA = 0x6D, DSP_FLG = 0x6C;
constexpr std::uint8_t FLG_AT_RESET = 0xE0;  // soft reset, muted, no echo writes
constexpr std::uint8_t ADSR_ON = 0x80;
constexpr std::uint8_t ENV_DECAY = 2, ENV_SUSTAIN = 3;
constexpr std::uint16_t NOISE_AT_RESET = 0x4000;
constexpr std::uint16_t IPL_ROM_START = 0xFFC0;
constexpr int VOICE_COUNT = 8;

void put32(std::uint8_t* snd, std::size_t at, std::uint32_t value)
{
    store_u16le(snd + at, static_cast<std::uint16_t>(value));
    store_u16le(snd + at + 2, static_cast<std::uint16_t>(value >> 16));
}

void write_spc700(const SoundParts& sound, std::uint8_t* snd)
{
    put32(snd, SND_PC, sound.pc);
    put32(snd, SND_SP, sound.sp);
    put32(snd, SND_A, sound.a);
    put32(snd, SND_X, sound.x);
    put32(snd, SND_Y, sound.y);
    for (int bit = 0; bit < 8; ++bit) {  // N V P B H I Z C
        put32(snd, SND_FLAGS + SND_FIELD * static_cast<std::size_t>(bit), sound.psw >> (7 - bit) & 1u);
    }
    put32(snd, SND_IPL_ROM, sound.control >> 7 & 1u);
    put32(snd, SND_DSP_ADDRESS, sound.dsp_address);
    put32(snd, SND_AUX, sound.aux[0]);
    put32(snd, SND_AUX + SND_FIELD, sound.aux[1]);
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        const std::size_t timer = SND_TIMERS + SND_TIMER_STRIDE * static_cast<std::size_t>(t);
        put32(snd, timer, sound.control >> t & 1u);
        put32(snd, timer + SND_TIMER_TARGET, sound.timer_target[t]);
    }
}

// Blargg's DSP's inner state after loading the registers at SND_DSP_V11.
void write_dsp_base(std::uint8_t* snd)
{
    const std::uint8_t* dsp = snd + SND_DSP_V11;
    for (int v = 0; v < VOICE_COUNT; ++v) {
        snd[SND_VOICES + SND_VOICE_SIZE * static_cast<std::size_t>(v) + SND_VOICE_BRR_OFFSET] = 1;
    }
    snd[SND_EVERY_OTHER_SAMPLE] = 1;
    store_u16le(snd + SND_NOISE, NOISE_AT_RESET);
    snd[SND_T_DIR] = dsp[DSP_DIR];
    snd[SND_T_ESA] = dsp[DSP_ESA];
}

// That base, and the voices that sounded going on from their samples' starts.
void write_dsp(const SoundParts& sound, std::uint8_t* snd)
{
    const std::uint8_t* dsp = snd + SND_DSP_V11;
    write_dsp_base(snd);
    const std::uint8_t voices = voices_to_key_on(sound);
    for (int v = 0; v < VOICE_COUNT; ++v) {
        if ((voices >> v & 1) == 0) continue;
        const std::uint8_t* regs = dsp + 0x10 * v;
        std::uint8_t* voice = snd + SND_VOICES + SND_VOICE_SIZE * static_cast<std::size_t>(v);
        const std::size_t entry = (std::size_t{dsp[DSP_DIR]} << 8) + 4u * regs[DSP_SRCN];
        store_u16le(voice + SND_VOICE_BRR_ADDR, read_u16le(snd + SND_RAM + (entry & 0xFFFF)));
        const std::uint16_t envelope = static_cast<std::uint16_t>(regs[DSP_ENVX] << 4);
        store_u16le(voice + SND_VOICE_ENV, envelope);
        store_u16le(voice + SND_VOICE_HIDDEN_ENV, envelope);
        const bool decaying = (regs[DSP_ADSR1] & ADSR_ON) != 0 && (envelope >> 8) > (regs[DSP_ADSR2] >> 5);
        voice[SND_VOICE_ENV_MODE] = decaying ? ENV_DECAY : ENV_SUSTAIN;
    }
}

}  // namespace

void write_sound_block(const SoundParts* sound, std::uint8_t* snd)
{
    std::memset(snd, 0, SND_BLOCK_SIZE);
    if (sound == nullptr) {
        // Power-on: the IPL ROM shown and run from its start, the DSP reset.
        put32(snd, SND_PC, IPL_ROM_START);
        put32(snd, SND_IPL_ROM, 1);
        snd[SND_DSP_V11 + DSP_FLG] = FLG_AT_RESET;
        write_dsp_base(snd);
        put32(snd, SND_REFERENCE_TIME, SND_WRITTEN_REFERENCE_TIME);
        return;
    }
    std::memcpy(snd + SND_RAM, sound->ram, SOUND_RAM_SIZE);
    // $F4-$F7 in the RAM: what the SPC700 wrote, which the 65816 reads.
    std::memcpy(snd + SND_RAM + 0xF4, sound->to_cpu, SOUND_PORT_COUNT);
    write_spc700(*sound, snd);
    std::memcpy(snd + SND_DSP_V11, sound->dsp, DSP_REGISTER_COUNT);
    write_dsp(*sound, snd);
    put32(snd, SND_REFERENCE_TIME, SND_WRITTEN_REFERENCE_TIME);
    std::memcpy(snd + SND_CPU_PORTS, sound->from_cpu, SOUND_PORT_COUNT);
}

#include "console/sound_parts.h"

#include <cstddef>
#include <cstdint>

SoundParts Sound;
BatteryRam Battery;

void forget_sound_parts()
{
    Sound = {};
    Battery = {};
}

std::uint8_t psw_of_flags(const std::uint8_t* flags, std::size_t stride)
{
    constexpr std::uint8_t Order[8] = {PSW_N, PSW_V, PSW_P, PSW_B, PSW_H, PSW_I, PSW_Z, PSW_C};
    std::uint8_t psw = 0;
    for (std::size_t n = 0; n < 8; ++n) {
        psw |= flags[n * stride] != 0 ? Order[n] : 0;
    }
    return psw;
}

std::uint8_t psw_of_flags_c_first(const std::uint8_t* flags)
{
    constexpr std::uint8_t Order[8] = {PSW_C, PSW_Z, PSW_I, PSW_H, PSW_B, PSW_P, PSW_V, PSW_N};
    std::uint8_t psw = 0;
    for (std::size_t n = 0; n < 8; ++n) {
        psw |= flags[n] != 0 ? Order[n] : 0;
    }
    return psw;
}

std::uint8_t voices_to_key_on(const SoundParts& sound)
{
    constexpr std::size_t DSP_KOF = 0x5C;
    const std::uint8_t voices = sound.voices_given ? sound.voices : sounding_voices(sound.dsp);
    return static_cast<std::uint8_t>(voices & ~sound.dsp[DSP_KOF]);
}

std::uint8_t sounding_voices(const std::uint8_t* dsp)
{
    constexpr std::size_t VOICE_STRIDE = 0x10;
    constexpr std::size_t VOICE_ENVX = 0x08;
    std::uint8_t voices = 0;
    for (std::size_t v = 0; v < 8; ++v) {
        voices |= dsp[v * VOICE_STRIDE + VOICE_ENVX] != 0 ? 1 << v : 0;
    }
    return voices;
}

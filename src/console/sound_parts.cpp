/*
 * Holds the one Sound and Battery that the readers share, and derives status words, voice masks
 * and the echo range from raw register bytes.
 */
#include "console/sound_parts.h"

#include <cstddef>
#include <cstdint>

SoundParts Sound;
BatteryRam Battery;

// Drops the pointers without freeing what they point to.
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
        // Just one byte per flag is tested: stride 4 reads bytes 0, 4, up to 28.
        psw |= flags[n * stride] != 0 ? Order[n] : 0;
    }
    return psw;
}

bool echo_area(const std::uint8_t* dsp, std::size_t& from, std::size_t& to)
{
    constexpr std::size_t DSP_FLG = 0x6C, DSP_ESA = 0x6D, DSP_EDL = 0x7D;
    constexpr std::uint8_t FLG_NO_ECHO_WRITES = 0x20;
    constexpr std::size_t ECHO_DELAY_UNIT = 0x800, ECHO_LENGTH_EMPTY = 4;
    // On false, `from` and `to` keep whatever the caller had in them.
    if ((dsp[DSP_FLG] & FLG_NO_ECHO_WRITES) != 0) return false;
    const std::size_t delay = dsp[DSP_EDL] & 0x0F;
    from = std::size_t{dsp[DSP_ESA]} << 8;
    // `to` is one past the end: ESA 0xFF with EDL 1 gives 0xFF00 to 0x10700.
    to = from + (delay == 0 ? ECHO_LENGTH_EMPTY : delay * ECHO_DELAY_UNIT);
    return true;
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
    // KOFF also overrides voices the reader gave: voices 0x0F with KOFF 0x05 leave 0x0A.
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

// The sound processor and the battery RAM as a state holds them, filled by
// the reader of whichever emulator saved it: the SPC700's 64 KiB and its
// registers, the DSP's 128 registers, the control, timer and port
// registers; and the cartridge's battery RAM. A resume ROM restores the
// sound processor from these and writes the battery RAM beside the image.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t SOUND_RAM_SIZE = 0x10000;
inline constexpr std::size_t DSP_REGISTER_COUNT = 128;
inline constexpr int SOUND_PORT_COUNT = 4;  // $2140-$2143 on the 65816's side, $F4-$F7 on the SPC700's
inline constexpr int SOUND_TIMER_COUNT = 3;

// $F1 as a state's settings give it: the IPL ROM shown at $FFC0, and the
// three timers on. Its port-clearing bits (4 and 5) are actions, never kept.
inline constexpr std::uint8_t CONTROL_IPL_ROM = 0x80;
inline constexpr std::uint8_t CONTROL_TIMER_0 = 0x01;

// The SPC700's status word, bit by bit.
inline constexpr std::uint8_t PSW_N = 0x80, PSW_V = 0x40, PSW_P = 0x20, PSW_B = 0x10;
inline constexpr std::uint8_t PSW_H = 0x08, PSW_I = 0x04, PSW_Z = 0x02, PSW_C = 0x01;

struct SoundParts {
    bool kept;                   // the state holds the sound processor, and it is read here
    const char* not_read;        // when not kept and the file holds it: why, in a few words
    const std::uint8_t* ram;     // SOUND_RAM_SIZE bytes; those behind $F0-$FF are not used
    const std::uint8_t* dsp;     // DSP_REGISTER_COUNT bytes, $00-$7F as $F2/$F3 reach them
    std::uint16_t pc;
    std::uint8_t a, x, y, sp, psw;
    std::uint8_t control;        // $F1
    std::uint8_t dsp_address;    // $F2
    std::uint8_t aux[2];         // $F8, $F9
    std::uint8_t timer_target[SOUND_TIMER_COUNT];  // $FA-$FC
    std::uint8_t to_cpu[SOUND_PORT_COUNT];    // $F4-$F7 as the SPC700 last wrote them: what $2140-$2143 read
    std::uint8_t from_cpu[SOUND_PORT_COUNT];  // $2140-$2143 as the 65816 last wrote them: what $F4-$F7 read
    // The voices sounding, bit n voice n, where the DSP's ENVX registers
    // ($x8) do not tell it (an emulator that never writes them); else the
    // voices whose ENVX is above zero.
    bool voices_given;
    std::uint8_t voices;
};

// Cartridge RAM comes in 1 KiB << n bytes; more than this is no cartridge's.
inline constexpr std::size_t CARTRIDGE_RAM_MIN = 0x400;
inline constexpr std::size_t CARTRIDGE_RAM_MAX = 0x80000;

// Whether `size` is one a cartridge's RAM has, or 0 (none).
inline bool cartridge_ram_size(std::size_t size)
{
    return size == 0 || (size >= CARTRIDGE_RAM_MIN && size <= CARTRIDGE_RAM_MAX && (size & (size - 1)) == 0);
}

struct BatteryRam {
    const std::uint8_t* bytes;   // nullptr: the state holds none
    std::size_t size;            // what the state holds, which may be more than the cartridge has
    bool fixed_block;            // the emulator's block of one size for every game, not the game's own
};

extern SoundParts Sound;
extern BatteryRam Battery;

// Nothing kept: called before each reader runs.
void forget_sound_parts();

// The status word from eight flags, each 0 or not, N first.
std::uint8_t psw_of_flags(const std::uint8_t* flags, std::size_t stride);

// The status word from eight flag bytes, C first: C Z I H B P V N.
std::uint8_t psw_of_flags_c_first(const std::uint8_t* flags);

// The voices sounding: those whose envelope ($x8) is above zero.
std::uint8_t sounding_voices(const std::uint8_t* dsp);

// The echo area the DSP writes, as its registers set it: from ESA ($6D) x
// 256, EDL ($7D, low 4 bits) x 2 KiB long, 4 bytes for 0; `to` may pass
// $FFFF, where the area wraps to $0000. False while FLG ($6C) bit 5 holds
// echo writes off: then the area is no echo's.
bool echo_area(const std::uint8_t* dsp, std::size_t& from, std::size_t& to);

// The voices a restore keys on: those sounding (as the reader gives them,
// else by their envelopes), less those KOFF ($5C) holds off.
std::uint8_t voices_to_key_on(const SoundParts& sound);

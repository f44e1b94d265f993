// The old code's sound RAM holds the IPL ROM at $FFC0-$FFFF while it is
// shown, the RAM under it always in ExtraRAM: the console's 64 KiB is the
// sound RAM with $FFC0-$FFFF from ExtraRAM, whatever $F1 says. Its $F0-$FF
// bytes are the last written: $F1's enable bits go stale after SLEEP or
// STOP, so $F1 is rebuilt from ShowROM and the timer enables; $F4-$F7 are
// what the 65816 last wrote, OutPorts what the SPC700 did. The DSP's KON is
// never kept (it reads 0) and ENVX not written: the voices sounding are
// KeyedChannels, as far as the channel states say they still sound. The
// code echoes in a buffer of its own and never writes the echo area: with
// echo writes on, the console's DSP would play the area's power-on fill,
// so the area is given silent, and the echo fills it within its delay.
#include "input/snes9x/old_sound.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "console/sound_parts.h"

namespace {

std::uint8_t Ram[SOUND_RAM_SIZE];

constexpr std::uint16_t EXTRA_RAM_AT = 0xFFC0;
constexpr std::size_t RAM_OUTPUT_PORTS = 0xF4, RAM_DSP_ADDRESS = 0xF2, RAM_AUX = 0xF8, RAM_TARGETS = 0xFA;
constexpr std::uint8_t PSW_KEPT_IN_P = PSW_P | PSW_B | PSW_H | PSW_I;
// The DSP's echo: FLG ($6C) bit 5 holds its writes off; the area starts at
// ESA ($6D) x 256 and is EDL ($7D, low 4 bits) x 2 KiB long, 4 bytes when 0.
constexpr std::size_t DSP_FLG = 0x6C, DSP_ESA = 0x6D, DSP_EDL = 0x7D;
constexpr std::uint8_t FLG_NO_ECHO_WRITES = 0x20;
constexpr std::size_t ECHO_DELAY_UNIT = 0x800, ECHO_LENGTH_EMPTY = 4;

void silence_echo_area(const std::uint8_t* dsp)
{
    if ((dsp[DSP_FLG] & FLG_NO_ECHO_WRITES) != 0) return;
    const std::size_t delay = dsp[DSP_EDL] & 0x0F;
    const std::size_t length = delay == 0 ? ECHO_LENGTH_EMPTY : delay * ECHO_DELAY_UNIT;
    const std::size_t start = std::size_t{dsp[DSP_ESA]} << 8;
    // The area wraps at the end of the 64 KiB.
    const std::size_t first = std::min(length, SOUND_RAM_SIZE - start);
    std::memset(Ram + start, 0, first);
    std::memset(Ram, 0, length - first);
}

}  // namespace

std::uint8_t old_sound_psw(std::uint8_t p, std::uint8_t carry, std::uint8_t zero, std::uint8_t overflow)
{
    return static_cast<std::uint8_t>((p & PSW_KEPT_IN_P) | (carry != 0 ? PSW_C : 0) | (zero == 0 ? PSW_Z : 0) |
                                     (overflow != 0 ? PSW_V : 0) | (zero & PSW_N));
}

void take_old_sound(const OldSoundFields& fields)
{
    std::memcpy(Ram, fields.ram, SOUND_RAM_SIZE);
    std::memcpy(Ram + EXTRA_RAM_AT, fields.extra_ram, OLD_EXTRA_RAM_SIZE);
    silence_echo_area(fields.dsp);
    Sound.kept = true;
    Sound.ram = Ram;
    Sound.dsp = fields.dsp;
    Sound.pc = fields.pc;
    Sound.a = fields.a;
    Sound.x = fields.x;
    Sound.y = fields.y;
    Sound.sp = fields.sp;
    Sound.psw = fields.psw;
    Sound.control = fields.show_rom ? CONTROL_IPL_ROM : 0;
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        Sound.control |= fields.timer_enabled[t] ? CONTROL_TIMER_0 << t : 0;
        Sound.timer_target[t] = fields.ram[RAM_TARGETS + t];
    }
    Sound.dsp_address = fields.ram[RAM_DSP_ADDRESS];
    Sound.aux[0] = fields.ram[RAM_AUX];
    Sound.aux[1] = fields.ram[RAM_AUX + 1];
    for (int p = 0; p < SOUND_PORT_COUNT; ++p) {
        Sound.to_cpu[p] = fields.out_ports[p];
        Sound.from_cpu[p] = fields.ram[RAM_OUTPUT_PORTS + p];
    }
    Sound.voices_given = true;
    Sound.voices = static_cast<std::uint8_t>(fields.keyed_channels & fields.voices_sounding);
}

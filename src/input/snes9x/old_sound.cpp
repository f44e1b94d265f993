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
void silence_echo_area(const std::uint8_t* dsp)
{
    std::size_t from = 0, to = 0;
    if (!echo_area(dsp, from, to)) return;
    // The area wraps at the end of the 64 KiB.
    const std::size_t first = std::min(to, SOUND_RAM_SIZE) - from;
    std::memset(Ram + from, 0, first);
    std::memset(Ram, 0, to - from - first);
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

// Where the bsnes family keeps the sound processor, measured on states of
// the suite's own game with a sound driver, which each core saved: offsets
// in a state without cartridge RAM (which moves every field after it by
// its size). The accuracy and balanced profiles share their SMP; the
// performance profile saves its SMP inside an instruction, and no bsnes
// 115 core is at hand to measure: neither is read. bsnes 0.059 in
// Mednafen's snes module keeps the same SMP fields, its timers in 5 bytes
// each, the sound RAM before its cartridge RAM (so not moved by it), and
// saves each processor at an instruction's end. bsnes-jg (bsnes 115's
// serializer) keeps YA as one word, the flags C first, and the ports the
// SPC700 wrote in fields of their own before $F8; ares keeps its SMP the
// same way, after the CPU's DMA channels, and its sound RAM with the DSP.
#include "input/bsnes/bsnes_sound.h"

#include <cstddef>
#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/sound_parts.h"

namespace {

// A timer's bytes: mercury keeps its stages and then enable and target
// (10 bytes); 0.059 keeps target, three stages, enable (5 bytes).
struct TimerPlaces {
    std::uint8_t stride;
    std::uint8_t enable;
    std::uint8_t target;
};
constexpr TimerPlaces MERCURY_TIMER = {10, 8, 9};
constexpr TimerPlaces BSNES_059_TIMER = {5, 4, 0};
constexpr TimerPlaces BSNES_JG_TIMER = {7, 5, 6};   // four stages, the line, enable, target

// The SPC700's fields after its PC (2 bytes), and the I/O bytes after the
// IPL ROM's flag: $F2, $F8-$F9, and the ports the SPC700 last wrote
// ($F4-$F7: in the sound RAM where 0 is given).
struct SmpPlaces {
    std::uint8_t a, x, y, sp, flags;
    bool flags_c_first;  // C Z I H B P V N; else N V P B H I Z C
    std::uint8_t dsp_address, aux, spc_ports;
};
constexpr SmpPlaces MERCURY_SMP = {2, 3, 4, 5, 6, false, 1, 2, 0};
constexpr SmpPlaces BSNES_JG_SMP = {2, 4, 3, 5, 6, true, 1, 6, 2};

struct BsnesSoundPlaces {
    std::size_t cartridge_ram;  // the battery RAM, its own size; what lies after it moves by that size
    bool kept;                  // the rest is measured
    std::size_t apuram;         // 64 KiB; $F4-$F7 the SPC700's output ports
    std::size_t pc;             // 2 bytes, then A, X, Y, S, and the flags N-C a byte each
    std::size_t ipl_rom;        // 1: the IPL ROM shown; then $F2, $F8, $F9
    std::size_t timers;         // a timer every stride bytes
    TimerPlaces timer;
    SmpPlaces smp;
    std::size_t cpu_ports;      // $2140-$2143 as the 65816 last wrote them
    std::size_t dsp;            // the 128 DSP registers
};

constexpr std::size_t RAM_OUTPUT_PORTS = 0xF4;
constexpr TimerPlaces NO_TIMER = {0, 0, 0};

constexpr BsnesSoundPlaces Places[BSNES_LAYOUT_COUNT] = {
    //  cart RAM  kept   apuram  pc      IPL ROM  timers  timer bytes  SMP  CPU ports  DSP
    {600, true, 142350, 142311, 207904, 207908, MERCURY_TIMER, MERCURY_SMP, 142050, 287727},  // mercury accuracy
    {600, true, 142350, 142311, 207904, 207908, MERCURY_TIMER, MERCURY_SMP, 142050, 375208},  // mercury balanced
    {600, false, 0, 0, 0, 0, NO_TIMER, MERCURY_SMP, 0, 0},                                     // mercury performance
    {558, false, 0, 0, 0, 0, NO_TIMER, MERCURY_SMP, 0, 0},                                     // bsnes 115, fast PPU
    {558, false, 0, 0, 0, 0, NO_TIMER, MERCURY_SMP, 0, 0},                                     // bsnes 115, accurate PPU
    {558, false, 0, 0, 0, 0, NO_TIMER, MERCURY_SMP, 0, 0},                                     // bsnes 115.1, fast PPU
    {558, false, 0, 0, 0, 0, NO_TIMER, MERCURY_SMP, 0, 0},                                     // bsnes 115.1, accurate PPU
    {558, false, 0, 0, 0, 0, NO_TIMER, MERCURY_SMP, 0, 0},                                     // bsnes-hd
    {OMNICAT_CARTRIDGE_RAM, true, 131596, 278425, 278464, 278468, BSNES_059_TIMER, MERCURY_SMP, 278417, 297094},  // bsnes 0.059 in Mednafen
    {558, true, 205040, 131983, 132029, 132037, BSNES_JG_TIMER, BSNES_JG_SMP, 132019, 286968},  // bsnes-jg
    {553, false, 0, 0, 0, 0, NO_TIMER, MERCURY_SMP, 0, 0},                                     // bsnes 110, fast PPU
    {553, false, 0, 0, 0, 0, NO_TIMER, MERCURY_SMP, 0, 0},                                     // bsnes 110, accurate PPU
    {558, false, 0, 0, 0, 0, NO_TIMER, MERCURY_SMP, 0, 0},                                     // bsnes 112, fast PPU
    {558, false, 0, 0, 0, 0, NO_TIMER, MERCURY_SMP, 0, 0},                                     // bsnes 112, accurate PPU
    {553, true, 199683, 131990, 132048, 132056, BSNES_JG_TIMER, BSNES_JG_SMP, 132038, 265219},  // ares 125
};

}  // namespace

void take_bsnes_sound(const std::uint8_t* state, BsnesLayout layout, std::size_t cartridge_ram)
{
    const BsnesSoundPlaces& at = Places[layout];
    if (cartridge_ram > 0) {
        Battery = {state + at.cartridge_ram, cartridge_ram, false};
    }
    if (!at.kept) {
        return;
    }
    // A field at or after the cartridge RAM's place, moved by its size.
    const auto place = [&](std::size_t offset) { return state + offset + (offset >= at.cartridge_ram ? cartridge_ram : 0); };
    const std::uint8_t* smp = place(at.pc);
    Sound.kept = true;
    Sound.ram = place(at.apuram);
    Sound.dsp = place(at.dsp);
    Sound.pc = read_u16le(smp);
    Sound.a = smp[at.smp.a];
    Sound.x = smp[at.smp.x];
    Sound.y = smp[at.smp.y];
    Sound.sp = smp[at.smp.sp];
    Sound.psw = at.smp.flags_c_first ? psw_of_flags_c_first(smp + at.smp.flags) : psw_of_flags(smp + at.smp.flags, 1);
    const std::uint8_t* status = place(at.ipl_rom);
    Sound.control = status[0] != 0 ? CONTROL_IPL_ROM : 0;
    Sound.dsp_address = status[at.smp.dsp_address];
    Sound.aux[0] = status[at.smp.aux];
    Sound.aux[1] = status[at.smp.aux + 1];
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        const std::uint8_t* timer = place(at.timers) + t * at.timer.stride;
        Sound.control |= timer[at.timer.enable] != 0 ? CONTROL_TIMER_0 << t : 0;
        Sound.timer_target[t] = timer[at.timer.target];
    }
    for (int p = 0; p < SOUND_PORT_COUNT; ++p) {
        Sound.to_cpu[p] = at.smp.spc_ports != 0 ? status[at.smp.spc_ports + p] : Sound.ram[RAM_OUTPUT_PORTS + p];
        Sound.from_cpu[p] = place(at.cpu_ports)[p];
    }
}

// Where the bsnes family keeps the sound processor, measured on states of
// the suite's own game with a sound driver, which each core saved: offsets
// in a state without cartridge RAM (which moves every field after it by
// its size). The accuracy and balanced profiles share their SMP; the
// performance profile saves its SMP inside an instruction, and no bsnes
// 115 core is at hand to measure: neither is read. bsnes 0.059 in
// Mednafen's snes module keeps the same SMP fields, its timers in 5 bytes
// each, the sound RAM before its cartridge RAM (so not moved by it), and
// saves each processor at an instruction's end.
#include "input/bsnes/bsnes_sound.h"

#include <cstddef>
#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/sound_parts.h"

namespace {

// A timer's bytes: mercury keeps its stages and then enable and target
// (10 bytes); 0.059 keeps target, three stages, enable (5 bytes).
struct TimerPlaces {
    std::size_t stride;
    std::size_t enable;
    std::size_t target;
};
constexpr TimerPlaces MERCURY_TIMER = {10, 8, 9};
constexpr TimerPlaces BSNES_059_TIMER = {5, 4, 0};

struct BsnesSoundPlaces {
    std::size_t cartridge_ram;  // the battery RAM, its own size; what lies after it moves by that size
    bool kept;                  // the rest is measured
    std::size_t apuram;         // 64 KiB; $F4-$F7 the SPC700's output ports
    std::size_t pc;             // 2 bytes, then A, X, Y, S, and the flags N-C a byte each
    std::size_t ipl_rom;        // 1: the IPL ROM shown; then $F2, $F8, $F9
    std::size_t timers;         // a timer every stride bytes
    TimerPlaces timer;
    std::size_t cpu_ports;      // $2140-$2143 as the 65816 last wrote them
    std::size_t dsp;            // the 128 DSP registers
};

constexpr std::size_t SMP_A = 2, SMP_X = 3, SMP_Y = 4, SMP_S = 5, SMP_FLAGS = 6;
constexpr std::size_t SMP_DSP_ADDRESS = 1, SMP_AUX = 2;
constexpr std::size_t RAM_OUTPUT_PORTS = 0xF4;
constexpr TimerPlaces NO_TIMER = {0, 0, 0};

constexpr BsnesSoundPlaces Places[BSNES_LAYOUT_COUNT] = {
    //  cart RAM  kept   apuram  pc      IPL ROM  timers  timer bytes  CPU ports  DSP
    {600, true, 142350, 142311, 207904, 207908, MERCURY_TIMER, 142050, 287727},  // mercury accuracy
    {600, true, 142350, 142311, 207904, 207908, MERCURY_TIMER, 142050, 375208},  // mercury balanced
    {600, false, 0, 0, 0, 0, NO_TIMER, 0, 0},                                     // mercury performance
    {558, false, 0, 0, 0, 0, NO_TIMER, 0, 0},                                     // bsnes 115, fast PPU
    {558, false, 0, 0, 0, 0, NO_TIMER, 0, 0},                                     // bsnes 115, accurate PPU
    {558, false, 0, 0, 0, 0, NO_TIMER, 0, 0},                                     // bsnes 115.1, fast PPU
    {558, false, 0, 0, 0, 0, NO_TIMER, 0, 0},                                     // bsnes 115.1, accurate PPU
    {558, false, 0, 0, 0, 0, NO_TIMER, 0, 0},                                     // bsnes-hd
    {OMNICAT_CARTRIDGE_RAM, true, 131596, 278425, 278464, 278468, BSNES_059_TIMER, 278417, 297094},  // bsnes 0.059 in Mednafen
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
    Sound.a = smp[SMP_A];
    Sound.x = smp[SMP_X];
    Sound.y = smp[SMP_Y];
    Sound.sp = smp[SMP_S];
    Sound.psw = psw_of_flags(smp + SMP_FLAGS, 1);
    const std::uint8_t* status = place(at.ipl_rom);
    Sound.control = status[0] != 0 ? CONTROL_IPL_ROM : 0;
    Sound.dsp_address = status[SMP_DSP_ADDRESS];
    Sound.aux[0] = status[SMP_AUX];
    Sound.aux[1] = status[SMP_AUX + 1];
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        const std::uint8_t* timer = place(at.timers) + t * at.timer.stride;
        Sound.control |= timer[at.timer.enable] != 0 ? CONTROL_TIMER_0 << t : 0;
        Sound.timer_target[t] = timer[at.timer.target];
    }
    for (int p = 0; p < SOUND_PORT_COUNT; ++p) {
        Sound.to_cpu[p] = Sound.ram[RAM_OUTPUT_PORTS + p];
        Sound.from_cpu[p] = place(at.cpu_ports)[p];
    }
}

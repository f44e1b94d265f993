// snes_faust runs the SPC700 an instruction at a time against a cycle
// budget. Where the budget ran out after an opcode's fetch, it keeps the
// opcode (SPC700/opcode_saver) with PC past it and nothing else of the
// instruction done: it resumes at the opcode, PC - 1. With no opcode kept
// (0xFFFFFFFF) it resumes at PC. While the IPL ROM's upload is emulated in
// its place, or after SLEEP or STOP, the SPC700 is halted and its state is
// no running program's: the sound processor is then not read.
#include "input/mednafen/mednafen_sound.h"

#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/sound_parts.h"
#include "input/mednafen/mednafen_entries.h"

namespace {

constexpr std::uint32_t NO_OPCODE_KEPT = 0xFFFFFFFF;
constexpr std::uint32_t OPCODE_MAX = 0xFF;
// $F1's bits a state keeps: the IPL ROM shown, the three timers on.
constexpr std::uint8_t CONTROL_KEPT = 0x87;

const std::uint8_t* at(const MednafenValues& values, MednafenPart part) { return values.value[part][0]; }

}  // namespace

void take_mednafen_sound(const MednafenValues& values)
{
    const std::uint8_t* ram = at(values, MD_APU_RAM);
    if (*at(values, MD_SPC_HALTED) != 0) {
        Sound.not_read = "the SPC700 was halted: Mednafen emulated the IPL ROM's upload in its place, or SLEEP or STOP ran";
        return;
    }
    const std::uint16_t pc = read_u16le(at(values, MD_SPC_PC));
    const std::uint32_t opcode = read_u32le(at(values, MD_SPC_OPCODE_SAVER));
    const std::uint16_t opcode_at = static_cast<std::uint16_t>(pc - 1);
    const bool between = opcode == NO_OPCODE_KEPT;
    const bool fetched = opcode <= OPCODE_MAX && ram[opcode_at] == opcode;
    if (!between && !fetched) {
        Sound.not_read = "Mednafen saved the SPC700 inside an instruction, where no return is exact";
        return;
    }
    Sound.kept = true;
    Sound.ram = ram;
    Sound.dsp = at(values, MD_DSP_REGS);
    Sound.pc = fetched ? opcode_at : pc;
    Sound.a = *at(values, MD_SPC_A);
    Sound.x = *at(values, MD_SPC_X);
    Sound.y = *at(values, MD_SPC_Y);
    Sound.sp = *at(values, MD_SPC_SP);
    Sound.psw = *at(values, MD_SPC_PSW);
    Sound.control = *at(values, MD_APU_CONTROL) & CONTROL_KEPT;
    Sound.dsp_address = *at(values, MD_DSP_ADDRESS);
    Sound.aux[0] = at(values, MD_APU_AUX)[0];
    Sound.aux[1] = at(values, MD_APU_AUX)[1];
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        Sound.timer_target[t] = at(values, MD_TIMER_TARGET)[t];
    }
    for (int p = 0; p < SOUND_PORT_COUNT; ++p) {
        Sound.to_cpu[p] = at(values, MD_IO_FROM_SPC)[p];
        Sound.from_cpu[p] = at(values, MD_IO_TO_SPC)[p];
    }
}

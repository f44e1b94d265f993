// Mesen2 steps the SPC700 a cycle at a time and saves it wherever it
// stands. Between two instructions (spc.opStep 0) it resumes at PC; with
// the opcode just fetched (step 1, sub-step 0) nothing else has happened,
// and it resumes at the opcode, PC - 1. Anywhere later in an instruction
// its operands may have been read (a timer's output cleared by the read)
// and no return is exact: the sound processor is then not read.
#include "input/mesen2/mesen2_sound.h"

#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/sound_parts.h"

namespace {

constexpr std::uint8_t STEP_NEXT_OPCODE = 0;
constexpr std::uint8_t STEP_ADDRESSING = 1;

const std::uint8_t* value(const MesenValues& values, MesenKey key, int index = 0) { return values.value[key][index]; }

bool all_there(const MesenValues& values)
{
    for (int k = MK_SPC_RAM; k < MESEN_KEY_COUNT; ++k) {
        const MesenKeyRule& rule = MesenKeys[k];
        for (int i = 0; i < rule.outer * rule.inner; ++i) {
            if (values.value[k][i] == nullptr) return false;
        }
    }
    return true;
}

}  // namespace

void take_mesen2_sound(const MesenValues& values)
{
    if (!all_there(values)) {
        Sound.not_read = "the file lacks some of the sound processor's keys";
        return;
    }
    const std::uint8_t step = *value(values, MK_SPC_OP_STEP);
    const bool between = step == STEP_NEXT_OPCODE;
    const bool opcode_fetched = step == STEP_ADDRESSING && *value(values, MK_SPC_OP_SUB_STEP) == 0;
    if (!between && !opcode_fetched) {
        Sound.not_read = "Mesen2 saved the SPC700 inside an instruction, past its opcode's fetch, where no return is exact";
        return;
    }
    Sound.kept = true;
    Sound.ram = value(values, MK_SPC_RAM);
    Sound.dsp = value(values, MK_SPC_DSP_REGS);
    Sound.pc = static_cast<std::uint16_t>(read_u16le(value(values, MK_SPC_PC)) - (opcode_fetched ? 1 : 0));
    Sound.a = *value(values, MK_SPC_A);
    Sound.x = *value(values, MK_SPC_X);
    Sound.y = *value(values, MK_SPC_Y);
    Sound.sp = *value(values, MK_SPC_SP);
    Sound.psw = *value(values, MK_SPC_PS);
    Sound.control = *value(values, MK_SPC_ROM_ENABLED) != 0 ? CONTROL_IPL_ROM : 0;
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        Sound.control |= *value(values, MK_SPC_TIMER_ENABLED, t) != 0 ? CONTROL_TIMER_0 << t : 0;
        Sound.timer_target[t] = *value(values, MK_SPC_TIMER_TARGET, t);
    }
    Sound.dsp_address = *value(values, MK_SPC_DSP_ADDRESS);
    Sound.aux[0] = *value(values, MK_SPC_RAM_REGS, 0);
    Sound.aux[1] = *value(values, MK_SPC_RAM_REGS, 1);
    // What the 65816 wrote last: the value the SPC700 is yet to see, if any.
    const bool pending = *value(values, MK_SPC_PENDING_CPU_REGS) != 0;
    for (int p = 0; p < SOUND_PORT_COUNT; ++p) {
        Sound.to_cpu[p] = *value(values, MK_SPC_OUTPUT_REGS, p);
        Sound.from_cpu[p] = pending ? value(values, MK_SPC_NEW_CPU_REGS)[p] : *value(values, MK_SPC_CPU_REGS, p);
    }
}

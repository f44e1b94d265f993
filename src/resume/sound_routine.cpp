// The two SPC700 routines of a resume ROM's sound, one instruction a line,
// and the sound RAM as the 65816 sends it.
#include "resume/sound_routine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "console/sound_parts.h"
#include "resume/spc_opcodes.h"

namespace {

struct Spc {
    std::uint8_t* out;
    std::size_t size;
    std::uint16_t origin;  // the sound RAM address of out[0]

    void byte(std::uint32_t value) { out[size++] = static_cast<std::uint8_t>(value); }
    void op(std::uint8_t opcode) { byte(opcode); }
    void op8(std::uint8_t opcode, std::uint32_t value) { byte(opcode); byte(value); }
    void op88(std::uint8_t opcode, std::uint32_t first, std::uint32_t second) { byte(opcode); byte(first); byte(second); }
    void op16(std::uint8_t opcode, std::uint32_t value) { byte(opcode); byte(value); byte(value >> 8); }
    bool branches_fit = true;  // every branch within the -128..127 bytes its operand reaches
    // A branch's operand for `target`, from the byte after it.
    void branch_offset(std::size_t target)
    {
        const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(target) - static_cast<std::ptrdiff_t>(size + 1);
        branches_fit = branches_fit && offset >= -128 && offset <= 127;
        byte(static_cast<std::uint32_t>(offset));
    }
    // A branch back to `target`, an offset in out.
    void branch(std::uint8_t opcode, std::size_t target) { byte(opcode); branch_offset(target); }
    // A branch ahead: its operand's offset, filled in by land() where it goes.
    std::size_t branch_ahead(std::uint8_t opcode)
    {
        byte(opcode);
        byte(0x00);
        return size - 1;
    }
    void land(std::size_t operand)
    {
        const std::size_t offset = size - (operand + 1);
        branches_fit = branches_fit && offset <= 127;
        out[operand] = static_cast<std::uint8_t>(offset);
    }
    void set(std::uint8_t reg, std::uint32_t value) { op88(SPC_MOV_DP_IMM, value, reg); }   // mov reg,#value
    std::uint16_t address(std::size_t offset) const { return static_cast<std::uint16_t>(origin + offset); }
};

constexpr std::uint8_t DSP_KON = 0x4C;
constexpr std::uint8_t DSP_FLG = 0x6C;
constexpr std::size_t FILL_UNROLL = 16;       // stores a pass of the fill loop; a block is 2 passes
static_assert(SPC_FILL_BLOCK % FILL_UNROLL == 0);
constexpr std::uint8_t FLG_NO_ECHO_WRITES = 0x20;
constexpr std::uint8_t FLG_MUTE = 0x40;  // the output, voices and echo alike, held at zero
constexpr std::size_t BULK_STORES = 3;        // the three mov !abs+y,a of a handshake
constexpr std::size_t RETURN_CODE_SIZE = 4;   // mov $F1,#control; reti
constexpr std::size_t RETURN_FRAME_SIZE = 3;  // PSW, PCL, PCH, as an interrupt pushes them

void assemble_loader(const SoundParts& sound, Spc& s)
{
    // The DSP registers: the value in $2141, the register in $2140.
    s.op8(SPC_MOV_Y_IMM, 0x00);                         // mov y,#0
    const std::size_t dsp = s.size;
    s.op8(SPC_CMP_Y_DP, SPC_PORT_0);                    // cmp y,$F4
    s.branch(SPC_BNE, dsp);                             // bne: not yet sent
    s.op8(SPC_MOV_A_DP, SPC_PORT_0 + 1);                // mov a,$F5
    s.op8(SPC_MOV_DP_Y, SPC_DSP_ADDRESS);               // mov $F2,y
    s.op8(SPC_MOV_DP_A, SPC_DSP_DATA);                  // mov $F3,a
    s.op8(SPC_MOV_DP_Y, SPC_PORT_0);                    // mov $F4,y: taken
    s.op(SPC_INC_Y);                                    // inc y
    s.branch(SPC_BPL, dsp);                             // bpl: up to register $7F
    // Ports 1-3 as the game last found them, $F8-$F9, the timer targets.
    for (int p = 1; p < SOUND_PORT_COUNT; ++p) {
        s.set(SPC_PORT_0 + p, sound.to_cpu[p]);         // mov $F5+p,#byte
    }
    s.set(SPC_AUX_0, sound.aux[0]);                     // mov $F8,#byte
    s.set(SPC_AUX_0 + 1, sound.aux[1]);                 // mov $F9,#byte
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        s.set(SPC_TIMER_TARGET_0 + t, sound.timer_target[t]);  // mov $FA+t,#target
    }
    // $0100-$FFFF: strides of 192 bytes from a base that the stride's end
    // moves on, each told by its header: $2141 the kind, $2142-$2143 the
    // two values of a filled stride. X counts the handshakes. The filled
    // strides' loop stands first, within a short branch of the header.
    s.op8(SPC_MOV_X_IMM, SPC_BULK_FIRST_COUNT);         // mov x,#first count
    const std::size_t to_stride = s.branch_ahead(SPC_BRA);  // bra stride
    // A filled stride: each block of 32 bytes with the value its kind's
    // bit gives, eight stores a pass, through the pointer, which stands
    // where the base does. Y counts the stride's bytes, the block's end
    // in a byte of its own.
    const std::size_t fill_start = s.size;
    std::size_t end_operand[3], value_operand[2], fill_operand[FILL_UNROLL];
    const std::size_t kind_operand = s.size + 1;
    s.op8(SPC_LSR_DP, 0x00);                            // lsr kind: the block's bit
    end_operand[0] = s.size + 1;
    s.op8(SPC_MOV_A_DP, 0x00);                          // mov a,end
    s.op(SPC_CLRC);                                     // clrc
    s.op8(SPC_ADC_A_IMM, SPC_FILL_BLOCK);               // adc a,#32
    end_operand[1] = s.size + 1;
    s.op8(SPC_MOV_DP_A, 0x00);                          // mov end,a
    value_operand[0] = s.size + 1;
    s.op8(SPC_MOV_A_DP, 0x00);                          // mov a,first value
    const std::size_t first = s.branch_ahead(SPC_BCC);  // bcc: the block's bit is 0
    value_operand[1] = s.size + 1;
    s.op8(SPC_MOV_A_DP, 0x00);                          // mov a,second value
    s.land(first);
    const std::size_t fill = s.size;
    for (std::size_t n = 0; n < FILL_UNROLL; ++n) {
        fill_operand[n] = s.size + 1;
        s.op8(SPC_MOV_IND_Y_A, 0x00);                   // mov [pointer]+y,a
        s.op(SPC_INC_Y);                                // inc y
    }
    end_operand[2] = s.size + 1;
    s.op8(SPC_CMP_Y_DP, 0x00);                          // cmp y,end
    s.branch(SPC_BNE, fill);                            // bne: the block goes on
    s.op8(SPC_CMP_Y_IMM, SPC_BULK_STRIDE);              // cmp y,#192
    s.branch(SPC_BNE, fill_start);                      // bne: the next block
    const std::size_t filled = s.branch_ahead(SPC_BRA);  // bra advance
    // The header.
    s.land(to_stride);
    const std::size_t stride = s.size;
    s.op8(SPC_CMP_X_DP, SPC_PORT_0);                    // cmp x,$F4
    s.branch(SPC_BNE, stride);                          // bne: not yet sent
    std::size_t value_store[2];
    for (std::size_t n = 0; n < 2; ++n) {
        s.op8(SPC_MOV_A_DP, SPC_PORT_0 + 2 + n);        // mov a,$F6+n: a fill value
        value_store[n] = s.size + 1;
        s.op8(SPC_MOV_DP_A, 0x00);                      // mov value,a
    }
    s.op8(SPC_MOV_A_DP, SPC_PORT_0 + 1);                // mov a,$F5: the kind
    const std::size_t kind_store = s.size + 1;
    s.op8(SPC_MOV_DP_A, 0x00);                          // mov kind,a
    s.op8(SPC_MOV_DP_X, SPC_PORT_0);                    // mov $F4,x: taken
    s.op(SPC_INC_X);                                    // inc x
    s.op8(SPC_MOV_Y_IMM, 0x00);                         // mov y,#0
    const std::size_t end_reset = s.size + 2;
    s.op88(SPC_MOV_DP_IMM, 0x00, 0x00);                 // mov end,#0
    const std::size_t kind_load = s.size + 1;
    s.op8(SPC_MOV_A_DP, 0x00);                          // mov a,kind
    s.branch(SPC_BMI, fill_start);                      // bmi: a filled stride
    // A sent stride: three bytes a handshake.
    const std::size_t group = s.size;
    s.op8(SPC_CMP_X_DP, SPC_PORT_0);                    // cmp x,$F4
    s.branch(SPC_BNE, group);                           // bne: not yet sent
    std::size_t base[BULK_STORES];
    for (std::size_t n = 0; n < BULK_STORES; ++n) {
        s.op8(SPC_MOV_A_DP, SPC_PORT_0 + 1 + n);        // mov a,$F5+n
        if (n == BULK_STORES - 1) {
            s.op8(SPC_MOV_DP_X, SPC_PORT_0);            // mov $F4,x: taken, the next may come
        }
        base[n] = s.size + 1;
        s.op16(SPC_MOV_ABS_Y_A, SPC_BULK_FROM);         // mov !base+y,a
        s.op(SPC_INC_Y);                                // inc y
    }
    s.op(SPC_INC_X);                                    // inc x
    s.op8(SPC_CMP_Y_IMM, SPC_BULK_STRIDE);              // cmp y,#192
    s.branch(SPC_BNE, group);                           // bne: the stride goes on
    // The base moves by the word $00C0, which lies after the code, and so
    // does the fill's pointer, last: past $FFFF it is $0000, and the bulk
    // has ended. Their addresses are filled in once they are known.
    s.land(filled);
    std::size_t step_operand[BULK_STORES + 1];
    std::size_t pointer_operand[2];
    for (std::size_t n = 0; n <= BULK_STORES; ++n) {
        const bool pointer = n == BULK_STORES;
        if (pointer) pointer_operand[0] = s.size + 1;
        s.op8(SPC_MOVW_YA_DP, pointer ? 0x00 : s.address(base[n]));  // movw ya,base (or pointer)
        step_operand[n] = s.size + 1;
        s.op8(SPC_ADDW_YA_DP, 0x00);                    // addw ya,#192 (the word)
        if (pointer) pointer_operand[1] = s.size + 1;
        s.op8(SPC_MOVW_DP_YA, pointer ? 0x00 : s.address(base[n]));  // movw base,ya
    }
    s.branch(SPC_BNE, stride);                          // bne: the pointer has not passed $FFFF
    // The tail lies under the IPL ROM: hide the ROM, and go there.
    s.set(SPC_CONTROL, 0x00);                           // mov $F1,#0
    s.op16(SPC_JMP_ABS, SPC_TAIL_AT);                   // jmp !$FFC0
    // The data after the code: the step word, the fill's kind, block end,
    // two values and pointer.
    const auto here = [&s] { return static_cast<std::uint8_t>(s.address(s.size)); };
    for (const std::size_t operand : step_operand) s.out[operand] = here();
    s.byte(SPC_BULK_STRIDE);                            // the word $00C0
    s.byte(0x00);
    s.out[kind_operand] = s.out[kind_store] = s.out[kind_load] = here();
    s.byte(0x00);                                       // the kind
    s.out[end_operand[0]] = s.out[end_operand[1]] = s.out[end_operand[2]] = s.out[end_reset] = here();
    s.byte(0x00);                                       // the block's end
    for (std::size_t n = 0; n < 2; ++n) {
        s.out[value_operand[n]] = s.out[value_store[n]] = here();
        s.byte(0x00);                                   // a fill value
    }
    const std::uint8_t pointer_at = here();
    for (const std::size_t operand : pointer_operand) s.out[operand] = pointer_at;
    for (const std::size_t operand : fill_operand) s.out[operand] = pointer_at;
    s.byte(SPC_BULK_FROM & 0xFF);                       // the pointer, $0100 first
    s.byte(SPC_BULK_FROM >> 8);
}

void assemble_tail(const SoundParts& sound, const SoundPlan& plan, std::uint16_t to_return, Spc& s)
{
    // Page 0, $00-$EF, over the loader: the byte in $2141.
    s.op8(SPC_MOV_X_IMM, 0x00);                         // mov x,#0
    s.op8(SPC_MOV_Y_IMM, plan.page_zero_count);         // mov y,#first count
    const std::size_t next = s.size;
    s.op8(SPC_CMP_Y_DP, SPC_PORT_0);                    // cmp y,$F4
    s.branch(SPC_BNE, next);                            // bne: not yet sent
    s.op8(SPC_MOV_A_DP, SPC_PORT_0 + 1);                // mov a,$F5
    s.op8(SPC_MOV_DP_Y, SPC_PORT_0);                    // mov $F4,y: taken
    s.op(SPC_MOV_XINC_A);                               // mov (x)+,a
    s.op(SPC_INC_Y);                                    // inc y
    s.op8(SPC_CMP_X_IMM, SPC_PAGE_ZERO_SIZE);           // cmp x,#$F0
    s.branch(SPC_BNE, next);                            // bne: page 0 goes on
    // The 65816 has written $2141-$2143; $2140 last.
    const std::size_t go = s.size;
    s.op88(SPC_CMP_DP_IMM, plan.ports[0], SPC_PORT_0);        // cmp $F4,#byte
    s.branch(SPC_BNE, go);                              // bne: not yet
    s.set(SPC_PORT_0, sound.to_cpu[0]);                 // mov $F4,#byte
    // Every byte and register is the state's now: the sounding voices are
    // keyed on, and then the output opens (the state's FLG clears the mute
    // that held it silent while the echo area was being overwritten). Only
    // now, a few instructions before the return: where the state's echo
    // writes are on, its echo area may cover this tail and the return (a
    // power-on FLG, ESA and EDL of random bytes do), and the DSP writes
    // it from then on.
    s.set(SPC_DSP_ADDRESS, DSP_KON);                    // mov $F2,#KON
    s.set(SPC_DSP_DATA, voices_to_key_on(sound));      // mov $F3,#voices
    s.set(SPC_DSP_ADDRESS, DSP_FLG);                    // mov $F2,#FLG
    s.set(SPC_DSP_DATA, sound.dsp[DSP_FLG]);            // mov $F3,#flags
    s.set(SPC_DSP_ADDRESS, sound.dsp_address);          // mov $F2,#address
    s.op8(SPC_MOV_X_IMM, sound.sp - RETURN_FRAME_SIZE); // mov x,#sp-3
    s.op(SPC_MOV_SP_X);                                 // mov sp,x
    s.op8(SPC_MOV_A_IMM, sound.a);                      // mov a,#a
    s.op8(SPC_MOV_X_IMM, sound.x);                      // mov x,#x
    s.op8(SPC_MOV_Y_IMM, sound.y);                      // mov y,#y
    s.op16(SPC_JMP_ABS, to_return);                     // jmp !return
}

// The return, in the free stack bytes below the game's SP: the code, then
// the frame that reti pulls.
std::uint16_t place_return(const SoundParts& sound, std::uint8_t* ram)
{
    constexpr std::uint32_t STACK_PAGE = 0x0100;
    auto stack = [&sound](int below) { return STACK_PAGE + static_cast<std::uint8_t>(sound.sp - below); };
    ram[stack(0)] = static_cast<std::uint8_t>(sound.pc >> 8);
    ram[stack(1)] = static_cast<std::uint8_t>(sound.pc);
    ram[stack(2)] = sound.psw;
    const std::uint32_t code = stack(RETURN_FRAME_SIZE + RETURN_CODE_SIZE);
    ram[code + 0] = SPC_MOV_DP_IMM;                     // mov $F1,#control
    ram[code + 1] = sound.control;
    ram[code + 2] = SPC_CONTROL;
    ram[code + 3] = SPC_RETI;                           // reti: PSW, then PC
    return static_cast<std::uint16_t>(code);
}

// Whether sound RAM [from, to) holds what the restore itself runs: the
// tail, or the return (its code and the frame it pulls, below the game's
// SP, wrapping within the stack page).
bool holds_restore_code(std::size_t from, std::size_t to)
{
    constexpr std::size_t STACK_PAGE = 0x0100, STACK_PAGE_END = 0x0200;
    return to > SPC_TAIL_AT || (from < STACK_PAGE_END && to > STACK_PAGE);
}

// Step 3's groups: each stride's header, and a sent stride's bytes. A
// stride whose blocks each hold one value, of two at most, is filled by
// the loader; a block within the state's echo area counts as zeros: what
// it holds is rewritten within the echo's delay, so it is given silent.
// The echo area may cover the tail and the return (ESA $E0 with EDL 4 ends
// at $FFFF): a block that holds them is sent as it is.
void pack_bulk(SoundPlan& plan, bool echo, std::size_t echo_from, std::size_t echo_to)
{
    std::uint8_t* out = plan.bulk;
    for (std::size_t k = 0; k < SPC_BULK_STRIDES; ++k) {
        const std::size_t at = SPC_BULK_FROM + k * SPC_BULK_STRIDE;
        std::uint8_t values[2] = {0, 0};
        std::size_t found = 0;
        std::uint8_t kind = SPC_STRIDE_FILLED;
        for (std::size_t b = 0; b < SPC_STRIDE_BLOCKS && kind != SPC_STRIDE_SENT; ++b) {
            const std::size_t from = at + b * SPC_FILL_BLOCK;
            const std::uint8_t* bytes = plan.ram + from;
            const bool in_echo = echo && from >= echo_from && from + SPC_FILL_BLOCK <= echo_to &&
                                 !holds_restore_code(from, from + SPC_FILL_BLOCK);
            const bool one_value = std::all_of(bytes, bytes + SPC_FILL_BLOCK, [bytes](std::uint8_t v) { return v == bytes[0]; });
            const std::uint8_t value = in_echo ? 0x00 : bytes[0];
            std::size_t n = 0;
            while (n < found && values[n] != value) ++n;
            if ((!in_echo && !one_value) || n == 2) {
                kind = SPC_STRIDE_SENT;
                break;
            }
            if (n == found) values[found++] = value;
            kind = static_cast<std::uint8_t>(kind | n << b);
        }
        *out++ = kind;       // $2141
        *out++ = values[0];  // $2142
        *out++ = values[1];  // $2143
        if (kind == SPC_STRIDE_SENT) {
            std::memcpy(out, plan.ram + at, SPC_BULK_STRIDE);
            out += SPC_BULK_STRIDE;
        }
    }
    plan.bulk_groups = static_cast<std::size_t>(out - plan.bulk) / SPC_BULK_GROUP;
    plan.bulk_last_count = static_cast<std::uint8_t>(SPC_BULK_FIRST_COUNT + plan.bulk_groups - 1);
}

}  // namespace

void plan_sound_restore(const SoundParts& sound, SoundPlan& plan)
{
    Spc loader = {plan.loader, 0, SPC_LOADER_AT};
    assemble_loader(sound, loader);
    plan.loader_size = loader.size;
    plan.branches_fit = loader.branches_fit;

    std::memcpy(plan.dsp, sound.dsp, DSP_REGISTER_COUNT);
    plan.dsp[DSP_KON] = 0x00;
    // Silent until the tail: the echo reads the sound RAM while it is sent.
    plan.dsp[DSP_FLG] |= FLG_NO_ECHO_WRITES | FLG_MUTE;

    std::memcpy(plan.ram, sound.ram, SOUND_RAM_SIZE);
    std::memcpy(plan.ports, sound.from_cpu, sizeof plan.ports);
    std::size_t echo_from = 0, echo_to = 0;
    const bool echo = echo_area(sound.dsp, echo_from, echo_to);
    const std::uint16_t to_return = place_return(sound, plan.ram);
    // Neither the bulk's last count nor page 0's last may be taken for the
    // next step's. The tail, in the bulk's last stride, holds page 0's first
    // count: the bulk is packed with it in place, and again with the next.
    for (plan.page_zero_count = 0x00;; ++plan.page_zero_count) {
        Spc tail = {plan.ram + SPC_TAIL_AT, 0, SPC_TAIL_AT};
        assemble_tail(sound, plan, to_return, tail);
        plan.tail_size = tail.size;
        plan.branches_fit = loader.branches_fit && tail.branches_fit;
        pack_bulk(plan, echo, echo_from, echo_to);
        if (plan.page_zero_count != plan.bulk_last_count &&
            static_cast<std::uint8_t>(plan.page_zero_count + SPC_PAGE_ZERO_SIZE - 1) != plan.ports[0]) {
            break;
        }
    }
}

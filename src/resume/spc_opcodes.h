// The SPC700 instructions the sound routines use, by opcode.
#pragma once

#include <cstdint>

inline constexpr std::uint8_t SPC_MOV_X_IMM = 0xCD;      // mov x,#imm
inline constexpr std::uint8_t SPC_MOV_Y_IMM = 0x8D;      // mov y,#imm
inline constexpr std::uint8_t SPC_MOV_A_IMM = 0xE8;      // mov a,#imm
inline constexpr std::uint8_t SPC_MOV_A_DP = 0xE4;       // mov a,dp
inline constexpr std::uint8_t SPC_MOV_DP_A = 0xC4;       // mov dp,a
inline constexpr std::uint8_t SPC_MOV_DP_X = 0xD8;       // mov dp,x
inline constexpr std::uint8_t SPC_MOV_DP_Y = 0xCB;       // mov dp,y
inline constexpr std::uint8_t SPC_MOV_DP_IMM = 0x8F;     // mov dp,#imm (operands: imm, dp)
inline constexpr std::uint8_t SPC_MOV_ABS_Y_A = 0xD6;    // mov !abs+y,a
inline constexpr std::uint8_t SPC_MOV_XINC_A = 0xAF;     // mov (x)+,a
inline constexpr std::uint8_t SPC_MOV_SP_X = 0xBD;       // mov sp,x
inline constexpr std::uint8_t SPC_CMP_X_DP = 0x3E;       // cmp x,dp
inline constexpr std::uint8_t SPC_CMP_Y_DP = 0x7E;       // cmp y,dp
inline constexpr std::uint8_t SPC_CMP_X_IMM = 0xC8;      // cmp x,#imm
inline constexpr std::uint8_t SPC_CMP_Y_IMM = 0xAD;      // cmp y,#imm
inline constexpr std::uint8_t SPC_CMP_DP_IMM = 0x78;     // cmp dp,#imm (operands: imm, dp)
inline constexpr std::uint8_t SPC_INC_X = 0x3D;          // inc x
inline constexpr std::uint8_t SPC_INC_Y = 0xFC;          // inc y
inline constexpr std::uint8_t SPC_MOVW_YA_DP = 0xBA;     // movw ya,dp
inline constexpr std::uint8_t SPC_ADDW_YA_DP = 0x7A;     // addw ya,dp
inline constexpr std::uint8_t SPC_MOVW_DP_YA = 0xDA;     // movw dp,ya
inline constexpr std::uint8_t SPC_BNE = 0xD0;            // bne rel
inline constexpr std::uint8_t SPC_BPL = 0x10;            // bpl rel
inline constexpr std::uint8_t SPC_JMP_ABS = 0x5F;        // jmp !abs
inline constexpr std::uint8_t SPC_RETI = 0x7F;           // reti: PSW, then PC
inline constexpr std::uint8_t SPC_MOV_IND_Y_A = 0xD7;    // mov [dp]+y,a
inline constexpr std::uint8_t SPC_CLRC = 0x60;           // clrc
inline constexpr std::uint8_t SPC_ADC_A_IMM = 0x88;      // adc a,#imm
inline constexpr std::uint8_t SPC_LSR_DP = 0x4B;         // lsr dp
inline constexpr std::uint8_t SPC_BCC = 0x90;            // bcc rel
inline constexpr std::uint8_t SPC_BMI = 0x30;            // bmi rel
inline constexpr std::uint8_t SPC_BRA = 0x2F;            // bra rel

// The SPC700's registers in page 0.
inline constexpr std::uint8_t SPC_CONTROL = 0xF1;
inline constexpr std::uint8_t SPC_DSP_ADDRESS = 0xF2;
inline constexpr std::uint8_t SPC_DSP_DATA = 0xF3;
inline constexpr std::uint8_t SPC_PORT_0 = 0xF4;         // $F4-$F7: $2140-$2143
inline constexpr std::uint8_t SPC_AUX_0 = 0xF8;          // $F8, $F9
inline constexpr std::uint8_t SPC_TIMER_TARGET_0 = 0xFA; // $FA-$FC
inline constexpr std::uint8_t SPC_REGISTERS = 0xF0;      // $F0-$FF are registers, not RAM

// The 65816 instructions the restore routine uses, by opcode.
#pragma once

#include <cstdint>

inline constexpr std::uint8_t OP_SEI = 0x78;       // SEI
inline constexpr std::uint8_t OP_CLC = 0x18;       // CLC
inline constexpr std::uint8_t OP_XCE = 0xFB;       // XCE
inline constexpr std::uint8_t OP_CLD = 0xD8;       // CLD
inline constexpr std::uint8_t OP_REP = 0xC2;       // REP #imm
inline constexpr std::uint8_t OP_SEP = 0xE2;       // SEP #imm
inline constexpr std::uint8_t OP_LDA_IMM = 0xA9;   // LDA #imm
inline constexpr std::uint8_t OP_LDX_IMM = 0xA2;   // LDX #imm
inline constexpr std::uint8_t OP_LDY_IMM = 0xA0;   // LDY #imm
inline constexpr std::uint8_t OP_LDA_ABS = 0xAD;   // LDA abs
inline constexpr std::uint8_t OP_LDA_LONG = 0xAF;  // LDA long
inline constexpr std::uint8_t OP_STA_ABS = 0x8D;   // STA abs
inline constexpr std::uint8_t OP_STX_ABS = 0x8E;   // STX abs
inline constexpr std::uint8_t OP_STZ_ABS = 0x9C;   // STZ abs
inline constexpr std::uint8_t OP_LDA_LONG_X = 0xBF;  // LDA long,X
inline constexpr std::uint8_t OP_CMP_ABS = 0xCD;   // CMP abs
inline constexpr std::uint8_t OP_CPX_IMM = 0xE0;   // CPX #imm
inline constexpr std::uint8_t OP_TXA = 0x8A;       // TXA
inline constexpr std::uint8_t OP_TYA = 0x98;       // TYA
inline constexpr std::uint8_t OP_INX = 0xE8;       // INX
inline constexpr std::uint8_t OP_INY = 0xC8;       // INY
inline constexpr std::uint8_t OP_BNE = 0xD0;       // BNE rel
inline constexpr std::uint8_t OP_BPL = 0x10;       // BPL rel
inline constexpr std::uint8_t OP_BMI = 0x30;       // BMI rel
inline constexpr std::uint8_t OP_TCD = 0x5B;       // TCD
inline constexpr std::uint8_t OP_TCS = 0x1B;       // TCS
inline constexpr std::uint8_t OP_TAX = 0xAA;       // TAX
inline constexpr std::uint8_t OP_TAY = 0xA8;       // TAY
inline constexpr std::uint8_t OP_MVN = 0x54;       // MVN dst,src
inline constexpr std::uint8_t OP_PLP = 0x28;       // PLP
inline constexpr std::uint8_t OP_PLB = 0xAB;       // PLB
inline constexpr std::uint8_t OP_RTI = 0x40;       // RTI
inline constexpr std::uint8_t OP_JML = 0x5C;       // JML long

inline constexpr std::uint8_t P_M = 0x20;  // 8-bit accumulator
inline constexpr std::uint8_t P_X = 0x10;  // 8-bit index registers

// Test programs for the console, written instruction by instruction: each
// helper emits one 65816 instruction (its mnemonic in the comment).
#pragma once

#include <cstdint>

#include "support/files.h"

// The 65816 instructions the programs use, by opcode.
struct Emitter {
    unsigned origin = 0x8000;  // the address of the first byte
    Bytes code;
    void op(std::uint8_t opcode) { code.push_back(opcode); }
    void op8(std::uint8_t opcode, unsigned value) { op(opcode); code.push_back(static_cast<std::uint8_t>(value)); }
    void op16(std::uint8_t opcode, unsigned value) { op8(opcode, value); code.push_back(static_cast<std::uint8_t>(value >> 8)); }
    void op24(std::uint8_t opcode, unsigned value) { op16(opcode, value); code.push_back(static_cast<std::uint8_t>(value >> 16)); }
    void sep(unsigned bits) { op8(0xE2, bits); }                  // SEP #bits
    void rep(unsigned bits) { op8(0xC2, bits); }                  // REP #bits
    void lda8(unsigned value) { op8(0xA9, value); }               // LDA #imm (8-bit A)
    void lda16(unsigned value) { op16(0xA9, value); }             // LDA #imm (16-bit A)
    void ldx16(unsigned value) { op16(0xA2, value); }             // LDX #imm (16-bit X)
    void ldy16(unsigned value) { op16(0xA0, value); }             // LDY #imm (16-bit Y)
    void sta(unsigned address) { op16(0x8D, address); }           // STA abs
    void sta_long(unsigned address) { op24(0x8F, address); }      // STA long
    void store(unsigned address, unsigned value) { lda8(value); sta(address); }
    unsigned here() const { return origin + static_cast<unsigned>(code.size()); }
};


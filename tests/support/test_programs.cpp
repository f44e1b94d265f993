#include "support/test_programs.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "support/emitter.h"

namespace {

constexpr std::size_t ROM_BYTES = 0x8000;
constexpr std::size_t HEADER = 0x7FC0;


}  // namespace

TestProgram build_register_program(const char* title, WrittenState wanted)
{
    Emitter e;
    e.op(0x78);        // SEI
    e.op(0x18);        // CLC
    e.op(0xFB);        // XCE: native mode
    e.rep(0x10);       // 16-bit index
    e.sep(0x20);       // 8-bit accumulator
    e.store(0x2100, 0x80);  // forced blank while the memories are filled
    e.store(0x4200, 0x00);  // no NMI, no IRQ yet

    // VRAM from address 0, a word at a time, then the run's high end.
    e.store(0x2115, 0x80);
    e.ldx16(0x0000);
    e.op16(0x8E, 0x2116);  // STX $2116
    for (const auto& [address, value] : wanted.vram) {
        if (address != 0 && wanted.vram.count(address - 1) == 0) {
            e.ldx16(address / 2);
            e.op16(0x8E, 0x2116);  // STX $2116
        }
        e.store(address % 2 ? 0x2119 : 0x2118, value);
    }
    e.store(0x2121, 0x00);
    for (const auto& [address, value] : wanted.cgram) e.store(0x2122, value);
    e.ldx16(0x0000);
    e.op16(0x8E, 0x2102);  // STX $2102
    for (const auto& [address, value] : wanted.oam) e.store(0x2104, value);
    for (const auto& [address, value] : wanted.wram) {
        e.lda8(value);
        e.sta_long(address);
    }
    for (const std::uint8_t value : wanted.fixed_colour_writes) e.store(0x2132, value);
    // The registers, $2100 last of the picture unit's so the screen comes on at the end.
    for (const auto& [reg, value] : wanted.registers) {
        if (reg == 0x2100 || reg == 0x4203 || reg == 0x4206 || reg == 0x420B) continue;
        e.store(reg, value);
    }
    for (const auto& [reg, word] : wanted.write_twice) {
        e.store(reg, word & 0xFF);
        e.store(reg, word >> 8);
    }
    if (const auto display = wanted.registers.find(0x2100); display != wanted.registers.end()) {
        e.store(0x2100, display->second);
    }
    // The processor: DB through the stack, then S, D, A, X, Y, and P last.
    e.lda8(wanted.db);
    e.op(0x48);        // PHA
    e.op(0xAB);        // PLB
    e.rep(0x30);
    e.ldx16(wanted.s);
    e.op(0x9A);        // TXS
    e.lda16(wanted.d);
    e.op(0x5B);        // TCD
    e.lda16(wanted.a);
    e.ldx16(wanted.x);
    e.ldy16(wanted.y);
    e.rep(0xFF);
    e.sep(wanted.p);   // P exactly; with X set, X and Y keep only their low bytes
    const unsigned loop = e.here();
    e.op8(0x80, 0xFE);  // BRA loop
    const unsigned rti = e.here();
    e.op(0x40);         // RTI, for the vectors

    TestProgram program;
    program.rom.assign(ROM_BYTES, 0x00);
    std::copy(e.code.begin(), e.code.end(), program.rom.begin());
    std::uint8_t* h = program.rom.data() + HEADER;
    std::memset(h, ' ', 21);
    std::memcpy(h, title, std::min<std::size_t>(std::strlen(title), 21));
    h[0x15] = 0x20;  // LoROM
    h[0x16] = 0x00;  // ROM only
    h[0x17] = 0x05;  // 32 KiB
    for (const unsigned vector : {0x2A, 0x2E, 0x3A, 0x3E}) {  // native NMI, IRQ; emulation NMI, IRQ
        h[vector] = static_cast<std::uint8_t>(rti);
        h[vector + 1] = static_cast<std::uint8_t>(rti >> 8);
    }
    h[0x3C] = 0x00;  // reset vector $8000
    h[0x3D] = 0x80;
    unsigned sum = 0;
    h[0x1C] = h[0x1D] = 0xFF;  // checksum 0, complement 0xFFFF while summing
    for (const std::uint8_t byte : program.rom) sum += byte;
    sum &= 0xFFFF;
    h[0x1E] = static_cast<std::uint8_t>(sum);
    h[0x1F] = static_cast<std::uint8_t>(sum >> 8);
    h[0x1C] = static_cast<std::uint8_t>(~sum);
    h[0x1D] = static_cast<std::uint8_t>(~sum >> 8);

    program.written = wanted;
    program.written.pb = 0x00;
    program.written.pc = static_cast<std::uint16_t>(loop);
    program.written.emulation = false;
    if (wanted.p & 0x10) {
        program.written.x &= 0xFF;
        program.written.y &= 0xFF;
    }
    return program;
}

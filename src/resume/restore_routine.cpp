// The restore routine, in the order measured to give the same picture as
// the game itself: memories first through one DMA channel, then the picture
// registers, the ports, the DMA and CPU registers, the display at the end of
// a vertical blank, and the processor last, through the resume frame.
#include "resume/restore_routine.h"

#include <cstddef>
#include <cstdint>

#include "console/console_parts.h"
#include "console/sound_parts.h"
#include "real_time_save_layout.h"
#include "resume/opcodes.h"
#include "resume/sound_routine.h"

namespace {

struct Assembler {
    std::uint8_t* out;
    std::size_t size;
    SaveInRom save;

    void byte(std::uint32_t value) { out[size++] = static_cast<std::uint8_t>(value); }
    void word(std::uint32_t value) { byte(value); byte(value >> 8); }
    void op(std::uint8_t opcode) { byte(opcode); }
    void op8(std::uint8_t opcode, std::uint32_t value) { byte(opcode); byte(value); }
    void op16(std::uint8_t opcode, std::uint32_t value) { byte(opcode); word(value); }
    void op24(std::uint8_t opcode, std::uint32_t value) { byte(opcode); word(value); byte(value >> 16); }
    // LDA long from the save's byte at `offset`.
    void load_save_byte(std::uint32_t offset) { op24(OP_LDA_LONG, save_address(save, offset)); }
    // An 8-bit register set from the save: LDA long; STA $reg.
    void restore(std::uint32_t reg, std::uint32_t offset)
    {
        load_save_byte(offset);                                 // LDA save+offset
        op16(OP_STA_ABS, reg);                                  // STA reg
    }
    void store(std::uint32_t reg, std::uint32_t value)
    {
        op8(OP_LDA_IMM, value);                                 // LDA #value
        op16(OP_STA_ABS, reg);                                  // STA reg
    }
};

// One DMA on channel 0, from the save's bytes to a B-bus port, split where
// the save's bytes leave a ROM bank (the source address wraps within one).
void dma(Assembler& a, std::uint8_t mode, std::uint8_t port, std::uint32_t offset, std::uint32_t count)
{
    while (count > 0) {
        const std::uint32_t in_bank = a.save.bank_bytes - offset % a.save.bank_bytes;
        const std::uint32_t part = count < in_bank ? count : in_bank;
        const std::uint32_t source = save_address(a.save, offset);
        a.store(0x4300, mode);                                  // $4300: transfer mode
        a.store(0x4301, port);                                  // $4301: B-bus port $21xx
        a.op16(OP_LDX_IMM, source & 0xFFFF);                    // LDX #source
        a.op16(OP_STX_ABS, 0x4302);                             // STX $4302
        a.store(0x4304, source >> 16);                          // $4304: source bank
        a.op16(OP_LDX_IMM, part & 0xFFFF);                      // LDX #count (0 = 65,536)
        a.op16(OP_STX_ABS, 0x4305);                             // STX $4305
        a.store(0x420B, 0x01);                                  // $420B: run channel 0
        offset += part;
        count -= part;
    }
}

constexpr std::uint8_t DMA_ONE_PORT = 0x00;   // every byte to one port
constexpr std::uint8_t DMA_TWO_PORTS = 0x01;  // bytes to the port and the next, in turn

// The picture registers written from the page, in address order; each
// write-twice register gets its latch byte first.
constexpr std::uint16_t PictureRegisters[] = {
    0x2101, 0x2105, 0x2106, 0x2107, 0x2108, 0x2109, 0x210A, 0x210B, 0x210C, 0x210D, 0x210E, 0x210F, 0x2110,
    0x2111, 0x2112, 0x2113, 0x2114, 0x211A, 0x211B, 0x211C, 0x211D, 0x211E, 0x211F, 0x2120, 0x2123, 0x2124,
    0x2125, 0x2126, 0x2127, 0x2128, 0x2129, 0x212A, 0x212B, 0x212C, 0x212D, 0x212E, 0x212F, 0x2130, 0x2131,
    0x2132, 0x2133,
};
constexpr std::uint16_t WriteTwiceRegisters[LATCH_BYTES_SIZE] = {
    0x210D, 0x210E, 0x210F, 0x2110, 0x2111, 0x2112, 0x2113, 0x2114, 0x211B, 0x211C, 0x211D, 0x211E, 0x211F, 0x2120,
};
// Then the port addresses, which the transfers above moved.
constexpr std::uint16_t PortRegisters[] = {0x2102, 0x2103, 0x2115, 0x2116, 0x2117, 0x2121};
// $4201-$420A, then $420D; $420B (general DMA) is never restored.
constexpr std::uint16_t CpuRegisters[] = {0x4201, 0x4202, 0x4203, 0x4204, 0x4205, 0x4206,
                                          0x4207, 0x4208, 0x4209, 0x420A, 0x420D};
// $2132 is set to black in all three planes first, so that a page byte
// that selects no plane leaves none of the previous colour.
constexpr std::uint8_t FIXED_COLOUR_BLACK = 0xE0;

std::uint32_t ppu(std::uint32_t reg) { return RTS_PPU_PAGE + (reg & 0xFF); }
std::uint32_t cpu(std::uint32_t reg) { return RTS_CPU_PAGE + (reg & 0xFF); }

void restore_picture_registers(Assembler& a)
{
    for (const std::uint16_t reg : PictureRegisters) {
        for (std::uint32_t n = 0; n < LATCH_BYTES_SIZE; ++n) {
            if (WriteTwiceRegisters[n] == reg) {
                a.restore(reg, RTS_LATCH_BYTES + n);            // the low byte, written first
            }
        }
        if (reg == 0x2132) {
            a.store(0x2132, FIXED_COLOUR_BLACK);
        }
        a.restore(reg, ppu(reg));
    }
}

constexpr std::uint16_t PORT_0 = 0x2140;  // $2140-$2143
constexpr std::uint16_t IPL_READY = 0xBBAA;  // $2140-$2141 once the IPL ROM waits
constexpr std::uint8_t IPL_START = 0xCC;
constexpr std::uint8_t IPL_TRANSFER = 0x01;  // $2141: bytes follow; 0: run from the address

// CMP $2140; BNE: until the sound processor answers with A.
void wait_for_answer(Assembler& a)
{
    const std::size_t wait = a.size;
    a.op16(OP_CMP_ABS, PORT_0);                                 // CMP $2140
    a.op8(OP_BNE, static_cast<std::uint8_t>(wait - (a.size + 2)));  // BNE: not yet
}

// `count` bytes from `from` through $2141, a handshake each, counted in
// $2140 from `first` on (the low byte of X).
void send_bytes(Assembler& a, std::uint32_t from, std::size_t count, std::uint8_t first)
{
    a.op16(OP_LDX_IMM, first);                                  // LDX #first
    const std::size_t next = a.size;
    a.op24(OP_LDA_LONG_X, from - first);                        // LDA from-first,X
    a.op16(OP_STA_ABS, PORT_0 + 1);                             // STA $2141
    a.op(OP_TXA);                                               // TXA: the count
    a.op16(OP_STA_ABS, PORT_0);                                 // STA $2140
    wait_for_answer(a);
    a.op(OP_INX);                                               // INX
    a.op16(OP_CPX_IMM, first + count);                          // CPX #first+count
    a.op8(OP_BNE, static_cast<std::uint8_t>(next - (a.size + 2)));  // BNE next
}

// Groups of three bytes through $2141-$2143, counted in $2140 by Y.
void send_groups(Assembler& a, std::uint32_t from, std::size_t groups)
{
    a.op16(OP_LDX_IMM, 0x0000);                                 // LDX #0
    const std::size_t next = a.size;
    for (std::uint32_t n = 0; n < 3; ++n) {
        a.op24(OP_LDA_LONG_X, from + n);                        // LDA from+n,X
        a.op16(OP_STA_ABS, PORT_0 + 1 + n);                     // STA $2141+n
    }
    a.op(OP_TYA);                                               // TYA: the count
    a.op16(OP_STA_ABS, PORT_0);                                 // STA $2140
    wait_for_answer(a);
    a.op(OP_INY);                                               // INY
    a.op(OP_INX);                                               // INX
    a.op(OP_INX);                                               // INX
    a.op(OP_INX);                                               // INX
    a.op16(OP_CPX_IMM, 3 * groups);                             // CPX #end
    a.op8(OP_BNE, static_cast<std::uint8_t>(next - (a.size + 2)));  // BNE next
}

// The sound processor, from power-on: the loader through the IPL ROM, then
// the DSP, the sound RAM and page 0 through the loader, then the ports.
void restore_sound(Assembler& a, const SoundInRom& sound)
{
    a.store(0x420D, 0x01);                                      // $420D: the routine's ROM at full speed
    a.op8(OP_REP, P_M);                                         // REP #$20
    a.op16(OP_LDA_IMM, IPL_READY);                              // LDA #$BBAA
    wait_for_answer(a);                                         // the IPL ROM is ready
    a.op8(OP_SEP, P_M);                                         // SEP #$20
    a.op16(OP_LDX_IMM, SPC_LOADER_AT);                          // LDX #$0002
    a.op16(OP_STX_ABS, PORT_0 + 2);                             // STX $2142: where it goes
    a.store(PORT_0 + 1, IPL_TRANSFER);                          // $2141: bytes follow
    a.op8(OP_LDA_IMM, IPL_START);                               // LDA #$CC
    a.op16(OP_STA_ABS, PORT_0);                                 // STA $2140
    wait_for_answer(a);
    send_bytes(a, sound.loader, sound.loader_size, 0);
    a.op16(OP_LDX_IMM, SPC_LOADER_AT);                          // LDX #$0002
    a.op16(OP_STX_ABS, PORT_0 + 2);                             // STX $2142: where it runs
    a.op16(OP_STZ_ABS, PORT_0 + 1);                             // STZ $2141: run it
    a.op8(OP_LDA_IMM, sound.loader_size + 1);                   // LDA #count+1
    a.op16(OP_STA_ABS, PORT_0);                                 // STA $2140
    wait_for_answer(a);
    send_bytes(a, sound.dsp, DSP_REGISTER_COUNT, 0);
    a.op16(OP_LDY_IMM, SPC_BULK_FIRST_COUNT);                   // LDY #first count
    for (int part = 0; part < SOUND_BULK_PARTS_MAX; ++part) {
        if (sound.bulk_groups[part] > 0) {
            send_groups(a, sound.bulk[part], sound.bulk_groups[part]);
        }
    }
    send_bytes(a, sound.page_zero, SPC_PAGE_ZERO_SIZE, sound.page_zero_count);
    for (std::uint32_t port = 1; port < 4; ++port) {
        a.store(PORT_0 + port, sound.ports[port]);              // $2141-$2143 as the game wrote them
    }
    a.store(PORT_0, sound.ports[0]);                            // $2140 last: the sound goes on
}

}  // namespace

std::uint32_t save_address(const SaveInRom& save, std::uint32_t offset)
{
    const std::uint32_t bank = save.bank + offset / save.bank_bytes;
    const std::uint32_t in_bank = offset % save.bank_bytes;
    const std::uint32_t base = save.bank_bytes == 0x8000 ? 0x8000 : 0x0000;
    return bank << 16 | (base + in_bank);
}

std::size_t assemble_restore_routine(const SaveInRom& save, const SoundInRom* sound, std::uint8_t* out)
{
    Assembler a = {out, 0, save};
    // The reset leaves DB, D and PB at 0 and the processor in emulation mode.
    a.op(OP_SEI);                                               // SEI
    a.op(OP_CLC);                                               // CLC
    a.op(OP_XCE);                                               // XCE: native mode
    a.op(OP_CLD);                                               // CLD
    a.op8(OP_REP, P_M | P_X);                                   // REP #$30
    a.op16(OP_LDA_IMM, 0x0000);                                 // LDA #$0000
    a.op(OP_TCD);                                               // TCD: D = 0
    a.op8(OP_SEP, P_M);                                         // SEP #$20: 8-bit A, 16-bit X and Y
    a.store(0x2100, 0x80);                                      // forced blank
    a.op16(OP_STZ_ABS, 0x4200);                                 // STZ $4200: no NMI, IRQ or joypad read
    a.op16(OP_STZ_ABS, 0x420C);                                 // STZ $420C: no HDMA

    // WRAM through $2180, from $7E0000 on.
    a.op16(OP_STZ_ABS, 0x2181);                                 // STZ $2181
    a.op16(OP_STZ_ABS, 0x2182);                                 // STZ $2182
    a.op16(OP_STZ_ABS, 0x2183);                                 // STZ $2183
    dma(a, DMA_ONE_PORT, 0x80, RTS_WRAM_7E, WRAM_SIZE);
    // VRAM through $2118/$2119, a word at a time from address 0.
    a.store(0x2115, 0x80);                                      // $2115: step after the high byte
    a.op16(OP_STZ_ABS, 0x2116);                                 // STZ $2116
    a.op16(OP_STZ_ABS, 0x2117);                                 // STZ $2117
    dma(a, DMA_TWO_PORTS, 0x18, RTS_VRAM, VRAM_SIZE);
    a.op16(OP_STZ_ABS, 0x2121);                                 // STZ $2121
    dma(a, DMA_ONE_PORT, 0x22, RTS_CGRAM, CGRAM_SIZE);
    a.op16(OP_STZ_ABS, 0x2102);                                 // STZ $2102
    a.op16(OP_STZ_ABS, 0x2103);                                 // STZ $2103
    dma(a, DMA_ONE_PORT, 0x04, RTS_OAM, OAM_SIZE);
    if (sound != nullptr) {
        restore_sound(a, *sound);
    }

    restore_picture_registers(a);
    for (const std::uint16_t reg : PortRegisters) {
        a.restore(reg, ppu(reg));
    }
    // The DMA page, $4300-$437F, in one block move (which leaves DB at 0).
    const std::uint32_t dma_page = save_address(save, RTS_DMA_PAGE);
    a.op8(OP_REP, P_M);                                         // REP #$20
    a.op16(OP_LDA_IMM, 0x007F);                                 // LDA #$007F: 128 bytes
    a.op16(OP_LDX_IMM, dma_page & 0xFFFF);                      // LDX #source
    a.op16(OP_LDY_IMM, 0x4300);                                 // LDY #$4300
    a.op(OP_MVN);                                               // MVN $00,source bank
    a.byte(0x00);
    a.byte(dma_page >> 16);
    a.op8(OP_SEP, P_M);                                         // SEP #$20
    for (const std::uint16_t reg : CpuRegisters) {
        a.restore(reg, cpu(reg));
    }
    a.restore(0x420C, cpu(0x420C));                             // HDMA, after the channels

    // The end of a vertical blank: the frame begins with the game's display.
    const std::size_t in_blank = a.size;
    a.op16(OP_LDA_ABS, 0x4212);                                 // LDA $4212
    a.op8(OP_BPL, static_cast<std::uint8_t>(in_blank - (a.size + 2)));  // BPL: not yet in the blank
    const std::size_t out_of_blank = a.size;
    a.op16(OP_LDA_ABS, 0x4212);                                 // LDA $4212
    a.op8(OP_BMI, static_cast<std::uint8_t>(out_of_blank - (a.size + 2)));  // BMI: still in it
    a.restore(0x2100, ppu(0x2100));                             // display
    a.op16(OP_LDA_ABS, 0x4210);                                 // LDA $4210: clear the NMI flag
    a.restore(0x4200, cpu(0x4200));                             // interrupts, last of the registers

    // The processor: D, S, X, Y and A from the file's words, then the frame.
    a.op8(OP_REP, P_M | P_X);                                   // REP #$30
    a.op24(OP_LDA_LONG, save_address(save, RTS_REG_D));         // LDA reg_d
    a.op(OP_TCD);                                               // TCD
    a.op24(OP_LDA_LONG, save_address(save, RTS_REG_S));         // LDA reg_s
    a.op(OP_TCS);                                               // TCS
    a.op24(OP_LDA_LONG, save_address(save, RTS_REG_X));         // LDA reg_x
    a.op(OP_TAX);                                               // TAX
    a.op24(OP_LDA_LONG, save_address(save, RTS_REG_Y));         // LDA reg_y
    a.op(OP_TAY);                                               // TAY
    a.op24(OP_LDA_LONG, save_address(save, RTS_REG_A));         // LDA reg_a
    a.op(OP_PLP);                                               // PLP: the status with E in the carry
    a.op(OP_XCE);                                               // XCE
    a.op(OP_PLB);                                               // PLB
    a.op(OP_PLP);                                               // PLP
    a.op(OP_RTI);                                               // RTI: P, PC and PB, into the game
    return a.size;
}

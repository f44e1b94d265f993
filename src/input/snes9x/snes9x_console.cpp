// The console parts from Snes9x's blocks. FIL holds every picture and CPU
// port as the game last wrote it, so the pages take those bytes; what
// Snes9x keeps only decoded (the first byte of each write-twice register,
// the fixed colour, the DMA channels) is built back into the bytes the game
// wrote; what it keeps nowhere is what a ZSNES state gives.
#include "input/snes9x/snes9x_console.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "bytes/be_bytes.h"
#include "bytes/le_bytes.h"
#include "console/console_parts.h"
#include "console/dma_channel.h"
#include "input/reader_processor.h"
#include "freeze/freeze_fields.h"

namespace {

std::uint8_t Processor[CPU_SIZE];
constexpr std::uint16_t CGRAM_COLOUR_BITS = 0x7FFF;  // bit 15 is no colour's: the console reads it 0
std::uint8_t Cgram[CGRAM_SIZE];

// A PPU field's place in the file's layout.
PpuLayout PpuColumn = PPU_VERSION_11;
std::uint32_t ppu_at(PpuField field) { return PpuFieldAt[field][PpuColumn]; }

// The registers written twice, low byte first, in register order: FIL keeps
// the second (high) byte, the PPU block the whole value; the scrolls stand
// where they do in every version, the mode 7 registers where the layout
// puts them.
struct WriteTwice {
    std::uint8_t page_byte;
    std::uint32_t bg_field;  // within the PPU block, or 0 for a mode 7 register
    PpuField mode7_field;
};
constexpr WriteTwice WriteTwiceRegisters[LATCH_BYTES_SIZE] = {
    {0x0D, ppu_bg_field(0, PPU_BG_HOFFSET), PPU_FIELD_COUNT},  // $210D, latch byte 0
    {0x0E, ppu_bg_field(0, PPU_BG_VOFFSET), PPU_FIELD_COUNT},  // $210E, latch byte 1
    {0x0F, ppu_bg_field(1, PPU_BG_HOFFSET), PPU_FIELD_COUNT},  // $210F, latch byte 2
    {0x10, ppu_bg_field(1, PPU_BG_VOFFSET), PPU_FIELD_COUNT},  // $2110, latch byte 3
    {0x11, ppu_bg_field(2, PPU_BG_HOFFSET), PPU_FIELD_COUNT},  // $2111, latch byte 4
    {0x12, ppu_bg_field(2, PPU_BG_VOFFSET), PPU_FIELD_COUNT},  // $2112, latch byte 5
    {0x13, ppu_bg_field(3, PPU_BG_HOFFSET), PPU_FIELD_COUNT},  // $2113, latch byte 6
    {0x14, ppu_bg_field(3, PPU_BG_VOFFSET), PPU_FIELD_COUNT},  // $2114, latch byte 7
    {0x1B, 0, PPU_MATRIX_A},                                   // $211B, latch byte 8
    {0x1C, 0, PPU_MATRIX_B},                                   // $211C, latch byte 9
    {0x1D, 0, PPU_MATRIX_C},                                   // $211D, latch byte 10
    {0x1E, 0, PPU_MATRIX_D},                                   // $211E, latch byte 11
    {0x1F, 0, PPU_CENTRE_X},                                   // $211F, latch byte 12
    {0x20, 0, PPU_CENTRE_Y},                                   // $2120, latch byte 13
};

std::uint32_t twice_field(const WriteTwice& w) { return w.mode7_field == PPU_FIELD_COUNT ? w.bg_field : ppu_at(w.mode7_field); }

// $2132 from the three intensities, the byte that one write would give.
std::uint8_t fixed_colour(const std::uint8_t* ppu)
{
    return fixed_colour_byte(ppu[ppu_at(PPU_FIXED_RED)], ppu[ppu_at(PPU_FIXED_GREEN)], ppu[ppu_at(PPU_FIXED_BLUE)]);
}

void take_ppu_page(const FreezeData& freeze)
{
    const std::uint8_t* ppu = freeze.block[BLOCK_PPU];
    take_fil_pages(freeze.block[BLOCK_FIL]);
    PpuRegisterPage[0x32] = fixed_colour(ppu);                               // $2132: FIL has the last write only
    for (std::size_t n = 0; n < LATCH_BYTES_SIZE; ++n) {
        LatchBytes[n] = low8(read_u16be(ppu + twice_field(WriteTwiceRegisters[n])));
    }
}

void take_dma_page(const FreezeData& freeze)
{
    std::fill(DmaRegisterPage, DmaRegisterPage + REGISTER_PAGE_SIZE, 0);
    for (int n = 0; n < DMA_CHANNELS; ++n) {
        const std::uint8_t* c = freeze.block[BLOCK_DMA] + n * DMA_CHANNEL_SIZE;
        store_dma_channel(n, DmaChannelFields{
            // The freeze format calls $43x0 bit 7 the reverse transfer.
            c[DMA_REVERSE_TRANSFER] != 0, c[DMA_HDMA_INDIRECT] != 0, c[DMA_UNUSED_BIT] != 0,
            c[DMA_A_ADDRESS_DECREMENT] != 0, c[DMA_A_ADDRESS_FIXED] != 0, c[DMA_TRANSFER_MODE], c[DMA_B_ADDRESS],
            read_u16be(c + DMA_A_ADDRESS), c[DMA_A_BANK], read_u16be(c + DMA_COUNT), c[DMA_INDIRECT_BANK],
            read_u16be(c + DMA_ADDRESS),
            low8(c[DMA_LINE_COUNT] | (c[DMA_REPEAT] == 0 ? 0x80 : 0)),  // Snes9x keeps the repeat bit inverted
            c[DMA_UNKNOWN_BYTE]});
    }
}

void take_processor(const FreezeData& freeze)
{
    take_reg_block(freeze.block[BLOCK_REG], Processor);
}

// CGRAM: the console's little-endian words.
void take_cgram(const FreezeData& freeze)
{
    const std::uint8_t* words = freeze.block[BLOCK_PPU] + ppu_at(PPU_CGDATA);
    for (std::size_t i = 0; i < CGRAM_SIZE; i += 2) {
        store_u16le(Cgram + i, read_u16be(words + i) & CGRAM_COLOUR_BITS);
    }
}

}  // namespace

void take_reg_block(const std::uint8_t* reg, std::uint8_t* processor)
{
    const std::uint16_t pw = read_u16be(reg + REG_PW);
    store_u16le(processor + CPU_A, read_u16be(reg + REG_A));
    store_u16le(processor + CPU_X, read_u16be(reg + REG_X));
    store_u16le(processor + CPU_Y, read_u16be(reg + REG_Y));
    store_u16le(processor + CPU_S, read_u16be(reg + REG_S));
    store_u16le(processor + CPU_D, read_u16be(reg + REG_D));
    processor[CPU_DB] = reg[REG_DB];
    processor[CPU_PB] = reg[REG_PB];
    processor[CPU_P] = low8(pw);
    processor[CPU_E] = (pw & REG_PW_EMULATION_BIT) != 0 ? 1 : 0;
    store_u16le(processor + CPU_PC, read_u16be(reg + REG_PC));
}

void take_fil_dma_page(const std::uint8_t* fil, const std::uint16_t* written_count)
{
    constexpr std::uint32_t FIL_DMA_PORTS = 0x4300;  // $4300-$437F
    constexpr std::size_t FIL_DMA_PORT_COUNT = 0x80;
    constexpr std::uint32_t FIL_HDMA_ENABLE = 0x420C;
    std::fill(DmaRegisterPage, DmaRegisterPage + REGISTER_PAGE_SIZE, 0);
    std::copy_n(fil + FIL_DMA_PORTS, FIL_DMA_PORT_COUNT, DmaRegisterPage);
    for (int n = 0; n < DMA_CHANNELS; ++n) {
        if ((fil[FIL_HDMA_ENABLE] & (1 << n)) != 0) {
            store_u16le(DmaRegisterPage + n * DMA_REGISTER_STRIDE + 0x5, written_count[n]);  // $43x5-$43x6
        }
    }
}

void take_fil_pages(const std::uint8_t* fil)
{
    // The data ports, whose bytes are no state: zero, as in every save.
    constexpr std::uint8_t PpuDataPorts[] = {0x04, 0x18, 0x19, 0x22};
    std::fill(PpuRegisterPage, PpuRegisterPage + REGISTER_PAGE_SIZE, 0);
    std::copy_n(fil + FIL_PPU_PORTS, FIL_PPU_PORT_COUNT, PpuRegisterPage);    // $2100-$2133 as written
    for (const std::uint8_t port : PpuDataPorts) {
        PpuRegisterPage[port] = 0;
    }
    std::fill(CpuRegisterPage, CpuRegisterPage + REGISTER_PAGE_SIZE, 0);
    std::copy_n(fil + FIL_CPU_PORTS, FIL_CPU_PORT_COUNT, CpuRegisterPage);    // $4200-$420D as written
    // As from a ZSNES state: the I/O port at its reset value, and no multiply,
    // division or DMA started when the save is restored.
    CpuRegisterPage[0x01] = 0xFF;                                            // $4201
    CpuRegisterPage[0x03] = 0x00;                                            // $4203
    CpuRegisterPage[0x06] = 0x00;                                            // $4206
    CpuRegisterPage[0x0B] = 0x00;                                            // $420B
    CpuRegisterPage[0x0D] &= 0x01;                                           // $420D: the ROM speed bit alone
}

void take_snes9x_console(const FreezeData& freeze)
{
    PpuColumn = freeze.layout == FREEZE_SNES9X_157 ? PPU_VERSION_11 : PPU_VERSION_6;
    take_ppu_page(freeze);
    take_dma_page(freeze);
    take_processor(freeze);
    take_cgram(freeze);
    Console = reader_console(freeze.block[BLOCK_RAM], freeze.block[BLOCK_VRA], Cgram,
                             freeze.block[BLOCK_PPU] + ppu_at(PPU_OAM_DATA), Processor);
}

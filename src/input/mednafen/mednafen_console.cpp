// snes_faust keeps most register bytes as they were written. What it keeps
// decoded: $2115 (the step and the address remapping), the fixed colour
// (the colour all writes made), $420D (ROM access cycles), the scrolls and
// mode-7 values (the words the write pairs made, 10 or 13 bits). What it
// keeps nowhere is what the other readers give: the data ports zero, no
// multiply, division or DMA started when the save is restored.
#include "input/mednafen/mednafen_console.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bytes/le_bytes.h"
#include "console/console_parts.h"
#include "console/dma_channel.h"
#include "console/sound_parts.h"
#include "input/mednafen/mednafen_entries.h"
#include "input/mednafen/mednafen_sections.h"
#include "input/mednafen/mednafen_sound.h"
#include "input/reader_processor.h"

namespace {

std::uint8_t Processor[CPU_SIZE];
std::uint8_t Oam[OAM_SIZE];
std::uint8_t Cgram[CGRAM_SIZE];
const MednafenValues* Values = nullptr;

// The bytes of OAM's low table; the high table follows them.
constexpr std::size_t OAM_LOW_SIZE = 512;

// $2115's remapping (bits 2-3) from the address mask kept, code by code.
constexpr std::uint32_t RemapMasks[4] = {0x7FFF, 0x7F00, 0x7E00, 0x7C00};
// $420D: ROM accesses of 6 cycles are FastROM's, of 8 the slow ROM's.
constexpr std::uint32_t FAST_ROM_CYCLES = 6;

const std::uint8_t* bytes(MednafenPart part, int index = 0) { return Values->value[part][index]; }

// An entry's value, little-endian at its width.
std::uint32_t value(MednafenPart part, int index = 0)
{
    const std::uint8_t* p = bytes(part, index);
    switch (Values->size[part][index]) {
    case 1: return p[0];
    case 2: return read_u16le(p);
    default: return read_u32le(p);
    }
}
// The n-th element of an entry that is an array of u16.
std::uint16_t word(MednafenPart part, int n) { return read_u16le(bytes(part) + 2 * n); }

// $2115's remapping code: the one whose mask the module keeps.
std::uint8_t remap_code(std::uint32_t mask)
{
    for (std::uint8_t code = 0; code < 4; ++code) {
        if (RemapMasks[code] == mask) return code;
    }
    return 0;
}

void take_ppu_page()
{
    std::uint8_t* p = PpuRegisterPage;
    std::fill(p, p + REGISTER_PAGE_SIZE, 0);
    p[0x00] = low8(value(MD_INIDISP));                                                         // $2100
    p[0x01] = low8(value(MD_OBSEL));                                                           // $2101
    p[0x02] = low8(value(MD_OAMADDL));                                                         // $2102
    p[0x03] = low8(value(MD_OAMADDH));                                                         // $2103
    p[0x05] = low8(value(MD_BG_MODE));                                                         // $2105
    p[0x06] = low8(value(MD_MOSAIC));                                                          // $2106
    std::memcpy(p + 0x07, bytes(MD_BGSC), 4);                                                  // $2107-$210A
    std::memcpy(p + 0x0B, bytes(MD_BGNBA), 2);                                                 // $210B-$210C
    // The write-twice registers: the low byte as the latch byte, the high
    // byte on the page. $210D/$210E's high byte is the 13-bit mode-7 pair's.
    const std::uint32_t twice[LATCH_BYTES_SIZE][2] = {
        {word(MD_BGHOFS, 0), value(MD_M7_HOFS) & 0x1FFF}, {word(MD_BGVOFS, 0), value(MD_M7_VOFS) & 0x1FFF},  // $210D, $210E
        {word(MD_BGHOFS, 1), word(MD_BGHOFS, 1)}, {word(MD_BGVOFS, 1), word(MD_BGVOFS, 1)},                // $210F, $2110
        {word(MD_BGHOFS, 2), word(MD_BGHOFS, 2)}, {word(MD_BGVOFS, 2), word(MD_BGVOFS, 2)},                // $2111, $2112
        {word(MD_BGHOFS, 3), word(MD_BGHOFS, 3)}, {word(MD_BGVOFS, 3), word(MD_BGVOFS, 3)},                // $2113, $2114
        {word(MD_M7_MATRIX, 0), word(MD_M7_MATRIX, 0)}, {word(MD_M7_MATRIX, 1), word(MD_M7_MATRIX, 1)},    // $211B, $211C
        {word(MD_M7_MATRIX, 2), word(MD_M7_MATRIX, 2)}, {word(MD_M7_MATRIX, 3), word(MD_M7_MATRIX, 3)},    // $211D, $211E
        {word(MD_M7_CENTER, 0), word(MD_M7_CENTER, 0) & 0x1FFFu},                                          // $211F
        {word(MD_M7_CENTER, 1), word(MD_M7_CENTER, 1) & 0x1FFFu},                                          // $2120
    };
    for (std::size_t n = 0; n < LATCH_BYTES_SIZE; ++n) {
        store_write_twice(n, twice[n][0], twice[n][1]);
    }
    p[0x15] = low8((value(MD_VMAIN_INC_MODE) != 0 ? 0x80u : 0u) | remap_code(value(MD_VMAIN_TRANS_MASK)) << 2 |
                   vram_increment_code(value(MD_VMAIN_ADDR_INC)));                                  // $2115
    p[0x16] = low8(value(MD_VRAM_ADDRESS));                                                    // $2116
    p[0x17] = low8(value(MD_VRAM_ADDRESS) >> 8);                                               // $2117
    p[0x1A] = low8(value(MD_M7SEL));                                                           // $211A
    p[0x21] = low8(value(MD_CGRAM_ADDRESS));                                                   // $2121
    std::memcpy(p + 0x23, bytes(MD_WINDOW_SETTINGS), 3);                                       // $2123-$2125
    std::memcpy(p + 0x26, bytes(MD_WINDOW_POSITIONS), 4);                                      // $2126-$2129
    p[0x2A] = low8(value(MD_WINDOW_LOGIC));                                                    // $212A
    p[0x2B] = low8(value(MD_WINDOW_LOGIC) >> 8 & 0x0F);                                        // $212B
    p[0x2C] = low8(value(MD_MAIN_ENABLE));                                                     // $212C
    p[0x2D] = low8(value(MD_SUB_ENABLE));                                                      // $212D
    p[0x2E] = low8(value(MD_WINDOW_MAIN));                                                     // $212E
    p[0x2F] = low8(value(MD_WINDOW_SUB));                                                      // $212F
    p[0x30] = low8(value(MD_CGWSEL));                                                          // $2130
    p[0x31] = low8(value(MD_CGADSUB));                                                         // $2131
    const std::uint32_t colour = value(MD_FIXED_COLOUR);
    p[0x32] = fixed_colour_byte(low8(colour & 0x1F), low8(colour >> 5 & 0x1F), low8(colour >> 10 & 0x1F));  // $2132
    p[0x33] = low8(value(MD_SCREEN_MODE));                                                     // $2133
}

void take_cpu_page()
{
    std::uint8_t* c = CpuRegisterPage;
    std::fill(c, c + REGISTER_PAGE_SIZE, 0);
    c[0x00] = low8(value(MD_NMITIMEEN));                                                       // $4200
    c[0x01] = low8(value(MD_WRIO));                                                            // $4201
    c[0x02] = low8(value(MD_MULTIPLICAND));                                                    // $4202
    store_u16le(c + 0x04, static_cast<std::uint16_t>(value(MD_DIVIDEND)));                     // $4204-$4205
    store_u16le(c + 0x07, static_cast<std::uint16_t>(value(MD_HTIME) & 0x1FF));                // $4207-$4208
    store_u16le(c + 0x09, static_cast<std::uint16_t>(value(MD_VTIME) & 0x1FF));                // $4209-$420A
    c[0x0C] = low8(value(MD_HDMA_ENABLE));                                                     // $420C
    const bool fast_rom = older_rom_speed(*Values) ? *Values->mem_select != 0
                                                   : value(MD_MEM_SELECT_CYCLES) == FAST_ROM_CYCLES;
    c[0x0D] = fast_rom ? 1 : 0;                                                                // $420D
}

void take_dma_page()
{
    std::fill(DmaRegisterPage, DmaRegisterPage + REGISTER_PAGE_SIZE, 0);
    for (int n = 0; n < DMA_CHANNEL_COUNT; ++n) {
        DmaChannelFields channel = {};
        set_dma_control(channel, low8(value(MD_DMA_CONTROL, n)));
        channel.b_address = low8(value(MD_DMA_B_ADDRESS, n));
        channel.a_address = static_cast<std::uint16_t>(value(MD_DMA_A_ADDRESS, n));
        channel.a_bank = low8(value(MD_DMA_A_BANK, n));
        channel.count = static_cast<std::uint16_t>(value(MD_DMA_COUNT, n));
        channel.indirect_bank = low8(value(MD_DMA_INDIRECT_BANK, n));
        channel.table_address = static_cast<std::uint16_t>(value(MD_DMA_TABLE, n));
        channel.line_counter = low8(value(MD_DMA_LINE_COUNTER, n));
        channel.unknown = low8(value(MD_DMA_UNKNOWN, n));
        store_dma_channel(n, channel);
    }
}

void take_processor()
{
    store_u16le(Processor + CPU_A, static_cast<std::uint16_t>(value(MD_A)));
    store_u16le(Processor + CPU_X, static_cast<std::uint16_t>(value(MD_X)));
    store_u16le(Processor + CPU_Y, static_cast<std::uint16_t>(value(MD_Y)));
    store_u16le(Processor + CPU_S, static_cast<std::uint16_t>(value(MD_S)));
    store_u16le(Processor + CPU_D, static_cast<std::uint16_t>(value(MD_D)));
    Processor[CPU_DB] = low8(value(MD_DBR) >> 16);
    Processor[CPU_PB] = low8(value(MD_PBR));
    Processor[CPU_P] = low8(value(MD_P));
    Processor[CPU_E] = value(MD_E) != 0 ? 1 : 0;
    // Stopped by WAI or STP, the 65816 resumes at the opcode itself, which
    // waits for its interrupt (or stops) again, as the game did; the
    // program counter stays within its bank.
    const bool halted = (value(MD_HALTED) & (HALTED_BY_WAI | HALTED_BY_STP)) != 0;
    store_u16le(Processor + CPU_PC, static_cast<std::uint16_t>(value(MD_PC) - (halted ? 1 : 0)));
}

}  // namespace

const char* mednafen_halt_words(const MednafenValues& values)
{
    Values = &values;
    const std::uint32_t halted = value(MD_HALTED);
    if ((halted & HALTED_BY_STP) != 0) return "stopped by STP: a save resumes it stopped, at the STP";
    if ((halted & HALTED_BY_WAI) != 0) return "waiting for an interrupt (WAI): a save resumes it waiting, at the WAI";
    return nullptr;
}

void take_mednafen_console(const MednafenValues& values)
{
    Values = &values;
    take_ppu_page();
    take_cpu_page();
    take_dma_page();
    take_processor();
    std::memcpy(Oam, bytes(MD_OAM), OAM_LOW_SIZE);
    std::memcpy(Oam + OAM_LOW_SIZE, bytes(MD_OAM_HIGH), OAM_SIZE - OAM_LOW_SIZE);
    // The console's colours are 15 bits: bit 15 of each word (the module
    // keeps it 0) is dropped whatever the file holds.
    std::memcpy(Cgram, bytes(MD_CGRAM), CGRAM_SIZE);
    for (std::size_t high = 1; high < CGRAM_SIZE; high += 2) Cgram[high] &= 0x7F;
    Console = reader_console(values.value[MD_WRAM][0], bytes(MD_VRAM), Cgram, Oam, Processor);
    if (values.value[MD_CART_RAM][0] != nullptr) {
        Battery = {values.value[MD_CART_RAM][0], values.size[MD_CART_RAM][0], false};
    }
    take_mednafen_sound(values);
}

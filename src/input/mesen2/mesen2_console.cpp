// Each register byte from Mesen2's fields, bit for bit; what Mesen2 keeps
// nowhere is what the other readers give: the data ports zero, $4201 at its
// reset value, no multiply, division or DMA started when the save is
// restored.
#include "input/mesen2/mesen2_console.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/console_parts.h"
#include "console/dma_channel.h"
#include "console/sound_parts.h"
#include "input/mesen2/mesen2_keys.h"
#include "input/mesen2/mesen2_sound.h"
#include "input/reader_processor.h"

namespace {

// Filled by take_processor and passed to reader_console; the RAMs, by contrast, are passed as they
// lie in the state.
std::uint8_t Processor[CPU_SIZE];
// Set by take_mesen2_console before any helper runs, since key() follows it unchecked. It still
// points at the caller's object afterwards.
const MesenValues* Values = nullptr;

// A key's value (the index-th copy), little-endian at its width.
std::uint32_t key(MesenKey k, int index = 0)
{
    // No null test: find_mesen_keys refuses a body that lacks a required key, but it leaves an
    // optional one at nullptr, so such a key must be tested before it is read here.
    const std::uint8_t* p = Values->value[k][index];
    // The width is the rule's, which find_mesen_keys has compared with the record's length. A key
    // of ANY_SIZE does not belong here: it would be read as four bytes.
    switch (MesenKeys[k].size) {
    case 1: return p[0];
    case 2: return read_u16le(p);
    default: return read_u32le(p);
    }
}

// A flag as the bit it is in its register.
std::uint8_t bit(MesenKey k, int at, int index = 0) { return key(k, index) != 0 ? low8(1u << at) : 0; }

// The four window bits of one layer, as $2123-$2125 hold them in a nibble.
std::uint8_t window_nibble(int layer)
{
    // The flags lie in two runs of six layers, the first window's at 0-5 and the second's at 6-11,
    // so layer 2 uses 2 and 8. First window active, second active and inverted: 2 | 4 | 8 = 0x0E.
    constexpr int ACTIVE_LAYERS = 6;
    return bit(MK_WINDOW_INVERTED, 0, layer) | bit(MK_WINDOW_ACTIVE, 1, layer) |
           bit(MK_WINDOW_INVERTED, 2, ACTIVE_LAYERS + layer) | bit(MK_WINDOW_ACTIVE, 3, ACTIVE_LAYERS + layer);
}

// The index into the page is the register's low byte. Fields wider than their register bits are
// masked before shifting, so that they cannot spill into a neighbour's bits.
void take_ppu_page()
{
    std::uint8_t* p = PpuRegisterPage;
    // Needed for more than the data ports: $212E and $212F are built with |= and would otherwise
    // keep bits of an earlier state.
    std::fill(p, p + REGISTER_PAGE_SIZE, 0);
    p[0x00] = bit(MK_FORCED_BLANK, 7) | low8(key(MK_BRIGHTNESS) & 0x0F);                                         // $2100
    // The offset counts from 0x1000, which is code 0, so the subtraction expects at least that.
    // Mode 3, offset 0x2000 and base 0x6000 give 0x60 | 0x08 | 0x03 = 0x6B.
    p[0x01] = low8(key(MK_OAM_MODE) << 5 | ((key(MK_OAM_OFFSET) >> 12) - 1) << 3 | key(MK_OAM_BASE) >> 13);      // $2101
    p[0x02] = low8(key(MK_OAM_RAM_ADDRESS));                                                                     // $2102
    // Only bit 8 of the address belongs here, beside the priority flag: address 0x110 with
    // priority on gives 0x10 in $2102 and 0x81 here.
    p[0x03] = bit(MK_OAM_PRIORITY, 7) | low8(key(MK_OAM_RAM_ADDRESS) >> 8 & 0x01);                               // $2103
    p[0x05] = low8(key(MK_BG_MODE) & 0x07) | bit(MK_BG3_PRIORITY, 3) | bit(MK_LARGE_TILES, 4, 0) |
              bit(MK_LARGE_TILES, 5, 1) | bit(MK_LARGE_TILES, 6, 2) | bit(MK_LARGE_TILES, 7, 3);                  // $2105
    // The register counts the size from 0: size 4 with the enable bits 0x03 gives 0x33.
    p[0x06] = low8((key(MK_MOSAIC_SIZE) - 1) << 4 | (key(MK_MOSAIC_ENABLED) & 0x0F));                            // $2106
    for (int bg = 0; bg < 4; ++bg) {
        // The address keeps its six upper bits in place and the two size flags fill the bits
        // below: 0x5800 at double width gives 0x59.
        p[0x07 + bg] = low8((key(MK_TILEMAP_ADDRESS, bg) >> 8 & 0xFC) | bit(MK_DOUBLE_WIDTH, 0, bg) |
                            bit(MK_DOUBLE_HEIGHT, 1, bg));                                                       // $2107-$210A
    }
    // Each base is a multiple of 0x1000 reduced to a nibble, the lower-numbered background in the
    // low one: 0x2000 and 0x5000 give 0x52.
    p[0x0B] = low8((key(MK_CHR_ADDRESS, 0) >> 12 & 0x0F) | (key(MK_CHR_ADDRESS, 1) >> 12 & 0x0F) << 4);         // $210B
    p[0x0C] = low8((key(MK_CHR_ADDRESS, 2) >> 12 & 0x0F) | (key(MK_CHR_ADDRESS, 3) >> 12 & 0x0F) << 4);         // $210C
    // The write-twice registers: the low byte as the latch byte, the high
    // byte on the page; $210D/$210E's high byte from the 13-bit mode-7 pair.
    const std::uint32_t twice[LATCH_BYTES_SIZE][2] = {
        {key(MK_HSCROLL, 0), key(MK_M7_HSCROLL)}, {key(MK_VSCROLL, 0), key(MK_M7_VSCROLL)},                      // $210D, $210E
        {key(MK_HSCROLL, 1), key(MK_HSCROLL, 1)}, {key(MK_VSCROLL, 1), key(MK_VSCROLL, 1)},                      // $210F, $2110
        {key(MK_HSCROLL, 2), key(MK_HSCROLL, 2)}, {key(MK_VSCROLL, 2), key(MK_VSCROLL, 2)},                      // $2111, $2112
        {key(MK_HSCROLL, 3), key(MK_HSCROLL, 3)}, {key(MK_VSCROLL, 3), key(MK_VSCROLL, 3)},                      // $2113, $2114
        {key(MK_MATRIX, 0), key(MK_MATRIX, 0)},   {key(MK_MATRIX, 1), key(MK_MATRIX, 1)},                        // $211B, $211C
        {key(MK_MATRIX, 2), key(MK_MATRIX, 2)},   {key(MK_MATRIX, 3), key(MK_MATRIX, 3)},                        // $211D, $211E
        {key(MK_CENTER_X), key(MK_CENTER_X)},     {key(MK_CENTER_Y), key(MK_CENTER_Y)},                          // $211F, $2120
    };
    // n is a row's place among the latch bytes, not a register number: $2115-$211A lie between
    // rows 7 and 8, so the rows' order must be kept. A scroll of 0x0123 paired with a mode-7
    // scroll of 0x1F45 leaves 0x23 as latch and 0x1F on the page.
    for (std::size_t n = 0; n < LATCH_BYTES_SIZE; ++n) {
        store_write_twice(n, twice[n][0], twice[n][1]);
    }
    p[0x15] = bit(MK_VRAM_ON_SECOND, 7) | low8((key(MK_VRAM_REMAPPING) & 0x03) << 2) |
              vram_increment_code(key(MK_VRAM_INCREMENT));                                                            // $2115
    p[0x16] = low8(key(MK_VRAM_ADDRESS));                                                                        // $2116
    p[0x17] = low8(key(MK_VRAM_ADDRESS) >> 8);                                                                   // $2117
    p[0x1A] = bit(MK_LARGE_MAP, 7) | bit(MK_FILL_TILE0, 6) | bit(MK_V_MIRROR, 1) | bit(MK_H_MIRROR, 0);          // $211A
    p[0x21] = low8(key(MK_CGRAM_ADDRESS));                                                                       // $2121
    // Each of the three registers holds two layers, the even one in the low nibble; layers 4 and 5
    // are the objects and the colour window. The first window active on layer 0 alone gives 0x02.
    p[0x23] = low8(window_nibble(0) | window_nibble(1) << 4);                                                    // $2123
    p[0x24] = low8(window_nibble(2) | window_nibble(3) << 4);                                                    // $2124
    p[0x25] = low8(window_nibble(4) | window_nibble(5) << 4);                                                    // $2125
    p[0x26] = low8(key(MK_WINDOW_LEFT, 0));                                                                      // $2126
    p[0x27] = low8(key(MK_WINDOW_RIGHT, 0));                                                                     // $2127
    p[0x28] = low8(key(MK_WINDOW_LEFT, 1));                                                                      // $2128
    p[0x29] = low8(key(MK_WINDOW_RIGHT, 1));                                                                     // $2129
    // Two bits per layer, layer 0 lowest: logic 1 for layer 0 and 2 for layer 1 give 0x01 | 0x08 =
    // 0x09.
    p[0x2A] = low8((key(MK_MASK_LOGIC, 0) & 3) | (key(MK_MASK_LOGIC, 1) & 3) << 2 | (key(MK_MASK_LOGIC, 2) & 3) << 4 |
                   (key(MK_MASK_LOGIC, 3) & 3) << 6);                                                            // $212A
    p[0x2B] = low8((key(MK_MASK_LOGIC, 4) & 3) | (key(MK_MASK_LOGIC, 5) & 3) << 2);                              // $212B
    p[0x2C] = low8(key(MK_MAIN_LAYERS) & 0x1F);                                                                  // $212C
    p[0x2D] = low8(key(MK_SUB_LAYERS) & 0x1F);                                                                   // $212D
    // Five layers only: the colour window has no bit in these two registers.
    for (int layer = 0; layer < 5; ++layer) {
        p[0x2E] |= bit(MK_WINDOW_MAIN, layer, layer);                                                            // $212E
        p[0x2F] |= bit(MK_WINDOW_SUB, layer, layer);                                                             // $212F
    }
    p[0x30] = low8((key(MK_CLIP_MODE) & 3) << 6 | (key(MK_PREVENT_MODE) & 3) << 4) | bit(MK_ADD_SUBSCREEN, 1) |
              bit(MK_DIRECT_COLOUR, 0);                                                                          // $2130
    p[0x31] = bit(MK_SUBTRACT, 7) | bit(MK_HALVE, 6) | low8(key(MK_MATH_ENABLED) & 0x3F);                        // $2131
    // Fifteen bits, red lowest, then green, then blue: 0x7C1F splits into 31, 0 and 31.
    const std::uint32_t colour = key(MK_FIXED_COLOUR);
    p[0x32] = fixed_colour_byte(low8(colour & 0x1F), low8(colour >> 5 & 0x1F), low8(colour >> 10 & 0x1F));       // $2132
    p[0x33] = bit(MK_EXTBG, 6) | bit(MK_HIRES, 3) | bit(MK_OVERSCAN, 2) | bit(MK_OBJ_INTERLACE, 1) |
              bit(MK_SCREEN_INTERLACE, 0);                                                                       // $2133
}

// $4203, $4206 and $420B stay at the zero of the fill: writing them is what starts a multiply, a
// division or a DMA.
void take_cpu_page()
{
    std::uint8_t* c = CpuRegisterPage;
    std::fill(c, c + REGISTER_PAGE_SIZE, 0);
    c[0x00] = bit(MK_ENABLE_NMI, 7) | bit(MK_ENABLE_VIRQ, 5) | bit(MK_ENABLE_HIRQ, 4) | bit(MK_AUTO_JOYPAD, 0);  // $4200
    c[0x01] = 0xFF;                                                                                              // $4201: as the other readers
    c[0x02] = low8(key(MK_MULT_1));                                                                              // $4202
    store_u16le(c + 0x04, static_cast<std::uint16_t>(key(MK_DIVIDEND)));                                         // $4204-$4205
    // The timers are nine bits wide, so each takes a register pair whose second byte holds bit 8
    // alone: 0x134 is stored as 0x34, 0x01.
    store_u16le(c + 0x07, static_cast<std::uint16_t>(key(MK_HTIMER) & 0x1FF));                                   // $4207-$4208
    store_u16le(c + 0x09, static_cast<std::uint16_t>(key(MK_VTIMER) & 0x1FF));                                   // $4209-$420A
    c[0x0C] = low8(key(MK_HDMA_CHANNELS));                                                                       // $420C
    c[0x0D] = bit(MK_FAST_ROM, 0);                                                                               // $420D
}

void take_dma_page()
{
    std::fill(DmaRegisterPage, DmaRegisterPage + REGISTER_PAGE_SIZE, 0);
    for (int n = 0; n < DMA_CHANNEL_COUNT; ++n) {
        // The fields are given by position, so their order must match DmaChannelFields; two
        // neighbours of one type could change places and still compile.
        store_dma_channel(n, DmaChannelFields{
            key(MK_DMA_INVERT, n) != 0, key(MK_DMA_INDIRECT, n) != 0, key(MK_DMA_UNUSED_FLAG, n) != 0,
            key(MK_DMA_DECREMENT, n) != 0, key(MK_DMA_FIXED, n) != 0, low8(key(MK_DMA_MODE, n)),
            low8(key(MK_DMA_DEST, n)), static_cast<std::uint16_t>(key(MK_DMA_SOURCE, n)), low8(key(MK_DMA_SOURCE_BANK, n)),
            static_cast<std::uint16_t>(key(MK_DMA_SIZE, n)), low8(key(MK_DMA_HDMA_BANK, n)),
            static_cast<std::uint16_t>(key(MK_DMA_TABLE, n)), low8(key(MK_DMA_LINE_COUNTER, n)),
            low8(key(MK_DMA_UNUSED_REGISTER, n))});
    }
}

void take_processor()
{
    store_u16le(Processor + CPU_A, static_cast<std::uint16_t>(key(MK_CPU_A)));
    store_u16le(Processor + CPU_X, static_cast<std::uint16_t>(key(MK_CPU_X)));
    store_u16le(Processor + CPU_Y, static_cast<std::uint16_t>(key(MK_CPU_Y)));
    store_u16le(Processor + CPU_S, static_cast<std::uint16_t>(key(MK_CPU_SP)));
    store_u16le(Processor + CPU_D, static_cast<std::uint16_t>(key(MK_CPU_D)));
    Processor[CPU_DB] = low8(key(MK_CPU_DBR));
    Processor[CPU_PB] = low8(key(MK_CPU_K));
    Processor[CPU_P] = low8(key(MK_CPU_PS));
    // Emulation mode has a byte of its own, 0 or 1, because it is no bit of the status register P.
    Processor[CPU_E] = bit(MK_CPU_EMULATION, 0);
    // The program address is split between PB and PC: bank 0x80 with PC 0x8123 resumes at
    // $80:8123.
    store_u16le(Processor + CPU_PC, static_cast<std::uint16_t>(key(MK_CPU_PC)));
}

}  // namespace

// Expects values that find_mesen_keys has accepted. The three register pages and Processor are
// filled before reader_console is called.
void take_mesen2_console(const MesenValues& values)
{
    Values = &values;
    take_ppu_page();
    take_cpu_page();
    take_dma_page();
    take_processor();
    Console = reader_console(values.value[MK_WORK_RAM][0], values.value[MK_VRAM][0], values.value[MK_CGRAM][0],
                             values.value[MK_OAM][0], Processor);
    // The battery RAM, the cartridge's own size; the sound processor where
    // it can be resumed.
    if (values.size[MK_SAVE_RAM][0] > 0) {
        // Battery points into the state, so the state's buffer must outlive it. With no save RAM,
        // Battery is left as it was.
        Battery = {values.value[MK_SAVE_RAM][0], values.size[MK_SAVE_RAM][0], false};
    }
    take_mesen2_sound(values);
}

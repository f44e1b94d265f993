// Each register byte from the fields that bsnes keeps of it, bit for bit;
// what the family keeps nowhere is what the other readers give: the data
// ports zero, $4201 at its reset value, no multiply, division or DMA
// started when the save is restored.
#include "input/bsnes/bsnes_console.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/console_parts.h"
#include "console/dma_channel.h"
#include "input/bsnes/bsnes_layout.h"
#include "input/reader_processor.h"

namespace {

// Processor is rewritten by each call to take_bsnes_console, Oam only for layouts without BF_OAM.
// Console is built from pointers to them, so a second state read replaces what the first one left
// here.
std::uint8_t Processor[CPU_SIZE];
std::uint8_t Oam[OAM_SIZE];

// The state being read: its bytes, its layout and its cartridge RAM's size.
std::uint8_t* State = nullptr;
// take_bsnes_console sets State, Layout and CartridgeRam before anything below runs; the starting
// layout is never used to read a field.
BsnesLayout Layout = BSNES_MERCURY_ACCURACY;
std::size_t CartridgeRam = 0;

// BsnesFields has a row for each field and a column for each layout; a width of 0 marks a field
// the layout does not keep.
const FieldPlace& place(BsnesField f) { return BsnesFields[f][Layout]; }
bool kept(BsnesField f) { return place(f).width != 0; }
// Table offsets leave the cartridge RAM out, so whatever lies at or after its place moves up by
// its length. With the RAM at 1000 and 8192 bytes long, offset 999 stays and 1000 becomes 9192.
// The width is not looked at here, so kept() is asked first where a field may be missing.
std::uint8_t* bytes_of(BsnesField f)
{
    const std::uint32_t offset = place(f).offset;
    return State + offset + (offset >= BsnesLayouts[Layout].cartridge_ram_at ? CartridgeRam : 0);
}

// A field's value (0 where the layout keeps none); `skip` bytes on, for a
// DMA channel's or an object's copy.
std::uint32_t field(BsnesField f, std::size_t skip = 0)
{
    // Giving 0 for a missing field lets the callers OR absent fields into a register without
    // testing each one.
    if (!kept(f)) return 0;
    const std::uint8_t* p = bytes_of(f) + skip;
    switch (place(f).width) {
    case 1: return p[0];
    case 2: return read_u16le(p);
    default: return read_u32le(p);
    }
}

// A one-byte flag as the bit it is in its register.
std::uint8_t bit(BsnesField f, int at, std::size_t skip = 0) { return field(f, skip) != 0 ? low8(1u << at) : 0; }

// A VRAM base as a word address, whatever unit the layout keeps it in.
std::uint32_t word_address(BsnesField f) { return BsnesLayouts[Layout].byte_addresses ? field(f) >> 1 : field(f); }

// The four window bits of one layer, as $2123-$2125 hold them in a nibble.
std::uint8_t window_nibble(BsnesField one_invert, BsnesField one_enable, BsnesField two_invert, BsnesField two_enable)
{
    // Window one enabled alone gives 2; both windows enabled, with the second inverted, give 2 + 4
    // + 8 = 14.
    return bit(one_invert, 0) | bit(one_enable, 1) | bit(two_invert, 2) | bit(two_enable, 3);
}

// $2106's size and the enable of each background.
std::uint8_t mosaic_byte()
{
    // The size comes in one of three forms: kept one too high, kept as it is, or kept as each
    // background's own value with 0 for off. A plus-one size of 4 with BG1 and BG3 on gives 3 << 4
    // | 5 = 0x35.
    constexpr BsnesField Mosaics[4] = {BF_BG1_MOSAIC, BF_BG2_MOSAIC, BF_BG3_MOSAIC, BF_BG4_MOSAIC};
    const MosaicKept kept_as = BsnesLayouts[Layout].mosaic;
    std::uint32_t size = kept_as == MOSAIC_SIZE_PLUS_ONE ? field(BF_MOSAIC_SIZE) - 1
                         : kept_as == MOSAIC_SIZE        ? field(BF_MOSAIC_SIZE)
                                                         : 0;
    std::uint8_t enables = 0;
    for (int bg = 0; bg < 4; ++bg) {
        const std::uint32_t value = field(Mosaics[bg]);
        if (value != 0) enables |= low8(1u << bg);
        // The last background with a value sets the size, since the register has room for only
        // one; with none on it stays 0.
        if (kept_as == MOSAIC_PER_BACKGROUND && value != 0) size = value;
    }
    return low8((size & 0x0F) << 4 | enables);
}

// $2131's six enables: separate flags, or the fast PPU's array of seven.
std::uint8_t colour_enables()
{
    if (kept(BF_COLOUR_ENABLES)) {
        const std::uint8_t* e = bytes_of(BF_COLOUR_ENABLES);
        return low8((e[0] != 0) | (e[1] != 0) << 1 | (e[2] != 0) << 2 | (e[3] != 0) << 3 |
                    (e[COLOUR_ENABLE_OBJ_INDEX] != 0) << 4 | (e[COLOUR_ENABLE_BACK_INDEX] != 0) << 5);
    }
    return bit(BF_COLOUR_ENABLE_BG1, 0) | bit(BF_COLOUR_ENABLE_BG2, 1) | bit(BF_COLOUR_ENABLE_BG3, 2) |
           bit(BF_COLOUR_ENABLE_BG4, 3) | bit(BF_COLOUR_ENABLE_OBJ, 4) | bit(BF_COLOUR_ENABLE_BACK, 5);
}

// $2132 from the three intensities, or from the fast PPU's one colour word.
std::uint8_t fixed_colour()
{
    // The word holds red in its low five bits, then green, then blue: 0x7C1F is red 31, green 0,
    // blue 31.
    if (kept(BF_FIXED_COLOUR)) {
        const std::uint32_t colour = field(BF_FIXED_COLOUR);
        return fixed_colour_byte(low8(colour & 0x1F), low8(colour >> 5 & 0x1F), low8(colour >> 10 & 0x1F));
    }
    return fixed_colour_byte(low8(field(BF_FIXED_RED)), low8(field(BF_FIXED_GREEN)), low8(field(BF_FIXED_BLUE)));
}

// The registers written twice, low byte first, in register order: the page
// holds the high bytes, LatchBytes the low ones. $210D/$210E from the mode-7
// pair, which keeps every bit of both writes.
constexpr BsnesField WriteTwice[LATCH_BYTES_SIZE] = {
    BF_M7_HOFS, BF_M7_VOFS, BF_BG2_HOFS, BF_BG2_VOFS, BF_BG3_HOFS, BF_BG3_VOFS, BF_BG4_HOFS,  // $210D-$2113
    BF_BG4_VOFS, BF_M7A, BF_M7B, BF_M7C, BF_M7D, BF_M7X, BF_M7Y,                           // $2114, $211B-$2120
};

void take_ppu_page()
{
    std::uint8_t* p = PpuRegisterPage;
    // Clearing first leaves registers that get no value below at zero and drops what an earlier
    // state left.
    std::fill(p, p + REGISTER_PAGE_SIZE, 0);
    p[0x00] = bit(BF_DISPLAY_DISABLE, 7) | low8(field(BF_BRIGHTNESS) & 0x0F);                        // $2100
    // Object tiles start on 0x2000-word steps: word address 0x6000 gives 3, and with size code 1
    // and name select 0 the byte is 0x23.
    p[0x01] = low8(field(BF_OBJ_BASE_SIZE) << 5 | field(BF_OBJ_NAMESELECT) << 3 |
                   (word_address(BF_OBJ_TILEDATA) >> 13 & 0x07));                                   // $2101
    // The OAM base has a unit flag of its own, apart from byte_addresses. A byte base of 0x220
    // becomes word 0x110: 0x10 goes in $2102 and the ninth bit, 1, in $2103.
    const std::uint32_t oam_base = BsnesLayouts[Layout].oam_base_in_words ? field(BF_OAM_BASE) : field(BF_OAM_BASE) >> 1;
    p[0x02] = low8(oam_base);                                                                        // $2102
    p[0x03] = low8(oam_base >> 8 & 0x01) | bit(BF_OAM_PRIORITY, 7);                                  // $2103
    p[0x05] = low8(field(BF_BG_MODE) & 0x07) | bit(BF_BG3_PRIORITY, 3) | bit(BF_BG1_TILE_SIZE, 4) |
              bit(BF_BG2_TILE_SIZE, 5) | bit(BF_BG3_TILE_SIZE, 6) | bit(BF_BG4_TILE_SIZE, 7);         // $2105
    p[0x06] = mosaic_byte();                                                                         // $2106
    // The screen address fills bits 2 to 7 in 0x400-word steps and the size code bits 0 and 1:
    // word 0x5800 with size 1 gives 0x59. The size is not masked, so it has to be 0 to 3 already.
    p[0x07] = low8((word_address(BF_BG1_SCREEN_ADDRESS) >> 8 & 0xFC) | field(BF_BG1_SCREEN_SIZE));   // $2107
    p[0x08] = low8((word_address(BF_BG2_SCREEN_ADDRESS) >> 8 & 0xFC) | field(BF_BG2_SCREEN_SIZE));   // $2108
    p[0x09] = low8((word_address(BF_BG3_SCREEN_ADDRESS) >> 8 & 0xFC) | field(BF_BG3_SCREEN_SIZE));   // $2109
    p[0x0A] = low8((word_address(BF_BG4_SCREEN_ADDRESS) >> 8 & 0xFC) | field(BF_BG4_SCREEN_SIZE));   // $210A
    // Each nibble counts 0x1000-word steps: BG1 at 0x2000 and BG2 at 0x6000 give 0x62.
    p[0x0B] = low8((word_address(BF_BG1_TILEDATA) >> 12 & 0x0F) | (word_address(BF_BG2_TILEDATA) >> 12 & 0x0F) << 4);  // $210B
    p[0x0C] = low8((word_address(BF_BG3_TILEDATA) >> 12 & 0x0F) | (word_address(BF_BG4_TILEDATA) >> 12 & 0x0F) << 4);  // $210C
    for (std::size_t n = 0; n < LATCH_BYTES_SIZE; ++n) {
        // n is the place in WriteTwice, which must keep register order, or a value would land in
        // another register.
        store_write_twice(n, field(WriteTwice[n]), field(WriteTwice[n]));                            // $210D-$2114, $211B-$2120
    }
    p[0x15] = bit(BF_VRAM_INC_MODE, 7) | low8((field(BF_VRAM_MAPPING) & 0x03) << 2) |
              vram_increment_code(field(BF_VRAM_INC_SIZE));                                               // $2115
    p[0x16] = low8(field(BF_VRAM_ADDRESS));                                                          // $2116
    p[0x17] = low8(field(BF_VRAM_ADDRESS) >> 8);                                                     // $2117
    p[0x1A] = low8((field(BF_M7_REPEAT) & 0x03) << 6) | bit(BF_M7_VFLIP, 1) | bit(BF_M7_HFLIP, 0);   // $211A
    p[0x21] = low8(BsnesLayouts[Layout].byte_addresses ? field(BF_CGRAM_ADDRESS) >> 1 : field(BF_CGRAM_ADDRESS));  // $2121
    // The first layer goes in the low nibble, the second in the high: window one on for BG1 and
    // window two on for BG2 give 0x02 | 0x80 = 0x82.
    p[0x23] = low8(window_nibble(BF_WINDOW_BG1_ONE_INVERT, BF_WINDOW_BG1_ONE_ENABLE, BF_WINDOW_BG1_TWO_INVERT, BF_WINDOW_BG1_TWO_ENABLE) |
                   window_nibble(BF_WINDOW_BG2_ONE_INVERT, BF_WINDOW_BG2_ONE_ENABLE, BF_WINDOW_BG2_TWO_INVERT, BF_WINDOW_BG2_TWO_ENABLE) << 4);  // $2123
    p[0x24] = low8(window_nibble(BF_WINDOW_BG3_ONE_INVERT, BF_WINDOW_BG3_ONE_ENABLE, BF_WINDOW_BG3_TWO_INVERT, BF_WINDOW_BG3_TWO_ENABLE) |
                   window_nibble(BF_WINDOW_BG4_ONE_INVERT, BF_WINDOW_BG4_ONE_ENABLE, BF_WINDOW_BG4_TWO_INVERT, BF_WINDOW_BG4_TWO_ENABLE) << 4);  // $2124
    p[0x25] = low8(window_nibble(BF_WINDOW_OBJ_ONE_INVERT, BF_WINDOW_OBJ_ONE_ENABLE, BF_WINDOW_OBJ_TWO_INVERT, BF_WINDOW_OBJ_TWO_ENABLE) |
                   window_nibble(BF_WINDOW_COL_ONE_INVERT, BF_WINDOW_COL_ONE_ENABLE, BF_WINDOW_COL_TWO_INVERT, BF_WINDOW_COL_TWO_ENABLE) << 4);  // $2125
    p[0x26] = low8(field(BF_WINDOW_ONE_LEFT));                                                       // $2126
    p[0x27] = low8(field(BF_WINDOW_ONE_RIGHT));                                                      // $2127
    p[0x28] = low8(field(BF_WINDOW_TWO_LEFT));                                                       // $2128
    p[0x29] = low8(field(BF_WINDOW_TWO_RIGHT));                                                      // $2129
    p[0x2A] = low8((field(BF_WINDOW_BG1_MASK) & 3) | (field(BF_WINDOW_BG2_MASK) & 3) << 2 |
                   (field(BF_WINDOW_BG3_MASK) & 3) << 4 | (field(BF_WINDOW_BG4_MASK) & 3) << 6);     // $212A
    p[0x2B] = low8((field(BF_WINDOW_OBJ_MASK) & 3) | (field(BF_WINDOW_COL_MASK) & 3) << 2);          // $212B
    p[0x2C] = bit(BF_BG1_MAIN, 0) | bit(BF_BG2_MAIN, 1) | bit(BF_BG3_MAIN, 2) | bit(BF_BG4_MAIN, 3) | bit(BF_OBJ_MAIN, 4);  // $212C
    p[0x2D] = bit(BF_BG1_SUB, 0) | bit(BF_BG2_SUB, 1) | bit(BF_BG3_SUB, 2) | bit(BF_BG4_SUB, 3) | bit(BF_OBJ_SUB, 4);       // $212D
    p[0x2E] = bit(BF_WINDOW_BG1_MAIN, 0) | bit(BF_WINDOW_BG2_MAIN, 1) | bit(BF_WINDOW_BG3_MAIN, 2) |
              bit(BF_WINDOW_BG4_MAIN, 3) | bit(BF_WINDOW_OBJ_MAIN, 4);                               // $212E
    p[0x2F] = bit(BF_WINDOW_BG1_SUB, 0) | bit(BF_WINDOW_BG2_SUB, 1) | bit(BF_WINDOW_BG3_SUB, 2) |
              bit(BF_WINDOW_BG4_SUB, 3) | bit(BF_WINDOW_OBJ_SUB, 4);                                 // $212F
    p[0x30] = low8((field(BF_COL_MAIN_MASK) & 3) << 6 | (field(BF_COL_SUB_MASK) & 3) << 4) |
              bit(BF_BLEND_MODE, 1) | bit(BF_DIRECT_COLOUR, 0);                                      // $2130
    p[0x31] = bit(BF_COLOUR_MODE, 7) | bit(BF_COLOUR_HALVE, 6) | colour_enables();                   // $2131
    p[0x32] = fixed_colour();                                                                        // $2132
    p[0x33] = bit(BF_EXTBG, 6) | bit(BF_PSEUDO_HIRES, 3) | bit(BF_OVERSCAN, 2) | bit(BF_OBJ_INTERLACE, 1) |
              bit(BF_INTERLACE, 0);                                                                  // $2133
}

// HTIME as the console holds it: bsnes and ares keep (HTIME + 1) x 4.
std::uint32_t htime()
{
    const std::uint32_t kept_value = field(BF_HTIME);
    const BsnesFamily family = BsnesLayouts[Layout].family;
    if (family != FAMILY_BSNES && family != FAMILY_ARES) return kept_value;
    // A kept 516 gives 516 / 4 - 1 = 128. A kept 0 wraps below zero and the mask makes it 0x1FF,
    // so the result stays within nine bits.
    return (kept_value / 4 - 1) & 0x1FF;
}

// bsnes-mercury, bsnes 0.059 and ares keep the ROM's access cycles: 6 for
// fast ROM, 8 for slow.
constexpr std::uint32_t MERCURY_FAST_ROM_CYCLES = 6;

void take_cpu_page()
{
    std::uint8_t* c = CpuRegisterPage;
    std::fill(c, c + REGISTER_PAGE_SIZE, 0);
    c[0x00] = bit(BF_NMI_ENABLE, 7) | bit(BF_VIRQ_ENABLE, 5) | bit(BF_HIRQ_ENABLE, 4) | bit(BF_AUTO_JOYPAD, 0);  // $4200
    // field() would give 0 for a missing field, not the reset value 0xFF, so kept() is asked
    // first.
    c[0x01] = kept(BF_WRIO) ? low8(field(BF_WRIO)) : 0xFF;                                           // $4201
    c[0x02] = low8(field(BF_WRMPYA));                                                                // $4202
    store_u16le(c + 0x04, static_cast<std::uint16_t>(field(BF_WRDIVA)));                             // $4204-$4205
    store_u16le(c + 0x07, static_cast<std::uint16_t>(htime()));                                      // $4207-$4208
    store_u16le(c + 0x09, static_cast<std::uint16_t>(field(BF_VTIME) & 0x1FF));                      // $4209-$420A
    const std::size_t stride = BsnesLayouts[Layout].dma_stride;
    for (int n = 0; n < DMA_CHANNEL_COUNT; ++n) {
        // Each channel's flag sits one stride after the last and adds its own bit, so channel 3
        // alone gives 0x08. The OR relies on the page having been cleared above.
        c[0x0C] |= bit(BF_HDMA_ENABLE, n, stride * static_cast<std::size_t>(n));                     // $420C
    }
    // For the cycle counts a nonzero test would take slow ROM's 8 as fast, so they are compared
    // with 6; layouts of FAMILY_BSNES are tested as a plain flag.
    const bool fast_rom = BsnesLayouts[Layout].family != FAMILY_BSNES ? field(BF_ROM_SPEED) == MERCURY_FAST_ROM_CYCLES
                                                                        : field(BF_ROM_SPEED) != 0;
    c[0x0D] = fast_rom ? 1 : 0;                                                                      // $420D
}

void take_dma_page()
{
    std::fill(DmaRegisterPage, DmaRegisterPage + REGISTER_PAGE_SIZE, 0);
    const std::size_t stride = BsnesLayouts[Layout].dma_stride;
    for (int n = 0; n < DMA_CHANNEL_COUNT; ++n) {
        const std::size_t at = stride * static_cast<std::size_t>(n);
        // The values are matched to DmaChannelFields by position alone; a change of order there
        // has to be made here too.
        DmaChannelFields channel = {
            field(BF_DMA_DIRECTION, at) != 0, field(BF_DMA_INDIRECT, at) != 0, field(BF_DMA_UNUSED, at) != 0,
            field(BF_DMA_REVERSE, at) != 0, field(BF_DMA_FIXED, at) != 0, low8(field(BF_DMA_MODE, at)),
            low8(field(BF_DMA_TARGET, at)), static_cast<std::uint16_t>(field(BF_DMA_SOURCE, at)),
            low8(field(BF_DMA_SOURCE_BANK, at)), static_cast<std::uint16_t>(field(BF_DMA_SIZE, at)),
            low8(field(BF_DMA_INDIRECT_BANK, at)), static_cast<std::uint16_t>(field(BF_DMA_HDMA_ADDRESS, at)),
            low8(field(BF_DMA_LINE_COUNTER, at)), low8(field(BF_DMA_UNKNOWN, at))};
        // bsnes 0.059 keeps $43x0 as written too, with its bit 5.
        if (kept(BF_DMA_CONTROL)) {
            // Has to come between the fields above and the store below, so that the byte kept
            // whole is in the channel when it is written.
            set_dma_control(channel, low8(field(BF_DMA_CONTROL, at)));
        }
        store_dma_channel(n, channel);
    }
}

void take_processor()
{
    // The kept program counter includes the bank in bits 16 to 23: 0x808123 gives PB 0x80 and PC
    // 0x8123.
    const std::uint32_t pc = field(BF_PC);
    store_u16le(Processor + CPU_A, static_cast<std::uint16_t>(field(BF_A)));
    store_u16le(Processor + CPU_X, static_cast<std::uint16_t>(field(BF_X)));
    store_u16le(Processor + CPU_Y, static_cast<std::uint16_t>(field(BF_Y)));
    store_u16le(Processor + CPU_S, static_cast<std::uint16_t>(field(BF_S)));
    store_u16le(Processor + CPU_D, static_cast<std::uint16_t>(field(BF_D)));
    Processor[CPU_DB] = low8(field(BF_DB));
    Processor[CPU_PB] = low8(pc >> 16);
    Processor[CPU_P] = bit(BF_P_N, 7) | bit(BF_P_V, 6) | bit(BF_P_M, 5) | bit(BF_P_X, 4) | bit(BF_P_D, 3) |
                       bit(BF_P_I, 2) | bit(BF_P_Z, 1) | bit(BF_P_C, 0);
    Processor[CPU_E] = bit(BF_E, 0);
    store_u16le(Processor + CPU_PC, static_cast<std::uint16_t>(pc));
}

// The object table from bsnes's decoded objects: four bytes each, then the
// high table's two bits each (X bit 8, the size).
const std::uint8_t* take_oam()
{
    if (kept(BF_OAM)) {
        return bytes_of(BF_OAM);
    }
    std::fill(Oam, Oam + OAM_SIZE, 0);
    const std::uint8_t* objects = bytes_of(BF_OBJECTS);
    // The fast PPU keeps Y one higher than the table does: 225 gives 224, and 0 wraps to 255
    // through low8.
    const std::uint8_t y_kept_over = BsnesLayouts[Layout].fast_ppu ? 1 : 0;
    for (int k = 0; k < OBJECT_COUNT; ++k) {
        const std::uint8_t* o = objects + OBJECT_RECORD_SIZE * static_cast<std::size_t>(k);
        const std::uint16_t x = read_u16le(o + OBJECT_X);
        std::uint8_t* entry = Oam + 4 * k;
        entry[0] = low8(x);
        entry[1] = low8(o[OBJECT_Y] - y_kept_over);
        entry[2] = o[OBJECT_TILE];
        entry[3] = low8((o[OBJECT_NAME] & 1) | (o[OBJECT_PALETTE] & 7) << 1 | (o[OBJECT_PRIORITY] & 3) << 4 |
                        (o[OBJECT_HFLIP] & 1) << 6 | (o[OBJECT_VFLIP] & 1) << 7);
        // Four objects share a byte. Object 5 at X 0x105 with size 1 goes in Oam[513], shifted by
        // 2: 3 << 2 = 0x0C. The OR keeps its neighbours' bits, which is why the table is cleared
        // first.
        Oam[512 + k / 4] |= low8((((x >> 8) & 1) | (o[OBJECT_SIZE] & 1) << 1) << (2 * (k % 4)));
    }
    return Oam;
}

}  // namespace

// No length is passed, so the caller has to know that state covers the whole layout plus
// cartridge_ram. The three statics must be set first, as the helpers read through them; being
// static, they allow one state at a time.
void take_bsnes_console(std::uint8_t* state, BsnesLayout layout, std::size_t cartridge_ram)
{
    State = state;
    Layout = layout;
    CartridgeRam = cartridge_ram;
    take_ppu_page();
    take_cpu_page();
    take_dma_page();
    take_processor();
    const std::uint8_t* oam = take_oam();
    // WRAM, VRAM and CGRAM are handed over as addresses inside state, which must stay in place
    // while Console is in use.
    Console = reader_console(bytes_of(BF_WRAM), bytes_of(BF_VRAM), bytes_of(BF_CGRAM), oam, Processor);
}

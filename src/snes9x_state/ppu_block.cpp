// Each PPU field as Snes9x decodes the register byte it comes from, the
// scrolls and the mode-7 words from the page's high byte and the latch
// byte, and the decoded object table the emulator does not rebuild on
// loading.
#include "snes9x_state/ppu_block.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bytes/be_bytes.h"
#include "bytes/le_bytes.h"
#include "console/console_parts.h"
#include "freeze/freeze_fields.h"
#include "freeze/freeze_layout.h"
#include "real_time_save_layout.h"
#include "snes9x_state/irq_timing.h"

namespace {

// The address step, by $2115 bits 0-1.
constexpr std::uint16_t VMA_INCREMENTS[4] = {1, 32, 128, 128};
constexpr std::uint16_t FULL_GRAPHIC_COUNTS[4] = {0, 32, 64, 128};  // $2115 bits 2-3
// The base-2 logarithm of the count in the table above, by the same index: 32 is a shift of 5. The
// remapping below relies on the pair agreeing.
constexpr std::uint16_t VMA_SHIFTS[4] = {0, 5, 6, 7};
constexpr int OBJECT_COUNT = 128;
constexpr std::size_t OAM_HIGH_TABLE = 512;
// Extends an object's ninth X bit through the word's sign: low byte 0xF0 with the bit set becomes
// 0xFFF0, which is -16.
constexpr std::uint16_t OBJ_X_HIGH = 0xFF00;
constexpr std::uint8_t LAST_SPRITE = 127;
constexpr std::uint16_t GUN_V_LATCH = 1000;
constexpr std::uint16_t SCREEN_LINES = 224, SCREEN_LINES_OVERSCAN = 239;
constexpr int CLIP_LAYERS = 6;  // BG1-BG4, OBJ, the colour window

// The write-twice registers' places among the latch bytes: $210D-$2114,
// then $211B-$2120.
constexpr std::size_t LATCH_M7A = 8, LATCH_CENTRE_X = 12;

// These three point into the caller's save. write_ppu_block sets them before it calls the helpers,
// which read registers through them; being shared, they allow one call at a time. write_dma_block
// does not use them.
const std::uint8_t* Page = nullptr;    // $2100-$21FF
const std::uint8_t* Latch = nullptr;   // the low bytes of the write-twice registers
const std::uint8_t* Cpu = nullptr;     // $4200-$42FF

// A write-twice register's word: the page's high byte, the latch's low one.
std::uint16_t twice(std::size_t reg, std::size_t latch)
{
    return static_cast<std::uint16_t>(Page[reg] << 8 | Latch[latch]);
}

std::uint8_t flag(std::uint8_t byte, int bit) { return static_cast<std::uint8_t>(byte >> bit & 1); }

void write_vram_port(const std::uint8_t* vram, std::uint8_t* ppu)
{
    const std::uint8_t control = Page[0x15];
    ppu[PPU_VMA_HIGH] = flag(control, 7);
    ppu[PPU_VMA_INCREMENT] = static_cast<std::uint8_t>(VMA_INCREMENTS[control & 3]);
    const std::uint16_t address = static_cast<std::uint16_t>(Page[0x16] | Page[0x17] << 8);
    store_u16be(ppu + PPU_VMA_ADDRESS, address);
    const int remap = control >> 2 & 3;
    const std::uint16_t count = FULL_GRAPHIC_COUNTS[remap];
    // The mask covers the address bits that take part in the remapping: 32 x 8 - 1 = 0xFF, so
    // eight bits for the first setting. A count of 0 means none.
    const std::uint16_t mask = count == 0 ? 0 : static_cast<std::uint16_t>(count * 8 - 1);
    store_u16be(ppu + PPU_VMA_FULL_GRAPHIC_COUNT, count);
    store_u16be(ppu + PPU_VMA_MASK1, mask);
    store_u16be(ppu + PPU_VMA_SHIFT, VMA_SHIFTS[remap]);
    // The read buffer holds the word at the address, remapped as reads are.
    std::uint32_t word = address;
    if (count != 0) {
        const std::uint32_t rest = address & mask;
        // Rotates the masked bits so that the top three become the lowest. With count 32, address
        // 0x1021 has rest 0x21: 0x21 >> 5 = 1 and (0x21 & 31) << 3 = 8, so the word read is 0x1000
        // + 1 + 8 = 0x1009.
        word = (address & ~std::uint32_t{mask}) + (rest >> VMA_SHIFTS[remap]) + ((rest & (count - 1u)) << 3);
    }
    // VRAM is 0x8000 words, so the mask folds higher addresses back into it; the factor 2 turns
    // the word into a byte offset.
    store_u16be(ppu + PPU_VRAM_READ_BUFFER, read_u16le(vram + 2 * (word & 0x7FFF)));
}

void write_backgrounds(std::uint8_t* ppu)
{
    for (int n = 0; n < 4; ++n) {
        const std::uint8_t screen = Page[0x07 + n];
        // One byte serves two backgrounds, the even n in its low half: $210B = 0x52 gives BG1 a
        // tile base of 2 << 12 = 0x2000 and BG2 one of 0x5000.
        const std::uint8_t names = Page[n < 2 ? 0x0B : 0x0C] >> (4 * (n & 1));
        // Bits 2-6 are the tilemap's word address in steps of 0x400, so 0x58 stands for 0x5800;
        // bits 0-1 are its size, stored below.
        store_u16be(ppu + ppu_bg_field(n, PPU_BG_SC_BASE), static_cast<std::uint16_t>((screen & 0x7C) << 8));
        // The scroll registers alternate, horizontal then vertical, and so do their latch bytes:
        // BG3 (n = 2) takes $2111 with latch 4 and $2112 with latch 5.
        store_u16be(ppu + ppu_bg_field(n, PPU_BG_HOFFSET), twice(0x0D + 2u * static_cast<unsigned>(n), 2u * static_cast<unsigned>(n)));
        store_u16be(ppu + ppu_bg_field(n, PPU_BG_VOFFSET), twice(0x0E + 2u * static_cast<unsigned>(n), 2u * static_cast<unsigned>(n) + 1));
        ppu[ppu_bg_field(n, PPU_BG_BG_SIZE)] = flag(Page[0x05], 4 + n);
        store_u16be(ppu + ppu_bg_field(n, PPU_BG_NAME_BASE), static_cast<std::uint16_t>((names & 7) << 12));
        store_u16be(ppu + ppu_bg_field(n, PPU_BG_SC_SIZE), screen & 3);
    }
    ppu[PPU_BG_MODE] = Page[0x05] & 7;
    // Bit 3 raises BG3 in mode 1 alone, so mode and bit are tested together: 1 + 8 = 9.
    ppu[PPU_BG3_PRIORITY] = (Page[0x05] & 0x0F) == 9 ? 1 : 0;
}

void write_colours(const std::uint8_t* cgram, std::uint8_t* ppu)
{
    ppu[PPU_CGADD] = Page[0x21];
    std::uint8_t* colours = ppu + PpuFieldAt[PPU_CGDATA][PPU_VERSION_11];
    for (std::size_t n = 0; n < CGRAM_SIZE / 2; ++n) {
        // A colour has 15 bits; the unused top one is cleared, and the word turns from
        // little-endian to big-endian.
        store_u16be(colours + 2 * n, static_cast<std::uint16_t>(read_u16le(cgram + 2 * n) & 0x7FFF));
    }
    // The one $2132 byte kept: its intensity in the planes it selects.
    const std::uint8_t fixed = Page[0x32];
    const std::uint8_t intensity = fixed & 0x1F;
    // Bits 5, 6 and 7 select red, green and blue: 0x2A stores 10 for red and 0 for the other two.
    ppu[PpuFieldAt[PPU_FIXED_RED][PPU_VERSION_11]] = (fixed & 0x20) != 0 ? intensity : 0;
    ppu[PpuFieldAt[PPU_FIXED_GREEN][PPU_VERSION_11]] = (fixed & 0x40) != 0 ? intensity : 0;
    ppu[PpuFieldAt[PPU_FIXED_BLUE][PPU_VERSION_11]] = (fixed & 0x80) != 0 ? intensity : 0;
}

void write_objects(const std::uint8_t* oam, std::uint8_t* ppu)
{
    std::memcpy(ppu + PpuFieldAt[PPU_OAM_DATA][PPU_VERSION_11], oam, OAM_SIZE);
    for (int k = 0; k < OBJECT_COUNT; ++k) {
        const std::uint8_t* entry = oam + 4 * k;
        // The table after the 512 bytes of entries holds two bits an object, four objects to a
        // byte: object 5 has bits 2 and 3 of byte 513, the lower one its ninth X bit, the upper
        // one its size.
        const std::uint8_t high = oam[OAM_HIGH_TABLE + static_cast<std::size_t>(k / 4)];
        const int shift = 2 * (k % 4);
        std::uint8_t* obj = ppu + PPU_OBJ_FIRST + PPU_OBJ_SIZE * static_cast<std::uint32_t>(k);
        const std::uint16_t x = static_cast<std::uint16_t>(entry[0] | ((high >> shift & 1) != 0 ? OBJ_X_HIGH : 0));
        store_u16be(obj + PPU_OBJ_HPOS, x);
        store_u16be(obj + PPU_OBJ_VPOS, entry[1]);
        obj[PPU_OBJ_HFLIP] = flag(entry[3], 6);
        obj[PPU_OBJ_VFLIP] = flag(entry[3], 7);
        store_u16be(obj + PPU_OBJ_NAME, static_cast<std::uint16_t>(entry[2] | (entry[3] & 1) << 8));
        obj[PPU_OBJ_PRIORITY] = entry[3] >> 4 & 3;
        obj[PPU_OBJ_PALETTE] = entry[3] >> 1 & 7;
        // The size bit stays where it lies in the byte, so when set it is stored as 2, 8, 32 or
        // 128; for object 5 it is 8.
        obj[PPU_OBJ_SIZE_BIT] = static_cast<std::uint8_t>(high & (2 << shift));
    }
    store_u16be(ppu + PPU_OBJ_NAME_BASE, static_cast<std::uint16_t>((Page[0x01] & 3) << 14));
    // Bits 3-4 of $2101, stored as a multiple of 0x2000.
    store_u16be(ppu + PPU_OBJ_NAME_SELECT, static_cast<std::uint16_t>((Page[0x01] >> 3 & 3) << 13));
    ppu[PPU_OBJ_SIZE_SELECT] = Page[0x01] >> 5;
    // The address the console reloads at every vertical blank.
    const std::uint16_t oam_address = static_cast<std::uint16_t>(Page[0x02] | (Page[0x03] & 1) << 8);
    store_u16be(ppu + PPU_OAM_ADDR, oam_address);
    store_u16be(ppu + PPU_SAVED_OAM_ADDR, oam_address);
    const bool rotation = (Page[0x03] & 0x80) != 0;
    ppu[PPU_OAM_PRIORITY_ROTATION] = rotation ? 1 : 0;
    // With rotation on, the OAM word address picks the first object, two words each: 0x14 gives
    // object 10. Bit 8 is masked out, which keeps the result within 0-127.
    ppu[PPU_FIRST_SPRITE] = rotation ? static_cast<std::uint8_t>((oam_address & 0xFE) >> 1) : 0;
    ppu[PPU_LAST_SPRITE] = LAST_SPRITE;
}

void write_irq_and_mode7(std::uint8_t* ppu)
{
    ppu[PPU_H_TIMER_ENABLED] = flag(Cpu[0x00], 4);
    ppu[PPU_V_TIMER_ENABLED] = flag(Cpu[0x00], 5);
    const int htime = Cpu[0x07] | (Cpu[0x08] & 1) << 8;
    const int vtime = Cpu[0x09] | (Cpu[0x0A] & 1) << 8;
    // The position is in master cycles, from the same function the TIM block's next IRQ is worked
    // out with, so the two agree: dot 100 is 400 + 14 = 414. The beam position below keeps the raw
    // dot.
    store_u16be(ppu + PPU_H_TIMER_POSITION, static_cast<std::uint16_t>(h_timer_position(htime)));
    store_u16be(ppu + PPU_V_TIMER_POSITION, static_cast<std::uint16_t>(vtime));
    store_u16be(ppu + PPU_IRQ_H_BEAM_POS, static_cast<std::uint16_t>(htime));
    store_u16be(ppu + PPU_IRQ_V_BEAM_POS, static_cast<std::uint16_t>(vtime));
    store_u16be(ppu + PPU_GUN_V_LATCH, GUN_V_LATCH);
    const std::uint8_t mode7 = Page[0x1A];
    ppu[PPU_MODE7_HFLIP] = flag(mode7, 0);
    ppu[PPU_MODE7_VFLIP] = flag(mode7, 1);
    // Setting 1 wraps the plane just as 0 does, so it is stored as 0; 2 and 3 keep their values.
    ppu[PPU_MODE7_REPEAT] = (mode7 >> 6) == 1 ? 0 : static_cast<std::uint8_t>(mode7 >> 6);
    const PpuField matrix[6] = {PPU_MATRIX_A, PPU_MATRIX_B, PPU_MATRIX_C, PPU_MATRIX_D, PPU_CENTRE_X, PPU_CENTRE_Y};
    for (std::size_t n = 0; n < 6; ++n) {
        // $211B-$211E use latches 8-11, and the centre's $211F and $2120 use 12 and 13.
        const std::size_t latch = n < 4 ? LATCH_M7A + n : LATCH_CENTRE_X + n - 4;
        store_u16be(ppu + PpuFieldAt[matrix[n]][PPU_VERSION_11], twice(0x1B + n, latch));
    }
    // $210D and $210E serve BG1 and mode 7 alike.
    store_u16be(ppu + PPU_M7HOFS, twice(0x0D, 0));
    store_u16be(ppu + PPU_M7VOFS, twice(0x0E, 1));
}

void write_screen(std::uint8_t* ppu)
{
    // Snes9x decodes a write only where it differs from the byte before, 0
    // at reset: $2106 still 0 leaves the reset's mosaic of 0.
    const std::uint8_t mosaic = Page[0x06];
    ppu[PPU_MOSAIC] = mosaic == 0 ? 0 : static_cast<std::uint8_t>((mosaic >> 4) + 1);
    // Each background's enable bit is kept in place, so BG3's is stored as 4. A register of 0x34
    // gives a mosaic size of 3 + 1 = 4, on BG3 alone.
    for (int n = 0; n < 4; ++n) ppu[PPU_BG_MOSAIC + static_cast<std::uint32_t>(n)] = static_cast<std::uint8_t>(mosaic & (1 << n));
    std::memcpy(ppu + PPU_WINDOW1_LEFT, Page + 0x26, 4);  // $2126-$2129
    ppu[PPU_RECOMPUTE_CLIP_WINDOWS] = 1;
    for (int layer = 0; layer < CLIP_LAYERS; ++layer) {
        // $2123-$2125 hold two layers each, the even one in the low half; layer 5, the colour
        // window, is the high half of $2125. Its logic is bits 2-3 of $212B, as $212A has room for
        // the four backgrounds only.
        const std::uint8_t nibble = Page[0x23 + layer / 2] >> (4 * (layer % 2)) & 0x0F;
        const std::uint8_t logic = layer < 4 ? Page[0x2A] >> (2 * layer) : Page[0x2B] >> (2 * (layer - 4));
        std::uint8_t* clip = ppu + PPU_CLIP_FIRST + PPU_CLIP_SIZE * static_cast<std::uint32_t>(layer);
        clip[PPU_CLIP_OVERLAP_LOGIC] = logic & 3;
        clip[PPU_CLIP_WINDOW1_ENABLE] = flag(nibble, 1);
        clip[PPU_CLIP_WINDOW2_ENABLE] = flag(nibble, 3);
        // A set register bit means the area outside the window, while this field is 1 for inside,
        // hence the inversion.
        clip[PPU_CLIP_WINDOW1_INSIDE] = flag(nibble, 0) ^ 1;
        clip[PPU_CLIP_WINDOW2_INSIDE] = flag(nibble, 2) ^ 1;
    }
    ppu[PPU_FORCED_BLANKING] = flag(Page[0x00], 7);
    ppu[PPU_BRIGHTNESS] = Page[0x00] & 0x0F;
    store_u16be(ppu + PPU_SCREEN_HEIGHT, (Page[0x33] & 0x04) != 0 ? SCREEN_LINES_OVERSCAN : SCREEN_LINES);
    ppu[PPU_NEED_16X8_MULTIPLY] = 1;
}

}  // namespace

void write_ppu_block(const std::uint8_t* save, std::uint8_t* ppu)
{
    // The pointers come first, since each helper below except write_objects' and write_colours'
    // table copies reads the registers through them. After the clearing, fields no helper sets are
    // 0.
    Page = save + RTS_PPU_PAGE;
    Latch = save + RTS_LATCH_BYTES;
    Cpu = save + RTS_CPU_PAGE;
    std::memset(ppu, 0, FreezeLayouts[FREEZE_SNES9X_157].length[BLOCK_PPU]);
    write_vram_port(save + RTS_VRAM, ppu);
    write_backgrounds(ppu);
    write_colours(save + RTS_CGRAM, ppu);
    write_objects(save + RTS_OAM, ppu);
    write_irq_and_mode7(ppu);
    write_screen(ppu);
}

void write_dma_block(const std::uint8_t* save, std::uint8_t* dma)
{
    for (int n = 0; n < DMA_CHANNELS; ++n) {
        // A channel's registers lie 16 bytes apart: channel 3 starts at $4330. The save's words
        // are little-endian as on the console, the block's big-endian.
        const std::uint8_t* r = save + RTS_DMA_PAGE + 0x10 * n;
        std::uint8_t* c = dma + DMA_CHANNEL_SIZE * static_cast<std::uint32_t>(n);
        std::memset(c, 0, DMA_CHANNEL_SIZE);
        c[DMA_REVERSE_TRANSFER] = flag(r[0], 7);
        c[DMA_HDMA_INDIRECT] = flag(r[0], 6);
        c[DMA_UNUSED_BIT] = flag(r[0], 5);
        c[DMA_A_ADDRESS_DECREMENT] = flag(r[0], 4);
        c[DMA_A_ADDRESS_FIXED] = flag(r[0], 3);
        c[DMA_TRANSFER_MODE] = r[0] & 7;
        c[DMA_B_ADDRESS] = r[1];
        store_u16be(c + DMA_A_ADDRESS, read_u16le(r + 2));
        c[DMA_A_BANK] = r[4];
        store_u16be(c + DMA_COUNT, read_u16le(r + 5));
        c[DMA_INDIRECT_BANK] = r[7];
        store_u16be(c + DMA_ADDRESS, read_u16le(r + 8));
        // Snes9x keeps $43xA's repeat bit inverted.
        c[DMA_REPEAT] = flag(r[0x0A], 7) ^ 1;
        // The low seven bits count the lines: $43xA = 0x85 stores a count of 5 and, its top bit
        // being set, a repeat field of 0.
        c[DMA_LINE_COUNT] = r[0x0A] & 0x7F;
        c[DMA_UNKNOWN_BYTE] = r[0x0B];
    }
}

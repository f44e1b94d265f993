// Where the bsnes family keeps each part of the console, in every layout
// read here: one row per field, one column per layout, each cell the
// field's offset in a state without cartridge RAM and its width in bytes
// (the cartridge's RAM, stored whole before every field, moves them all by
// its size; in bsnes 0.059's state it follows the memories and moves only
// the fields after it). The offsets are those measured on real states of each core.
// A field a layout keeps nowhere is NOT_KEPT; how each layout encodes a
// value (byte or word addresses, decoded objects) is in BsnesLayouts.
#pragma once

#include <cstddef>
#include <cstdint>

// Holds constant lookup tables that say where each part of a Super Nintendo console sits inside a
// saved state, for fifteen state layouts. The layout value indexes a row of BsnesLayouts and a
// column of BsnesFields, and the field value indexes a row of BsnesFields, so the order of both
// enums and both tables must agree. A reader fetches a cell, checks that the field is kept, adds
// the cartridge RAM's size where the layout calls for it and, for a DMA field, the channel times
// the stride. It then decodes the raw value with the facts of the same layout: family, address
// units, mosaic form and kind of PPU.
enum BsnesLayout {
    BSNES_MERCURY_ACCURACY,     // bsnes-mercury's accuracy profile (serializer 27)
    // CPU, work RAM, DMA and the start of VRAM match the accuracy column, but VRAM takes 128 KiB
    // here, so what follows it moves: 218200 + 131072 = 349272, where OAM starts. The PPU
    // registers are grouped by kind and not by background, with the four tile sizes side by side
    // at 350374 to 350377. Their cells lie 61594 bytes above those of BSNES_059_MEDNAFEN, which
    // helps to check either column.
    BSNES_MERCURY_BALANCED,     // its balanced profile: the registers kept in arrays
    BSNES_MERCURY_PERFORMANCE,  // its performance profile: a CPU and a PPU of its own
    // In this layout the PPU registers lie before VRAM and not after it: the last of them, the
    // fixed colour, takes bytes 132331 and 132332, and VRAM starts at 132333. CGRAM and the
    // decoded objects come after VRAM.
    BSNES_115_FAST,          // bsnes 115, the fast PPU
    // VRAM comes before the PPU registers here, the reverse of the fast PPU, so the two columns
    // agree on the CPU and DMA cells and part from VRAM on.
    BSNES_115_ACCURATE,      // bsnes 115 and bsnes-hd, the accurate PPU
    // The two more bytes come after work RAM and before the interrupt enables. CPU registers and
    // WRAM therefore keep the offsets of BSNES_115_FAST, while the cells from BF_HIRQ_ENABLE's
    // place on are two higher, such as 131777 becoming 131779.
    BSNES_1151_FAST,         // bsnes 115.1, the fast PPU (two joypad bytes more)
    BSNES_1151_ACCURATE,     // bsnes 115.1, the accurate PPU
    // The larger VRAM area moves just what lies behind it. The PPU registers have the same offsets
    // as in BSNES_115_FAST, while CGRAM goes from 197869 to 263405 and the objects from 198381 to
    // 263917, each 65536 further on.
    BSNES_HD_FAST,           // bsnes-hd, the fast PPU (a 128 KiB VRAM area)
    // The memories stand first, back to back: VRAM at 197132 plus 65536 gives OAM at 262668, plus
    // 544 gives CGRAM at 263212, plus 512 gives 263724, which is OMNICAT_CARTRIDGE_RAM. The CPU,
    // DMA and PPU registers all follow that point and so move with the cartridge RAM.
    BSNES_059_MEDNAFEN,      // bsnes 0.059 as Mednafen's snes module keeps it (DATA/OmniCat)
    // The missing flags lie behind work RAM, so the CPU registers and WRAM match
    // BSNES_115_ACCURATE and the cells from the interrupt enables on are two lower, such as
    // BF_NMI_ENABLE at 131778 against 131780.
    BSNES_JG,                // bsnes-jg: 115's accurate PPU, less the CPU's two auto-joypad flags (131,771-131,772)
    BSNES_110_FAST,          // bsnes 110 and 111 (their text "110"), and 109's fast PPU: 112's fields, 5 bytes earlier
    // No single shift turns this column into that of BSNES_112_ACCURATE. The gap is five bytes up
    // to the object registers (BF_OBJ_TILEDATA at 203654 against 203659) and six from the window
    // registers on (204492 against 204498), so each cell has to be given for itself.
    BSNES_110_ACCURATE,      // bsnes 110 and 111, the accurate PPU
    BSNES_112_FAST,          // bsnes 112-114 (their text "112"): 115's, other mosaic fields
    BSNES_112_ACCURATE,      // bsnes 112-114, the accurate PPU
    // The CPU registers share their offsets with version 110, but work RAM starts at 651 and the
    // PPU registers come after VRAM: 132131 + 65536 = 197667, where BF_VRAM_ADDRESS lies. Several
    // registers run in the opposite order to the other columns, such as brightness one byte before
    // the display flag.
    ARES_125,                // ares v126 (its text "125"), the performance PPU: its own header, the fields of 115's fast PPU's kind
    // Equals the number of layouts because the enumerators count up from zero, so a new layout
    // goes above it. It then needs a row in BsnesLayouts and one more cell in every row of
    // BsnesFields, at the same position. A row left short still compiles: the cells not given
    // become zero, which reads as NOT_KEPT.
    BSNES_LAYOUT_COUNT,
};

// bsnes-mercury and bsnes 0.059, its ancestor, keep $4207-$4208 as written
// and $420D as the ROM's access cycles; bsnes 115 keeps (HTIME + 1) x 4 and
// the FastROM flag; ares keeps (HTIME + 1) x 4 and the access cycles.
enum BsnesFamily { FAMILY_MERCURY, FAMILY_BSNES, FAMILY_BSNES_059, FAMILY_ARES };

// How $2106's size is kept: bsnes-mercury's accuracy and performance
// profiles keep, per background, the size where it is on (else 0); its
// balanced profile keeps the size; bsnes keeps the size plus one.
enum MosaicKept { MOSAIC_PER_BACKGROUND, MOSAIC_SIZE, MOSAIC_SIZE_PLUS_ONE };

// bsnes 0.059's state: its cartridge RAM after WRAM, the sound RAM, VRAM, OAM and CGRAM.
inline constexpr std::size_t OMNICAT_CARTRIDGE_RAM = 263724;

// Holds what a reader needs besides the offsets to turn raw bytes into register values. Layouts of
// one family can differ in mosaic form and kind of PPU, so each property is its own member and
// should be tested by itself instead of being inferred from another.
struct BsnesLayoutFacts {
    // Decides how BF_HTIME and BF_ROM_SPEED are decoded. It does not settle the mosaic form:
    // versions 110 and 112 are FAMILY_BSNES with MOSAIC_SIZE, while version 115 is FAMILY_BSNES
    // with MOSAIC_SIZE_PLUS_ONE.
    BsnesFamily family;
    // Not a key: four fast layouts and four accurate ones carry the name "bsnes", and their PPU
    // text repeats as well, so core and PPU together can still stand for several rows.
    const char* core;        // as --info names it
    const char* ppu;         // "accurate PPU", "fast PPU", or the profile
    // Each row's value is different, but a match must allow for cartridge RAM, and then lengths
    // can coincide. BSNES_115_FAST with 64 KiB of it is 282229 + 65536 = 347765 bytes, just the
    // length of BSNES_HD_FAST without any, so length alone cannot tell those two apart.
    std::size_t size;        // the state's length without cartridge RAM
    // A VRAM word is two bytes, so a byte address is twice the word address. With $2107 at 0x04
    // the screen base is word 0x0400: a row with false keeps 0x0400 and a row with true keeps
    // 0x0800. Reading with the wrong unit puts each nonzero base at half or double its place.
    bool byte_addresses;     // VRAM bases as byte addresses, not word addresses
    // Independent of byte_addresses: the accuracy profile keeps VRAM bases in bytes and this
    // address in bytes too, while the balanced and performance profiles keep VRAM bases in bytes
    // and this one in words. The start of the high table is 0x100 in words and 0x200 in bytes.
    bool oam_base_in_words;  // $2102-$2103 as a 9-bit word address, not a byte address
    // For a high nibble of 3 in $2106 with background 1 on, MOSAIC_PER_BACKGROUND has 3 in
    // BF_BG1_MOSAIC, MOSAIC_SIZE has 3 in BF_MOSAIC_SIZE and MOSAIC_SIZE_PLUS_ONE has 4 there. In
    // the per-background form a background that is on with size 0 looks the same as one that is
    // off, and the size is lost when no background is on.
    MosaicKept mosaic;
    // Tells how an object's Y is to be read, not whether objects are decoded: the accurate PPU of
    // bsnes also has BF_OBJECTS, with this flag false. Whether a layout holds objects or the plain
    // table is seen from which of BF_OBJECTS and BF_OAM is kept.
    bool fast_ppu;           // objects decoded, their Y kept plus one
    // Channel n's field lies at the cell's offset plus n times this, for n from 0 to 7. In the
    // accuracy profile BF_DMA_SOURCE for channel 3 is at 142125 + 3 x 24 = 142197. The stride is
    // 24 and not 21 where BF_DMA_MODE takes four bytes instead of one.
    std::size_t dma_stride;  // bytes from one DMA channel's fields to the next's
    // The default of 0 makes every offset count as lying behind the RAM, so rows that leave it out
    // move all their fields. With 8192 bytes of RAM, the accuracy profile's PC goes from 612 to
    // 8804; in BSNES_059_MEDNAFEN CGRAM stays at 263212, below the limit, while PC goes from
    // 274023 to 282215.
    std::size_t cartridge_ram_at = 0;  // the fields from here on follow the cartridge RAM
};
// Rows are matched to BsnesLayout by position alone. Two rows swapped by mistake would still
// compile and would decode one layout's state with another's units, so a change of order here has
// to be made in the enum and in the columns of BsnesFields as well.
inline constexpr BsnesLayoutFacts BsnesLayouts[BSNES_LAYOUT_COUNT] = {
    // family        core             PPU                     size   byte addr  OAM words  mosaic                 fast   DMA stride
    {FAMILY_MERCURY, "bsnes-mercury", "accuracy profile",    289684, true,      false,     MOSAIC_PER_BACKGROUND, false, 24},
    {FAMILY_MERCURY, "bsnes-mercury", "balanced profile",    375848, true,      true,      MOSAIC_SIZE,           false, 24},
    {FAMILY_MERCURY, "bsnes-mercury", "performance profile", 320941, true,      true,      MOSAIC_PER_BACKGROUND, false, 21},
    {FAMILY_BSNES,   "bsnes",         "fast PPU",            282229, false,     false,     MOSAIC_SIZE_PLUS_ONE,  true,  21},
    {FAMILY_BSNES,   "bsnes",         "accurate PPU",        287610, false,     false,     MOSAIC_SIZE_PLUS_ONE,  false, 21},
    {FAMILY_BSNES,   "bsnes",         "fast PPU",            282231, false,     false,     MOSAIC_SIZE_PLUS_ONE,  true,  21},
    {FAMILY_BSNES,   "bsnes",         "accurate PPU",        287612, false,     false,     MOSAIC_SIZE_PLUS_ONE,  false, 21},
    {FAMILY_BSNES,   "bsnes-hd",      "fast PPU",            347765, false,     false,     MOSAIC_SIZE_PLUS_ONE,  true,  21},
    {FAMILY_BSNES_059, "bsnes 0.059", "Mednafen's snes module", 299051, true,   true,      MOSAIC_SIZE,           false, 21,
     OMNICAT_CARTRIDGE_RAM},
    {FAMILY_BSNES,   "bsnes-jg",      "accurate PPU",        287608, false,     false,     MOSAIC_SIZE_PLUS_ONE,  false, 21},
    {FAMILY_BSNES,   "bsnes",         "fast PPU",            282239, false,     false,     MOSAIC_SIZE,           true,  21},
    {FAMILY_BSNES,   "bsnes",         "accurate PPU",        287646, false,     false,     MOSAIC_SIZE,           false, 21},
    {FAMILY_BSNES,   "bsnes",         "fast PPU",            282244, false,     false,     MOSAIC_SIZE,           true,  21},
    {FAMILY_BSNES,   "bsnes",         "accurate PPU",        287652, false,     false,     MOSAIC_SIZE,           false, 21},
    {FAMILY_ARES,    "ares",          "performance PPU",     265948, false,     false,     MOSAIC_SIZE_PLUS_ONE,  true,  21},
};

// The decoded objects: 128 records of these bytes, from BF_OBJECTS on.
inline constexpr std::size_t OBJECT_RECORD_SIZE = 10;
// Nine bits, so both bytes have to be read. In the console's own table bit 8 comes from the high
// table: object 5 has it in byte 512 + 5 / 4 = 513, bit 2. Values from 256 up stand for places
// left of the screen, 511 being one pixel off its edge.
inline constexpr std::size_t OBJECT_X = 0;           // 2: bits 0-8
// Where fast_ppu is set, one has to be taken off again within eight bits. A Y of 255 plus one
// wraps to 0 in this single byte, so a kept 0 must give back 255 and not a negative number.
inline constexpr std::size_t OBJECT_Y = 2;           // 1 (the fast PPU: Y + 1)
// The low eight bits of the tile number; the ninth is kept apart in OBJECT_NAME, so tile 0x123
// appears here as 0x23 with a name of 1.
inline constexpr std::size_t OBJECT_TILE = 3;        // 1
// Together with the next four fields it rebuilds the attribute byte: vertical flip times 128,
// horizontal flip times 64, priority times 16, palette times 2, plus this bit. Flip 1, no
// horizontal flip, priority 2, palette 3 and name 1 give 0x80 + 0x20 + 0x06 + 0x01 = 0xA7.
inline constexpr std::size_t OBJECT_NAME = 4;        // 1: attribute bit 0
inline constexpr std::size_t OBJECT_VFLIP = 5;       // 1: attribute bit 7
inline constexpr std::size_t OBJECT_HFLIP = 6;       // 1: attribute bit 6
// Kept as a number from 0 to 3 already moved down to bit 0, so it has to be shifted up by four
// when the attribute byte is rebuilt.
inline constexpr std::size_t OBJECT_PRIORITY = 7;    // 1: attribute bits 4-5
// A number from 0 to 7. Object palettes use the upper half of CGRAM, so palette 3 begins at colour
// 128 + 3 x 16 = 176.
inline constexpr std::size_t OBJECT_PALETTE = 8;     // 1: attribute bits 1-3
// Chooses between the small and the large size of the pair set by BF_OBJ_BASE_SIZE, and so means
// nothing without that field. In the console's table it sits one bit above X's bit 8: for object
// 5, byte 513, bit 3.
inline constexpr std::size_t OBJECT_SIZE = 9;        // 1: the high table's size bit
// With ten bytes each, the records take 1280 bytes, which agrees with the neighbouring cells: in
// BSNES_115_ACCURATE they start at 202332 and end at 203612, where BF_OBJ_MAIN lies. The console's
// own table needs 128 x 4 bytes plus two bits per object, 512 + 32 = 544.
inline constexpr int OBJECT_COUNT = 128;

// The fast PPU's colour-math enables: $2131 bits 0-3 in [0-3], bit 4 in [5], bit 5 in [6].
inline constexpr int COLOUR_ENABLE_OBJ_INDEX = 5;
// Byte 4 of the seven is skipped, so a loop that takes bit n from byte n is right for bits 0 to 3
// and wrong for bits 4 and 5. In BSNES_115_FAST this flag is at 132320 + 6 = 132326.
inline constexpr int COLOUR_ENABLE_BACK_INDEX = 6;

// Each value is a row number in BsnesFields, so an enumerator added, removed or moved needs the
// same change in the table; the name at the end of each row is there to compare against. The order
// says nothing about the order in a state. The background and window groups are spaced evenly,
// which lets a reader step from one to the next by a fixed count of enumerators.
enum BsnesField {
    // Program bank and counter share one number, so $80:8123 is kept as 0x808123: the bank is the
    // value shifted down by 16 and the counter its low 16 bits.
    BF_PC,
    BF_A,
    BF_X,
    BF_Y,
    // Two bytes that belong to no field here lie between Y and S in every layout (620 then 624,
    // 566 then 570), so the registers cannot be read as one unbroken run from A on.
    BF_S,
    BF_D,
    // Its neighbours differ by family: in bsnes and ares it follows D directly, while in
    // bsnes-mercury and 0.059 the eight flags of P come between them.
    BF_DB,
    // P is kept as eight separate bytes, and the direction differs. bsnes-mercury and 0.059 run
    // from N up to C (628 to 635), bsnes and ares from C up to N (575 to 582). Building P from the
    // named cells, N as bit 7 down to C as bit 0, avoids depending on either order.
    BF_P_N,
    BF_P_V,
    BF_P_M,
    BF_P_X,
    BF_P_D,
    BF_P_I,
    BF_P_Z,
    BF_P_C,
    // The 65816 holds this flag outside P, so it has to be carried over by itself. While it is set
    // the processor is in its 6502-like mode, with eight-bit accumulator and index registers and
    // the stack in page 1.
    BF_E,
    // The cell gives just the start; the length of 131072 bytes is the reader's to supply. In the
    // bsnes layouts that start at 644 the memory ends at 131716, shortly before the interrupt
    // enables.
    BF_WRAM,
    // Copy 65536 bytes whatever the layout, since the larger areas hold the console's part first.
    // Taking the end of VRAM from this start plus 64 KiB to find the next field would miss by 64
    // KiB in the two layouts with a larger area.
    BF_VRAM,
    // Holds 256 colours of two bytes each, so colour n is at twice n from the start.
    // BF_CGRAM_ADDRESS, which points into it, counts colours in some layouts and bytes in others.
    BF_CGRAM,
    // Kept in just those layouts where BF_OBJECTS is not, so a reader has exactly one source for
    // the sprites: copy this table as it stands, or rebuild it from the 128 decoded records.
    BF_OAM,
    // The width of 2 in these cells is that of the first record's X, not of the whole table, which
    // is OBJECT_COUNT x OBJECT_RECORD_SIZE bytes. Object n's field lies at the cell's offset plus
    // 10 x n plus the field's place: tile 5 in BSNES_115_FAST is at 198381 + 50 + 3 = 198434.
    BF_OBJECTS,
    // $4200 is kept as four flags, to be joined as bits 7, 5, 4 and 0. A register of 0x81 appears
    // as 1 here, 1 in BF_AUTO_JOYPAD and 0 in the two timer flags.
    BF_NMI_ENABLE,
    BF_VIRQ_ENABLE,
    // The two timer flags change places between layouts: this one comes first in the accuracy
    // profile (142068, then 142069) and second in the performance profile (146281 after 146280).
    // Go by the cell and not by the neighbour.
    BF_HIRQ_ENABLE,
    BF_AUTO_JOYPAD,
    // Kept in two layouts, BSNES_059_MEDNAFEN and ARES_125. For the others the cell is NOT_KEPT,
    // so a reader needs a value of its own for this register and must not read from offset 0.
    BF_WRIO,
    BF_WRMPYA,
    BF_WRDIVA,
    // A value of 100 is kept as 100 in bsnes-mercury and 0.059, but as (100 + 1) x 4 = 404 in
    // bsnes and ares, and is undone by dividing by 4 and taking off 1. The largest nine-bit value,
    // 511, becomes 2048, which still fits the two-byte cells.
    BF_HTIME,
    BF_VTIME,
    // The polarity changes with the family. FAMILY_BSNES keeps 1 for fast, while the others keep
    // the cycles, 6 for fast and 8 for slow, so a plain test for nonzero would call a slow 8 fast.
    // The width does not tell them apart: 0.059 keeps its cycles in one byte, as bsnes keeps its
    // flag.
    BF_ROM_SPEED,
    // From here to BF_DMA_UNKNOWN the cells are those of channel 0, and dma_stride leads to the
    // other seven. $420B is gathered from eight places, channel n giving bit n: flags set in
    // channels 0 and 3 make 0x09.
    BF_DMA_ENABLE,
    // Kept in BSNES_059_MEDNAFEN alone, and there it is the one place that holds bit 5, as
    // BF_DMA_UNUSED is not kept. Elsewhere $43x0 is put together from the six decoded fields:
    // direction, indirect, unused, reverse, fixed and mode.
    BF_DMA_CONTROL,
    // In BSNES_059_MEDNAFEN this is a channel's lowest field, at 278250, one byte before
    // BF_DMA_CONTROL, although it comes later in this list. $420C is gathered over the channels in
    // the same way as $420B.
    BF_HDMA_ENABLE,
    // Top bit of $43x0. The decoded flags go back at bits 7, 6, 5, 4 and 3 in the order of this
    // list, with the mode in bits 0 to 2: direction 1, fixed 1 and mode 1 give 0x80 + 0x08 + 0x01
    // = 0x89.
    BF_DMA_DIRECTION,
    BF_DMA_INDIRECT,
    BF_DMA_UNUSED,
    BF_DMA_REVERSE,
    BF_DMA_FIXED,
    // Four bytes wide in the accuracy and balanced profiles and one elsewhere, which shifts the
    // channel's later fields: the target is four bytes behind the mode there, against one in the
    // other layouts.
    BF_DMA_MODE,
    // The low byte of an address in the $2100 page, so 0x18 stands for $2118, the VRAM data port.
    BF_DMA_TARGET,
    // Holds just the 16-bit address; the bank is a field of its own, BF_DMA_SOURCE_BANK. For HDMA
    // the same pair is the start of the table, while BF_DMA_HDMA_ADDRESS tells how far the table
    // has been read.
    BF_DMA_SOURCE,
    BF_DMA_SOURCE_BANK,
    // A value of 0 stands for 65536 bytes in a general transfer, so it must not be taken for an
    // empty one. HDMA uses the same two bytes as the indirect address, with its bank in
    // BF_DMA_INDIRECT_BANK.
    BF_DMA_SIZE,
    BF_DMA_INDIRECT_BANK,
    BF_DMA_HDMA_ADDRESS,
    // Bit 7 is the repeat flag and the low seven bits count lines, so the byte has to be carried
    // over whole: 0x83 is three lines with a transfer on each.
    BF_DMA_LINE_COUNTER,
    // One kept byte stands behind both addresses, so a writer of registers has one value for the
    // two. It is the last field of a channel: in the accuracy profile the fields span 142113 to
    // 142134, 22 bytes, within the stride of 24.
    BF_DMA_UNKNOWN,
    // The PPU fields begin here. $2100 is this flag as bit 7 with the brightness below it, so a
    // blanked screen at full brightness, 0x8F, is kept as 1 and 15.
    BF_DISPLAY_DISABLE,
    BF_BRIGHTNESS,
    // Read it with oam_base_in_words in view: a layout that sets the flag keeps word 0x80 as 0x80,
    // and one that does not keeps it as 0x100. The priority bit of $2103 is not part of this
    // number and is held in BF_OAM_PRIORITY.
    BF_OAM_BASE,
    BF_OAM_PRIORITY,
    // $2105 is spread over six fields: the mode in bits 0 to 2, this flag in bit 3 and the four
    // BF_BGn_TILE_SIZE flags in bits 4 to 7. Mode 1 with this flag and large tiles on background 1
    // gives 0x01 + 0x08 + 0x10 = 0x19.
    BF_BG3_PRIORITY,
    BF_BG_MODE,
    // A write to $210D reaches both this field and BF_BG1_HOFS, but each goes through its own
    // latch and has its own width, so neither can be derived from the other. The mode-7 value is a
    // signed 13-bit number, while the ordinary scroll has ten bits.
    BF_M7_HOFS,
    BF_M7_VOFS,
    BF_VRAM_INC_MODE,
    BF_VRAM_MAPPING,
    // Kept as the step itself and not as the register's code: 0 gives 1, 1 gives 32, and 2 and 3
    // both give 128. Going back, 128 can be written as either 2 or 3 with the same effect, but
    // which of them the program wrote is no longer known.
    BF_VRAM_INC_SIZE,
    // In ARES_125 this group lies in reverse: the address at 197667, then step, mapping and mode
    // at 197669 to 197671. The other columns have the mode first and the address last.
    BF_VRAM_ADDRESS,
    // A two-bit number, kept moved down, which goes back to bits 6 and 7. In the fast PPU layouts
    // and ares it comes after the two flips, in the other layouts before them, and it takes four
    // bytes in some columns and one in others.
    BF_M7_REPEAT,
    BF_M7_VFLIP,
    BF_M7_HFLIP,
    // The matrix values are signed 16-bit numbers with eight fraction bits, so 0x0100 is 1.0 and
    // 0xFF00 is -1.0. In every layout A, B, C, D, X and Y follow one another two bytes apart.
    BF_M7A,
    BF_M7B,
    BF_M7C,
    BF_M7D,
    // The centre is a signed 13-bit number, so its sign is in bit 12 and not in bit 15 of the
    // register pair.
    BF_M7X,
    BF_M7Y,
    // As a byte address in bsnes-mercury it is twice the colour's number: colour 200 is kept as
    // 400, which is why those cells are wider than a byte. In the one-byte cells of bsnes and ares
    // the number of the colour is kept directly.
    BF_CGRAM_ADDRESS,
    // $2133 is rebuilt from this flag as bit 6, pseudo-hires as bit 3, overscan as bit 2,
    // BF_OBJ_INTERLACE as bit 1 and BF_INTERLACE as bit 0. Pseudo-hires with interlace gives 0x08
    // + 0x01 = 0x09.
    BF_EXTBG,
    BF_PSEUDO_HIRES,
    BF_OVERSCAN,
    BF_INTERLACE,
    // The scroll registers take two writes each, and the earlier byte waits here. Without it, a
    // state saved between the two writes would join the second byte with the wrong first one after
    // loading.
    BF_BGOFS_LATCH,
    // A latch apart from BF_BGOFS_LATCH, though writes to $210D and $210E go to both. The two can
    // differ as soon as a matrix register or another background's scroll is written, so both have
    // to be carried over.
    BF_M7_LATCH,
    // Belongs to $2133 but lies among the object fields in many layouts, such as 287566 in the
    // accuracy profile against 284871 to 284874 for the other bits, so it is easy to leave out
    // when that register is rebuilt.
    BF_OBJ_INTERLACE,
    // $2101 is this number in bits 5 to 7, the name select in bits 3 and 4 and the tile base's
    // code in bits 0 to 2. The value picks a pair of sizes, and OBJECT_SIZE then picks one of the
    // pair for each object.
    BF_OBJ_BASE_SIZE,
    BF_OBJ_NAMESELECT,
    // One step of the register's code is 0x2000 words, so a code of 2 is kept as 0x4000 in word
    // layouts and 0x8000 in byte layouts. Divide by the step of the layout's unit to get the code
    // back.
    BF_OBJ_TILEDATA,
    // Bit 4 of $212C, whose bits 0 to 3 come from the BF_BGn_MAIN fields: objects and background 1
    // shown on the main screen make 0x11. BF_OBJ_SUB and the BF_BGn_SUB fields form $212D in the
    // same way.
    BF_OBJ_MAIN,
    BF_OBJ_SUB,
    // Not kept in the two layouts marked MOSAIC_PER_BACKGROUND, where the size has to be taken
    // from whichever BF_BGn_MOSAIC is not zero. Elsewhere the layout's mosaic member says whether
    // one must be taken off, which the row's own note on the value does not settle for every
    // column.
    BF_MOSAIC_SIZE,
    // One step of the nibble is 0x1000 words, so a nibble of 5 is kept as 0x5000 in word layouts
    // and 0xA000 in byte layouts. Backgrounds 1 and 2 share $210B and 3 and 4 share $210C, the
    // odd-numbered one in the low nibble.
    BF_BG1_TILEDATA,
    // The upper six bits of $2107 count steps of 0x400 words. To rebuild the register, turn the
    // base into words, shift it down by eight and add BF_BG1_SCREEN_SIZE: word 0x5800 with size 1
    // gives 0x59.
    BF_BG1_SCREEN_ADDRESS,
    BF_BG1_SCREEN_SIZE,
    BF_BG1_TILE_SIZE,
    // A flag in the layouts with a shared size, but the size itself in those marked
    // MOSAIC_PER_BACKGROUND. Test for nonzero instead of copying the value into bit 0, or a size
    // of 6 would spill into the bits of other backgrounds.
    BF_BG1_MOSAIC,
    BF_BG1_MAIN,
    BF_BG1_SUB,
    // Four bytes wide in the performance profile and two elsewhere, so the cell's width has to be
    // used for the read; a fixed read of four bytes would take in BF_BG1_VOFS as well in the
    // two-byte layouts.
    BF_BG1_HOFS,
    BF_BG1_VOFS,
    // Each background has nine enumerators in the same order, so background n's field is the one
    // of background 1 plus 9 x (n - 1). The offsets have no such common step: from background 1 to
    // 2 the tile base moves by 112 bytes in the accuracy profile, 2 in the balanced one and 26 in
    // BSNES_115_FAST.
    BF_BG2_TILEDATA,
    BF_BG2_SCREEN_ADDRESS,
    BF_BG2_SCREEN_SIZE,
    BF_BG2_TILE_SIZE,
    BF_BG2_MOSAIC,
    BF_BG2_MAIN,
    BF_BG2_SUB,
    BF_BG2_HOFS,
    BF_BG2_VOFS,
    // The low nibble of $210C, with background 4 in the high one: bases at words 0x2000 and 0x3000
    // for backgrounds 3 and 4 give 0x32.
    BF_BG3_TILEDATA,
    BF_BG3_SCREEN_ADDRESS,
    BF_BG3_SCREEN_SIZE,
    BF_BG3_TILE_SIZE,
    BF_BG3_MOSAIC,
    BF_BG3_MAIN,
    BF_BG3_SUB,
    BF_BG3_HOFS,
    BF_BG3_VOFS,
    BF_BG4_TILEDATA,
    BF_BG4_SCREEN_ADDRESS,
    BF_BG4_SCREEN_SIZE,
    BF_BG4_TILE_SIZE,
    BF_BG4_MOSAIC,
    BF_BG4_MAIN,
    BF_BG4_SUB,
    BF_BG4_HOFS,
    BF_BG4_VOFS,
    // The window settings pack four flags per layer in a nibble: invert one, enable one, invert
    // two and enable two as bits 0 to 3. $2123 has backgrounds 1 and 2, $2124 has 3 and 4, and
    // $2125 has objects and colour, the first of each pair in the low nibble. Window one enabled
    // and inverted, with window two enabled, gives 0x0B.
    BF_WINDOW_BG1_ONE_ENABLE,
    // Lower than the enable flag in the register, though it follows it in this list. The columns
    // also differ: in ares the invert byte comes first (197749, then 197750), in the others the
    // enable byte does.
    BF_WINDOW_BG1_ONE_INVERT,
    BF_WINDOW_BG1_TWO_ENABLE,
    BF_WINDOW_BG1_TWO_INVERT,
    // Says how the two windows combine when both are enabled: 0 for or, 1 for and, 2 for exclusive
    // or, 3 for its inverse. $212A takes two bits for each background from bit 0 up, and $212B has
    // objects in bits 0 and 1 and colour in bits 2 and 3.
    BF_WINDOW_BG1_MASK,
    // Bit 0 of $212E, with backgrounds 2 to 4 and objects in bits 1 to 4; the matching sub fields
    // make $212F. These decide whether the window hides the layer on that screen, apart from how
    // the window itself is formed.
    BF_WINDOW_BG1_MAIN,
    BF_WINDOW_BG1_SUB,
    // The groups of backgrounds and objects have seven enumerators each, so one layer's field
    // leads to the next by adding 7. Offsets do not follow suit: the balanced profile keeps this
    // flag one byte after background 1's, while the accuracy profile keeps it four bytes after.
    BF_WINDOW_BG2_ONE_ENABLE,
    BF_WINDOW_BG2_ONE_INVERT,
    BF_WINDOW_BG2_TWO_ENABLE,
    BF_WINDOW_BG2_TWO_INVERT,
    BF_WINDOW_BG2_MASK,
    BF_WINDOW_BG2_MAIN,
    BF_WINDOW_BG2_SUB,
    BF_WINDOW_BG3_ONE_ENABLE,
    BF_WINDOW_BG3_ONE_INVERT,
    BF_WINDOW_BG3_TWO_ENABLE,
    BF_WINDOW_BG3_TWO_INVERT,
    BF_WINDOW_BG3_MASK,
    BF_WINDOW_BG3_MAIN,
    BF_WINDOW_BG3_SUB,
    BF_WINDOW_BG4_ONE_ENABLE,
    BF_WINDOW_BG4_ONE_INVERT,
    BF_WINDOW_BG4_TWO_ENABLE,
    BF_WINDOW_BG4_TWO_INVERT,
    BF_WINDOW_BG4_MASK,
    BF_WINDOW_BG4_MAIN,
    BF_WINDOW_BG4_SUB,
    BF_WINDOW_OBJ_ONE_ENABLE,
    BF_WINDOW_OBJ_ONE_INVERT,
    BF_WINDOW_OBJ_TWO_ENABLE,
    BF_WINDOW_OBJ_TWO_INVERT,
    BF_WINDOW_OBJ_MASK,
    BF_WINDOW_OBJ_MAIN,
    BF_WINDOW_OBJ_SUB,
    // The step of seven still leads here, but this group has five fields, without main and sub. A
    // loop over all six layers must leave those two out for colour: this value plus 5 is already
    // BF_WINDOW_ONE_LEFT, which would be read as a flag.
    BF_WINDOW_COL_ONE_ENABLE,
    BF_WINDOW_COL_ONE_INVERT,
    BF_WINDOW_COL_TWO_ENABLE,
    BF_WINDOW_COL_TWO_INVERT,
    BF_WINDOW_COL_MASK,
    // Both edges belong to the window, so left 10 and right 10 cover one column, and a left edge
    // above the right one gives an empty window. The performance profile takes four bytes for each
    // edge, though the value stays within 0 to 255.
    BF_WINDOW_ONE_LEFT,
    BF_WINDOW_ONE_RIGHT,
    BF_WINDOW_TWO_LEFT,
    BF_WINDOW_TWO_RIGHT,
    // $2130 is rebuilt from four fields: this two-bit number in bits 6 and 7, the sub mask in bits
    // 4 and 5, the blend mode in bit 1 and direct colour in bit 0. Main mask 2 with blend mode 1
    // gives 0x82.
    BF_COL_MAIN_MASK,
    BF_COL_SUB_MASK,
    BF_BLEND_MODE,
    BF_DIRECT_COLOUR,
    // Set for subtraction and clear for addition; with the halving flag as bit 6 and the six
    // enables below, it makes $2131. In the fast PPU layouts and ares the halving flag comes one
    // byte before this one, in the others one byte after.
    BF_COLOUR_MODE,
    BF_COLOUR_HALVE,
    // This and the next five are kept exactly where BF_COLOUR_ENABLES is not, so a reader uses one
    // form or the other. A field that is not kept here does not mean that colour maths is off.
    BF_COLOUR_ENABLE_BG1,
    BF_COLOUR_ENABLE_BG2,
    BF_COLOUR_ENABLE_BG3,
    BF_COLOUR_ENABLE_BG4,
    BF_COLOUR_ENABLE_OBJ,
    BF_COLOUR_ENABLE_BACK,
    // The one row whose width is neither 1, 2, 4 nor MEMORY: it is an array of byte flags and must
    // not be read as a number. Bytes 0, 1, 2, 3, 5 and 6 give bits 0 to 5 of $2131, so 1, 0, 0, 0,
    // 0, 0, 1 stands for 0x21.
    BF_COLOUR_ENABLES,
    // Each part is a five-bit level from 0 to 31. The order differs: blue, green, red in the
    // accuracy profile and red, green, blue in the balanced one. $2132 sets a level together with
    // bits that choose the parts, so restoring three different levels takes three writes: 0x20 for
    // red, 0x40 for green and 0x80 for blue, plus the level.
    BF_FIXED_RED,
    BF_FIXED_GREEN,
    BF_FIXED_BLUE,
    // Kept in the fast PPU layouts of bsnes and bsnes-hd, but not in ares, which sets fast_ppu and
    // still has three separate parts, so choose by the cell and not by the flag. Red 31, green 0
    // and blue 16 are kept as 16 x 1024 + 31 = 0x401F.
    BF_FIXED_COLOUR,
    // Gives BsnesFields its number of rows and so has to stay last. An enumerator added without
    // its row leaves the table's last row all zero, which reads as not kept, and pairs the rows
    // after the gap with the wrong names.
    BSNES_FIELD_COUNT,
};

// Four bytes a cell: the offsets stay below 16 MiB, and a field wider than
// a word's few bytes is a memory, given as MEMORY (WRAM, VRAM, CGRAM, OAM:
// their own sizes, but the VRAM areas of 128 KiB that bsnes-hd's fast PPU
// and bsnes-mercury's balanced profile keep, whose first 64 KiB are the
// console's).
struct FieldPlace {
    // Counted from the start of a state without cartridge RAM. Add the RAM's size and the
    // channel's share in a full-width integer, and check the sum against the state's length before
    // reading. The bit-fields describe the place and do not mirror bytes in the state.
    std::uint32_t offset : 24;
    // Besides 0 and MEMORY, the widths in use are 1, 2, 4 and 7. Both special values have to be
    // tested before the width is used as a byte count.
    std::uint32_t width : 8;  // 0: the layout keeps no such field
};
// A marker and not a length: 0xFF is the largest value the eight-bit width can hold and lies clear
// of the real widths. Taken as a count, it would copy 255 bytes of a memory that has 512 or more.
inline constexpr std::uint32_t MEMORY = 0xFF;
// Test the width and not the offset. The value equals what the language gives to cells without an
// initialiser, so a cell forgotten at the end of a row looks the same as one left out on purpose.
inline constexpr FieldPlace NOT_KEPT = {0, 0};

// Indexed by field, then by layout. For BF_DMA_SIZE of channel 2 in BSNES_115_FAST with 2048 bytes
// of cartridge RAM, the cell {131829, 2} gives 131829 + 2 x 21 + 2048 = 133919, two bytes. Cells
// are matched by position, so one dropped in the middle of a row shifts the rest to the wrong
// layouts without an error; related layouts with a constant shift, such as 115 and 115.1, help to
// find such a slip.
inline constexpr FieldPlace BsnesFields[BSNES_FIELD_COUNT][BSNES_LAYOUT_COUNT] = {
    //  mercury acc     balanced   performance    bsnes 115  115 accurate     115.1 fast  115.1 accurate    hd fast    0.059 Mednafen   bsnes-jg     110 fast    110 accurate    112 fast    112 accurate         ares 125
    {     {612, 4},      {612, 4},      {612, 4},      {558, 4},      {558, 4},      {558, 4},      {558, 4},      {558, 4},   {274023, 4},       {558, 4},       {553, 4},       {553, 4},       {558, 4},       {558, 4},       {553, 4}},  // PC                    PB:PC, the bank in bits 16-23
    {     {616, 2},      {616, 2},      {616, 2},      {562, 2},      {562, 2},      {562, 2},      {562, 2},      {562, 2},   {274027, 2},       {562, 2},       {557, 2},       {557, 2},       {562, 2},       {562, 2},       {557, 2}},  // A                     
    {     {618, 2},      {618, 2},      {618, 2},      {564, 2},      {564, 2},      {564, 2},      {564, 2},      {564, 2},   {274029, 2},       {564, 2},       {559, 2},       {559, 2},       {564, 2},       {564, 2},       {559, 2}},  // X                     
    {     {620, 2},      {620, 2},      {620, 2},      {566, 2},      {566, 2},      {566, 2},      {566, 2},      {566, 2},   {274031, 2},       {566, 2},       {561, 2},       {561, 2},       {566, 2},       {566, 2},       {561, 2}},  // Y                     
    {     {624, 2},      {624, 2},      {624, 2},      {570, 2},      {570, 2},      {570, 2},      {570, 2},      {570, 2},   {274035, 2},       {570, 2},       {565, 2},       {565, 2},       {570, 2},       {570, 2},       {565, 2}},  // S                     
    {     {626, 2},      {626, 2},      {626, 2},      {572, 2},      {572, 2},      {572, 2},      {572, 2},      {572, 2},   {274037, 2},       {572, 2},       {567, 2},       {567, 2},       {572, 2},       {572, 2},       {567, 2}},  // D                     
    {     {636, 1},      {636, 1},      {636, 1},      {574, 1},      {574, 1},      {574, 1},      {574, 1},      {574, 1},   {274047, 1},       {574, 1},       {569, 1},       {569, 1},       {574, 1},       {574, 1},       {569, 1}},  // DB                    
    {     {628, 1},      {628, 1},      {628, 1},      {582, 1},      {582, 1},      {582, 1},      {582, 1},      {582, 1},   {274039, 1},       {582, 1},       {577, 1},       {577, 1},       {582, 1},       {582, 1},       {577, 1}},  // P_N                   P.N
    {     {629, 1},      {629, 1},      {629, 1},      {581, 1},      {581, 1},      {581, 1},      {581, 1},      {581, 1},   {274040, 1},       {581, 1},       {576, 1},       {576, 1},       {581, 1},       {581, 1},       {576, 1}},  // P_V                   P.V
    {     {630, 1},      {630, 1},      {630, 1},      {580, 1},      {580, 1},      {580, 1},      {580, 1},      {580, 1},   {274041, 1},       {580, 1},       {575, 1},       {575, 1},       {580, 1},       {580, 1},       {575, 1}},  // P_M                   P.M
    {     {631, 1},      {631, 1},      {631, 1},      {579, 1},      {579, 1},      {579, 1},      {579, 1},      {579, 1},   {274042, 1},       {579, 1},       {574, 1},       {574, 1},       {579, 1},       {579, 1},       {574, 1}},  // P_X                   P.X
    {     {632, 1},      {632, 1},      {632, 1},      {578, 1},      {578, 1},      {578, 1},      {578, 1},      {578, 1},   {274043, 1},       {578, 1},       {573, 1},       {573, 1},       {578, 1},       {578, 1},       {573, 1}},  // P_D                   P.D
    {     {633, 1},      {633, 1},      {633, 1},      {577, 1},      {577, 1},      {577, 1},      {577, 1},      {577, 1},   {274044, 1},       {577, 1},       {572, 1},       {572, 1},       {577, 1},       {577, 1},       {572, 1}},  // P_I                   P.I
    {     {634, 1},      {634, 1},      {634, 1},      {576, 1},      {576, 1},      {576, 1},      {576, 1},      {576, 1},   {274045, 1},       {576, 1},       {571, 1},       {571, 1},       {576, 1},       {576, 1},       {571, 1}},  // P_Z                   P.Z
    {     {635, 1},      {635, 1},      {635, 1},      {575, 1},      {575, 1},      {575, 1},      {575, 1},      {575, 1},   {274046, 1},       {575, 1},       {570, 1},       {570, 1},       {575, 1},       {575, 1},       {570, 1}},  // P_C                   P.C
    {     {637, 1},      {637, 1},      {637, 1},      {583, 1},      {583, 1},      {583, 1},      {583, 1},      {583, 1},   {274048, 1},       {583, 1},       {578, 1},       {578, 1},       {583, 1},       {583, 1},       {578, 1}},  // E                     emulation flag
    {{10915, MEMORY}, {10915, MEMORY}, {10915, MEMORY}, {644, MEMORY}, {644, MEMORY}, {644, MEMORY}, {644, MEMORY}, {644, MEMORY}, {524, MEMORY},  {644, MEMORY},  {639, MEMORY},  {639, MEMORY},  {644, MEMORY},  {644, MEMORY},  {651, MEMORY}},  // WRAM                  128 KiB, $7E0000 first
    {{218200, MEMORY}, {218200, MEMORY}, {222181, MEMORY}, {132333, MEMORY}, {132106, MEMORY}, {132335, MEMORY}, {132108, MEMORY}, {132333, MEMORY}, {197132, MEMORY}, {132104, MEMORY}, {132343, MEMORY}, {132101, MEMORY}, {132348, MEMORY}, {132106, MEMORY}, {132131, MEMORY}},  // VRAM                  64 KiB in the console's byte order
    {{284280, MEMORY}, {349816, MEMORY}, {288261, MEMORY}, {197869, MEMORY}, {204508, MEMORY}, {197871, MEMORY}, {204510, MEMORY}, {263405, MEMORY}, {263212, MEMORY},  {204506, MEMORY},  {197879, MEMORY},  {204544, MEMORY},  {197884, MEMORY},  {204550, MEMORY},  {199126, MEMORY}},  // CGRAM                 512 bytes in the console's order
    {{283736, MEMORY}, {349272, MEMORY}, {287717, MEMORY},      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT, {262668, MEMORY},       NOT_KEPT,       NOT_KEPT,       NOT_KEPT,       NOT_KEPT,       NOT_KEPT,       NOT_KEPT},  // OAM                   544 bytes as the console's table
    {     NOT_KEPT,      NOT_KEPT,      NOT_KEPT,   {198381, 2},   {202332, 2},   {198383, 2},   {202334, 2},   {263917, 2},      NOT_KEPT,    {202330, 2},    {198391, 2},    {202369, 2},    {198396, 2},    {202374, 2},    {197825, 2}},  // OBJECTS               128 decoded objects of 10 bytes
    {  {142067, 1},   {142067, 1},   {146279, 1},   {131780, 1},   {131780, 1},   {131782, 1},   {131782, 1},   {131780, 1},   {278219, 1},    {131778, 1},    {131775, 1},    {131775, 1},    {131780, 1},    {131780, 1},    {131781, 1}},  // NMI_ENABLE            $4200 bit 7
    {  {142069, 1},   {142069, 1},   {146280, 1},   {131778, 1},   {131778, 1},   {131780, 1},   {131780, 1},   {131778, 1},   {278221, 1},    {131776, 1},    {131773, 1},    {131773, 1},    {131778, 1},    {131778, 1},    {131779, 1}},  // VIRQ_ENABLE           $4200 bit 5
    {  {142068, 1},   {142068, 1},   {146281, 1},   {131777, 1},   {131777, 1},   {131779, 1},   {131779, 1},   {131777, 1},   {278220, 1},    {131775, 1},    {131772, 1},    {131772, 1},    {131777, 1},    {131777, 1},    {131778, 1}},  // HIRQ_ENABLE           $4200 bit 4
    {  {142070, 1},   {142070, 1},   {146282, 1},   {131781, 1},   {131781, 1},   {131783, 1},   {131783, 1},   {131781, 1},   {278222, 1},    {131779, 1},    {131776, 1},    {131776, 1},    {131781, 1},    {131781, 1},    {131782, 1}},  // AUTO_JOYPAD           $4200 bit 0
    {     NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,   {278223, 1},       NOT_KEPT,       NOT_KEPT,       NOT_KEPT,       NOT_KEPT,       NOT_KEPT,    {131783, 1}},  // WRIO                  $4201 as written
    {  {142072, 1},   {142072, 1},   {146284, 1},   {131783, 1},   {131783, 1},   {131785, 1},   {131785, 1},   {131783, 1},   {278224, 1},    {131781, 1},    {131778, 1},    {131778, 1},    {131783, 1},    {131783, 1},    {131784, 1}},  // WRMPYA                $4202
    {  {142074, 2},   {142074, 2},   {146286, 2},   {131785, 2},   {131785, 2},   {131787, 2},   {131787, 2},   {131785, 2},   {278226, 2},    {131783, 2},    {131780, 2},    {131780, 2},    {131785, 2},    {131785, 2},    {131786, 2}},  // WRDIVA                $4204-$4205
    {  {142077, 4},   {142077, 4},   {146289, 2},   {131788, 2},   {131788, 2},   {131790, 2},   {131790, 2},   {131788, 2},   {278229, 2},    {131786, 2},    {131783, 2},    {131783, 2},    {131788, 2},    {131788, 2},    {131789, 2}},  // HTIME                 $4207-$4208 (bsnes: (HTIME + 1) x 4)
    {  {142081, 4},   {142081, 4},   {146291, 2},   {131790, 2},   {131790, 2},   {131792, 2},   {131792, 2},   {131790, 2},   {278231, 2},    {131788, 2},    {131785, 2},    {131785, 2},    {131790, 2},    {131790, 2},    {131791, 2}},  // VTIME                 $4209-$420A
    {  {142085, 4},   {142085, 4},   {146293, 4},   {131792, 1},   {131792, 1},   {131794, 1},   {131794, 1},   {131792, 1},   {278233, 1},    {131790, 1},    {131787, 1},    {131787, 1},    {131792, 1},    {131792, 1},    {131793, 4}},  // ROM_SPEED             $420D bit 0 (mercury: 6 fast, 8 slow)
    {  {142113, 1},   {142113, 1},   {146095, 1},   {131817, 1},   {131817, 1},   {131819, 1},   {131819, 1},   {131817, 1},      NOT_KEPT,    {131815, 1},    {131812, 1},    {131812, 1},    {131817, 1},    {131817, 1},    {131822, 1}},  // DMA_ENABLE            $420B bit n, channel 0
    {     NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,   {278251, 1},       NOT_KEPT,       NOT_KEPT,       NOT_KEPT,       NOT_KEPT,       NOT_KEPT,       NOT_KEPT},  // DMA_CONTROL           $43x0 as written, channel 0
    {  {142114, 1},   {142114, 1},   {146096, 1},   {131818, 1},   {131818, 1},   {131820, 1},   {131820, 1},   {131818, 1},   {278250, 1},    {131816, 1},    {131813, 1},    {131813, 1},    {131818, 1},    {131818, 1},    {131823, 1}},  // HDMA_ENABLE           $420C bit n, channel 0
    {  {142115, 1},   {142115, 1},   {146097, 1},   {131819, 1},   {131819, 1},   {131821, 1},   {131821, 1},   {131819, 1},   {278252, 1},    {131817, 1},    {131814, 1},    {131814, 1},    {131819, 1},    {131819, 1},    {131824, 1}},  // DMA_DIRECTION         $43x0 bit 7, channel 0
    {  {142116, 1},   {142116, 1},   {146098, 1},   {131820, 1},   {131820, 1},   {131822, 1},   {131822, 1},   {131820, 1},   {278253, 1},    {131818, 1},    {131815, 1},    {131815, 1},    {131820, 1},    {131820, 1},    {131825, 1}},  // DMA_INDIRECT          $43x0 bit 6, channel 0
    {  {142117, 1},   {142117, 1},   {146099, 1},   {131821, 1},   {131821, 1},   {131823, 1},   {131823, 1},   {131821, 1},      NOT_KEPT,    {131819, 1},    {131816, 1},    {131816, 1},    {131821, 1},    {131821, 1},    {131826, 1}},  // DMA_UNUSED            $43x0 bit 5, channel 0
    {  {142118, 1},   {142118, 1},   {146100, 1},   {131822, 1},   {131822, 1},   {131824, 1},   {131824, 1},   {131822, 1},   {278254, 1},    {131820, 1},    {131817, 1},    {131817, 1},    {131822, 1},    {131822, 1},    {131827, 1}},  // DMA_REVERSE           $43x0 bit 4, channel 0
    {  {142119, 1},   {142119, 1},   {146101, 1},   {131823, 1},   {131823, 1},   {131825, 1},   {131825, 1},   {131823, 1},   {278255, 1},    {131821, 1},    {131818, 1},    {131818, 1},    {131823, 1},    {131823, 1},    {131828, 1}},  // DMA_FIXED             $43x0 bit 3, channel 0
    {  {142120, 4},   {142120, 4},   {146102, 1},   {131824, 1},   {131824, 1},   {131826, 1},   {131826, 1},   {131824, 1},   {278256, 1},    {131822, 1},    {131819, 1},    {131819, 1},    {131824, 1},    {131824, 1},    {131829, 1}},  // DMA_MODE              $43x0 bits 0-2, channel 0
    {  {142124, 1},   {142124, 1},   {146103, 1},   {131825, 1},   {131825, 1},   {131827, 1},   {131827, 1},   {131825, 1},   {278257, 1},    {131823, 1},    {131820, 1},    {131820, 1},    {131825, 1},    {131825, 1},    {131830, 1}},  // DMA_TARGET            $43x1, channel 0
    {  {142125, 2},   {142125, 2},   {146104, 2},   {131826, 2},   {131826, 2},   {131828, 2},   {131828, 2},   {131826, 2},   {278258, 2},    {131824, 2},    {131821, 2},    {131821, 2},    {131826, 2},    {131826, 2},    {131831, 2}},  // DMA_SOURCE            $43x2-$43x3, channel 0
    {  {142127, 1},   {142127, 1},   {146106, 1},   {131828, 1},   {131828, 1},   {131830, 1},   {131830, 1},   {131828, 1},   {278260, 1},    {131826, 1},    {131823, 1},    {131823, 1},    {131828, 1},    {131828, 1},    {131833, 1}},  // DMA_SOURCE_BANK       $43x4, channel 0
    {  {142128, 2},   {142128, 2},   {146107, 2},   {131829, 2},   {131829, 2},   {131831, 2},   {131831, 2},   {131829, 2},   {278261, 2},    {131827, 2},    {131824, 2},    {131824, 2},    {131829, 2},    {131829, 2},    {131834, 2}},  // DMA_SIZE              $43x5-$43x6, channel 0
    {  {142130, 1},   {142130, 1},   {146109, 1},   {131831, 1},   {131831, 1},   {131833, 1},   {131833, 1},   {131831, 1},   {278263, 1},    {131829, 1},    {131826, 1},    {131826, 1},    {131831, 1},    {131831, 1},    {131836, 1}},  // DMA_INDIRECT_BANK     $43x7, channel 0
    {  {142131, 2},   {142131, 2},   {146110, 2},   {131832, 2},   {131832, 2},   {131834, 2},   {131834, 2},   {131832, 2},   {278264, 2},    {131830, 2},    {131827, 2},    {131827, 2},    {131832, 2},    {131832, 2},    {131837, 2}},  // DMA_HDMA_ADDRESS      $43x8-$43x9, channel 0
    {  {142133, 1},   {142133, 1},   {146112, 1},   {131834, 1},   {131834, 1},   {131836, 1},   {131836, 1},   {131834, 1},   {278266, 1},    {131832, 1},    {131829, 1},    {131829, 1},    {131834, 1},    {131834, 1},    {131839, 1}},  // DMA_LINE_COUNTER      $43xA, channel 0
    {  {142134, 1},   {142134, 1},   {146113, 1},   {131835, 1},   {131835, 1},   {131837, 1},   {131837, 1},   {131835, 1},   {278267, 1},    {131833, 1},    {131830, 1},    {131830, 1},    {131835, 1},    {131835, 1},    {131840, 1}},  // DMA_UNKNOWN           $43xB and $43xF, channel 0
    {  {284821, 1},   {350361, 1},   {303831, 1},   {132124, 1},   {197659, 1},   {132126, 1},   {197661, 1},   {132124, 1},   {288767, 1},    {197657, 1},    {132119, 1},    {197654, 1},    {132124, 1},    {197659, 1},    {197690, 1}},  // DISPLAY_DISABLE       $2100 bit 7
    {  {284822, 4},   {350362, 1},   {303832, 4},   {132125, 1},   {197660, 1},   {132127, 1},   {197662, 1},   {132125, 1},   {288768, 1},    {197658, 1},    {132120, 1},    {197655, 1},    {132125, 1},    {197660, 1},    {197689, 1}},  // BRIGHTNESS            $2100 bits 0-3
    {  {284826, 4},   {350367, 2},   {303836, 2},   {132126, 2},   {197661, 2},   {132128, 2},   {197663, 2},   {132126, 2},   {288773, 2},    {197659, 2},    {132121, 2},    {197656, 2},    {132126, 2},    {197661, 2},    {197691, 2}},  // OAM_BASE              $2102-$2103 as a byte address
    {  {284834, 1},   {350371, 1},   {303840, 1},   {132130, 1},   {197665, 1},   {132132, 1},   {197667, 1},   {132130, 1},   {288777, 1},    {197663, 1},    {132125, 1},    {197660, 1},    {132130, 1},    {197665, 1},    {197695, 1}},  // OAM_PRIORITY          $2103 bit 7
    {  {284835, 1},   {350378, 1},   {303841, 1},   {132131, 1},   {197667, 1},   {132133, 1},   {197669, 1},   {132131, 1},   {288784, 1},    {197665, 1},    {132126, 1},    {197662, 1},    {132131, 1},    {197667, 1},    {197697, 1}},  // BG3_PRIORITY          $2105 bit 3
    {  {284836, 1},   {350379, 1},   {303842, 4},   {132132, 1},   {197666, 1},   {132134, 1},   {197668, 1},   {132132, 1},   {288785, 1},    {197664, 1},    {132127, 1},    {197661, 1},    {132132, 1},    {197666, 1},    {197696, 1}},  // BG_MODE               $2105 bits 0-2
    {  {284837, 2},   {350408, 2},   {303846, 2},   {132168, 2},   {197668, 2},   {132170, 2},   {197670, 2},   {132168, 2},   {288814, 2},    {197666, 2},    {132162, 2},    {197663, 2},    {132167, 2},    {197668, 2},    {197708, 2}},  // M7_HOFS               $210D, the mode-7 pair
    {  {284839, 2},   {350410, 2},   {303848, 2},   {132170, 2},   {197670, 2},   {132172, 2},   {197672, 2},   {132170, 2},   {288816, 2},    {197668, 2},    {132164, 2},    {197665, 2},    {132169, 2},    {197670, 2},    {197710, 2}},  // M7_VOFS               $210E, the mode-7 pair
    {  {284841, 1},   {350428, 1},   {303850, 1},   {132133, 1},   {197672, 1},   {132135, 1},   {197674, 1},   {132133, 1},   {288834, 1},    {197670, 1},    {132129, 1},    {197667, 1},    {132134, 1},    {197672, 1},    {197671, 1}},  // VRAM_INC_MODE         $2115 bit 7
    {  {284842, 4},   {350429, 1},   {303851, 4},   {132134, 1},   {197673, 1},   {132136, 1},   {197675, 1},   {132134, 1},   {288835, 1},    {197671, 1},    {132130, 1},    {197668, 1},    {132135, 1},    {197673, 1},    {197670, 1}},  // VRAM_MAPPING          $2115 bits 2-3
    {  {284846, 1},   {350430, 1},   {303855, 4},   {132135, 1},   {197674, 1},   {132137, 1},   {197676, 1},   {132135, 1},   {288836, 1},    {197672, 1},    {132131, 1},    {197669, 1},    {132136, 1},    {197674, 1},    {197669, 1}},  // VRAM_INC_SIZE         $2115 bits 0-1 as 1, 32 or 128
    {  {284847, 2},   {350431, 2},   {303859, 2},   {132136, 2},   {197675, 2},   {132138, 2},   {197677, 2},   {132136, 2},   {288837, 2},    {197673, 2},    {132132, 2},    {197670, 2},    {132137, 2},    {197675, 2},    {197667, 2}},  // VRAM_ADDRESS          $2116-$2117
    {  {284849, 4},   {350433, 1},   {303861, 4},   {132152, 4},   {197677, 1},   {132154, 4},   {197679, 1},   {132152, 4},   {288839, 1},    {197675, 1},    {132146, 4},    {197672, 1},    {132151, 4},    {197677, 1},    {197714, 1}},  // M7_REPEAT             $211A bits 6-7
    {  {284853, 1},   {350434, 1},   {303865, 1},   {132151, 1},   {197678, 1},   {132153, 1},   {197680, 1},   {132151, 1},   {288840, 1},    {197676, 1},    {132145, 1},    {197673, 1},    {132150, 1},    {197678, 1},    {197713, 1}},  // M7_VFLIP              $211A bit 1
    {  {284854, 1},   {350435, 1},   {303866, 1},   {132150, 1},   {197679, 1},   {132152, 1},   {197681, 1},   {132150, 1},   {288841, 1},    {197677, 1},    {132144, 1},    {197674, 1},    {132149, 1},    {197679, 1},    {197712, 1}},  // M7_HFLIP              $211A bit 0
    {  {284855, 2},   {350437, 2},   {303867, 2},   {132156, 2},   {197680, 2},   {132158, 2},   {197682, 2},   {132156, 2},   {288843, 2},    {197678, 2},    {132150, 2},    {197675, 2},    {132155, 2},    {197680, 2},    {197715, 2}},  // M7A                   $211B
    {  {284857, 2},   {350439, 2},   {303869, 2},   {132158, 2},   {197682, 2},   {132160, 2},   {197684, 2},   {132158, 2},   {288845, 2},    {197680, 2},    {132152, 2},    {197677, 2},    {132157, 2},    {197682, 2},    {197717, 2}},  // M7B                   $211C
    {  {284859, 2},   {350441, 2},   {303871, 2},   {132160, 2},   {197684, 2},   {132162, 2},   {197686, 2},   {132160, 2},   {288847, 2},    {197682, 2},    {132154, 2},    {197679, 2},    {132159, 2},    {197684, 2},    {197719, 2}},  // M7C                   $211D
    {  {284861, 2},   {350443, 2},   {303873, 2},   {132162, 2},   {197686, 2},   {132164, 2},   {197688, 2},   {132162, 2},   {288849, 2},    {197684, 2},    {132156, 2},    {197681, 2},    {132161, 2},    {197686, 2},    {197721, 2}},  // M7D                   $211E
    {  {284863, 2},   {350445, 2},   {303875, 2},   {132164, 2},   {197688, 2},   {132166, 2},   {197690, 2},   {132164, 2},   {288851, 2},    {197686, 2},    {132158, 2},    {197683, 2},    {132163, 2},    {197688, 2},    {197723, 2}},  // M7X                   $211F
    {  {284865, 2},   {350447, 2},   {303877, 2},   {132166, 2},   {197690, 2},   {132168, 2},   {197692, 2},   {132166, 2},   {288853, 2},    {197688, 2},    {132160, 2},    {197685, 2},    {132165, 2},    {197690, 2},    {197725, 2}},  // M7Y                   $2120
    {  {284867, 4},   {350449, 2},   {303879, 2},   {132138, 1},   {197692, 1},   {132140, 1},   {197694, 1},   {132138, 1},   {288855, 2},    {197690, 1},    {132134, 1},    {197687, 1},    {132139, 1},    {197692, 1},    {197698, 1}},  // CGRAM_ADDRESS         $2121 (mercury: a byte address)
    {  {284871, 1},   {350523, 1},   {303897, 1},   {132147, 1},   {197694, 1},   {132149, 1},   {197696, 1},   {132147, 1},   {288929, 1},    {197692, 1},    {132143, 1},    {197689, 1},    {132148, 1},    {197694, 1},    {197703, 1}},  // EXTBG                 $2133 bit 6
    {  {284872, 1},   {350524, 1},   {303898, 1},   {132146, 1},   {197695, 1},   {132148, 1},   {197697, 1},   {132146, 1},   {288930, 1},    {197693, 1},    {132142, 1},    {197690, 1},    {132147, 1},    {197695, 1},    {197702, 1}},  // PSEUDO_HIRES          $2133 bit 3
    {  {284873, 1},   {350525, 1},   {303899, 1},   {132145, 1},   {197696, 1},   {132147, 1},   {197698, 1},   {132145, 1},   {288931, 1},    {197694, 1},    {132141, 1},    {197691, 1},    {132146, 1},    {197696, 1},    {197701, 1}},  // OVERSCAN              $2133 bit 2
    {  {284874, 1},   {350529, 1},   {303900, 1},   {132144, 1},   {197697, 1},   {132146, 1},   {197699, 1},   {132144, 1},   {288935, 1},    {197695, 1},    {132140, 1},    {197692, 1},    {132145, 1},    {197697, 1},    {197700, 1}},  // INTERLACE             $2133 bit 0
    {  {284808, 1},   {350407, 1},   {303826, 1},   {132121, 1},   {197650, 1},   {132123, 1},   {197652, 1},   {132121, 1},   {288813, 1},    {197648, 1},    {132116, 1},    {197645, 1},    {132121, 1},    {197650, 1},    {197680, 1}},  // BGOFS_LATCH           last byte written to $210D-$2114
    {  {284809, 1},   {350436, 1},   {303827, 1},   {132116, 1},   {197652, 1},   {132118, 1},   {197654, 1},   {132116, 1},   {288842, 1},    {197650, 1},    {132111, 1},    {197647, 1},    {132116, 1},    {197652, 1},    {197682, 1}},  // M7_LATCH              last byte written to $210D/$210E/$211B-$2120
    {  {287566, 1},   {350528, 1},   {291231, 1},   {132292, 1},   {203614, 1},   {132294, 1},   {203616, 1},   {132292, 1},   {288934, 1},    {203612, 1},    {132302, 1},    {203651, 1},    {132307, 1},    {203656, 1},    {199105, 1}},  // OBJ_INTERLACE         $2133 bit 1
    {  {287567, 4},   {350363, 1},   {291213, 4},   {132293, 1},   {203615, 1},   {132295, 1},   {203617, 1},   {132293, 1},   {288769, 1},    {203613, 1},    {132303, 1},    {203652, 1},    {132308, 1},    {203657, 1},    {199109, 1}},  // OBJ_BASE_SIZE         $2101 bits 5-7
    {  {287571, 4},   {350364, 1},   {291217, 4},   {132294, 1},   {203616, 1},   {132296, 1},   {203618, 1},   {132294, 1},   {288770, 1},    {203614, 1},    {132304, 1},    {203653, 1},    {132309, 1},    {203658, 1},    {199108, 1}},  // OBJ_NAMESELECT        $2101 bits 3-4
    {  {287575, 2},   {350365, 2},   {291221, 4},   {132295, 2},   {203617, 2},   {132297, 2},   {203619, 2},   {132295, 2},   {288771, 2},    {203615, 2},    {132305, 2},    {203654, 2},    {132310, 2},    {203659, 2},    {199106, 2}},  // OBJ_TILEDATA          $2101 bits 0-2 as an address
    {  {287564, 1},   {350490, 1},   {291229, 1},   {132290, 1},   {203612, 1},   {132292, 1},   {203614, 1},   {132290, 1},   {288896, 1},    {203610, 1},    {132300, 1},    {203649, 1},    {132305, 1},    {203654, 1},    {199111, 1}},  // OBJ_MAIN              $212C bit 4
    {  {287565, 1},   {350495, 1},   {291230, 1},   {132291, 1},   {203613, 1},   {132293, 1},   {203615, 1},   {132291, 1},   {288901, 1},    {203611, 1},    {132301, 1},    {203650, 1},    {132306, 1},    {203655, 1},    {199112, 1}},  // OBJ_SUB               $212D bit 4
    {     NOT_KEPT,   {350380, 1},      NOT_KEPT,   {132148, 1},   {197702, 1},   {132150, 1},   {197704, 1},   {132148, 1},   {288786, 1},    {197700, 1},    {132128, 1},    {197722, 1},    {132133, 1},    {197727, 1},    {197731, 1}},  // MOSAIC_SIZE           $2106 bits 4-7, plus 1
    {  {284883, 2},   {350399, 2},   {288798, 4},   {132189, 2},   {197704, 2},   {132191, 2},   {197706, 2},   {132189, 2},   {288805, 2},    {197702, 2},    {132187, 2},    {197697, 2},    {132192, 2},    {197702, 2},    {197736, 2}},  // BG1_TILEDATA          $210B/$210C nibble as an address
    {  {284885, 2},   {350387, 2},   {288790, 4},   {132191, 2},   {197706, 2},   {132193, 2},   {197708, 2},   {132191, 2},   {288793, 2},    {197704, 2},    {132189, 2},    {197699, 2},    {132194, 2},    {197704, 2},    {197734, 2}},  // BG1_SCREEN_ADDRESS    $2107 bits 2-7 as an address
    {  {284887, 4},   {350395, 1},   {288794, 4},   {132193, 1},   {197708, 1},   {132195, 1},   {197710, 1},   {132193, 1},   {288801, 1},    {197706, 1},    {132191, 1},    {197701, 1},    {132196, 1},    {197706, 1},    {197733, 1}},  // BG1_SCREEN_SIZE       $2107 bits 0-1
    {  {284895, 1},   {350374, 1},   {288785, 1},   {132194, 1},   {197709, 1},   {132196, 1},   {197711, 1},   {132194, 1},   {288780, 1},    {197707, 1},    {132192, 1},    {197702, 1},    {132197, 1},    {197707, 1},    {197738, 1}},  // BG1_TILE_SIZE         $2105 bit 4
    {  {284891, 4},   {350381, 1},   {288786, 4},   {132188, 1},   {197725, 1},   {132190, 1},   {197727, 1},   {132188, 1},   {288787, 1},    {197723, 1},    {132182, 1},    {197723, 1},    {132187, 1},    {197728, 1},    {197745, 1}},  // BG1_MOSAIC            $2106 bit 0 (mercury: the size if on, else 0)
    {  {284908, 1},   {350486, 1},   {288810, 1},   {132186, 1},   {197713, 1},   {132188, 1},   {197715, 1},   {132186, 1},   {288892, 1},    {197711, 1},    {132180, 1},    {197706, 1},    {132185, 1},    {197711, 1},    {197743, 1}},  // BG1_MAIN              $212C bit 0
    {  {284909, 1},   {350491, 1},   {288811, 1},   {132187, 1},   {197714, 1},   {132189, 1},   {197716, 1},   {132187, 1},   {288897, 1},    {197712, 1},    {132181, 1},    {197707, 1},    {132186, 1},    {197712, 1},    {197744, 1}},  // BG1_SUB               $212D bit 0
    {  {284910, 2},   {350412, 2},   {288802, 4},   {132195, 2},   {197715, 2},   {132197, 2},   {197717, 2},   {132195, 2},   {288818, 2},    {197713, 2},    {132193, 2},    {197708, 2},    {132198, 2},    {197713, 2},    {197739, 2}},  // BG1_HOFS              $210D
    {  {284912, 2},   {350420, 2},   {288806, 4},   {132197, 2},   {197717, 2},   {132199, 2},   {197719, 2},   {132197, 2},   {288826, 2},    {197715, 2},    {132195, 2},    {197710, 2},    {132200, 2},    {197715, 2},    {197741, 2}},  // BG1_VOFS              $210E
    {  {284995, 2},   {350401, 2},   {289404, 4},   {132215, 2},   {198861, 2},   {132217, 2},   {198863, 2},   {132215, 2},   {288807, 2},    {198859, 2},    {132217, 2},    {198865, 2},    {132222, 2},    {198870, 2},    {197759, 2}},  // BG2_TILEDATA          $210B/$210C nibble as an address
    {  {284997, 2},   {350389, 2},   {289396, 4},   {132217, 2},   {198863, 2},   {132219, 2},   {198865, 2},   {132217, 2},   {288795, 2},    {198861, 2},    {132219, 2},    {198867, 2},    {132224, 2},    {198872, 2},    {197757, 2}},  // BG2_SCREEN_ADDRESS    $2108 bits 2-7 as an address
    {  {284999, 4},   {350396, 1},   {289400, 4},   {132219, 1},   {198865, 1},   {132221, 1},   {198867, 1},   {132219, 1},   {288802, 1},    {198863, 1},    {132221, 1},    {198869, 1},    {132226, 1},    {198874, 1},    {197756, 1}},  // BG2_SCREEN_SIZE       $2108 bits 0-1
    {  {285007, 1},   {350375, 1},   {289391, 1},   {132220, 1},   {198866, 1},   {132222, 1},   {198868, 1},   {132220, 1},   {288781, 1},    {198864, 1},    {132222, 1},    {198870, 1},    {132227, 1},    {198875, 1},    {197761, 1}},  // BG2_TILE_SIZE         $2105 bit 5
    {  {285003, 4},   {350382, 1},   {289392, 4},   {132214, 1},   {198882, 1},   {132216, 1},   {198884, 1},   {132214, 1},   {288788, 1},    {198880, 1},    {132212, 1},    {198891, 1},    {132217, 1},    {198896, 1},    {197768, 1}},  // BG2_MOSAIC            $2106 bit 1 (mercury: the size if on, else 0)
    {  {285020, 1},   {350487, 1},   {289416, 1},   {132212, 1},   {198870, 1},   {132214, 1},   {198872, 1},   {132212, 1},   {288893, 1},    {198868, 1},    {132210, 1},    {198874, 1},    {132215, 1},    {198879, 1},    {197766, 1}},  // BG2_MAIN              $212C bit 1
    {  {285021, 1},   {350492, 1},   {289417, 1},   {132213, 1},   {198871, 1},   {132215, 1},   {198873, 1},   {132213, 1},   {288898, 1},    {198869, 1},    {132211, 1},    {198875, 1},    {132216, 1},    {198880, 1},    {197767, 1}},  // BG2_SUB               $212D bit 1
    {  {285022, 2},   {350414, 2},   {289408, 4},   {132221, 2},   {198872, 2},   {132223, 2},   {198874, 2},   {132221, 2},   {288820, 2},    {198870, 2},    {132223, 2},    {198876, 2},    {132228, 2},    {198881, 2},    {197762, 2}},  // BG2_HOFS              $210F
    {  {285024, 2},   {350422, 2},   {289412, 4},   {132223, 2},   {198874, 2},   {132225, 2},   {198876, 2},   {132223, 2},   {288828, 2},    {198872, 2},    {132225, 2},    {198878, 2},    {132230, 2},    {198883, 2},    {197764, 2}},  // BG2_VOFS              $2110
    {  {285107, 2},   {350403, 2},   {290010, 4},   {132241, 2},   {200018, 2},   {132243, 2},   {200020, 2},   {132241, 2},   {288809, 2},    {200016, 2},    {132247, 2},    {200033, 2},    {132252, 2},    {200038, 2},    {197782, 2}},  // BG3_TILEDATA          $210B/$210C nibble as an address
    {  {285109, 2},   {350391, 2},   {290002, 4},   {132243, 2},   {200020, 2},   {132245, 2},   {200022, 2},   {132243, 2},   {288797, 2},    {200018, 2},    {132249, 2},    {200035, 2},    {132254, 2},    {200040, 2},    {197780, 2}},  // BG3_SCREEN_ADDRESS    $2109 bits 2-7 as an address
    {  {285111, 4},   {350397, 1},   {290006, 4},   {132245, 1},   {200022, 1},   {132247, 1},   {200024, 1},   {132245, 1},   {288803, 1},    {200020, 1},    {132251, 1},    {200037, 1},    {132256, 1},    {200042, 1},    {197779, 1}},  // BG3_SCREEN_SIZE       $2109 bits 0-1
    {  {285119, 1},   {350376, 1},   {289997, 1},   {132246, 1},   {200023, 1},   {132248, 1},   {200025, 1},   {132246, 1},   {288782, 1},    {200021, 1},    {132252, 1},    {200038, 1},    {132257, 1},    {200043, 1},    {197784, 1}},  // BG3_TILE_SIZE         $2105 bit 6
    {  {285115, 4},   {350383, 1},   {289998, 4},   {132240, 1},   {200039, 1},   {132242, 1},   {200041, 1},   {132240, 1},   {288789, 1},    {200037, 1},    {132242, 1},    {200059, 1},    {132247, 1},    {200064, 1},    {197791, 1}},  // BG3_MOSAIC            $2106 bit 2 (mercury: the size if on, else 0)
    {  {285132, 1},   {350488, 1},   {290022, 1},   {132238, 1},   {200027, 1},   {132240, 1},   {200029, 1},   {132238, 1},   {288894, 1},    {200025, 1},    {132240, 1},    {200042, 1},    {132245, 1},    {200047, 1},    {197789, 1}},  // BG3_MAIN              $212C bit 2
    {  {285133, 1},   {350493, 1},   {290023, 1},   {132239, 1},   {200028, 1},   {132241, 1},   {200030, 1},   {132239, 1},   {288899, 1},    {200026, 1},    {132241, 1},    {200043, 1},    {132246, 1},    {200048, 1},    {197790, 1}},  // BG3_SUB               $212D bit 2
    {  {285134, 2},   {350416, 2},   {290014, 4},   {132247, 2},   {200029, 2},   {132249, 2},   {200031, 2},   {132247, 2},   {288822, 2},    {200027, 2},    {132253, 2},    {200044, 2},    {132258, 2},    {200049, 2},    {197785, 2}},  // BG3_HOFS              $2111
    {  {285136, 2},   {350424, 2},   {290018, 4},   {132249, 2},   {200031, 2},   {132251, 2},   {200033, 2},   {132249, 2},   {288830, 2},    {200029, 2},    {132255, 2},    {200046, 2},    {132260, 2},    {200051, 2},    {197787, 2}},  // BG3_VOFS              $2112
    {  {285219, 2},   {350405, 2},   {290616, 4},   {132267, 2},   {201175, 2},   {132269, 2},   {201177, 2},   {132267, 2},   {288811, 2},    {201173, 2},    {132277, 2},    {201201, 2},    {132282, 2},    {201206, 2},    {197805, 2}},  // BG4_TILEDATA          $210B/$210C nibble as an address
    {  {285221, 2},   {350393, 2},   {290608, 4},   {132269, 2},   {201177, 2},   {132271, 2},   {201179, 2},   {132269, 2},   {288799, 2},    {201175, 2},    {132279, 2},    {201203, 2},    {132284, 2},    {201208, 2},    {197803, 2}},  // BG4_SCREEN_ADDRESS    $210A bits 2-7 as an address
    {  {285223, 4},   {350398, 1},   {290612, 4},   {132271, 1},   {201179, 1},   {132273, 1},   {201181, 1},   {132271, 1},   {288804, 1},    {201177, 1},    {132281, 1},    {201205, 1},    {132286, 1},    {201210, 1},    {197802, 1}},  // BG4_SCREEN_SIZE       $210A bits 0-1
    {  {285231, 1},   {350377, 1},   {290603, 1},   {132272, 1},   {201180, 1},   {132274, 1},   {201182, 1},   {132272, 1},   {288783, 1},    {201178, 1},    {132282, 1},    {201206, 1},    {132287, 1},    {201211, 1},    {197807, 1}},  // BG4_TILE_SIZE         $2105 bit 7
    {  {285227, 4},   {350384, 1},   {290604, 4},   {132266, 1},   {201196, 1},   {132268, 1},   {201198, 1},   {132266, 1},   {288790, 1},    {201194, 1},    {132272, 1},    {201227, 1},    {132277, 1},    {201232, 1},    {197814, 1}},  // BG4_MOSAIC            $2106 bit 3 (mercury: the size if on, else 0)
    {  {285244, 1},   {350489, 1},   {290628, 1},   {132264, 1},   {201184, 1},   {132266, 1},   {201186, 1},   {132264, 1},   {288895, 1},    {201182, 1},    {132270, 1},    {201210, 1},    {132275, 1},    {201215, 1},    {197812, 1}},  // BG4_MAIN              $212C bit 3
    {  {285245, 1},   {350494, 1},   {290629, 1},   {132265, 1},   {201185, 1},   {132267, 1},   {201187, 1},   {132265, 1},   {288900, 1},    {201183, 1},    {132271, 1},    {201211, 1},    {132276, 1},    {201216, 1},    {197813, 1}},  // BG4_SUB               $212D bit 3
    {  {285246, 2},   {350418, 2},   {290620, 4},   {132273, 2},   {201186, 2},   {132275, 2},   {201188, 2},   {132273, 2},   {288824, 2},    {201184, 2},    {132283, 2},    {201212, 2},    {132288, 2},    {201217, 2},    {197808, 2}},  // BG4_HOFS              $2113
    {  {285248, 2},   {350426, 2},   {290624, 4},   {132275, 2},   {201188, 2},   {132277, 2},   {201190, 2},   {132275, 2},   {288832, 2},    {201186, 2},    {132285, 2},    {201214, 2},    {132290, 2},    {201219, 2},    {197810, 2}},  // BG4_VOFS              $2114
    {  {287606, 1},   {350452, 1},   {288857, 1},   {132176, 1},   {204456, 1},   {132178, 1},   {204458, 1},   {132176, 1},   {288858, 1},    {204454, 1},    {132170, 1},    {204492, 1},    {132175, 1},    {204498, 1},    {197750, 1}},  // WINDOW_BG1_ONE_ENABLE $2123-$212B, BG1
    {  {287607, 1},   {350458, 1},   {288858, 1},   {132177, 1},   {204457, 1},   {132179, 1},   {204459, 1},   {132177, 1},   {288864, 1},    {204455, 1},    {132171, 1},    {204493, 1},    {132176, 1},    {204499, 1},    {197749, 1}},  // WINDOW_BG1_ONE_INVERT $2123-$212B, BG1
    {  {287608, 1},   {350464, 1},   {288859, 1},   {132178, 1},   {204458, 1},   {132180, 1},   {204460, 1},   {132178, 1},   {288870, 1},    {204456, 1},    {132172, 1},    {204494, 1},    {132177, 1},    {204500, 1},    {197752, 1}},  // WINDOW_BG1_TWO_ENABLE $2123-$212B, BG1
    {  {287609, 1},   {350470, 1},   {288860, 1},   {132179, 1},   {204459, 1},   {132181, 1},   {204461, 1},   {132179, 1},   {288876, 1},    {204457, 1},    {132173, 1},    {204495, 1},    {132178, 1},    {204501, 1},    {197751, 1}},  // WINDOW_BG1_TWO_INVERT $2123-$212B, BG1
    {  {287634, 4},   {350480, 1},   {288861, 4},   {132180, 4},   {204460, 1},   {132182, 4},   {204462, 1},   {132180, 4},   {288886, 1},    {204458, 1},    {132174, 4},    {204496, 1},    {132179, 4},    {204502, 1},    {197753, 1}},  // WINDOW_BG1_MASK       $2123-$212B, BG1
    {  {287658, 1},   {350496, 1},   {288865, 1},   {132184, 1},   {204461, 1},   {132186, 1},   {204463, 1},   {132184, 1},   {288902, 1},    {204459, 1},    {132178, 1},    {204497, 1},    {132183, 1},    {204503, 1},    {197754, 1}},  // WINDOW_BG1_MAIN       $212E, BG1
    {  {287659, 1},   {350501, 1},   {288866, 1},   {132185, 1},   {204462, 1},   {132187, 1},   {204464, 1},   {132185, 1},   {288907, 1},    {204460, 1},    {132179, 1},    {204498, 1},    {132184, 1},    {204504, 1},    {197755, 1}},  // WINDOW_BG1_SUB        $212F, BG1
    {  {287610, 1},   {350453, 1},   {289463, 1},   {132202, 1},   {204463, 1},   {132204, 1},   {204465, 1},   {132202, 1},   {288859, 1},    {204461, 1},    {132200, 1},    {204499, 1},    {132205, 1},    {204505, 1},    {197773, 1}},  // WINDOW_BG2_ONE_ENABLE $2123-$212B, BG2
    {  {287611, 1},   {350459, 1},   {289464, 1},   {132203, 1},   {204464, 1},   {132205, 1},   {204466, 1},   {132203, 1},   {288865, 1},    {204462, 1},    {132201, 1},    {204500, 1},    {132206, 1},    {204506, 1},    {197772, 1}},  // WINDOW_BG2_ONE_INVERT $2123-$212B, BG2
    {  {287612, 1},   {350465, 1},   {289465, 1},   {132204, 1},   {204465, 1},   {132206, 1},   {204467, 1},   {132204, 1},   {288871, 1},    {204463, 1},    {132202, 1},    {204501, 1},    {132207, 1},    {204507, 1},    {197775, 1}},  // WINDOW_BG2_TWO_ENABLE $2123-$212B, BG2
    {  {287613, 1},   {350471, 1},   {289466, 1},   {132205, 1},   {204466, 1},   {132207, 1},   {204468, 1},   {132205, 1},   {288877, 1},    {204464, 1},    {132203, 1},    {204502, 1},    {132208, 1},    {204508, 1},    {197774, 1}},  // WINDOW_BG2_TWO_INVERT $2123-$212B, BG2
    {  {287638, 4},   {350481, 1},   {289467, 4},   {132206, 4},   {204467, 1},   {132208, 4},   {204469, 1},   {132206, 4},   {288887, 1},    {204465, 1},    {132204, 4},    {204503, 1},    {132209, 4},    {204509, 1},    {197776, 1}},  // WINDOW_BG2_MASK       $2123-$212B, BG2
    {  {287660, 1},   {350497, 1},   {289471, 1},   {132210, 1},   {204468, 1},   {132212, 1},   {204470, 1},   {132210, 1},   {288903, 1},    {204466, 1},    {132208, 1},    {204504, 1},    {132213, 1},    {204510, 1},    {197777, 1}},  // WINDOW_BG2_MAIN       $212E, BG2
    {  {287661, 1},   {350502, 1},   {289472, 1},   {132211, 1},   {204469, 1},   {132213, 1},   {204471, 1},   {132211, 1},   {288908, 1},    {204467, 1},    {132209, 1},    {204505, 1},    {132214, 1},    {204511, 1},    {197778, 1}},  // WINDOW_BG2_SUB        $212F, BG2
    {  {287614, 1},   {350454, 1},   {290069, 1},   {132228, 1},   {204470, 1},   {132230, 1},   {204472, 1},   {132228, 1},   {288860, 1},    {204468, 1},    {132230, 1},    {204506, 1},    {132235, 1},    {204512, 1},    {197796, 1}},  // WINDOW_BG3_ONE_ENABLE $2123-$212B, BG3
    {  {287615, 1},   {350460, 1},   {290070, 1},   {132229, 1},   {204471, 1},   {132231, 1},   {204473, 1},   {132229, 1},   {288866, 1},    {204469, 1},    {132231, 1},    {204507, 1},    {132236, 1},    {204513, 1},    {197795, 1}},  // WINDOW_BG3_ONE_INVERT $2123-$212B, BG3
    {  {287616, 1},   {350466, 1},   {290071, 1},   {132230, 1},   {204472, 1},   {132232, 1},   {204474, 1},   {132230, 1},   {288872, 1},    {204470, 1},    {132232, 1},    {204508, 1},    {132237, 1},    {204514, 1},    {197798, 1}},  // WINDOW_BG3_TWO_ENABLE $2123-$212B, BG3
    {  {287617, 1},   {350472, 1},   {290072, 1},   {132231, 1},   {204473, 1},   {132233, 1},   {204475, 1},   {132231, 1},   {288878, 1},    {204471, 1},    {132233, 1},    {204509, 1},    {132238, 1},    {204515, 1},    {197797, 1}},  // WINDOW_BG3_TWO_INVERT $2123-$212B, BG3
    {  {287642, 4},   {350482, 1},   {290073, 4},   {132232, 4},   {204474, 1},   {132234, 4},   {204476, 1},   {132232, 4},   {288888, 1},    {204472, 1},    {132234, 4},    {204510, 1},    {132239, 4},    {204516, 1},    {197799, 1}},  // WINDOW_BG3_MASK       $2123-$212B, BG3
    {  {287662, 1},   {350498, 1},   {290077, 1},   {132236, 1},   {204475, 1},   {132238, 1},   {204477, 1},   {132236, 1},   {288904, 1},    {204473, 1},    {132238, 1},    {204511, 1},    {132243, 1},    {204517, 1},    {197800, 1}},  // WINDOW_BG3_MAIN       $212E, BG3
    {  {287663, 1},   {350503, 1},   {290078, 1},   {132237, 1},   {204476, 1},   {132239, 1},   {204478, 1},   {132237, 1},   {288909, 1},    {204474, 1},    {132239, 1},    {204512, 1},    {132244, 1},    {204518, 1},    {197801, 1}},  // WINDOW_BG3_SUB        $212F, BG3
    {  {287618, 1},   {350455, 1},   {290675, 1},   {132254, 1},   {204477, 1},   {132256, 1},   {204479, 1},   {132254, 1},   {288861, 1},    {204475, 1},    {132260, 1},    {204513, 1},    {132265, 1},    {204519, 1},    {197819, 1}},  // WINDOW_BG4_ONE_ENABLE $2123-$212B, BG4
    {  {287619, 1},   {350461, 1},   {290676, 1},   {132255, 1},   {204478, 1},   {132257, 1},   {204480, 1},   {132255, 1},   {288867, 1},    {204476, 1},    {132261, 1},    {204514, 1},    {132266, 1},    {204520, 1},    {197818, 1}},  // WINDOW_BG4_ONE_INVERT $2123-$212B, BG4
    {  {287620, 1},   {350467, 1},   {290677, 1},   {132256, 1},   {204479, 1},   {132258, 1},   {204481, 1},   {132256, 1},   {288873, 1},    {204477, 1},    {132262, 1},    {204515, 1},    {132267, 1},    {204521, 1},    {197821, 1}},  // WINDOW_BG4_TWO_ENABLE $2123-$212B, BG4
    {  {287621, 1},   {350473, 1},   {290678, 1},   {132257, 1},   {204480, 1},   {132259, 1},   {204482, 1},   {132257, 1},   {288879, 1},    {204478, 1},    {132263, 1},    {204516, 1},    {132268, 1},    {204522, 1},    {197820, 1}},  // WINDOW_BG4_TWO_INVERT $2123-$212B, BG4
    {  {287646, 4},   {350483, 1},   {290679, 4},   {132258, 4},   {204481, 1},   {132260, 4},   {204483, 1},   {132258, 4},   {288889, 1},    {204479, 1},    {132264, 4},    {204517, 1},    {132269, 4},    {204523, 1},    {197822, 1}},  // WINDOW_BG4_MASK       $2123-$212B, BG4
    {  {287664, 1},   {350499, 1},   {290683, 1},   {132262, 1},   {204482, 1},   {132264, 1},   {204484, 1},   {132262, 1},   {288905, 1},    {204480, 1},    {132268, 1},    {204518, 1},    {132273, 1},    {204524, 1},    {197823, 1}},  // WINDOW_BG4_MAIN       $212E, BG4
    {  {287665, 1},   {350504, 1},   {290684, 1},   {132263, 1},   {204483, 1},   {132265, 1},   {204485, 1},   {132263, 1},   {288910, 1},    {204481, 1},    {132269, 1},    {204519, 1},    {132274, 1},    {204525, 1},    {197824, 1}},  // WINDOW_BG4_SUB        $212F, BG4
    {  {287622, 1},   {350456, 1},   {296589, 1},   {132280, 1},   {204484, 1},   {132282, 1},   {204486, 1},   {132280, 1},   {288862, 1},    {204482, 1},    {132290, 1},    {204520, 1},    {132295, 1},    {204526, 1},    {199120, 1}},  // WINDOW_OBJ_ONE_ENABLE $2123-$212B, OBJ
    {  {287623, 1},   {350462, 1},   {296590, 1},   {132281, 1},   {204485, 1},   {132283, 1},   {204487, 1},   {132281, 1},   {288868, 1},    {204483, 1},    {132291, 1},    {204521, 1},    {132296, 1},    {204527, 1},    {199119, 1}},  // WINDOW_OBJ_ONE_INVERT $2123-$212B, OBJ
    {  {287624, 1},   {350468, 1},   {296591, 1},   {132282, 1},   {204486, 1},   {132284, 1},   {204488, 1},   {132282, 1},   {288874, 1},    {204484, 1},    {132292, 1},    {204522, 1},    {132297, 1},    {204528, 1},    {199122, 1}},  // WINDOW_OBJ_TWO_ENABLE $2123-$212B, OBJ
    {  {287625, 1},   {350474, 1},   {296592, 1},   {132283, 1},   {204487, 1},   {132285, 1},   {204489, 1},   {132283, 1},   {288880, 1},    {204485, 1},    {132293, 1},    {204523, 1},    {132298, 1},    {204529, 1},    {199121, 1}},  // WINDOW_OBJ_TWO_INVERT $2123-$212B, OBJ
    {  {287650, 4},   {350484, 1},   {296593, 4},   {132284, 4},   {204488, 1},   {132286, 4},   {204490, 1},   {132284, 4},   {288890, 1},    {204486, 1},    {132294, 4},    {204524, 1},    {132299, 4},    {204530, 1},    {199123, 1}},  // WINDOW_OBJ_MASK       $2123-$212B, OBJ
    {  {287666, 1},   {350500, 1},   {296597, 1},   {132288, 1},   {204489, 1},   {132290, 1},   {204491, 1},   {132288, 1},   {288906, 1},    {204487, 1},    {132298, 1},    {204525, 1},    {132303, 1},    {204531, 1},    {199124, 1}},  // WINDOW_OBJ_MAIN       $212E, OBJ
    {  {287667, 1},   {350505, 1},   {296598, 1},   {132289, 1},   {204490, 1},   {132291, 1},   {204492, 1},   {132289, 1},   {288911, 1},    {204488, 1},    {132299, 1},    {204526, 1},    {132304, 1},    {204532, 1},    {199125, 1}},  // WINDOW_OBJ_SUB        $212F, OBJ
    {  {287626, 1},   {350457, 1},   {303282, 1},   {132304, 1},   {204491, 1},   {132306, 1},   {204493, 1},   {132304, 1},   {288863, 1},    {204489, 1},    {132314, 1},    {204527, 1},    {132319, 1},    {204533, 1},    {199653, 1}},  // WINDOW_COL_ONE_ENABLE $2123-$212B, COL
    {  {287627, 1},   {350463, 1},   {303283, 1},   {132305, 1},   {204492, 1},   {132307, 1},   {204494, 1},   {132305, 1},   {288869, 1},    {204490, 1},    {132315, 1},    {204528, 1},    {132320, 1},    {204534, 1},    {199652, 1}},  // WINDOW_COL_ONE_INVERT $2123-$212B, COL
    {  {287628, 1},   {350469, 1},   {303284, 1},   {132306, 1},   {204493, 1},   {132308, 1},   {204495, 1},   {132306, 1},   {288875, 1},    {204491, 1},    {132316, 1},    {204529, 1},    {132321, 1},    {204535, 1},    {199655, 1}},  // WINDOW_COL_TWO_ENABLE $2123-$212B, COL
    {  {287629, 1},   {350475, 1},   {303285, 1},   {132307, 1},   {204494, 1},   {132309, 1},   {204496, 1},   {132307, 1},   {288881, 1},    {204492, 1},    {132317, 1},    {204530, 1},    {132322, 1},    {204536, 1},    {199654, 1}},  // WINDOW_COL_TWO_INVERT $2123-$212B, COL
    {  {287654, 4},   {350485, 1},   {303286, 4},   {132308, 4},   {204495, 1},   {132310, 4},   {204497, 1},   {132308, 4},   {288891, 1},    {204493, 1},    {132318, 4},    {204531, 1},    {132323, 4},    {204537, 1},    {199656, 1}},  // WINDOW_COL_MASK       $2123-$212B, COL
    {  {287630, 1},   {350476, 1},   {303881, 4},   {132172, 1},   {204498, 1},   {132174, 1},   {204500, 1},   {132172, 1},   {288882, 1},    {204496, 1},    {132166, 1},    {204534, 1},    {132171, 1},    {204540, 1},    {197727, 1}},  // WINDOW_ONE_LEFT       $2126
    {  {287631, 1},   {350477, 1},   {303885, 4},   {132173, 1},   {204499, 1},   {132175, 1},   {204501, 1},   {132173, 1},   {288883, 1},    {204497, 1},    {132167, 1},    {204535, 1},    {132172, 1},    {204541, 1},    {197728, 1}},  // WINDOW_ONE_RIGHT      $2127
    {  {287632, 1},   {350478, 1},   {303889, 4},   {132174, 1},   {204500, 1},   {132176, 1},   {204502, 1},   {132174, 1},   {288884, 1},    {204498, 1},    {132168, 1},    {204536, 1},    {132173, 1},    {204542, 1},    {197729, 1}},  // WINDOW_TWO_LEFT       $2128
    {  {287633, 1},   {350479, 1},   {303893, 4},   {132175, 1},   {204501, 1},   {132177, 1},   {204503, 1},   {132175, 1},   {288885, 1},    {204499, 1},    {132169, 1},    {204537, 1},    {132174, 1},    {204543, 1},    {197730, 1}},  // WINDOW_TWO_RIGHT      $2129
    {  {287668, 4},   {350506, 1},   {303290, 4},   {132312, 4},   {204496, 1},   {132314, 4},   {204498, 1},   {132312, 4},   {288912, 1},    {204494, 1},    {132322, 4},    {204532, 1},    {132327, 4},    {204538, 1},    {199657, 1}},  // COL_MAIN_MASK         $2130 bits 6-7
    {  {287672, 4},   {350507, 1},   {303294, 4},   {132316, 4},   {204497, 1},   {132318, 4},   {204499, 1},   {132316, 4},   {288913, 1},    {204495, 1},    {132326, 4},    {204533, 1},    {132331, 4},    {204539, 1},    {199658, 1}},  // COL_SUB_MASK          $2130 bits 4-5
    {  {287684, 1},   {350508, 1},   {297111, 1},   {132328, 1},   {205020, 1},   {132330, 1},   {205022, 1},   {132328, 1},   {288914, 1},    {205018, 1},    {132338, 1},    {205056, 1},    {132343, 1},    {205062, 1},    {199639, 1}},  // BLEND_MODE            $2130 bit 1
    {  {287685, 1},   {350509, 1},   {297112, 1},   {132327, 1},   {205021, 1},   {132329, 1},   {205023, 1},   {132327, 1},   {288915, 1},    {205019, 1},    {132337, 1},    {205057, 1},    {132342, 1},    {205063, 1},    {199638, 1}},  // DIRECT_COLOUR         $2130 bit 0
    {  {287686, 1},   {350510, 1},   {297113, 1},   {132330, 1},   {205022, 1},   {132332, 1},   {205024, 1},   {132330, 1},   {288916, 1},    {205020, 1},    {132340, 1},    {205058, 1},    {132345, 1},    {205064, 1},    {199648, 1}},  // COLOUR_MODE           $2131 bit 7
    {  {287687, 1},   {350511, 1},   {297114, 1},   {132329, 1},   {205023, 1},   {132331, 1},   {205025, 1},   {132329, 1},   {288917, 1},    {205021, 1},    {132339, 1},    {205059, 1},    {132344, 1},    {205065, 1},    {199647, 1}},  // COLOUR_HALVE          $2131 bit 6
    {  {287688, 1},   {350512, 1},      NOT_KEPT,      NOT_KEPT,   {205024, 1},      NOT_KEPT,   {205026, 1},      NOT_KEPT,   {288918, 1},    {205022, 1},       NOT_KEPT,    {205060, 1},       NOT_KEPT,    {205066, 1},       NOT_KEPT},  // COLOUR_ENABLE_BG1     $2131 bit 0
    {  {287689, 1},   {350513, 1},      NOT_KEPT,      NOT_KEPT,   {205025, 1},      NOT_KEPT,   {205027, 1},      NOT_KEPT,   {288919, 1},    {205023, 1},       NOT_KEPT,    {205061, 1},       NOT_KEPT,    {205067, 1},       NOT_KEPT},  // COLOUR_ENABLE_BG2     $2131 bit 1
    {  {287690, 1},   {350514, 1},      NOT_KEPT,      NOT_KEPT,   {205026, 1},      NOT_KEPT,   {205028, 1},      NOT_KEPT,   {288920, 1},    {205024, 1},       NOT_KEPT,    {205062, 1},       NOT_KEPT,    {205068, 1},       NOT_KEPT},  // COLOUR_ENABLE_BG3     $2131 bit 2
    {  {287691, 1},   {350515, 1},      NOT_KEPT,      NOT_KEPT,   {205027, 1},      NOT_KEPT,   {205029, 1},      NOT_KEPT,   {288921, 1},    {205025, 1},       NOT_KEPT,    {205063, 1},       NOT_KEPT,    {205069, 1},       NOT_KEPT},  // COLOUR_ENABLE_BG4     $2131 bit 3
    {  {287692, 1},   {350516, 1},      NOT_KEPT,      NOT_KEPT,   {205028, 1},      NOT_KEPT,   {205030, 1},      NOT_KEPT,   {288922, 1},    {205026, 1},       NOT_KEPT,    {205064, 1},       NOT_KEPT,    {205070, 1},       NOT_KEPT},  // COLOUR_ENABLE_OBJ     $2131 bit 4
    {  {287693, 1},   {350517, 1},      NOT_KEPT,      NOT_KEPT,   {205029, 1},      NOT_KEPT,   {205031, 1},      NOT_KEPT,   {288923, 1},    {205027, 1},       NOT_KEPT,    {205065, 1},       NOT_KEPT,    {205071, 1},       NOT_KEPT},  // COLOUR_ENABLE_BACK    $2131 bit 5
    {     NOT_KEPT,      NOT_KEPT,   {297115, 7},   {132320, 7},      NOT_KEPT,   {132322, 7},      NOT_KEPT,   {132320, 7},      NOT_KEPT,       NOT_KEPT,    {132330, 7},       NOT_KEPT,    {132335, 7},       NOT_KEPT,    {199640, 7}},  // COLOUR_ENABLES        $2131 bits 0-5 as 7 bytes: [0-3], [5], [6]
    {  {287702, 4},   {350518, 1},   {297130, 4},      NOT_KEPT,   {205032, 1},      NOT_KEPT,   {205034, 1},      NOT_KEPT,   {288924, 1},    {205030, 1},       NOT_KEPT,    {205068, 1},       NOT_KEPT,    {205074, 1},    {199649, 1}},  // FIXED_RED             $2132 red
    {  {287698, 4},   {350519, 1},   {297126, 4},      NOT_KEPT,   {205031, 1},      NOT_KEPT,   {205033, 1},      NOT_KEPT,   {288925, 1},    {205029, 1},       NOT_KEPT,    {205067, 1},       NOT_KEPT,    {205073, 1},    {199650, 1}},  // FIXED_GREEN           $2132 green
    {  {287694, 4},   {350520, 1},   {297122, 4},      NOT_KEPT,   {205030, 1},      NOT_KEPT,   {205032, 1},      NOT_KEPT,   {288926, 1},    {205028, 1},       NOT_KEPT,    {205066, 1},       NOT_KEPT,    {205072, 1},    {199651, 1}},  // FIXED_BLUE            $2132 blue
    {     NOT_KEPT,      NOT_KEPT,      NOT_KEPT,   {132331, 2},      NOT_KEPT,   {132333, 2},      NOT_KEPT,   {132331, 2},      NOT_KEPT,       NOT_KEPT,    {132341, 2},       NOT_KEPT,    {132346, 2},       NOT_KEPT,       NOT_KEPT},  // FIXED_COLOUR          $2132 as 0bbbbbgggggrrrrr
};

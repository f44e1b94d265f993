// Where the bsnes family keeps each part of the console, in every layout
// read here: one row per field, one column per layout, each cell the
// field's offset in a state without cartridge RAM and its width in bytes
// (the cartridge's RAM, stored whole before every field, moves them all by
// its size). The offsets are those measured on real states of each core.
// A field a layout keeps nowhere is NOT_KEPT; how each layout encodes a
// value (byte or word addresses, decoded objects) is in BsnesLayouts.
#pragma once

#include <cstddef>
#include <cstdint>

enum BsnesLayout {
    BSNES_MERCURY_ACCURACY,     // bsnes-mercury's accuracy profile (serializer 27)
    BSNES_MERCURY_BALANCED,     // its balanced profile: the registers kept in arrays
    BSNES_MERCURY_PERFORMANCE,  // its performance profile: a CPU and a PPU of its own
    BSNES_115_FAST,          // bsnes 115, the fast PPU
    BSNES_115_ACCURATE,      // bsnes 115 and bsnes-hd, the accurate PPU
    BSNES_1151_FAST,         // bsnes 115.1, the fast PPU (two joypad bytes more)
    BSNES_1151_ACCURATE,     // bsnes 115.1, the accurate PPU
    BSNES_HD_FAST,           // bsnes-hd, the fast PPU (a 128 KiB VRAM area)
    BSNES_LAYOUT_COUNT,
};

enum BsnesFamily { FAMILY_MERCURY, FAMILY_BSNES };

// How $2106's size is kept: bsnes-mercury's accuracy and performance
// profiles keep, per background, the size where it is on (else 0); its
// balanced profile keeps the size; bsnes keeps the size plus one.
enum MosaicKept { MOSAIC_PER_BACKGROUND, MOSAIC_SIZE, MOSAIC_SIZE_PLUS_ONE };

struct BsnesLayoutFacts {
    BsnesFamily family;
    const char* core;        // as --info names it
    const char* ppu;         // "accurate PPU", "fast PPU", or the profile
    std::size_t size;        // the state's length without cartridge RAM
    bool byte_addresses;     // VRAM bases as byte addresses, not word addresses
    bool oam_base_in_words;  // $2102-$2103 as a 9-bit word address, not a byte address
    MosaicKept mosaic;
    bool fast_ppu;           // objects decoded, their Y kept plus one
    std::size_t dma_stride;  // bytes from one DMA channel's fields to the next's
};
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
};

// The decoded objects: 128 records of these bytes, from BF_OBJECTS on.
inline constexpr std::size_t OBJECT_RECORD_SIZE = 10;
inline constexpr std::size_t OBJECT_X = 0;           // 2: bits 0-8
inline constexpr std::size_t OBJECT_Y = 2;           // 1 (the fast PPU: Y + 1)
inline constexpr std::size_t OBJECT_TILE = 3;        // 1
inline constexpr std::size_t OBJECT_NAME = 4;        // 1: attribute bit 0
inline constexpr std::size_t OBJECT_VFLIP = 5;       // 1: attribute bit 7
inline constexpr std::size_t OBJECT_HFLIP = 6;       // 1: attribute bit 6
inline constexpr std::size_t OBJECT_PRIORITY = 7;    // 1: attribute bits 4-5
inline constexpr std::size_t OBJECT_PALETTE = 8;     // 1: attribute bits 1-3
inline constexpr std::size_t OBJECT_SIZE = 9;        // 1: the high table's size bit
inline constexpr int OBJECT_COUNT = 128;

// The fast PPU's colour-math enables: $2131 bits 0-3 in [0-3], bit 4 in [5], bit 5 in [6].
inline constexpr int COLOUR_ENABLE_OBJ_INDEX = 5;
inline constexpr int COLOUR_ENABLE_BACK_INDEX = 6;

enum BsnesField {
    BF_PC,
    BF_A,
    BF_X,
    BF_Y,
    BF_S,
    BF_D,
    BF_DB,
    BF_P_N,
    BF_P_V,
    BF_P_M,
    BF_P_X,
    BF_P_D,
    BF_P_I,
    BF_P_Z,
    BF_P_C,
    BF_E,
    BF_WRAM,
    BF_VRAM,
    BF_CGRAM,
    BF_OAM,
    BF_OBJECTS,
    BF_NMI_ENABLE,
    BF_VIRQ_ENABLE,
    BF_HIRQ_ENABLE,
    BF_AUTO_JOYPAD,
    BF_WRMPYA,
    BF_WRDIVA,
    BF_HTIME,
    BF_VTIME,
    BF_ROM_SPEED,
    BF_DMA_ENABLE,
    BF_HDMA_ENABLE,
    BF_DMA_DIRECTION,
    BF_DMA_INDIRECT,
    BF_DMA_UNUSED,
    BF_DMA_REVERSE,
    BF_DMA_FIXED,
    BF_DMA_MODE,
    BF_DMA_TARGET,
    BF_DMA_SOURCE,
    BF_DMA_SOURCE_BANK,
    BF_DMA_SIZE,
    BF_DMA_INDIRECT_BANK,
    BF_DMA_HDMA_ADDRESS,
    BF_DMA_LINE_COUNTER,
    BF_DMA_UNKNOWN,
    BF_DISPLAY_DISABLE,
    BF_BRIGHTNESS,
    BF_OAM_BASE,
    BF_OAM_PRIORITY,
    BF_BG3_PRIORITY,
    BF_BG_MODE,
    BF_M7_HOFS,
    BF_M7_VOFS,
    BF_VRAM_INC_MODE,
    BF_VRAM_MAPPING,
    BF_VRAM_INC_SIZE,
    BF_VRAM_ADDRESS,
    BF_M7_REPEAT,
    BF_M7_VFLIP,
    BF_M7_HFLIP,
    BF_M7A,
    BF_M7B,
    BF_M7C,
    BF_M7D,
    BF_M7X,
    BF_M7Y,
    BF_CGRAM_ADDRESS,
    BF_EXTBG,
    BF_PSEUDO_HIRES,
    BF_OVERSCAN,
    BF_INTERLACE,
    BF_BGOFS_LATCH,
    BF_M7_LATCH,
    BF_OBJ_INTERLACE,
    BF_OBJ_BASE_SIZE,
    BF_OBJ_NAMESELECT,
    BF_OBJ_TILEDATA,
    BF_OBJ_MAIN,
    BF_OBJ_SUB,
    BF_MOSAIC_SIZE,
    BF_BG1_TILEDATA,
    BF_BG1_SCREEN_ADDRESS,
    BF_BG1_SCREEN_SIZE,
    BF_BG1_TILE_SIZE,
    BF_BG1_MOSAIC,
    BF_BG1_MAIN,
    BF_BG1_SUB,
    BF_BG1_HOFS,
    BF_BG1_VOFS,
    BF_BG2_TILEDATA,
    BF_BG2_SCREEN_ADDRESS,
    BF_BG2_SCREEN_SIZE,
    BF_BG2_TILE_SIZE,
    BF_BG2_MOSAIC,
    BF_BG2_MAIN,
    BF_BG2_SUB,
    BF_BG2_HOFS,
    BF_BG2_VOFS,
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
    BF_WINDOW_BG1_ONE_ENABLE,
    BF_WINDOW_BG1_ONE_INVERT,
    BF_WINDOW_BG1_TWO_ENABLE,
    BF_WINDOW_BG1_TWO_INVERT,
    BF_WINDOW_BG1_MASK,
    BF_WINDOW_BG1_MAIN,
    BF_WINDOW_BG1_SUB,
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
    BF_WINDOW_COL_ONE_ENABLE,
    BF_WINDOW_COL_ONE_INVERT,
    BF_WINDOW_COL_TWO_ENABLE,
    BF_WINDOW_COL_TWO_INVERT,
    BF_WINDOW_COL_MASK,
    BF_WINDOW_ONE_LEFT,
    BF_WINDOW_ONE_RIGHT,
    BF_WINDOW_TWO_LEFT,
    BF_WINDOW_TWO_RIGHT,
    BF_COL_MAIN_MASK,
    BF_COL_SUB_MASK,
    BF_BLEND_MODE,
    BF_DIRECT_COLOUR,
    BF_COLOUR_MODE,
    BF_COLOUR_HALVE,
    BF_COLOUR_ENABLE_BG1,
    BF_COLOUR_ENABLE_BG2,
    BF_COLOUR_ENABLE_BG3,
    BF_COLOUR_ENABLE_BG4,
    BF_COLOUR_ENABLE_OBJ,
    BF_COLOUR_ENABLE_BACK,
    BF_COLOUR_ENABLES,
    BF_FIXED_RED,
    BF_FIXED_GREEN,
    BF_FIXED_BLUE,
    BF_FIXED_COLOUR,
    BSNES_FIELD_COUNT,
};

struct FieldPlace {
    std::uint32_t offset;
    std::uint32_t width;  // 0: the layout keeps no such field
};
inline constexpr FieldPlace NOT_KEPT = {0, 0};

inline constexpr FieldPlace BsnesFields[BSNES_FIELD_COUNT][BSNES_LAYOUT_COUNT] = {
    //  mercury acc     balanced   performance    bsnes 115  115 accurate     115.1 fast  115.1 accurate    hd fast
    {     {612, 4},      {612, 4},      {612, 4},      {558, 4},      {558, 4},      {558, 4},      {558, 4},      {558, 4}},  // PC                    PB:PC, the bank in bits 16-23
    {     {616, 2},      {616, 2},      {616, 2},      {562, 2},      {562, 2},      {562, 2},      {562, 2},      {562, 2}},  // A                     
    {     {618, 2},      {618, 2},      {618, 2},      {564, 2},      {564, 2},      {564, 2},      {564, 2},      {564, 2}},  // X                     
    {     {620, 2},      {620, 2},      {620, 2},      {566, 2},      {566, 2},      {566, 2},      {566, 2},      {566, 2}},  // Y                     
    {     {624, 2},      {624, 2},      {624, 2},      {570, 2},      {570, 2},      {570, 2},      {570, 2},      {570, 2}},  // S                     
    {     {626, 2},      {626, 2},      {626, 2},      {572, 2},      {572, 2},      {572, 2},      {572, 2},      {572, 2}},  // D                     
    {     {636, 1},      {636, 1},      {636, 1},      {574, 1},      {574, 1},      {574, 1},      {574, 1},      {574, 1}},  // DB                    
    {     {628, 1},      {628, 1},      {628, 1},      {582, 1},      {582, 1},      {582, 1},      {582, 1},      {582, 1}},  // P_N                   P.N
    {     {629, 1},      {629, 1},      {629, 1},      {581, 1},      {581, 1},      {581, 1},      {581, 1},      {581, 1}},  // P_V                   P.V
    {     {630, 1},      {630, 1},      {630, 1},      {580, 1},      {580, 1},      {580, 1},      {580, 1},      {580, 1}},  // P_M                   P.M
    {     {631, 1},      {631, 1},      {631, 1},      {579, 1},      {579, 1},      {579, 1},      {579, 1},      {579, 1}},  // P_X                   P.X
    {     {632, 1},      {632, 1},      {632, 1},      {578, 1},      {578, 1},      {578, 1},      {578, 1},      {578, 1}},  // P_D                   P.D
    {     {633, 1},      {633, 1},      {633, 1},      {577, 1},      {577, 1},      {577, 1},      {577, 1},      {577, 1}},  // P_I                   P.I
    {     {634, 1},      {634, 1},      {634, 1},      {576, 1},      {576, 1},      {576, 1},      {576, 1},      {576, 1}},  // P_Z                   P.Z
    {     {635, 1},      {635, 1},      {635, 1},      {575, 1},      {575, 1},      {575, 1},      {575, 1},      {575, 1}},  // P_C                   P.C
    {     {637, 1},      {637, 1},      {637, 1},      {583, 1},      {583, 1},      {583, 1},      {583, 1},      {583, 1}},  // E                     emulation flag
    {{10915, 131072}, {10915, 131072}, {10915, 131072}, {644, 131072}, {644, 131072}, {644, 131072}, {644, 131072}, {644, 131072}},  // WRAM                  128 KiB, $7E0000 first
    {{218200, 65536}, {218200, 131072}, {222181, 65536}, {132333, 65536}, {132106, 65536}, {132335, 65536}, {132108, 65536}, {132333, 131072}},  // VRAM                  64 KiB in the console's byte order
    {{284280, 512}, {349816, 512}, {288261, 512}, {197869, 512}, {204508, 512}, {197871, 512}, {204510, 512}, {263405, 512}},  // CGRAM                 512 bytes in the console's order
    {{283736, 544}, {349272, 544}, {287717, 544},      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT,      NOT_KEPT},  // OAM                   544 bytes as the console's table
    {     NOT_KEPT,      NOT_KEPT,      NOT_KEPT,   {198381, 2},   {202332, 2},   {198383, 2},   {202334, 2},   {263917, 2}},  // OBJECTS               128 decoded objects of 10 bytes
    {  {142067, 1},   {142067, 1},   {146279, 1},   {131780, 1},   {131780, 1},   {131782, 1},   {131782, 1},   {131780, 1}},  // NMI_ENABLE            $4200 bit 7
    {  {142069, 1},   {142069, 1},   {146280, 1},   {131778, 1},   {131778, 1},   {131780, 1},   {131780, 1},   {131778, 1}},  // VIRQ_ENABLE           $4200 bit 5
    {  {142068, 1},   {142068, 1},   {146281, 1},   {131777, 1},   {131777, 1},   {131779, 1},   {131779, 1},   {131777, 1}},  // HIRQ_ENABLE           $4200 bit 4
    {  {142070, 1},   {142070, 1},   {146282, 1},   {131781, 1},   {131781, 1},   {131783, 1},   {131783, 1},   {131781, 1}},  // AUTO_JOYPAD           $4200 bit 0
    {  {142072, 1},   {142072, 1},   {146284, 1},   {131783, 1},   {131783, 1},   {131785, 1},   {131785, 1},   {131783, 1}},  // WRMPYA                $4202
    {  {142074, 2},   {142074, 2},   {146286, 2},   {131785, 2},   {131785, 2},   {131787, 2},   {131787, 2},   {131785, 2}},  // WRDIVA                $4204-$4205
    {  {142077, 4},   {142077, 4},   {146289, 2},   {131788, 2},   {131788, 2},   {131790, 2},   {131790, 2},   {131788, 2}},  // HTIME                 $4207-$4208 (bsnes: (HTIME + 1) x 4)
    {  {142081, 4},   {142081, 4},   {146291, 2},   {131790, 2},   {131790, 2},   {131792, 2},   {131792, 2},   {131790, 2}},  // VTIME                 $4209-$420A
    {  {142085, 4},   {142085, 4},   {146293, 4},   {131792, 1},   {131792, 1},   {131794, 1},   {131794, 1},   {131792, 1}},  // ROM_SPEED             $420D bit 0 (mercury: 6 fast, 8 slow)
    {  {142113, 1},   {142113, 1},   {146095, 1},   {131817, 1},   {131817, 1},   {131819, 1},   {131819, 1},   {131817, 1}},  // DMA_ENABLE            $420B bit n, channel 0
    {  {142114, 1},   {142114, 1},   {146096, 1},   {131818, 1},   {131818, 1},   {131820, 1},   {131820, 1},   {131818, 1}},  // HDMA_ENABLE           $420C bit n, channel 0
    {  {142115, 1},   {142115, 1},   {146097, 1},   {131819, 1},   {131819, 1},   {131821, 1},   {131821, 1},   {131819, 1}},  // DMA_DIRECTION         $43x0 bit 7, channel 0
    {  {142116, 1},   {142116, 1},   {146098, 1},   {131820, 1},   {131820, 1},   {131822, 1},   {131822, 1},   {131820, 1}},  // DMA_INDIRECT          $43x0 bit 6, channel 0
    {  {142117, 1},   {142117, 1},   {146099, 1},   {131821, 1},   {131821, 1},   {131823, 1},   {131823, 1},   {131821, 1}},  // DMA_UNUSED            $43x0 bit 5, channel 0
    {  {142118, 1},   {142118, 1},   {146100, 1},   {131822, 1},   {131822, 1},   {131824, 1},   {131824, 1},   {131822, 1}},  // DMA_REVERSE           $43x0 bit 4, channel 0
    {  {142119, 1},   {142119, 1},   {146101, 1},   {131823, 1},   {131823, 1},   {131825, 1},   {131825, 1},   {131823, 1}},  // DMA_FIXED             $43x0 bit 3, channel 0
    {  {142120, 4},   {142120, 4},   {146102, 1},   {131824, 1},   {131824, 1},   {131826, 1},   {131826, 1},   {131824, 1}},  // DMA_MODE              $43x0 bits 0-2, channel 0
    {  {142124, 1},   {142124, 1},   {146103, 1},   {131825, 1},   {131825, 1},   {131827, 1},   {131827, 1},   {131825, 1}},  // DMA_TARGET            $43x1, channel 0
    {  {142125, 2},   {142125, 2},   {146104, 2},   {131826, 2},   {131826, 2},   {131828, 2},   {131828, 2},   {131826, 2}},  // DMA_SOURCE            $43x2-$43x3, channel 0
    {  {142127, 1},   {142127, 1},   {146106, 1},   {131828, 1},   {131828, 1},   {131830, 1},   {131830, 1},   {131828, 1}},  // DMA_SOURCE_BANK       $43x4, channel 0
    {  {142128, 2},   {142128, 2},   {146107, 2},   {131829, 2},   {131829, 2},   {131831, 2},   {131831, 2},   {131829, 2}},  // DMA_SIZE              $43x5-$43x6, channel 0
    {  {142130, 1},   {142130, 1},   {146109, 1},   {131831, 1},   {131831, 1},   {131833, 1},   {131833, 1},   {131831, 1}},  // DMA_INDIRECT_BANK     $43x7, channel 0
    {  {142131, 2},   {142131, 2},   {146110, 2},   {131832, 2},   {131832, 2},   {131834, 2},   {131834, 2},   {131832, 2}},  // DMA_HDMA_ADDRESS      $43x8-$43x9, channel 0
    {  {142133, 1},   {142133, 1},   {146112, 1},   {131834, 1},   {131834, 1},   {131836, 1},   {131836, 1},   {131834, 1}},  // DMA_LINE_COUNTER      $43xA, channel 0
    {  {142134, 1},   {142134, 1},   {146113, 1},   {131835, 1},   {131835, 1},   {131837, 1},   {131837, 1},   {131835, 1}},  // DMA_UNKNOWN           $43xB and $43xF, channel 0
    {  {284821, 1},   {350361, 1},   {303831, 1},   {132124, 1},   {197659, 1},   {132126, 1},   {197661, 1},   {132124, 1}},  // DISPLAY_DISABLE       $2100 bit 7
    {  {284822, 4},   {350362, 1},   {303832, 4},   {132125, 1},   {197660, 1},   {132127, 1},   {197662, 1},   {132125, 1}},  // BRIGHTNESS            $2100 bits 0-3
    {  {284826, 4},   {350367, 2},   {303836, 2},   {132126, 2},   {197661, 2},   {132128, 2},   {197663, 2},   {132126, 2}},  // OAM_BASE              $2102-$2103 as a byte address
    {  {284834, 1},   {350371, 1},   {303840, 1},   {132130, 1},   {197665, 1},   {132132, 1},   {197667, 1},   {132130, 1}},  // OAM_PRIORITY          $2103 bit 7
    {  {284835, 1},   {350378, 1},   {303841, 1},   {132131, 1},   {197667, 1},   {132133, 1},   {197669, 1},   {132131, 1}},  // BG3_PRIORITY          $2105 bit 3
    {  {284836, 1},   {350379, 1},   {303842, 4},   {132132, 1},   {197666, 1},   {132134, 1},   {197668, 1},   {132132, 1}},  // BG_MODE               $2105 bits 0-2
    {  {284837, 2},   {350408, 2},   {303846, 2},   {132168, 2},   {197668, 2},   {132170, 2},   {197670, 2},   {132168, 2}},  // M7_HOFS               $210D, the mode-7 pair
    {  {284839, 2},   {350410, 2},   {303848, 2},   {132170, 2},   {197670, 2},   {132172, 2},   {197672, 2},   {132170, 2}},  // M7_VOFS               $210E, the mode-7 pair
    {  {284841, 1},   {350428, 1},   {303850, 1},   {132133, 1},   {197672, 1},   {132135, 1},   {197674, 1},   {132133, 1}},  // VRAM_INC_MODE         $2115 bit 7
    {  {284842, 4},   {350429, 1},   {303851, 4},   {132134, 1},   {197673, 1},   {132136, 1},   {197675, 1},   {132134, 1}},  // VRAM_MAPPING          $2115 bits 2-3
    {  {284846, 1},   {350430, 1},   {303855, 4},   {132135, 1},   {197674, 1},   {132137, 1},   {197676, 1},   {132135, 1}},  // VRAM_INC_SIZE         $2115 bits 0-1 as 1, 32 or 128
    {  {284847, 2},   {350431, 2},   {303859, 2},   {132136, 2},   {197675, 2},   {132138, 2},   {197677, 2},   {132136, 2}},  // VRAM_ADDRESS          $2116-$2117
    {  {284849, 4},   {350433, 1},   {303861, 4},   {132152, 4},   {197677, 1},   {132154, 4},   {197679, 1},   {132152, 4}},  // M7_REPEAT             $211A bits 6-7
    {  {284853, 1},   {350434, 1},   {303865, 1},   {132151, 1},   {197678, 1},   {132153, 1},   {197680, 1},   {132151, 1}},  // M7_VFLIP              $211A bit 1
    {  {284854, 1},   {350435, 1},   {303866, 1},   {132150, 1},   {197679, 1},   {132152, 1},   {197681, 1},   {132150, 1}},  // M7_HFLIP              $211A bit 0
    {  {284855, 2},   {350437, 2},   {303867, 2},   {132156, 2},   {197680, 2},   {132158, 2},   {197682, 2},   {132156, 2}},  // M7A                   $211B
    {  {284857, 2},   {350439, 2},   {303869, 2},   {132158, 2},   {197682, 2},   {132160, 2},   {197684, 2},   {132158, 2}},  // M7B                   $211C
    {  {284859, 2},   {350441, 2},   {303871, 2},   {132160, 2},   {197684, 2},   {132162, 2},   {197686, 2},   {132160, 2}},  // M7C                   $211D
    {  {284861, 2},   {350443, 2},   {303873, 2},   {132162, 2},   {197686, 2},   {132164, 2},   {197688, 2},   {132162, 2}},  // M7D                   $211E
    {  {284863, 2},   {350445, 2},   {303875, 2},   {132164, 2},   {197688, 2},   {132166, 2},   {197690, 2},   {132164, 2}},  // M7X                   $211F
    {  {284865, 2},   {350447, 2},   {303877, 2},   {132166, 2},   {197690, 2},   {132168, 2},   {197692, 2},   {132166, 2}},  // M7Y                   $2120
    {  {284867, 4},   {350449, 2},   {303879, 2},   {132138, 1},   {197692, 1},   {132140, 1},   {197694, 1},   {132138, 1}},  // CGRAM_ADDRESS         $2121 (mercury: a byte address)
    {  {284871, 1},   {350523, 1},   {303897, 1},   {132147, 1},   {197694, 1},   {132149, 1},   {197696, 1},   {132147, 1}},  // EXTBG                 $2133 bit 6
    {  {284872, 1},   {350524, 1},   {303898, 1},   {132146, 1},   {197695, 1},   {132148, 1},   {197697, 1},   {132146, 1}},  // PSEUDO_HIRES          $2133 bit 3
    {  {284873, 1},   {350525, 1},   {303899, 1},   {132145, 1},   {197696, 1},   {132147, 1},   {197698, 1},   {132145, 1}},  // OVERSCAN              $2133 bit 2
    {  {284874, 1},   {350529, 1},   {303900, 1},   {132144, 1},   {197697, 1},   {132146, 1},   {197699, 1},   {132144, 1}},  // INTERLACE             $2133 bit 0
    {  {284808, 1},   {350407, 1},   {303826, 1},   {132121, 1},   {197650, 1},   {132123, 1},   {197652, 1},   {132121, 1}},  // BGOFS_LATCH           last byte written to $210D-$2114
    {  {284809, 1},   {350436, 1},   {303827, 1},   {132116, 1},   {197652, 1},   {132118, 1},   {197654, 1},   {132116, 1}},  // M7_LATCH              last byte written to $210D/$210E/$211B-$2120
    {  {287566, 1},   {350528, 1},   {291231, 1},   {132292, 1},   {203614, 1},   {132294, 1},   {203616, 1},   {132292, 1}},  // OBJ_INTERLACE         $2133 bit 1
    {  {287567, 4},   {350363, 1},   {291213, 4},   {132293, 1},   {203615, 1},   {132295, 1},   {203617, 1},   {132293, 1}},  // OBJ_BASE_SIZE         $2101 bits 5-7
    {  {287571, 4},   {350364, 1},   {291217, 4},   {132294, 1},   {203616, 1},   {132296, 1},   {203618, 1},   {132294, 1}},  // OBJ_NAMESELECT        $2101 bits 3-4
    {  {287575, 2},   {350365, 2},   {291221, 4},   {132295, 2},   {203617, 2},   {132297, 2},   {203619, 2},   {132295, 2}},  // OBJ_TILEDATA          $2101 bits 0-2 as an address
    {  {287564, 1},   {350490, 1},   {291229, 1},   {132290, 1},   {203612, 1},   {132292, 1},   {203614, 1},   {132290, 1}},  // OBJ_MAIN              $212C bit 4
    {  {287565, 1},   {350495, 1},   {291230, 1},   {132291, 1},   {203613, 1},   {132293, 1},   {203615, 1},   {132291, 1}},  // OBJ_SUB               $212D bit 4
    {     NOT_KEPT,   {350380, 1},      NOT_KEPT,   {132148, 1},   {197702, 1},   {132150, 1},   {197704, 1},   {132148, 1}},  // MOSAIC_SIZE           $2106 bits 4-7, plus 1
    {  {284883, 2},   {350399, 2},   {288798, 4},   {132189, 2},   {197704, 2},   {132191, 2},   {197706, 2},   {132189, 2}},  // BG1_TILEDATA          $210B/$210C nibble as an address
    {  {284885, 2},   {350387, 2},   {288790, 4},   {132191, 2},   {197706, 2},   {132193, 2},   {197708, 2},   {132191, 2}},  // BG1_SCREEN_ADDRESS    $2107 bits 2-7 as an address
    {  {284887, 4},   {350395, 1},   {288794, 4},   {132193, 1},   {197708, 1},   {132195, 1},   {197710, 1},   {132193, 1}},  // BG1_SCREEN_SIZE       $2107 bits 0-1
    {  {284895, 1},   {350374, 1},   {288785, 1},   {132194, 1},   {197709, 1},   {132196, 1},   {197711, 1},   {132194, 1}},  // BG1_TILE_SIZE         $2105 bit 4
    {  {284891, 4},   {350381, 1},   {288786, 4},   {132188, 1},   {197725, 1},   {132190, 1},   {197727, 1},   {132188, 1}},  // BG1_MOSAIC            $2106 bit 0 (mercury: the size if on, else 0)
    {  {284908, 1},   {350486, 1},   {288810, 1},   {132186, 1},   {197713, 1},   {132188, 1},   {197715, 1},   {132186, 1}},  // BG1_MAIN              $212C bit 0
    {  {284909, 1},   {350491, 1},   {288811, 1},   {132187, 1},   {197714, 1},   {132189, 1},   {197716, 1},   {132187, 1}},  // BG1_SUB               $212D bit 0
    {  {284910, 2},   {350412, 2},   {288802, 4},   {132195, 2},   {197715, 2},   {132197, 2},   {197717, 2},   {132195, 2}},  // BG1_HOFS              $210D
    {  {284912, 2},   {350420, 2},   {288806, 4},   {132197, 2},   {197717, 2},   {132199, 2},   {197719, 2},   {132197, 2}},  // BG1_VOFS              $210E
    {  {284995, 2},   {350401, 2},   {289404, 4},   {132215, 2},   {198861, 2},   {132217, 2},   {198863, 2},   {132215, 2}},  // BG2_TILEDATA          $210B/$210C nibble as an address
    {  {284997, 2},   {350389, 2},   {289396, 4},   {132217, 2},   {198863, 2},   {132219, 2},   {198865, 2},   {132217, 2}},  // BG2_SCREEN_ADDRESS    $2108 bits 2-7 as an address
    {  {284999, 4},   {350396, 1},   {289400, 4},   {132219, 1},   {198865, 1},   {132221, 1},   {198867, 1},   {132219, 1}},  // BG2_SCREEN_SIZE       $2108 bits 0-1
    {  {285007, 1},   {350375, 1},   {289391, 1},   {132220, 1},   {198866, 1},   {132222, 1},   {198868, 1},   {132220, 1}},  // BG2_TILE_SIZE         $2105 bit 5
    {  {285003, 4},   {350382, 1},   {289392, 4},   {132214, 1},   {198882, 1},   {132216, 1},   {198884, 1},   {132214, 1}},  // BG2_MOSAIC            $2106 bit 1 (mercury: the size if on, else 0)
    {  {285020, 1},   {350487, 1},   {289416, 1},   {132212, 1},   {198870, 1},   {132214, 1},   {198872, 1},   {132212, 1}},  // BG2_MAIN              $212C bit 1
    {  {285021, 1},   {350492, 1},   {289417, 1},   {132213, 1},   {198871, 1},   {132215, 1},   {198873, 1},   {132213, 1}},  // BG2_SUB               $212D bit 1
    {  {285022, 2},   {350414, 2},   {289408, 4},   {132221, 2},   {198872, 2},   {132223, 2},   {198874, 2},   {132221, 2}},  // BG2_HOFS              $210F
    {  {285024, 2},   {350422, 2},   {289412, 4},   {132223, 2},   {198874, 2},   {132225, 2},   {198876, 2},   {132223, 2}},  // BG2_VOFS              $2110
    {  {285107, 2},   {350403, 2},   {290010, 4},   {132241, 2},   {200018, 2},   {132243, 2},   {200020, 2},   {132241, 2}},  // BG3_TILEDATA          $210B/$210C nibble as an address
    {  {285109, 2},   {350391, 2},   {290002, 4},   {132243, 2},   {200020, 2},   {132245, 2},   {200022, 2},   {132243, 2}},  // BG3_SCREEN_ADDRESS    $2109 bits 2-7 as an address
    {  {285111, 4},   {350397, 1},   {290006, 4},   {132245, 1},   {200022, 1},   {132247, 1},   {200024, 1},   {132245, 1}},  // BG3_SCREEN_SIZE       $2109 bits 0-1
    {  {285119, 1},   {350376, 1},   {289997, 1},   {132246, 1},   {200023, 1},   {132248, 1},   {200025, 1},   {132246, 1}},  // BG3_TILE_SIZE         $2105 bit 6
    {  {285115, 4},   {350383, 1},   {289998, 4},   {132240, 1},   {200039, 1},   {132242, 1},   {200041, 1},   {132240, 1}},  // BG3_MOSAIC            $2106 bit 2 (mercury: the size if on, else 0)
    {  {285132, 1},   {350488, 1},   {290022, 1},   {132238, 1},   {200027, 1},   {132240, 1},   {200029, 1},   {132238, 1}},  // BG3_MAIN              $212C bit 2
    {  {285133, 1},   {350493, 1},   {290023, 1},   {132239, 1},   {200028, 1},   {132241, 1},   {200030, 1},   {132239, 1}},  // BG3_SUB               $212D bit 2
    {  {285134, 2},   {350416, 2},   {290014, 4},   {132247, 2},   {200029, 2},   {132249, 2},   {200031, 2},   {132247, 2}},  // BG3_HOFS              $2111
    {  {285136, 2},   {350424, 2},   {290018, 4},   {132249, 2},   {200031, 2},   {132251, 2},   {200033, 2},   {132249, 2}},  // BG3_VOFS              $2112
    {  {285219, 2},   {350405, 2},   {290616, 4},   {132267, 2},   {201175, 2},   {132269, 2},   {201177, 2},   {132267, 2}},  // BG4_TILEDATA          $210B/$210C nibble as an address
    {  {285221, 2},   {350393, 2},   {290608, 4},   {132269, 2},   {201177, 2},   {132271, 2},   {201179, 2},   {132269, 2}},  // BG4_SCREEN_ADDRESS    $210A bits 2-7 as an address
    {  {285223, 4},   {350398, 1},   {290612, 4},   {132271, 1},   {201179, 1},   {132273, 1},   {201181, 1},   {132271, 1}},  // BG4_SCREEN_SIZE       $210A bits 0-1
    {  {285231, 1},   {350377, 1},   {290603, 1},   {132272, 1},   {201180, 1},   {132274, 1},   {201182, 1},   {132272, 1}},  // BG4_TILE_SIZE         $2105 bit 7
    {  {285227, 4},   {350384, 1},   {290604, 4},   {132266, 1},   {201196, 1},   {132268, 1},   {201198, 1},   {132266, 1}},  // BG4_MOSAIC            $2106 bit 3 (mercury: the size if on, else 0)
    {  {285244, 1},   {350489, 1},   {290628, 1},   {132264, 1},   {201184, 1},   {132266, 1},   {201186, 1},   {132264, 1}},  // BG4_MAIN              $212C bit 3
    {  {285245, 1},   {350494, 1},   {290629, 1},   {132265, 1},   {201185, 1},   {132267, 1},   {201187, 1},   {132265, 1}},  // BG4_SUB               $212D bit 3
    {  {285246, 2},   {350418, 2},   {290620, 4},   {132273, 2},   {201186, 2},   {132275, 2},   {201188, 2},   {132273, 2}},  // BG4_HOFS              $2113
    {  {285248, 2},   {350426, 2},   {290624, 4},   {132275, 2},   {201188, 2},   {132277, 2},   {201190, 2},   {132275, 2}},  // BG4_VOFS              $2114
    {  {287606, 1},   {350452, 1},   {288857, 1},   {132176, 1},   {204456, 1},   {132178, 1},   {204458, 1},   {132176, 1}},  // WINDOW_BG1_ONE_ENABLE $2123-$212B, BG1
    {  {287607, 1},   {350458, 1},   {288858, 1},   {132177, 1},   {204457, 1},   {132179, 1},   {204459, 1},   {132177, 1}},  // WINDOW_BG1_ONE_INVERT $2123-$212B, BG1
    {  {287608, 1},   {350464, 1},   {288859, 1},   {132178, 1},   {204458, 1},   {132180, 1},   {204460, 1},   {132178, 1}},  // WINDOW_BG1_TWO_ENABLE $2123-$212B, BG1
    {  {287609, 1},   {350470, 1},   {288860, 1},   {132179, 1},   {204459, 1},   {132181, 1},   {204461, 1},   {132179, 1}},  // WINDOW_BG1_TWO_INVERT $2123-$212B, BG1
    {  {287634, 4},   {350480, 1},   {288861, 4},   {132180, 4},   {204460, 1},   {132182, 4},   {204462, 1},   {132180, 4}},  // WINDOW_BG1_MASK       $2123-$212B, BG1
    {  {287658, 1},   {350496, 1},   {288865, 1},   {132184, 1},   {204461, 1},   {132186, 1},   {204463, 1},   {132184, 1}},  // WINDOW_BG1_MAIN       $212E, BG1
    {  {287659, 1},   {350501, 1},   {288866, 1},   {132185, 1},   {204462, 1},   {132187, 1},   {204464, 1},   {132185, 1}},  // WINDOW_BG1_SUB        $212F, BG1
    {  {287610, 1},   {350453, 1},   {289463, 1},   {132202, 1},   {204463, 1},   {132204, 1},   {204465, 1},   {132202, 1}},  // WINDOW_BG2_ONE_ENABLE $2123-$212B, BG2
    {  {287611, 1},   {350459, 1},   {289464, 1},   {132203, 1},   {204464, 1},   {132205, 1},   {204466, 1},   {132203, 1}},  // WINDOW_BG2_ONE_INVERT $2123-$212B, BG2
    {  {287612, 1},   {350465, 1},   {289465, 1},   {132204, 1},   {204465, 1},   {132206, 1},   {204467, 1},   {132204, 1}},  // WINDOW_BG2_TWO_ENABLE $2123-$212B, BG2
    {  {287613, 1},   {350471, 1},   {289466, 1},   {132205, 1},   {204466, 1},   {132207, 1},   {204468, 1},   {132205, 1}},  // WINDOW_BG2_TWO_INVERT $2123-$212B, BG2
    {  {287638, 4},   {350481, 1},   {289467, 4},   {132206, 4},   {204467, 1},   {132208, 4},   {204469, 1},   {132206, 4}},  // WINDOW_BG2_MASK       $2123-$212B, BG2
    {  {287660, 1},   {350497, 1},   {289471, 1},   {132210, 1},   {204468, 1},   {132212, 1},   {204470, 1},   {132210, 1}},  // WINDOW_BG2_MAIN       $212E, BG2
    {  {287661, 1},   {350502, 1},   {289472, 1},   {132211, 1},   {204469, 1},   {132213, 1},   {204471, 1},   {132211, 1}},  // WINDOW_BG2_SUB        $212F, BG2
    {  {287614, 1},   {350454, 1},   {290069, 1},   {132228, 1},   {204470, 1},   {132230, 1},   {204472, 1},   {132228, 1}},  // WINDOW_BG3_ONE_ENABLE $2123-$212B, BG3
    {  {287615, 1},   {350460, 1},   {290070, 1},   {132229, 1},   {204471, 1},   {132231, 1},   {204473, 1},   {132229, 1}},  // WINDOW_BG3_ONE_INVERT $2123-$212B, BG3
    {  {287616, 1},   {350466, 1},   {290071, 1},   {132230, 1},   {204472, 1},   {132232, 1},   {204474, 1},   {132230, 1}},  // WINDOW_BG3_TWO_ENABLE $2123-$212B, BG3
    {  {287617, 1},   {350472, 1},   {290072, 1},   {132231, 1},   {204473, 1},   {132233, 1},   {204475, 1},   {132231, 1}},  // WINDOW_BG3_TWO_INVERT $2123-$212B, BG3
    {  {287642, 4},   {350482, 1},   {290073, 4},   {132232, 4},   {204474, 1},   {132234, 4},   {204476, 1},   {132232, 4}},  // WINDOW_BG3_MASK       $2123-$212B, BG3
    {  {287662, 1},   {350498, 1},   {290077, 1},   {132236, 1},   {204475, 1},   {132238, 1},   {204477, 1},   {132236, 1}},  // WINDOW_BG3_MAIN       $212E, BG3
    {  {287663, 1},   {350503, 1},   {290078, 1},   {132237, 1},   {204476, 1},   {132239, 1},   {204478, 1},   {132237, 1}},  // WINDOW_BG3_SUB        $212F, BG3
    {  {287618, 1},   {350455, 1},   {290675, 1},   {132254, 1},   {204477, 1},   {132256, 1},   {204479, 1},   {132254, 1}},  // WINDOW_BG4_ONE_ENABLE $2123-$212B, BG4
    {  {287619, 1},   {350461, 1},   {290676, 1},   {132255, 1},   {204478, 1},   {132257, 1},   {204480, 1},   {132255, 1}},  // WINDOW_BG4_ONE_INVERT $2123-$212B, BG4
    {  {287620, 1},   {350467, 1},   {290677, 1},   {132256, 1},   {204479, 1},   {132258, 1},   {204481, 1},   {132256, 1}},  // WINDOW_BG4_TWO_ENABLE $2123-$212B, BG4
    {  {287621, 1},   {350473, 1},   {290678, 1},   {132257, 1},   {204480, 1},   {132259, 1},   {204482, 1},   {132257, 1}},  // WINDOW_BG4_TWO_INVERT $2123-$212B, BG4
    {  {287646, 4},   {350483, 1},   {290679, 4},   {132258, 4},   {204481, 1},   {132260, 4},   {204483, 1},   {132258, 4}},  // WINDOW_BG4_MASK       $2123-$212B, BG4
    {  {287664, 1},   {350499, 1},   {290683, 1},   {132262, 1},   {204482, 1},   {132264, 1},   {204484, 1},   {132262, 1}},  // WINDOW_BG4_MAIN       $212E, BG4
    {  {287665, 1},   {350504, 1},   {290684, 1},   {132263, 1},   {204483, 1},   {132265, 1},   {204485, 1},   {132263, 1}},  // WINDOW_BG4_SUB        $212F, BG4
    {  {287622, 1},   {350456, 1},   {296589, 1},   {132280, 1},   {204484, 1},   {132282, 1},   {204486, 1},   {132280, 1}},  // WINDOW_OBJ_ONE_ENABLE $2123-$212B, OBJ
    {  {287623, 1},   {350462, 1},   {296590, 1},   {132281, 1},   {204485, 1},   {132283, 1},   {204487, 1},   {132281, 1}},  // WINDOW_OBJ_ONE_INVERT $2123-$212B, OBJ
    {  {287624, 1},   {350468, 1},   {296591, 1},   {132282, 1},   {204486, 1},   {132284, 1},   {204488, 1},   {132282, 1}},  // WINDOW_OBJ_TWO_ENABLE $2123-$212B, OBJ
    {  {287625, 1},   {350474, 1},   {296592, 1},   {132283, 1},   {204487, 1},   {132285, 1},   {204489, 1},   {132283, 1}},  // WINDOW_OBJ_TWO_INVERT $2123-$212B, OBJ
    {  {287650, 4},   {350484, 1},   {296593, 4},   {132284, 4},   {204488, 1},   {132286, 4},   {204490, 1},   {132284, 4}},  // WINDOW_OBJ_MASK       $2123-$212B, OBJ
    {  {287666, 1},   {350500, 1},   {296597, 1},   {132288, 1},   {204489, 1},   {132290, 1},   {204491, 1},   {132288, 1}},  // WINDOW_OBJ_MAIN       $212E, OBJ
    {  {287667, 1},   {350505, 1},   {296598, 1},   {132289, 1},   {204490, 1},   {132291, 1},   {204492, 1},   {132289, 1}},  // WINDOW_OBJ_SUB        $212F, OBJ
    {  {287626, 1},   {350457, 1},   {303282, 1},   {132304, 1},   {204491, 1},   {132306, 1},   {204493, 1},   {132304, 1}},  // WINDOW_COL_ONE_ENABLE $2123-$212B, COL
    {  {287627, 1},   {350463, 1},   {303283, 1},   {132305, 1},   {204492, 1},   {132307, 1},   {204494, 1},   {132305, 1}},  // WINDOW_COL_ONE_INVERT $2123-$212B, COL
    {  {287628, 1},   {350469, 1},   {303284, 1},   {132306, 1},   {204493, 1},   {132308, 1},   {204495, 1},   {132306, 1}},  // WINDOW_COL_TWO_ENABLE $2123-$212B, COL
    {  {287629, 1},   {350475, 1},   {303285, 1},   {132307, 1},   {204494, 1},   {132309, 1},   {204496, 1},   {132307, 1}},  // WINDOW_COL_TWO_INVERT $2123-$212B, COL
    {  {287654, 4},   {350485, 1},   {303286, 4},   {132308, 4},   {204495, 1},   {132310, 4},   {204497, 1},   {132308, 4}},  // WINDOW_COL_MASK       $2123-$212B, COL
    {  {287630, 1},   {350476, 1},   {303881, 4},   {132172, 1},   {204498, 1},   {132174, 1},   {204500, 1},   {132172, 1}},  // WINDOW_ONE_LEFT       $2126
    {  {287631, 1},   {350477, 1},   {303885, 4},   {132173, 1},   {204499, 1},   {132175, 1},   {204501, 1},   {132173, 1}},  // WINDOW_ONE_RIGHT      $2127
    {  {287632, 1},   {350478, 1},   {303889, 4},   {132174, 1},   {204500, 1},   {132176, 1},   {204502, 1},   {132174, 1}},  // WINDOW_TWO_LEFT       $2128
    {  {287633, 1},   {350479, 1},   {303893, 4},   {132175, 1},   {204501, 1},   {132177, 1},   {204503, 1},   {132175, 1}},  // WINDOW_TWO_RIGHT      $2129
    {  {287668, 4},   {350506, 1},   {303290, 4},   {132312, 4},   {204496, 1},   {132314, 4},   {204498, 1},   {132312, 4}},  // COL_MAIN_MASK         $2130 bits 6-7
    {  {287672, 4},   {350507, 1},   {303294, 4},   {132316, 4},   {204497, 1},   {132318, 4},   {204499, 1},   {132316, 4}},  // COL_SUB_MASK          $2130 bits 4-5
    {  {287684, 1},   {350508, 1},   {297111, 1},   {132328, 1},   {205020, 1},   {132330, 1},   {205022, 1},   {132328, 1}},  // BLEND_MODE            $2130 bit 1
    {  {287685, 1},   {350509, 1},   {297112, 1},   {132327, 1},   {205021, 1},   {132329, 1},   {205023, 1},   {132327, 1}},  // DIRECT_COLOUR         $2130 bit 0
    {  {287686, 1},   {350510, 1},   {297113, 1},   {132330, 1},   {205022, 1},   {132332, 1},   {205024, 1},   {132330, 1}},  // COLOUR_MODE           $2131 bit 7
    {  {287687, 1},   {350511, 1},   {297114, 1},   {132329, 1},   {205023, 1},   {132331, 1},   {205025, 1},   {132329, 1}},  // COLOUR_HALVE          $2131 bit 6
    {  {287688, 1},   {350512, 1},      NOT_KEPT,      NOT_KEPT,   {205024, 1},      NOT_KEPT,   {205026, 1},      NOT_KEPT},  // COLOUR_ENABLE_BG1     $2131 bit 0
    {  {287689, 1},   {350513, 1},      NOT_KEPT,      NOT_KEPT,   {205025, 1},      NOT_KEPT,   {205027, 1},      NOT_KEPT},  // COLOUR_ENABLE_BG2     $2131 bit 1
    {  {287690, 1},   {350514, 1},      NOT_KEPT,      NOT_KEPT,   {205026, 1},      NOT_KEPT,   {205028, 1},      NOT_KEPT},  // COLOUR_ENABLE_BG3     $2131 bit 2
    {  {287691, 1},   {350515, 1},      NOT_KEPT,      NOT_KEPT,   {205027, 1},      NOT_KEPT,   {205029, 1},      NOT_KEPT},  // COLOUR_ENABLE_BG4     $2131 bit 3
    {  {287692, 1},   {350516, 1},      NOT_KEPT,      NOT_KEPT,   {205028, 1},      NOT_KEPT,   {205030, 1},      NOT_KEPT},  // COLOUR_ENABLE_OBJ     $2131 bit 4
    {  {287693, 1},   {350517, 1},      NOT_KEPT,      NOT_KEPT,   {205029, 1},      NOT_KEPT,   {205031, 1},      NOT_KEPT},  // COLOUR_ENABLE_BACK    $2131 bit 5
    {     NOT_KEPT,      NOT_KEPT,   {297115, 7},   {132320, 7},      NOT_KEPT,   {132322, 7},      NOT_KEPT,   {132320, 7}},  // COLOUR_ENABLES        $2131 bits 0-5 as 7 bytes: [0-3], [5], [6]
    {  {287702, 4},   {350518, 1},   {297130, 4},      NOT_KEPT,   {205032, 1},      NOT_KEPT,   {205034, 1},      NOT_KEPT},  // FIXED_RED             $2132 red
    {  {287698, 4},   {350519, 1},   {297126, 4},      NOT_KEPT,   {205031, 1},      NOT_KEPT,   {205033, 1},      NOT_KEPT},  // FIXED_GREEN           $2132 green
    {  {287694, 4},   {350520, 1},   {297122, 4},      NOT_KEPT,   {205030, 1},      NOT_KEPT,   {205032, 1},      NOT_KEPT},  // FIXED_BLUE            $2132 blue
    {     NOT_KEPT,      NOT_KEPT,      NOT_KEPT,   {132331, 2},      NOT_KEPT,   {132333, 2},      NOT_KEPT,   {132331, 2}},  // FIXED_COLOUR          $2132 as 0bbbbbgggggrrrrr
};

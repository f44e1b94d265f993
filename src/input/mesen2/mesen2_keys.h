// The keys of a Mesen2 state's body that the reader needs, each with its
// size: looked up by name once, every other record passed over, so that a
// newer build with more keys still converts. A '#' in a name stands for an
// index ("ppu.layers[#].hscroll"); a row with two stands for both indexes,
// the first one outer.
#pragma once

#include <cstddef>
#include <cstdint>

enum MesenKey {
    MK_CPU_A, MK_CPU_X, MK_CPU_Y, MK_CPU_SP, MK_CPU_D, MK_CPU_DBR, MK_CPU_K, MK_CPU_PS, MK_CPU_PC, MK_CPU_EMULATION,
    MK_WORK_RAM, MK_VRAM, MK_OAM, MK_CGRAM, MK_SAVE_RAM,
    MK_FORCED_BLANK, MK_BRIGHTNESS, MK_BG_MODE, MK_BG3_PRIORITY, MK_MAIN_LAYERS, MK_SUB_LAYERS,
    MK_VRAM_ADDRESS, MK_VRAM_INCREMENT, MK_VRAM_REMAPPING, MK_VRAM_ON_SECOND, MK_CGRAM_ADDRESS,
    MK_MOSAIC_SIZE, MK_MOSAIC_ENABLED, MK_OAM_MODE, MK_OAM_BASE, MK_OAM_OFFSET, MK_OAM_RAM_ADDRESS, MK_OAM_PRIORITY,
    MK_HIRES, MK_SCREEN_INTERLACE, MK_OBJ_INTERLACE, MK_OVERSCAN, MK_DIRECT_COLOUR, MK_CLIP_MODE, MK_PREVENT_MODE,
    MK_ADD_SUBSCREEN, MK_MATH_ENABLED, MK_SUBTRACT, MK_HALVE, MK_FIXED_COLOUR, MK_MASK_LOGIC, MK_WINDOW_MAIN,
    MK_WINDOW_SUB, MK_CENTER_X, MK_CENTER_Y, MK_EXTBG, MK_FILL_TILE0, MK_H_MIRROR, MK_M7_HSCROLL, MK_LARGE_MAP,
    MK_MATRIX, MK_V_MIRROR, MK_M7_VSCROLL, MK_CHR_ADDRESS, MK_DOUBLE_HEIGHT, MK_DOUBLE_WIDTH, MK_HSCROLL,
    MK_LARGE_TILES, MK_TILEMAP_ADDRESS, MK_VSCROLL, MK_WINDOW_ACTIVE, MK_WINDOW_INVERTED, MK_WINDOW_LEFT,
    MK_WINDOW_RIGHT,
    MK_ENABLE_NMI, MK_ENABLE_VIRQ, MK_ENABLE_HIRQ, MK_AUTO_JOYPAD, MK_IO_PORT, MK_MULT_1, MK_MULT_2, MK_DIVIDEND,
    MK_DIVISOR, MK_HTIMER, MK_VTIMER, MK_FAST_ROM,
    MK_HDMA_CHANNELS, MK_DMA_INVERT, MK_DMA_INDIRECT, MK_DMA_UNUSED_FLAG, MK_DMA_DECREMENT, MK_DMA_FIXED,
    MK_DMA_MODE, MK_DMA_DEST, MK_DMA_SOURCE, MK_DMA_SOURCE_BANK, MK_DMA_SIZE, MK_DMA_HDMA_BANK, MK_DMA_TABLE,
    MK_DMA_LINE_COUNTER, MK_DMA_UNUSED_REGISTER,
    // The sound processor's, which a file may lack: then it is not read.
    MK_SPC_RAM, MK_SPC_DSP_REGS, MK_SPC_A, MK_SPC_X, MK_SPC_Y, MK_SPC_SP, MK_SPC_PS, MK_SPC_PC, MK_SPC_OP_STEP,
    MK_SPC_OP_SUB_STEP, MK_SPC_CPU_REGS, MK_SPC_NEW_CPU_REGS, MK_SPC_PENDING_CPU_REGS, MK_SPC_OUTPUT_REGS,
    MK_SPC_RAM_REGS, MK_SPC_DSP_ADDRESS, MK_SPC_ROM_ENABLED, MK_SPC_TIMER_TARGET, MK_SPC_TIMER_ENABLED,
    MESEN_KEY_COUNT,
};

inline constexpr std::uint32_t ANY_SIZE = 0xFFFFFFFF;  // cart.saveRam: the cartridge's own size
inline constexpr int MESEN_INDEX_MAX = 12;             // window[2].activeLayers[6]

struct MesenKeyRule {
    const char* name;
    std::uint32_t size;
    int outer;   // copies of the first '#' (1 when none)
    int inner;   // copies of the second (1 when none)
    bool optional = false;  // a file without it (or with another size) is read all the same
};

inline constexpr MesenKeyRule MesenKeys[MESEN_KEY_COUNT] = {
    // name                                          size  indexes    the console part it feeds
    {"cpu.a", 2, 1, 1},                                                // A
    {"cpu.x", 2, 1, 1},                                                // X
    {"cpu.y", 2, 1, 1},                                                // Y
    {"cpu.sp", 2, 1, 1},                                               // S
    {"cpu.d", 2, 1, 1},                                                // D
    {"cpu.dbr", 1, 1, 1},                                              // DB
    {"cpu.k", 1, 1, 1},                                                // PB
    {"cpu.ps", 1, 1, 1},                                               // P
    {"cpu.pc", 2, 1, 1},                                               // PC
    {"cpu.emulationMode", 1, 1, 1},                                    // E
    {"memoryManager.workRam", 131072, 1, 1},                           // WRAM, $7E0000 first
    {"ppu.vram", 65536, 1, 1},                                         // VRAM, low bytes first
    {"ppu.oamRam", 544, 1, 1},                                         // OAM as the console's table
    {"ppu.cgram", 512, 1, 1},                                          // CGRAM, low bytes first
    {"cart.saveRam", ANY_SIZE, 1, 1},                                  // the cartridge's battery RAM
    {"ppu.forcedBlank", 1, 1, 1},                                      // $2100 bit 7
    {"ppu.screenBrightness", 1, 1, 1},                                 // $2100 bits 0-3
    {"ppu.bgMode", 1, 1, 1},                                           // $2105 bits 0-2
    {"ppu.mode1Bg3Priority", 1, 1, 1},                                 // $2105 bit 3
    {"ppu.mainScreenLayers", 1, 1, 1},                                 // $212C
    {"ppu.subScreenLayers", 1, 1, 1},                                  // $212D
    {"ppu.vramAddress", 2, 1, 1},                                      // $2116-$2117
    {"ppu.vramIncrementValue", 1, 1, 1},                               // $2115 bits 0-1 as 1, 32, 128
    {"ppu.vramAddressRemapping", 1, 1, 1},                             // $2115 bits 2-3
    {"ppu.vramAddrIncrementOnSecondReg", 1, 1, 1},                     // $2115 bit 7
    {"ppu.cgramAddress", 1, 1, 1},                                     // $2121
    {"ppu.mosaicSize", 1, 1, 1},                                       // $2106 bits 4-7, plus 1
    {"ppu.mosaicEnabled", 1, 1, 1},                                    // $2106 bits 0-3
    {"ppu.oamMode", 1, 1, 1},                                          // $2101 bits 5-7
    {"ppu.oamBaseAddress", 2, 1, 1},                                   // $2101 bits 0-2, << 13
    {"ppu.oamAddressOffset", 2, 1, 1},                                 // $2101 bits 3-4, (n + 1) << 12
    {"ppu.oamRamAddress", 2, 1, 1},                                    // $2102, $2103 bit 0
    {"ppu.enableOamPriority", 1, 1, 1},                                // $2103 bit 7
    {"ppu.hiResMode", 1, 1, 1},                                        // $2133 bit 3
    {"ppu.screenInterlace", 1, 1, 1},                                  // $2133 bit 0
    {"ppu.objInterlace", 1, 1, 1},                                     // $2133 bit 1
    {"ppu.overscanMode", 1, 1, 1},                                     // $2133 bit 2
    {"ppu.directColorMode", 1, 1, 1},                                  // $2130 bit 0
    {"ppu.colorMathClipMode", 4, 1, 1},                                // $2130 bits 6-7
    {"ppu.colorMathPreventMode", 4, 1, 1},                             // $2130 bits 4-5
    {"ppu.colorMathAddSubscreen", 1, 1, 1},                            // $2130 bit 1
    {"ppu.colorMathEnabled", 1, 1, 1},                                 // $2131 bits 0-5
    {"ppu.colorMathSubtractMode", 1, 1, 1},                            // $2131 bit 7
    {"ppu.colorMathHalveResult", 1, 1, 1},                             // $2131 bit 6
    {"ppu.fixedColor", 2, 1, 1},                                       // $2132 as 0bbbbbgggggrrrrr
    {"ppu.maskLogic[#]", 4, 6, 1},                                     // $212A-$212B
    {"ppu.windowMaskMain[#]", 1, 5, 1},                                // $212E
    {"ppu.windowMaskSub[#]", 1, 5, 1},                                 // $212F
    {"ppu.mode7.centerX", 2, 1, 1},                                    // $211F
    {"ppu.mode7.centerY", 2, 1, 1},                                    // $2120
    {"ppu.extBgEnabled", 1, 1, 1},                                     // $2133 bit 6
    {"ppu.mode7.fillWithTile0", 1, 1, 1},                              // $211A bit 6
    {"ppu.mode7.horizontalMirroring", 1, 1, 1},                        // $211A bit 0
    {"ppu.mode7.hscroll", 2, 1, 1},                                    // $210D's high byte
    {"ppu.mode7.largeMap", 1, 1, 1},                                   // $211A bit 7
    {"ppu.mode7.matrix[#]", 2, 4, 1},                                  // $211B-$211E
    {"ppu.mode7.verticalMirroring", 1, 1, 1},                          // $211A bit 1
    {"ppu.mode7.vscroll", 2, 1, 1},                                    // $210E's high byte
    {"ppu.layers[#].chrAddress", 2, 4, 1},                             // $210B-$210C
    {"ppu.layers[#].doubleHeight", 1, 4, 1},                           // $2107-$210A bit 1
    {"ppu.layers[#].doubleWidth", 1, 4, 1},                            // $2107-$210A bit 0
    {"ppu.layers[#].hscroll", 2, 4, 1},                                // $210D, $210F, $2111, $2113
    {"ppu.layers[#].largeTiles", 1, 4, 1},                             // $2105 bits 4-7
    {"ppu.layers[#].tilemapAddress", 2, 4, 1},                         // $2107-$210A bits 2-6
    {"ppu.layers[#].vscroll", 2, 4, 1},                                // $210E, $2110, $2112, $2114
    {"ppu.window[#].activeLayers[#]", 1, 2, 6},                        // $2123-$2125
    {"ppu.window[#].invertedLayers[#]", 1, 2, 6},                      // $2123-$2125
    {"ppu.window[#].left", 1, 2, 1},                                   // $2126, $2128
    {"ppu.window[#].right", 1, 2, 1},                                  // $2127, $2129
    {"internalRegisters.enableNmi", 1, 1, 1},                          // $4200 bit 7
    {"internalRegisters.enableVerticalIrq", 1, 1, 1},                  // $4200 bit 5
    {"internalRegisters.enableHorizontalIrq", 1, 1, 1},                // $4200 bit 4
    {"internalRegisters.enableAutoJoypadRead", 1, 1, 1},               // $4200 bit 0
    {"internalRegisters.ioPortOutput", 1, 1, 1},                       // $4201
    {"internalRegisters.aluMulDiv.multOperand1", 1, 1, 1},             // $4202
    {"internalRegisters.aluMulDiv.multOperand2", 1, 1, 1},             // $4203
    {"internalRegisters.aluMulDiv.dividend", 2, 1, 1},                 // $4204-$4205
    {"internalRegisters.aluMulDiv.divisor", 1, 1, 1},                  // $4206
    {"internalRegisters.horizontalTimer", 2, 1, 1},                    // $4207-$4208
    {"internalRegisters.verticalTimer", 2, 1, 1},                      // $4209-$420A
    {"internalRegisters.enableFastRom", 1, 1, 1},                      // $420D bit 0
    {"dmaController.hdmaChannels", 1, 1, 1},                           // $420C
    {"dmaController.channel[#].invertDirection", 1, 8, 1},             // $43x0 bit 7
    {"dmaController.channel[#].hdmaIndirectAddressing", 1, 8, 1},      // $43x0 bit 6
    {"dmaController.channel[#].unusedControlFlag", 1, 8, 1},           // $43x0 bit 5
    {"dmaController.channel[#].decrement", 1, 8, 1},                   // $43x0 bit 4
    {"dmaController.channel[#].fixedTransfer", 1, 8, 1},               // $43x0 bit 3
    {"dmaController.channel[#].transferMode", 1, 8, 1},                // $43x0 bits 0-2
    {"dmaController.channel[#].destAddress", 1, 8, 1},                 // $43x1
    {"dmaController.channel[#].srcAddress", 2, 8, 1},                  // $43x2-$43x3
    {"dmaController.channel[#].srcBank", 1, 8, 1},                     // $43x4
    {"dmaController.channel[#].transferSize", 2, 8, 1},                // $43x5-$43x6
    {"dmaController.channel[#].hdmaBank", 1, 8, 1},                    // $43x7
    {"dmaController.channel[#].hdmaTableAddress", 2, 8, 1},            // $43x8-$43x9
    {"dmaController.channel[#].hdmaLineCounterAndRepeat", 1, 8, 1},    // $43xA
    {"dmaController.channel[#].unusedRegister", 1, 8, 1},              // $43xB, $43xF
    {"spc.ram", 65536, 1, 1, true},                                    // sound RAM
    {"spc.dsp.regs", 128, 1, 1, true},                                 // the DSP registers the voices run on
    {"spc.a", 1, 1, 1, true},                                          // A
    {"spc.x", 1, 1, 1, true},                                          // X
    {"spc.y", 1, 1, 1, true},                                          // Y
    {"spc.sp", 1, 1, 1, true},                                         // SP
    {"spc.ps", 1, 1, 1, true},                                         // PSW
    {"spc.pc", 2, 1, 1, true},                                         // PC
    {"spc.opStep", 1, 1, 1, true},                                     // 0: the next opcode; 1: its addressing
    {"spc.opSubStep", 1, 1, 1, true},                                  // the cycle within the step
    {"spc.cpuRegs[#]", 1, 4, 1, true},                                 // $F4-$F7 as the SPC700 reads them
    {"spc.newCpuRegs", 4, 1, 1, true},                                 // $2140-$2143 written, seen a cycle later
    {"spc.pendingCpuRegUpdate", 1, 1, 1, true},                        // 1: newCpuRegs not seen yet
    {"spc.outputReg[#]", 1, 4, 1, true},                               // $F4-$F7 as the SPC700 wrote them
    {"spc.ramReg[#]", 1, 2, 1, true},                                  // $F8, $F9
    {"spc.dspReg", 1, 1, 1, true},                                     // $F2
    {"spc.romEnabled", 1, 1, 1, true},                                 // $F1 bit 7
    {"spc.timer#.target", 1, 3, 1, true},                              // $FA-$FC
    {"spc.timer#.enabled", 1, 3, 1, true},                             // $F1 bits 0-2
};

// Where each key's value lies in the inflated body: nullptr until found.
struct MesenValues {
    std::uint8_t* value[MESEN_KEY_COUNT][MESEN_INDEX_MAX];
    std::uint32_t size[MESEN_KEY_COUNT][MESEN_INDEX_MAX];
};

enum MesenBodyRead {
    MESEN_BODY_READ,     // every record whole, every key needed there and of its size
    MESEN_BODY_DAMAGED,  // a record that does not fit, a key needed missing or of another size
};

// One pass over the body's records.
MesenBodyRead find_mesen_keys(std::uint8_t* body, std::size_t size, MesenValues& values);

// The entries of Mednafen's snes_faust module, every section's in the order
// it writes them, each with its size in bytes and the console part it feeds
// (MD_NONE: passed over). A named state is searched by section and entry
// name; an unnamed one (Supafaust's) is walked with these sizes alone. The
// rows whose name holds a '#' are one DMA channel's, written for channels
// 0-7 in turn.
#pragma once

#include <cstddef>
#include <cstdint>

enum MednafenPart {
    MD_WRAM, MD_MULTIPLICAND, MD_DIVIDEND, MD_WRAM_ADDRESS, MD_HALTED, MD_MEM_SELECT_CYCLES, MD_PC, MD_PBR,
    MD_DBR, MD_S, MD_D, MD_A, MD_X, MD_Y, MD_P, MD_E, MD_HDMA_ENABLE, MD_DMA_CONTROL, MD_DMA_B_ADDRESS,
    MD_DMA_A_ADDRESS, MD_DMA_A_BANK, MD_DMA_INDIRECT_BANK, MD_DMA_COUNT, MD_DMA_TABLE, MD_DMA_LINE_COUNTER,
    MD_DMA_UNKNOWN, MD_APU_RAM, MD_IO_FROM_SPC, MD_IO_TO_SPC, MD_APU_CONTROL, MD_APU_AUX, MD_DSP_ADDRESS,
    MD_TIMER_TARGET, MD_SPC_PC, MD_SPC_PSW, MD_SPC_A, MD_SPC_X, MD_SPC_Y, MD_SPC_SP, MD_SPC_HALTED,
    MD_SPC_OPCODE_SAVER, MD_DSP_REGS, MD_NMITIMEEN, MD_HTIME, MD_VTIME, MD_VRAM, MD_SCREEN_MODE, MD_INIDISP,
    MD_BG_MODE, MD_MOSAIC, MD_BGSC, MD_BGNBA, MD_BGHOFS, MD_BGVOFS, MD_VRAM_ADDRESS, MD_VMAIN_INC_MODE,
    MD_VMAIN_ADDR_INC, MD_VMAIN_TRANS_MASK, MD_M7SEL, MD_M7_MATRIX, MD_M7_CENTER, MD_M7_HOFS, MD_M7_VOFS,
    MD_CGRAM_ADDRESS, MD_CGRAM, MD_MAIN_ENABLE, MD_SUB_ENABLE, MD_WINDOW_SETTINGS, MD_WINDOW_MAIN,
    MD_WINDOW_SUB, MD_WINDOW_LOGIC, MD_WINDOW_POSITIONS, MD_CGWSEL, MD_CGADSUB, MD_FIXED_COLOUR, MD_OBSEL,
    MD_OAMADDL, MD_OAMADDH, MD_OAM, MD_OAM_HIGH, MD_CART_RAM, MD_WRIO, MD_NONE,
    MEDNAFEN_PART_COUNT = MD_NONE,
};

inline constexpr std::uint32_t ANY_ENTRY_SIZE = 0xFFFFFFFF;  // the cartridge RAM: the cartridge's own size
inline constexpr int MEDNAFEN_INDEX_MAX = 8;                 // DMACH[0]-DMACH[7]

struct MednafenEntry {
    const char* section;
    const char* name;
    std::uint32_t size;
    MednafenPart part;
};

inline constexpr MednafenEntry MednafenEntries[] = {
    // section, entry, bytes, part                                what the console part is
    {"MDFNRINP", "0000000001", 2, MD_NONE},
    {"MDFNRINP", "0100000001", 2, MD_NONE},
    {"SNES", "WRAM", 131072, MD_WRAM},                            // WRAM, $7E0000 first
    {"SNES", "Multiplicand", 1, MD_MULTIPLICAND},                 // $4202 as written
    {"SNES", "MultProduct", 2, MD_NONE},
    {"SNES", "Dividend", 2, MD_DIVIDEND},                         // $4204 (low) and $4205 (high) as written
    {"SNES", "DivQuotient", 2, MD_NONE},
    {"SNES", "WMAddress", 4, MD_WRAM_ADDRESS},                    // $2181-$2183 WRAM port address (17 bits)
    {"CPU", "CPUM.PIN_Delay", 4, MD_NONE},
    {"CPU", "CPUM.mdr", 1, MD_NONE},
    {"CPU", "CPUM.halted", 1, MD_HALTED},                         // 0 running; 1 WAI, 2 STP, 4 halted by DMA (flags)
    {"CPU", "CPUM.CombinedNIState", 1, MD_NONE},
    {"CPU", "CPUM.NMILineState", 1, MD_NONE},
    {"CPU", "CPUM.PrevNMILineState", 1, MD_NONE},
    {"CPU", "CPUM.MultiIRQState", 1, MD_NONE},
    {"CPU", "CPUM.MemSelectCycles", 1, MD_MEM_SELECT_CYCLES},     // $420D: 6 = FastROM (bit 0 set), 8 = slow
    {"CPUCORE", "PC", 2, MD_PC},                                  // program counter
    {"CPUCORE", "PBR", 1, MD_PBR},                                // program bank K
    {"CPUCORE", "DBRSL16", 4, MD_DBR},                            // data bank DB << 16
    {"CPUCORE", "S", 2, MD_S},                                    // stack pointer
    {"CPUCORE", "D", 2, MD_D},                                    // direct page
    {"CPUCORE", "C", 2, MD_A},                                    // accumulator A (both bytes)
    {"CPUCORE", "X", 2, MD_X},                                    // X
    {"CPUCORE", "Y", 2, MD_Y},                                    // Y
    {"CPUCORE", "P", 1, MD_P},                                    // processor status P (N V M X D I Z C)
    {"CPUCORE", "E", 1, MD_E},                                    // emulation flag E (0 or 1)
    {"DMA", "DMAEnable", 1, MD_NONE},
    {"DMA", "HDMAEnable", 1, MD_HDMA_ENABLE},                     // $420C as written
    {"DMA", "HDMAEnableMask", 1, MD_NONE},
    {"DMA", "DMACH[#].Control", 1, MD_DMA_CONTROL},               // $43c0 as written
    {"DMA", "DMACH[#].BBusAddr", 1, MD_DMA_B_ADDRESS},            // $43c1
    {"DMA", "DMACH[#].ABusAddr", 2, MD_DMA_A_ADDRESS},            // $43c2 (low), $43c3 (high)
    {"DMA", "DMACH[#].ABusBank", 1, MD_DMA_A_BANK},               // $43c4
    {"DMA", "DMACH[#].IndirBank", 1, MD_DMA_INDIRECT_BANK},       // $43c7
    {"DMA", "DMACH[#].Count", 2, MD_DMA_COUNT},                   // $43c5 (low), $43c6 (high); also the HDMA indirect address
    {"DMA", "DMACH[#].TableAddr", 2, MD_DMA_TABLE},               // $43c8 (low), $43c9 (high); moved by HDMA
    {"DMA", "DMACH[#].LineCounter", 1, MD_DMA_LINE_COUNTER},      // $43cA, bit 7 as written; moved by HDMA
    {"DMA", "DMACH[#].Unknown", 1, MD_DMA_UNKNOWN},               // $43cB (and $43cF)
    {"DMA", "DMACH[#].Offset", 1, MD_NONE},
    {"DMA", "DMACH[#].DoTransfer", 1, MD_NONE},
    {"APU", "APURAM", 65536, MD_APU_RAM},                         // sound RAM
    {"APU", "IOFromSPC700", 4, MD_IO_FROM_SPC},                   // $2140-$2143 as the main CPU reads them (SPC700 writes to $F4-$F7)
    {"APU", "IOToSPC700", 4, MD_IO_TO_SPC},                       // $2140-$2143 as the main CPU wrote them (SPC700 reads at $F4-$F7)
    {"APU", "Control", 1, MD_APU_CONTROL},                        // SPC700 $F1 (timer enables in bits 0-2)
    {"APU", "WizardRAM", 2, MD_APU_AUX},                          // SPC700 $F8, $F9
    {"APU", "DSPAddr", 1, MD_DSP_ADDRESS},                        // SPC700 $F2
    {"APU", "T01PreDiv", 4, MD_NONE},
    {"APU", "TTARGET", 3, MD_TIMER_TARGET},                       // SPC700 $FA-$FC timer targets
    {"APU", "TCOUNT", 3, MD_NONE},
    {"APU", "TOUT", 3, MD_NONE},
    {"APU", "run_count_mod", 4, MD_NONE},
    {"SPC700", "PC", 2, MD_SPC_PC},                               // SPC700 PC
    {"SPC700", "PSW", 1, MD_SPC_PSW},                             // SPC700 PSW
    {"SPC700", "A", 1, MD_SPC_A},                                 // SPC700 A
    {"SPC700", "X", 1, MD_SPC_X},                                 // SPC700 X
    {"SPC700", "Y", 1, MD_SPC_Y},                                 // SPC700 Y
    {"SPC700", "SP", 1, MD_SPC_SP},                               // SPC700 SP (low byte; page 1)
    {"SPC700", "Halted", 1, MD_SPC_HALTED},                       // SPC700 SLEEP/STOP
    {"SPC700", "opcode_saver", 4, MD_SPC_OPCODE_SAVER},           // internal: instruction under way
    {"SPC700", "cycle_counter", 4, MD_NONE},
    {"DSP", "Regs", 128, MD_DSP_REGS},                            // DSP registers $00-$7F as written
    {"DSP", "HGS.KPollCycle", 1, MD_NONE},
    {"DSP", "HGS.RateCounter", 2, MD_NONE},
    {"DSP", "HGS.NoiseVal", 2, MD_NONE},
    {"DSP", "HGS.Accum", 4, MD_NONE},
    {"DSP", "HGS.EchoAccum", 4, MD_NONE},
    {"DSP", "HGS.IKON", 1, MD_NONE},
    {"DSP", "HGS.Pending_ENDX", 1, MD_NONE},
    {"DSP", "HGS.Latch_IKON", 1, MD_NONE},
    {"DSP", "HGS.Latch_KOFF", 1, MD_NONE},
    {"DSP", "HGS.Latch_PMON", 1, MD_NONE},
    {"DSP", "HGS.Latch_NON", 1, MD_NONE},
    {"DSP", "HGS.Latch_EON", 1, MD_NONE},
    {"DSP", "HGS.Latch_DIR", 1, MD_NONE},
    {"DSP", "HGS.EchoWriteDisable", 1, MD_NONE},
    {"DSP", "HGS.Latch_EDL", 1, MD_NONE},
    {"DSP", "HGS.Latch_ESA", 1, MD_NONE},
    {"DSP", "HGS.Latch_FIR", 8, MD_NONE},
    {"DSP", "HGS.EchoFIROut", 4, MD_NONE},
    {"DSP", "&HGS.EchoFIRBuf[0][0]", 32, MD_NONE},
    {"DSP", "HGS.EchoFIRBufPos", 1, MD_NONE},
    {"DSP", "HGS.EchoBase", 2, MD_NONE},
    {"DSP", "HGS.EchoOffset", 2, MD_NONE},
    {"DSP", "HGS.EchoBound", 2, MD_NONE},
    {"DSP", "Voices->BRR_Addr", 16, MD_NONE},
    {"DSP", "Voices->BRR_Offs", 8, MD_NONE},
    {"DSP", "Voices->BRR_Header", 8, MD_NONE},
    {"DSP", "Voices->BRR_Data", 16, MD_NONE},
    {"DSP", "Voices->RB", 384, MD_NONE},
    {"DSP", "Voices->RB_Pos", 8, MD_NONE},
    {"DSP", "Voices->RB_In", 8, MD_NONE},
    {"DSP", "Voices->Latch_SRCN", 8, MD_NONE},
    {"DSP", "Voices->Addr", 16, MD_NONE},
    {"DSP", "Voices->StartReload", 8, MD_NONE},
    {"DSP", "Voices->LoopReload", 8, MD_NONE},
    {"DSP", "Voices->Latch_ADSR1", 8, MD_NONE},
    {"DSP", "Voices->ADSRPhase", 8, MD_NONE},
    {"DSP", "Voices->ADSRLevel", 16, MD_NONE},
    {"DSP", "Voices->ADSRBentFastNext", 8, MD_NONE},
    {"DSP", "Voices->Pending_ENVX", 8, MD_NONE},
    {"DSP", "Voices->Pending_OUTX", 8, MD_NONE},
    {"DSP", "Voices->CurSample", 16, MD_NONE},
    {"DSP", "Voices->Pitch", 32, MD_NONE},
    {"DSP", "Voices->Phase", 32, MD_NONE},
    {"DSP", "OutputL", 2, MD_NONE},
    {"DSP", "DSP_CycPhase", 1, MD_NONE},
    {"APU_IPL_HLE", "HLEPhase", 4, MD_NONE},
    {"APU_IPL_HLE", "HLELoadAddr", 2, MD_NONE},
    {"APU_IPL_HLE", "HLECounter", 1, MD_NONE},
    {"APU_IPL_HLE", "HLEHS", 1, MD_NONE},
    {"APU_IPL_HLE", "HLESuckCounter", 4, MD_NONE},
    {"APU_IPL_HLE", "HLETemp", 1, MD_NONE},
    {"PPU", "LineStartTS", 4, MD_NONE},
    {"PPU", "HLatch", 4, MD_NONE},
    {"PPU", "VLatch", 4, MD_NONE},
    {"PPU", "HLatchReadShift", 4, MD_NONE},
    {"PPU", "VLatchReadShift", 4, MD_NONE},
    {"PPU", "NMITIMEEN", 1, MD_NMITIMEEN},                        // $4200 as written
    {"PPU", "IRQThing", 1, MD_NONE},
    {"PPU", "HTime", 2, MD_HTIME},                                // $4207 (low), $4208 bit 0 (9 bits)
    {"PPU", "VTime", 2, MD_VTIME},                                // $4209 (low), $420A bit 0 (9 bits)
    {"PPU", "HVBJOY", 1, MD_NONE},
    {"PPU", "NMIFlag", 1, MD_NONE},
    {"PPU", "IRQFlag", 1, MD_NONE},
    {"PPU", "JPReadCounter", 1, MD_NONE},
    {"PPU", "VBlank", 1, MD_NONE},
    {"PPU", "LineCounter", 4, MD_NONE},
    {"PPU", "LinePhase", 4, MD_NONE},
    {"PPU", "scanline", 4, MD_NONE},
    {"PPU", "BusLatch", 2, MD_NONE},
    {"PPU", "Status", 2, MD_NONE},
    {"PPU", "VRAM", 65536, MD_VRAM},                              // VRAM, word w low byte first (= VRAM byte address order)
    {"PPU", "ScreenMode", 1, MD_SCREEN_MODE},                     // $2133 as written
    {"PPU", "INIDisp", 1, MD_INIDISP},                            // $2100 as written
    {"PPU", "BGMode", 1, MD_BG_MODE},                             // $2105 as written
    {"PPU", "Mosaic", 1, MD_MOSAIC},                              // $2106 as written
    {"PPU", "MosaicYOffset", 1, MD_NONE},
    {"PPU", "BGSC", 4, MD_BGSC},                                  // $2107-$210A as written
    {"PPU", "BGNBA", 2, MD_BGNBA},                                // $210B, $210C as written
    {"PPU", "BGOFSPrev", 1, MD_NONE},
    {"PPU", "BGHOFS", 8, MD_BGHOFS},                              // BG1-4 horizontal scroll, 10 bits
    {"PPU", "BGVOFS", 8, MD_BGVOFS},                              // BG1-4 vertical scroll, 10 bits
    {"PPU", "VRAM_Addr", 2, MD_VRAM_ADDRESS},                     // $2116 (low), $2117 (high): the current VRAM word address, all 16 bits
    {"PPU", "VRAM_ReadBuffer", 2, MD_NONE},
    {"PPU", "VMAIN_IncMode", 1, MD_VMAIN_INC_MODE},               // $2115 bit 7
    {"PPU", "VMAIN_AddrInc", 4, MD_VMAIN_ADDR_INC},               // $2115 bits 0-1 as a step: 1, 32, 128 (codes 2 and 3)
    {"PPU", "VMAIN_AddrTransMaskA", 4, MD_VMAIN_TRANS_MASK},      // $2115 bits 2-3: 0x7FFF, 0x7F00, 0x7E00, 0x7C00 for 0-3
    {"PPU", "VMAIN_AddrTransShiftB", 4, MD_NONE},
    {"PPU", "VMAIN_AddrTransMaskC", 4, MD_NONE},
    {"PPU", "M7Prev", 1, MD_NONE},
    {"PPU", "M7SEL", 1, MD_M7SEL},                                // $211A AND 0xC3
    {"PPU", "M7Matrix", 8, MD_M7_MATRIX},                         // $211B-$211E (16 bits each)
    {"PPU", "M7Center", 4, MD_M7_CENTER},                         // $211F, $2120: 13 bits sign-extended
    {"PPU", "M7HOFS", 2, MD_M7_HOFS},                             // $210D as mode 7 uses it: 13 bits sign-extended
    {"PPU", "M7VOFS", 2, MD_M7_VOFS},                             // $210E as mode 7 uses it: 13 bits sign-extended
    {"PPU", "CGRAM_Toggle", 1, MD_NONE},
    {"PPU", "CGRAM_Buffer", 1, MD_NONE},
    {"PPU", "CGRAM_Addr", 1, MD_CGRAM_ADDRESS},                   // $2121: the current CGRAM word address
    {"PPU", "CGRAM", 512, MD_CGRAM},                              // CGRAM, 15-bit colours, bit 15 always 0
    {"PPU", "MSEnable", 1, MD_MAIN_ENABLE},                       // $212C AND 0x1F
    {"PPU", "SSEnable", 1, MD_SUB_ENABLE},                        // $212D AND 0x1F
    {"PPU", "WMSettings", 3, MD_WINDOW_SETTINGS},                 // $2123-$2125 as written
    {"PPU", "WMMainEnable", 1, MD_WINDOW_MAIN},                   // $212E as written
    {"PPU", "WMSubEnable", 1, MD_WINDOW_SUB},                     // $212F as written
    {"PPU", "WMLogic", 2, MD_WINDOW_LOGIC},                       // $212A (bits 0-7), $212B AND 0x0F (bits 8-11)
    {"PPU", "&WindowPos[0][0]", 4, MD_WINDOW_POSITIONS},          // $2126-$2129 in order
    {"PPU", "CGWSEL", 1, MD_CGWSEL},                              // $2130 as written
    {"PPU", "CGADSUB", 1, MD_CGADSUB},                            // $2131 as written
    {"PPU", "FixedColor", 2, MD_FIXED_COLOUR},                    // $2132 result: red 0-4, green 5-9, blue 10-14
    {"PPU", "OBSEL", 1, MD_OBSEL},                                // $2101 as written
    {"PPU", "OAMADDL", 1, MD_OAMADDL},                            // $2102 as written
    {"PPU", "OAMADDH", 1, MD_OAMADDH},                            // $2103 as written
    {"PPU", "OAM_Buffer", 1, MD_NONE},
    {"PPU", "OAM_Addr", 4, MD_NONE},
    {"PPU", "OAM", 512, MD_OAM},                                  // OAM low table
    {"PPU", "OAMHI", 32, MD_OAM_HIGH},                            // OAM high table
    {"PPU", "InterlaceOnSample", 1, MD_NONE},
    {"CART", "&CartRAM[0]", ANY_ENTRY_SIZE, MD_CART_RAM},               // cartridge SRAM, exactly its size; absent (section of 0 bytes) without SRAM
    {"INPUT", "JoyARData", 8, MD_NONE},
    {"INPUT", "JoyLS", 1, MD_NONE},
    {"INPUT", "WRIO", 1, MD_WRIO},                                // $4201 as written
    {"GP_PORT0", "buttons", 2, MD_NONE},
    {"GP_PORT0", "latched", 4, MD_NONE},
    {"GP_PORT0", "pls", 1, MD_NONE},
    {"GP_PORT1", "buttons", 2, MD_NONE},
    {"GP_PORT1", "latched", 4, MD_NONE},
    {"GP_PORT1", "pls", 1, MD_NONE},
};
inline constexpr std::size_t MEDNAFEN_ENTRY_COUNT = sizeof MednafenEntries / sizeof MednafenEntries[0];

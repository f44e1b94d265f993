// Where the Mesen-S core (format 9) keeps each value Mesen2's keys name:
// the body is the emulator's components in a fixed order, each a u32
// length and its bytes, and every value lies at a fixed offset from the
// first byte after its component's length. The offsets are those measured
// on the core's own states. A value Mesen-S keeps nowhere is read from
// zeros (or, for the 65816's port writes the SPC700 is yet to see, from the
// ports it sees).
#pragma once

#include <cstddef>
#include <cstdint>

#include "input/mesen2/mesen2_keys.h"

// The header: "MSS", the versions, 40 'X' where a SHA-1 would go, the Game
// Boy flag, the ROM's file name with its length.
inline constexpr std::size_t MESEN_S_SHA1 = 11;            // 40: 'X' each
inline constexpr std::size_t MESEN_S_SHA1_SIZE = 40;
inline constexpr std::size_t MESEN_S_GAME_BOY_FLAG = 51;        // 1: 0 for a Super Nintendo game
inline constexpr std::size_t MESEN_S_NAME_LENGTH = 52;     // u32
inline constexpr std::size_t MESEN_S_NAME = 56;
inline constexpr std::uint32_t MESEN_S_FORMAT_READ = 9;    // the libretro core's: no compression

enum MesenSComponent {
    MSC_CPU, MSC_MEMORY, MSC_PPU, MSC_DMA, MSC_REGISTERS, MSC_CARTRIDGE, MSC_CONTROLLERS, MSC_SPC,
    MESEN_S_COMPONENT_COUNT,
    MSC_NONE,  // kept nowhere
};

// Each component's length; the cartridge's is 4 and its battery RAM's, the
// controllers' follows their input state.
inline constexpr std::uint32_t ANY_COMPONENT_LENGTH = 0;
inline constexpr std::uint32_t MesenSLengths[MESEN_S_COMPONENT_COUNT] = {
    36, 131106, 68975, 202, 57, ANY_COMPONENT_LENGTH, ANY_COMPONENT_LENGTH, 66306,
};

// An array's u32 element count before its elements: each must be as here,
// or the component is of another build.
struct MesenSCount {
    MesenSComponent component;
    std::uint32_t offset;
    std::uint32_t count;
};
inline constexpr MesenSCount MesenSCounts[] = {
    {MSC_MEMORY, 18, 131072},  // _workRam
    {MSC_PPU, 243, 32768},     // _vram, in words
    {MSC_PPU, 65783, 544},     // _oamRam
    {MSC_PPU, 66331, 256},     // _cgram, in words
    {MSC_SPC, 103, 65536},     // ram
    {MSC_SPC, 65643, 640},     // dspState
};
inline constexpr std::uint32_t MESEN_S_SAVE_RAM_COUNT = 0;  // in the cartridge: the battery RAM's size, then its bytes

// A key's place: the first copy's offset, then the steps between copies of
// its first index and of its second.
struct MesenSPlace {
    std::uint32_t offset;
    std::uint8_t component;  // a MesenSComponent
    std::uint8_t outer_step;
    std::uint8_t inner_step;
};
inline constexpr MesenSPlace NOWHERE = {0, MSC_NONE, 0, 0};

inline constexpr MesenSPlace MesenSPlaces[MESEN_KEY_COUNT] = {
    // offset component  steps   the key it stands for
    {4, MSC_CPU, 0, 0},           // cpu.a
    {29, MSC_CPU, 0, 0},          // cpu.x
    {31, MSC_CPU, 0, 0},          // cpu.y
    {26, MSC_CPU, 0, 0},          // cpu.sp
    {14, MSC_CPU, 0, 0},          // cpu.d
    {16, MSC_CPU, 0, 0},          // cpu.dbr
    {19, MSC_CPU, 0, 0},          // cpu.k
    {25, MSC_CPU, 0, 0},          // cpu.ps
    {21, MSC_CPU, 0, 0},          // cpu.pc
    {17, MSC_CPU, 0, 0},          // cpu.emulationMode
    {22, MSC_MEMORY, 0, 0},       // memoryManager.workRam
    {247, MSC_PPU, 0, 0},         // ppu.vram
    {65787, MSC_PPU, 0, 0},       // ppu.oamRam
    {66335, MSC_PPU, 0, 0},       // ppu.cgram
    {4, MSC_CARTRIDGE, 0, 0},     // cart.saveRam
    {4, MSC_PPU, 0, 0},           // ppu.forcedBlank
    {5, MSC_PPU, 0, 0},           // ppu.screenBrightness
    {16, MSC_PPU, 0, 0},          // ppu.bgMode
    {17, MSC_PPU, 0, 0},          // ppu.mode1Bg3Priority
    {18, MSC_PPU, 0, 0},          // ppu.mainScreenLayers
    {19, MSC_PPU, 0, 0},          // ppu.subScreenLayers
    {20, MSC_PPU, 0, 0},          // ppu.vramAddress
    {22, MSC_PPU, 0, 0},          // ppu.vramIncrementValue
    {23, MSC_PPU, 0, 0},          // ppu.vramAddressRemapping
    {24, MSC_PPU, 0, 0},          // ppu.vramAddrIncrementOnSecondReg
    {29, MSC_PPU, 0, 0},          // ppu.cgramAddress
    {30, MSC_PPU, 0, 0},          // ppu.mosaicSize
    {31, MSC_PPU, 0, 0},          // ppu.mosaicEnabled
    {34, MSC_PPU, 0, 0},          // ppu.oamMode
    {35, MSC_PPU, 0, 0},          // ppu.oamBaseAddress
    {37, MSC_PPU, 0, 0},          // ppu.oamAddressOffset
    {39, MSC_PPU, 0, 0},          // ppu.oamRamAddress
    {41, MSC_PPU, 0, 0},          // ppu.enableOamPriority
    {47, MSC_PPU, 0, 0},          // ppu.hiResMode
    {48, MSC_PPU, 0, 0},          // ppu.screenInterlace
    {49, MSC_PPU, 0, 0},          // ppu.objInterlace
    {50, MSC_PPU, 0, 0},          // ppu.overscanMode
    {51, MSC_PPU, 0, 0},          // ppu.directColorMode
    {52, MSC_PPU, 0, 0},          // ppu.colorMathClipMode
    {56, MSC_PPU, 0, 0},          // ppu.colorMathPreventMode
    {60, MSC_PPU, 0, 0},          // ppu.colorMathAddSubscreen
    {61, MSC_PPU, 0, 0},          // ppu.colorMathEnabled
    {62, MSC_PPU, 0, 0},          // ppu.colorMathSubtractMode
    {63, MSC_PPU, 0, 0},          // ppu.colorMathHalveResult
    {64, MSC_PPU, 0, 0},          // ppu.fixedColor
    {75, MSC_PPU, 4, 0},          // ppu.maskLogic[#]
    {99, MSC_PPU, 1, 0},          // ppu.windowMaskMain[#]
    {104, MSC_PPU, 1, 0},         // ppu.windowMaskSub[#]
    {109, MSC_PPU, 0, 0},         // ppu.mode7.centerX
    {111, MSC_PPU, 0, 0},         // ppu.mode7.centerY
    {113, MSC_PPU, 0, 0},         // ppu.extBgEnabled
    {114, MSC_PPU, 0, 0},         // ppu.mode7.fillWithTile0
    {115, MSC_PPU, 0, 0},         // ppu.mode7.horizontalMirroring
    {116, MSC_PPU, 0, 0},         // ppu.mode7.hscroll
    {118, MSC_PPU, 0, 0},         // ppu.mode7.largeMap
    {119, MSC_PPU, 2, 0},         // ppu.mode7.matrix[#]
    {128, MSC_PPU, 0, 0},         // ppu.mode7.verticalMirroring
    {129, MSC_PPU, 0, 0},         // ppu.mode7.vscroll
    {151, MSC_PPU, 15, 0},        // ppu.layers[#].chrAddress
    {153, MSC_PPU, 15, 0},        // ppu.layers[#].doubleHeight
    {154, MSC_PPU, 15, 0},        // ppu.layers[#].doubleWidth
    {155, MSC_PPU, 15, 0},        // ppu.layers[#].hscroll
    {157, MSC_PPU, 15, 0},        // ppu.layers[#].largeTiles
    {158, MSC_PPU, 15, 0},        // ppu.layers[#].tilemapAddress
    {160, MSC_PPU, 15, 0},        // ppu.layers[#].vscroll
    {211, MSC_PPU, 18, 1},        // ppu.window[#].activeLayers[#]
    {217, MSC_PPU, 18, 1},        // ppu.window[#].invertedLayers[#]
    {223, MSC_PPU, 18, 0},        // ppu.window[#].left
    {224, MSC_PPU, 18, 0},        // ppu.window[#].right
    {6, MSC_REGISTERS, 0, 0},     // internalRegisters.enableNmi
    {8, MSC_REGISTERS, 0, 0},     // internalRegisters.enableVerticalIrq
    {7, MSC_REGISTERS, 0, 0},     // internalRegisters.enableHorizontalIrq
    {24, MSC_REGISTERS, 0, 0},    // internalRegisters.enableAutoJoypadRead
    {13, MSC_REGISTERS, 0, 0},    // internalRegisters.ioPortOutput
    {34, MSC_REGISTERS, 0, 0},    // internalRegisters.aluMulDiv.multOperand1
    {35, MSC_REGISTERS, 0, 0},    // internalRegisters.aluMulDiv.multOperand2
    {38, MSC_REGISTERS, 0, 0},    // internalRegisters.aluMulDiv.dividend
    {40, MSC_REGISTERS, 0, 0},    // internalRegisters.aluMulDiv.divisor
    {9, MSC_REGISTERS, 0, 0},     // internalRegisters.horizontalTimer
    {11, MSC_REGISTERS, 0, 0},    // internalRegisters.verticalTimer
    {4, MSC_REGISTERS, 0, 0},     // internalRegisters.enableFastRom
    {5, MSC_DMA, 0, 0},           // dmaController.hdmaChannels
    {32, MSC_DMA, 23, 0},         // dmaController.channel[#].invertDirection
    {28, MSC_DMA, 23, 0},         // dmaController.channel[#].hdmaIndirectAddressing
    {39, MSC_DMA, 23, 0},         // dmaController.channel[#].unusedControlFlag
    {22, MSC_DMA, 23, 0},         // dmaController.channel[#].decrement
    {25, MSC_DMA, 23, 0},         // dmaController.channel[#].fixedTransfer
    {36, MSC_DMA, 23, 0},         // dmaController.channel[#].transferMode
    {23, MSC_DMA, 23, 0},         // dmaController.channel[#].destAddress
    {33, MSC_DMA, 23, 0},         // dmaController.channel[#].srcAddress
    {35, MSC_DMA, 23, 0},         // dmaController.channel[#].srcBank
    {37, MSC_DMA, 23, 0},         // dmaController.channel[#].transferSize
    {26, MSC_DMA, 23, 0},         // dmaController.channel[#].hdmaBank
    {30, MSC_DMA, 23, 0},         // dmaController.channel[#].hdmaTableAddress
    {29, MSC_DMA, 23, 0},         // dmaController.channel[#].hdmaLineCounterAndRepeat
    NOWHERE,                      // dmaController.channel[#].unusedRegister: $43xB, not kept
    {107, MSC_SPC, 0, 0},         // spc.ram
    {65647, MSC_SPC, 0, 0},       // spc.dsp.regs: the DSP state's first 128 bytes
    {4, MSC_SPC, 0, 0},           // spc.a
    {17, MSC_SPC, 0, 0},          // spc.x
    {18, MSC_SPC, 0, 0},          // spc.y
    {16, MSC_SPC, 0, 0},          // spc.sp
    {15, MSC_SPC, 0, 0},          // spc.ps
    {13, MSC_SPC, 0, 0},          // spc.pc
    {66302, MSC_SPC, 0, 0},       // spc.opStep
    {66303, MSC_SPC, 0, 0},       // spc.opSubStep
    {23, MSC_SPC, 1, 0},          // spc.cpuRegs[#]
    {23, MSC_SPC, 0, 0},          // spc.newCpuRegs: none pending, the ports as seen
    NOWHERE,                      // spc.pendingCpuRegUpdate: 0
    {31, MSC_SPC, 1, 0},          // spc.outputReg[#]
    {39, MSC_SPC, 1, 0},          // spc.ramReg[#]
    {53, MSC_SPC, 0, 0},          // spc.dspReg
    {54, MSC_SPC, 0, 0},          // spc.romEnabled
    {71, MSC_SPC, 12, 0},         // spc.timer#.target
    {72, MSC_SPC, 12, 0},         // spc.timer#.enabled
};

// Reading a snes9x2002 state: the old freeze format, "#!snes9x:0001" and a
// line feed, then blocks with the heads of Snes9x's own. Each structure
// block's head gives the extent of the emulator's C structure, but its
// fields are written packed from the block's first byte: the rest of the
// block was never written and is passed over. The CPU and SOU blocks'
// lengths tell a 64-bit build from a 32-bit ARM one. Integers big-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/state_facts.h"
#include "input/state_container.h"

inline constexpr char OLD_FREEZE_SIGNATURE[] = "#!snes9x:";
inline constexpr int OLD_FREEZE_VERSION_READ = 1;

enum OldFreezeBlock {
    OLD_NAM, OLD_CPU, OLD_REG, OLD_PPU, OLD_DMA, OLD_VRA, OLD_RAM, OLD_SRA, OLD_FIL,
    OLD_APU, OLD_ARE, OLD_ARA, OLD_SOU,  // the sound blocks, all there or none (sound off)
    OLD_BLOCK_COUNT,
};
inline constexpr int OLD_FIRST_SOUND_BLOCK = OLD_APU;

enum Snes9x2002Build { S9X2002_64, S9X2002_32, S9X2002_BUILD_COUNT };

inline constexpr std::size_t OLD_ANY_LENGTH = 0;
struct OldFreezeBlockRule {
    char name[4];
    std::size_t length[S9X2002_BUILD_COUNT];  // as the head gives it: the structure's extent
    std::size_t data;                         // the packed fields' bytes at its start
};
inline constexpr OldFreezeBlockRule OldFreezeBlocks[OLD_BLOCK_COUNT] = {
    //         64-bit   32-bit      data
    {"NAM", {OLD_ANY_LENGTH, OLD_ANY_LENGTH}, 0},
    {"CPU", {106, 86}, 33},
    {"REG", {16, 16}, 16},
    {"PPU", {2782, 2782}, 2625},
    {"DMA", {176, 176}, 152},
    {"VRA", {65536, 65536}, 65536},
    {"RAM", {131072, 131072}, 131072},
    {"SRA", {131072, 131072}, 131072},
    {"FIL", {32768, 32768}, 32768},
    {"APU", {222, 222}, 221},
    {"ARE", {12, 12}, 7},
    {"ARA", {65536, 65536}, 65536},
    {"SOU", {2356, 1976}, 984},
};
inline constexpr const char* Snes9x2002Kinds[S9X2002_BUILD_COUNT] = {
    "snes9x2002 state (64-bit build)",
    "snes9x2002 state (32-bit ARM build)",
};

// The packed fields the reader takes, from each block's first byte (REG's
// 16 bytes are those of every freeze format).
inline constexpr std::uint32_t OLD_PPU_BG_VOFFSET = 15;  // 2: BG[0].VOffset; BG[n] 11 bytes on
inline constexpr std::uint32_t OLD_PPU_BG_HOFFSET = 17;  // 2: BG[0].HOffset
inline constexpr std::uint32_t OLD_PPU_BG_SIZE = 11;
inline constexpr std::uint32_t OLD_PPU_CGDATA = 58;      // 512: 256 colours, big-endian words
inline constexpr std::uint32_t OLD_PPU_MATRIX_A = 1996;  // 2: $211B; B, C, D, CentreX, CentreY follow
inline constexpr std::uint32_t OLD_PPU_FIXED_RED = 2012; // 1: green and blue follow
inline constexpr std::uint32_t OLD_PPU_OAM_DATA = 2078;  // 544
inline constexpr std::uint32_t OLD_DMA_SIZE = 19;        // a channel
inline constexpr std::uint32_t OLD_DMA_TRANSFER_BYTES = 10;  // 2: $43x5-$43x6 as written
// The sound blocks: APU (the timers and ports), ARE (the SPC700), ARA (the
// sound RAM), SOU (the voices).
inline constexpr std::uint32_t OLD_APU_SHOW_ROM = 4;       // 1: $F1 bit 7
inline constexpr std::uint32_t OLD_APU_KEYED = 6;          // 1: KeyedChannels
inline constexpr std::uint32_t OLD_APU_OUT_PORTS = 7;      // 4: the SPC700's writes to $F4-$F7
inline constexpr std::uint32_t OLD_APU_DSP = 11;           // 128: the DSP registers as written
inline constexpr std::uint32_t OLD_APU_EXTRA_RAM = 139;    // 64: the RAM under the IPL ROM
inline constexpr std::uint32_t OLD_APU_TIMER_ENABLED = 215;  // 3: $F1 bits 0-2
inline constexpr std::uint32_t OLD_ARE_P = 0;              // 1: the PSW, packed at every frame's end
inline constexpr std::uint32_t OLD_ARE_Y = 1;              // 1: YA's high byte
inline constexpr std::uint32_t OLD_ARE_A = 2;              // 1: YA's low byte
inline constexpr std::uint32_t OLD_ARE_X = 3;
inline constexpr std::uint32_t OLD_ARE_SP = 4;
inline constexpr std::uint32_t OLD_ARE_PC = 5;             // 2
inline constexpr std::uint32_t OLD_SOU_CHANNELS = 48;      // 4: channels[0].state; channel n 117 bytes on
inline constexpr std::uint32_t OLD_SOU_CHANNEL_SIZE = 117;

enum Snes9x2002Verdict {
    S9X2002_READ,
    S9X2002_DAMAGED,        // a block cut, missing, out of order or of no build's length
    S9X2002_OTHER_VERSION,  // "#!snes9x:" of another version
};

struct Snes9x2002State {
    Snes9x2002Verdict verdict;
    Snes9x2002Build build;
    int version;
    bool sound_blocks;  // the four sound blocks are there
    UnwrappedState unwrapped;
};

bool holds_snes9x2002_state(const std::uint8_t* core, std::size_t size);
Snes9x2002State read_snes9x2002_state(const UnwrappedState& unwrapped, UnwrapResult unwrap);
int load_snes9x2002_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap);
void describe_snes9x2002_state(const Snes9x2002State& state, StateFacts& facts);

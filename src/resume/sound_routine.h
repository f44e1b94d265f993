// The SPC700 side of a resume ROM's sound: what the 65816 sends to the
// sound processor after power-on, and the two SPC700 routines among it.
//
// 1. Through the IPL ROM's protocol, the loader, to $0002.
// 2. To the loader, a byte a handshake: the 128 DSP registers, with echo
//    writes held off, the output muted and no voice keyed on.
// 3. To the loader, three bytes a handshake ($2141-$2143, the count in
//    $2140): sound RAM $0100-$FFFF, in which page 1's free stack bytes hold
//    the return into the game, and $FFC0-$FFFF (under the IPL ROM) the tail,
//    in strides of 192 bytes, six blocks of 32. Each stride begins with a
//    header handshake that says how it comes: sent (64 handshakes follow),
//    or filled by the loader itself, half again as fast, each block with
//    one of two values: runs of one byte (unused RAM, cleared areas), the
//    stripes of 32 bytes that emulators fill the RAM with at power-on, and
//    the echo area, given silent (the DSP rewrites it within the echo's
//    delay).
// 4. To the tail, a byte a handshake: page 0, $00-$EF, over the loader.
//    The tail then waits until $2140 holds the game's own byte (the 65816
//    writes $2141-$2143 first), keys the sounding voices on, gives FLG the
//    state's value (the output opens, and echo writes go on: last, as the
//    echo area may cover the tail and the return), sets the SPC700's
//    registers and returns into the game through the return, which sets
//    $F1 and pulls PSW and PC.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/sound_parts.h"

inline constexpr std::uint16_t SPC_LOADER_AT = 0x0002;  // the IPL ROM keeps its pointer at $00-$01
inline constexpr std::size_t SPC_LOADER_MAX = 0xF0 - SPC_LOADER_AT;
inline constexpr std::uint32_t SPC_BULK_FROM = 0x0100;
inline constexpr std::size_t SPC_BULK_SIZE = SOUND_RAM_SIZE - SPC_BULK_FROM;
inline constexpr std::size_t SPC_BULK_GROUP = 3;             // $2141-$2143
inline constexpr std::size_t SPC_BULK_STRIDE = 192;          // bytes the loader's Y reaches before its base moves
inline constexpr std::size_t SPC_BULK_STRIDES = SPC_BULK_SIZE / SPC_BULK_STRIDE;  // 340
inline constexpr std::size_t SPC_STRIDE_GROUPS = SPC_BULK_STRIDE / SPC_BULK_GROUP;  // 64
inline constexpr std::size_t SPC_FILL_BLOCK = 32;
inline constexpr std::size_t SPC_STRIDE_BLOCKS = SPC_BULK_STRIDE / SPC_FILL_BLOCK;  // 6
// What the bulk sends: each stride's header group, and a sent stride's groups.
inline constexpr std::size_t SPC_BULK_GROUPS_MAX = SPC_BULK_STRIDES * (1 + SPC_STRIDE_GROUPS);
inline constexpr std::uint8_t SPC_BULK_FIRST_COUNT = 0x80;   // after the DSP's counts 0-127
// A stride's header: $2141 its kind, $2142 and $2143 the two values of a
// filled stride. A filled stride's kind has bit 7 set, and bit n the
// value of block n: 0 the first, 1 the second.
inline constexpr std::uint8_t SPC_STRIDE_SENT = 0x00;
inline constexpr std::uint8_t SPC_STRIDE_FILLED = 0x80;
inline constexpr std::size_t SPC_PAGE_ZERO_SIZE = 0xF0;       // $00-$EF; $F0-$FF are registers
inline constexpr std::uint16_t SPC_TAIL_AT = 0xFFC0;
inline constexpr std::size_t SPC_TAIL_MAX = SOUND_RAM_SIZE - SPC_TAIL_AT;
static_assert(SPC_BULK_SIZE % SPC_BULK_GROUP == 0 && SPC_BULK_SIZE % SPC_BULK_STRIDE == 0);
static_assert(SPC_BULK_STRIDE % SPC_BULK_GROUP == 0 && SPC_BULK_STRIDE % SPC_FILL_BLOCK == 0);
static_assert(SPC_BULK_FROM % SPC_FILL_BLOCK == 0);

// What the 65816 sends, in that order.
struct SoundPlan {
    std::uint8_t loader[SPC_LOADER_MAX];
    std::size_t loader_size;
    std::uint8_t dsp[DSP_REGISTER_COUNT];
    std::uint8_t ram[SOUND_RAM_SIZE];  // the sound RAM restored: $0100-$FFFF in step 3, $00-$EF in step 4
    std::uint8_t bulk[SPC_BULK_GROUPS_MAX * SPC_BULK_GROUP];  // what step 3 sends
    std::size_t bulk_groups;
    std::uint8_t bulk_last_count;      // the count of step 3's last handshake
    bool branches_fit;                 // every branch of the two routines reaches its target
    std::size_t tail_size;             // of the tail at $FFC0, SPC_TAIL_MAX at most
    std::uint8_t page_zero_count;      // the count of step 4's first byte
    std::uint8_t ports[SOUND_PORT_COUNT];  // $2140-$2143 as the game wrote them; $2140 starts the game's sound
};

void plan_sound_restore(const SoundParts& sound, SoundPlan& plan);

// A DMA channel as the readers that keep it decoded hold it, and the
// $43x0-$43xF bytes it is written back as: the one place that knows how
// the fields sit in the registers.
#pragma once

#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/console_parts.h"

struct DmaChannelFields {
    bool direction;              // $43x0 bit 7: B bus to A bus
    bool indirect;               // $43x0 bit 6: HDMA indirect
    bool unused;                 // $43x0 bit 5
    bool decrement;              // $43x0 bit 4
    bool fixed;                  // $43x0 bit 3
    std::uint8_t mode;           // $43x0 bits 0-2
    std::uint8_t b_address;      // $43x1
    std::uint16_t a_address;     // $43x2-$43x3
    std::uint8_t a_bank;         // $43x4
    std::uint16_t count;         // $43x5-$43x6, also the indirect address
    std::uint8_t indirect_bank;  // $43x7
    std::uint16_t table_address; // $43x8-$43x9
    std::uint8_t line_counter;   // $43xA, bit 7 as written
    std::uint8_t unknown;        // $43xB, which $43xF reads and writes too
};

inline constexpr int DMA_CHANNEL_COUNT = 8;
inline constexpr int DMA_REGISTER_STRIDE = 0x10;

// The B-bus registers each transfer mode ($43x0 bits 0-2) writes, as
// offsets from $43x1.
struct DmaModePattern {
    int count;
    std::uint8_t offset[4];
};
inline constexpr DmaModePattern DmaModePatterns[8] = {
    {1, {0}}, {2, {0, 1}}, {2, {0, 0}}, {4, {0, 0, 1, 1}}, {4, {0, 1, 2, 3}}, {4, {0, 1, 0, 1}}, {2, {0, 0}}, {4, {0, 0, 1, 1}},
};

// The memory whose data port a channel of these $43x0 and $43x1 bytes
// writes: $2104 OAM, $2118/$2119 VRAM, $2180 WRAM; nullptr for none. HDMA
// through them changes memory, not a picture register.
inline const char* dma_memory_port(std::uint8_t control, std::uint8_t b_address)
{
    const DmaModePattern& pattern = DmaModePatterns[control & 0x07];
    for (int n = 0; n < pattern.count; ++n) {
        const std::uint8_t port = static_cast<std::uint8_t>(b_address + pattern.offset[n]);
        if (port == 0x04) return "OAM";
        if (port == 0x18 || port == 0x19) return "VRAM";
        if (port == 0x80) return "WRAM";
    }
    return nullptr;
}

// The channel's $43x0 bits from the byte as written.
inline void set_dma_control(DmaChannelFields& c, std::uint8_t control)
{
    c.direction = (control & 0x80) != 0;
    c.indirect = (control & 0x40) != 0;
    c.unused = (control & 0x20) != 0;
    c.decrement = (control & 0x10) != 0;
    c.fixed = (control & 0x08) != 0;
    c.mode = static_cast<std::uint8_t>(control & 0x07);
}

inline void store_dma_channel(int n, const DmaChannelFields& c)
{
    std::uint8_t* reg = DmaRegisterPage + n * DMA_REGISTER_STRIDE;
    reg[0x0] = low8((c.direction ? 0x80u : 0u) | (c.indirect ? 0x40u : 0u) | (c.unused ? 0x20u : 0u) |
                    (c.decrement ? 0x10u : 0u) | (c.fixed ? 0x08u : 0u) | (c.mode & 0x07u));  // $43x0
    reg[0x1] = c.b_address;                                                                   // $43x1
    store_u16le(reg + 0x2, c.a_address);                                                      // $43x2-$43x3
    reg[0x4] = c.a_bank;                                                                      // $43x4
    store_u16le(reg + 0x5, c.count);                                                          // $43x5-$43x6
    reg[0x7] = c.indirect_bank;                                                               // $43x7
    store_u16le(reg + 0x8, c.table_address);                                                  // $43x8-$43x9
    reg[0xA] = c.line_counter;                                                                // $43xA
    reg[0xB] = c.unknown;                                                                     // $43xB
    reg[0xF] = c.unknown;                                                                     // $43xF, the same register
}

// HDMA within the frame: each channel enabled in $420C starts its table at
// $43x2-$43x4 at the top of the frame and, line by line, writes its B-bus
// registers as the console does: the transfer mode's pattern of registers,
// the line count with its repeat bit, indirect tables through $43x7, a
// zero count ending the table. The writes go through the unit's own
// latches: the write-twice registers, the CGRAM port, the fixed colour.
#include "picture/picture_unit.h"

#include <cstddef>
#include <cstdint>

#include "console/dma_channel.h"
#include "rom/rom_image.h"

namespace picture_unit {

namespace {

// $43x0-$43x7 of a channel.
constexpr unsigned DMA_CONTROL = 0x0, DMA_B_ADDRESS = 0x1, DMA_TABLE = 0x2, DMA_TABLE_BANK = 0x4;
constexpr unsigned DMA_INDIRECT_BANK = 0x7, DMA_CHANNEL_STRIDE = 0x10;
constexpr std::uint8_t CONTROL_INDIRECT = 0x40, CONTROL_MODE = 0x07;
constexpr std::uint8_t COUNT_REPEAT = 0x80, COUNT_LINES = 0x7F;
constexpr int CHANNELS = 8;
constexpr int FRAME_LINES = PICTURE_LINES_OVERSCAN;  // the lines whose H-blank runs HDMA, at most (239 with overscan)

struct Channel {
    bool on;
    bool indirect;
    bool transfer;       // this line writes
    std::uint8_t mode, b_address, bank, indirect_bank, count;
    std::uint16_t address, indirect_address;
};
Channel Channels[CHANNELS];

// The unit's latches for the write-twice registers and the CGRAM port.
std::uint8_t ScrollLatch, HScrollLatch, Mode7Latch, CgramLow;
bool CgramHigh;
unsigned CgramAddress;

// A table byte, from WRAM or (when given) the ROM; false where neither is
// mapped.
bool read_byte(std::uint8_t bank, std::uint16_t address, std::uint8_t& value)
{
    if (bank == 0x7E || bank == 0x7F) {
        value = Parts->wram[std::size_t{bank & 1u} << 16 | address];
        return true;
    }
    if ((bank & 0x40) == 0 && address < 0x2000) {
        value = Parts->wram[address];
        return true;
    }
    if (Parts->rom == nullptr) {
        return false;
    }
    const std::size_t at = rom_offset(*Parts->rom_image, bank, address);
    if (at >= Parts->rom_image->size) {
        return false;
    }
    value = Parts->rom[at];
    return true;
}

// The channel's next table entry: the count, and with indirect tables the
// data's address. False when a byte could not be read.
bool load_entry(Channel& c)
{
    std::uint8_t low = 0, high = 0;
    if (!read_byte(c.bank, c.address++, c.count)) return false;
    if (c.indirect) {
        if (!read_byte(c.bank, c.address++, low) || !read_byte(c.bank, c.address++, high)) return false;
        c.indirect_address = static_cast<std::uint16_t>(low | high << 8);
    }
    c.on = c.count != 0;
    c.transfer = true;
    return true;
}

// One line of one channel: its writes (when `write`), then the count.
bool channel_line(Channel& c, bool write)
{
    if (!c.on) return true;
    if (c.transfer) {
        const DmaModePattern& pattern = DmaModePatterns[c.mode];
        for (int n = 0; n < pattern.count; ++n) {
            std::uint8_t value = 0;
            const bool read = c.indirect ? read_byte(c.indirect_bank, c.indirect_address++, value)
                                         : read_byte(c.bank, c.address++, value);
            if (!read) return false;
            if (write) write_register(0x2100 | ((c.b_address + pattern.offset[n]) & 0xFF), value);
        }
    }
    c.count = static_cast<std::uint8_t>(c.count - 1);
    c.transfer = (c.count & COUNT_REPEAT) != 0;
    return (c.count & COUNT_LINES) != 0 || load_entry(c);
}

void set_up_channel(Channel& c, int channel)
{
    const std::uint8_t* regs = Parts->dma_page + channel * DMA_CHANNEL_STRIDE;
    c = {};
    c.indirect = (regs[DMA_CONTROL] & CONTROL_INDIRECT) != 0;
    c.mode = regs[DMA_CONTROL] & CONTROL_MODE;
    c.b_address = regs[DMA_B_ADDRESS];
    c.address = static_cast<std::uint16_t>(regs[DMA_TABLE] | regs[DMA_TABLE + 1] << 8);
    c.bank = regs[DMA_TABLE_BANK];
    c.indirect_bank = regs[DMA_INDIRECT_BANK];
}

// Whether the channel's whole frame reads: walked once without writing.
bool channel_readable(int channel)
{
    Channel c;
    set_up_channel(c, channel);
    if (!load_entry(c)) return false;
    for (int line = 0; line < FRAME_LINES && c.on; ++line) {
        if (!channel_line(c, false)) return false;
    }
    return true;
}

void store_twice(unsigned address, unsigned value)
{
    const unsigned latch = address <= 0x2114 ? address - 0x210D : address - 0x211B + 8;
    Page[address - 0x2100] = static_cast<std::uint8_t>(value >> 8);
    Latch[latch] = static_cast<std::uint8_t>(value);
}

}  // namespace

void write_register(unsigned address, std::uint8_t v)
{
    if (address >= 0x210D && address <= 0x2114) {
        const bool horizontal = (address & 1) != 0;  // $210D, $210F, $2111, $2113
        store_twice(address, horizontal ? unsigned{v} << 8 | (ScrollLatch & ~7u) | (HScrollLatch & 7u)
                                        : unsigned{v} << 8 | ScrollLatch);
        ScrollLatch = v;
        if (horizontal) HScrollLatch = v;
        return;
    }
    if (address >= 0x211B && address <= 0x2120) {
        store_twice(address, unsigned{v} << 8 | Mode7Latch);
        Mode7Latch = v;
        return;
    }
    if (address == 0x2121) {
        CgramAddress = v;
        CgramHigh = false;
    } else if (address == 0x2122) {
        if (CgramHigh) {
            Cgram[CgramAddress * 2] = CgramLow;
            Cgram[CgramAddress * 2 + 1] = v & 0x7F;
            CgramAddress = (CgramAddress + 1) & 0xFF;
        }
        CgramLow = v;
        CgramHigh = !CgramHigh;
        return;
    } else if (address == 0x2132) {
        const unsigned intensity = v & 0x1F;
        for (int channel = 0; channel < 3; ++channel) {
            if (v & (0x20 << channel)) {
                FixedColour = static_cast<std::uint16_t>((FixedColour & ~(0x1F << (5 * channel))) | intensity << (5 * channel));
            }
        }
    } else if (address > 0x2133) {
        return;  // the data ports, the sound ports, WRAM: no picture register
    }
    Page[address - 0x2100] = v;
}

void start_hdma(bool first)
{
    // The latches as the save's registers leave them: each write-twice
    // register's high byte written last, in address order.
    if (first) {
        ScrollLatch = reg(0x2114);
        HScrollLatch = reg(0x2113);
        Mode7Latch = reg(0x2120);
        CgramAddress = reg(0x2121);
        CgramHigh = false;
    }
    const std::uint8_t enabled = Parts->cpu_page[0x0C];  // $420C
    Frame.hdma_followed = 0;
    Frame.hdma_in_rom = 0;
    for (int channel = 0; channel < CHANNELS; ++channel) {
        Channels[channel] = {};
        if ((enabled & (1 << channel)) == 0) continue;
        // Writing VRAM, OAM or WRAM, it changes no register the frame is drawn from.
        const std::uint8_t* regs = Parts->dma_page + channel * DMA_CHANNEL_STRIDE;
        if (dma_memory_port(regs[DMA_CONTROL], regs[DMA_B_ADDRESS]) != nullptr) continue;
        if (!channel_readable(channel)) {
            Frame.hdma_in_rom |= static_cast<std::uint8_t>(1 << channel);
            continue;
        }
        Frame.hdma_followed |= static_cast<std::uint8_t>(1 << channel);
        set_up_channel(Channels[channel], channel);
        load_entry(Channels[channel]);
    }
}

bool run_hdma_line()
{
    bool changed = false;
    for (Channel& c : Channels) {
        changed = changed || (c.on && c.transfer);
        channel_line(c, true);
    }
    return changed;
}

}  // namespace picture_unit

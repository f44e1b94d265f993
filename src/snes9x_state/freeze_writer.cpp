// The blocks in their order, each with its head and the length version 11
// gives it: what the console's parts hold, decoded as Snes9x keeps it, and
// every timing field from the moment the file stands at.
#include "snes9x_state/freeze_writer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bytes/be_bytes.h"
#include "bytes/le_bytes.h"
#include "console/resume_frame.h"
#include "freeze/freeze_fields.h"
#include "real_time_save_layout.h"
#include "snes9x_state/irq_timing.h"
#include "snes9x_state/ppu_block.h"
#include "snes9x_state/sound_block.h"

namespace {

// The table row that gives the blocks their lengths. NAM alone is sized otherwise, from its text.
const FreezeLayoutRow& Written = FreezeLayouts[FREEZE_SNES9X_157];

// The CPU block's fields at the written moment: the end-of-frame flag set,
// HDMA's setup the next event.
constexpr std::uint32_t PREV_CYCLES = 182;
constexpr std::uint32_t END_OF_FRAME_FLAG = 16;
constexpr std::uint32_t MEM_SPEED_SLOW = 8;
constexpr std::uint32_t FAST_ROM_CYCLES = 6, SLOW_ROM_CYCLES = 8;
constexpr std::uint8_t EVENT_HDMA_INIT = 4;
constexpr std::uint32_t HDMA_INIT_CYCLE = 20;

// TIM's fixed fields, Snes9x's own for every game.
struct TimField {
    std::uint32_t at;
    std::uint32_t value;
};
constexpr TimField FixedTiming[] = {
    {TIM_H_MAX_MASTER, LINE_MASTER_CYCLES}, {TIM_H_MAX, LINE_MASTER_CYCLES}, {TIM_H_BLANK_START, 1096},
    {TIM_H_BLANK_END, 4}, {TIM_HDMA_INIT, HDMA_INIT_CYCLE}, {TIM_HDMA_START, 1106}, {TIM_NMI_TRIGGER_POS, 0xFFFF},
    {TIM_WRAM_REFRESH_POS, 538}, {TIM_RENDER_POS, 512}, {TIM_DMA_CPU_SYNC, 18}, {TIM_NMI_DMA_DELAY, 24},
    {TIM_IRQ_FLAG_CHANGING, 0}, {TIM_APU_SPEEDUP, 0}, {TIM_IRQ_TRIGGER_CYCLES, IRQ_TRIGGER_CYCLES},
};

// FIL's reset image: page p holds p, but for the pages below.
constexpr std::uint32_t FIL_SIZE = 0x8000;
constexpr std::uint8_t FIL_VBLANK_STATUS = 0x82;  // $4210: vertical blank just begun, CPU version 2
constexpr std::uint16_t NO_QUOTIENT = 0xFFFF;     // $4214-$4215 after a division by 0

// Each block's head and room; its bytes are then written at the cursor.
struct Writer {
    std::uint8_t* out;
    std::size_t size;
    // Opens the next block at the cursor, moves the cursor past it and returns where its bytes go,
    // so the order of these calls is the order of the file. The bytes start as zeros, and a field
    // no writer sets stays 0. Nothing checks the room: `out` must have FREEZE_FILE_MAX bytes.
    std::uint8_t* block(FreezeBlock b, std::size_t length)
    {
        // One byte more than the head, for the NUL snprintf adds; the copy below leaves it out. A
        // length of 768 is printed as 000768.
        char head[BLOCK_HEAD_SIZE + 1];
        std::snprintf(head, sizeof head, "%s:%06u:", FreezeBlockNames[b], static_cast<unsigned>(length));
        std::memcpy(out + size, head, BLOCK_HEAD_SIZE);
        std::uint8_t* bytes = out + size + BLOCK_HEAD_SIZE;
        std::memset(bytes, 0, length);
        size += BLOCK_HEAD_SIZE + length;
        return bytes;
    }
};

// The registers the save's frame and words hold.
void write_reg(Writer& w, const std::uint8_t* save)
{
    // The saved S says where in work RAM the frame lies. Status, banks, PC and the S to store come
    // out of that frame; A, X, Y and D come from the save's own words.
    const PulledFrame frame = pull_resume_frame(save + RTS_WRAM_7E, read_u16le(save + RTS_REG_S));
    const bool emulation = (frame.status_and_e & FRAME_E_BIT) != 0;
    std::uint8_t* reg = w.block(BLOCK_REG, Written.length[BLOCK_REG]);
    reg[REG_PB] = frame.program_bank;
    reg[REG_DB] = frame.data_bank;
    // The emulation flag is no part of the status byte, so it goes into a bit of its own in the
    // stored word.
    store_u16be(reg + REG_PW, static_cast<std::uint16_t>(frame.status | (emulation ? REG_PW_EMULATION_BIT : 0)));
    store_u16be(reg + REG_A, read_u16le(save + RTS_REG_A));
    store_u16be(reg + REG_D, read_u16le(save + RTS_REG_D));
    store_u16be(reg + REG_S, frame.s);
    store_u16be(reg + REG_X, read_u16le(save + RTS_REG_X));
    store_u16be(reg + REG_Y, read_u16le(save + RTS_REG_Y));
    store_u16be(reg + REG_PC, frame.pc);
}

// The line comes from $2133 bit 2, overscan. write_cpu stores it as the V counter and write_tim
// measures the next IRQ from it, so both must take it from here to agree.
int written_line(const std::uint8_t* save)
{
    return (save[RTS_PPU_PAGE + 0x33] & 0x04) != 0 ? FIRST_BLANK_LINE_OVERSCAN : FIRST_BLANK_LINE;
}

void write_cpu(Writer& w, const std::uint8_t* save)
{
    std::uint8_t* cpu = w.block(BLOCK_CPU, Written.length[BLOCK_CPU]);
    store_u32be(cpu + CPU_CYCLES, WRITTEN_CYCLES);
    store_u32be(cpu + CPU_PREV_CYCLES, PREV_CYCLES);
    store_u32be(cpu + CPU_V_COUNTER, static_cast<std::uint32_t>(written_line(save)));
    store_u32be(cpu + CPU_FLAGS, END_OF_FRAME_FLAG);
    store_u32be(cpu + CPU_MEM_SPEED, MEM_SPEED_SLOW);
    store_u32be(cpu + CPU_MEM_SPEED_X2, 2 * MEM_SPEED_SLOW);
    // $420D bit 0 selects fast ROM: 6 master cycles an access instead of 8.
    const bool fast_rom = (save[RTS_CPU_PAGE + 0x0D] & 1) != 0;
    store_u32be(cpu + CPU_FAST_ROM_SPEED, fast_rom ? FAST_ROM_CYCLES : SLOW_ROM_CYCLES);
    // The event and its cycle belong together: the file stands at cycle WRITTEN_CYCLES, 8, so the
    // setup at cycle 20 is still to come.
    cpu[CPU_WHICH_EVENT] = EVENT_HDMA_INIT;
    store_u32be(cpu + CPU_NEXT_EVENT, HDMA_INIT_CYCLE);
}

void write_fil(Writer& w, const std::uint8_t* save, const SoundParts* sound)
{
    std::uint8_t* fil = w.block(BLOCK_FIL, Written.length[BLOCK_FIL]);
    for (std::uint32_t page = 0; page < FIL_SIZE; page += 0x100) {
        // Page 0x2200 is filled with 0x22, for one, while 0x1000-0x1FFF and the three register
        // pages start at 0. The fill must come first, as the register bytes below are laid over
        // it.
        const bool zero = (page >= 0x1000 && page < 0x2000) || page == 0x2100 || page == 0x4000 || page == 0x4200;
        std::memset(fil + page, zero ? 0 : static_cast<int>(page >> 8), 0x100);
    }
    fil[0x2126] = 1;
    fil[0x2128] = 1;
    // The ports as the game last wrote them; the write-twice ones their high bytes.
    std::memcpy(fil + FIL_PPU_PORTS, save + RTS_PPU_PAGE, FIL_PPU_PORT_COUNT);
    const std::uint8_t* c = save + RTS_CPU_PAGE;
    std::memcpy(fil + FIL_CPU_PORTS, c, FIL_CPU_PORT_COUNT);
    fil[0x4213] = c[0x01];
    // Without a sound processor the ports keep what the steps above left there.
    if (sound != nullptr) std::memcpy(fil + FIL_SOUND_PORTS, sound->from_cpu, SOUND_PORT_COUNT);
    fil[0x4210] = FIL_VBLANK_STATUS;
    // The arithmetic's results, which a game reads right after starting it.
    const std::uint16_t dividend = read_u16le(c + 0x04);
    const std::uint8_t divisor = c[0x06];
    // $4204-$4205 divided by $4206: 1000 / 7 stores 142. The test for 0 gives the console's own
    // answer and keeps the host from dividing by zero. The results are stored after the page
    // copies, which therefore cannot overwrite them.
    store_u16le(fil + 0x4214, divisor == 0 ? NO_QUOTIENT : static_cast<std::uint16_t>(dividend / divisor));
    store_u16le(fil + 0x4216, static_cast<std::uint16_t>(c[0x02] * c[0x03]));
    // The multiplier takes M7A as a signed 16-bit word and the byte last written to $211C as a
    // signed 8-bit one. M7A 0x0100 and a byte of 0xFF make 256 x -1 = -256, stored low byte first
    // as 00 FF FF.
    const std::int16_t m7a = static_cast<std::int16_t>(save[RTS_PPU_PAGE + 0x1B] << 8 | save[RTS_LATCH_BYTES + 8]);
    const std::int8_t m7b_high = static_cast<std::int8_t>(save[RTS_PPU_PAGE + 0x1C]);
    const std::int32_t product = m7a * m7b_high;
    fil[0x2134] = static_cast<std::uint8_t>(product);
    fil[0x2135] = static_cast<std::uint8_t>(product >> 8);
    fil[0x2136] = static_cast<std::uint8_t>(product >> 16);
}

void write_ctl(Writer& w, const std::uint8_t* save)
{
    std::uint8_t* ctl = w.block(BLOCK_CTL, Written.length[BLOCK_CTL]);
    ctl[CTL_VERSION] = CTL_VERSION_WRITTEN;
    constexpr std::uint8_t AUTO_READ_INDEX = 16;
    // With automatic reading on ($4200 bit 0) the index stands past the 16 bits a pad read
    // delivers; without it, at the first.
    const bool auto_read = (save[RTS_CPU_PAGE] & 1) != 0;
    ctl[CTL_PORT1_READ_INDEX] = auto_read ? AUTO_READ_INDEX : 0;
    ctl[CTL_PORT2_READ_INDEX] = auto_read ? AUTO_READ_INDEX : 0;
    for (const std::uint32_t at : CTL_POINTER_DEFAULTS) ctl[at] = 1;
}

void write_tim(Writer& w, const std::uint8_t* save, bool pal)
{
    std::uint8_t* tim = w.block(BLOCK_TIM, Written.length[BLOCK_TIM]);
    for (const TimField& f : FixedTiming) store_u32be(tim + f.at, f.value);
    const bool interlaced = (save[RTS_PPU_PAGE + 0x33] & 1) != 0;
    // An interlaced frame has one line more, so NTSC stores 262 as the master count and 263 as the
    // current one. The timer below gets the current count, as it may have to reach into the next
    // frame.
    const int lines = pal ? PAL_LINES : NTSC_LINES;
    store_u32be(tim + TIM_V_MAX_MASTER, static_cast<std::uint32_t>(lines));
    store_u32be(tim + TIM_V_MAX, static_cast<std::uint32_t>(lines + (interlaced ? 1 : 0)));
    const std::uint8_t* c = save + RTS_CPU_PAGE;
    // $4200 bits 4 and 5 enable the H and V timers. Each position is nine bits over two registers:
    // $4207 = 0x0A with $4208 = 1 is dot 0x10A, and the other bits of the high register are masked
    // off.
    const std::int32_t next = next_irq_timer((c[0x00] & 0x10) != 0, (c[0x00] & 0x20) != 0, c[0x07] | (c[0x08] & 1) << 8,
                                             c[0x09] | (c[0x0A] & 1) << 8, written_line(save), lines + (interlaced ? 1 : 0),
                                             interlaced);
    store_u32be(tim + TIM_NEXT_IRQ_TIMER, static_cast<std::uint32_t>(next));
}

}  // namespace

std::size_t write_freeze_file(const Snes9xSource& source, std::uint8_t* out)
{
    Writer w = {out, 0};
    // snprintf's closing NUL falls one byte past the header, where the head of the NAM block then
    // overwrites it.
    std::snprintf(reinterpret_cast<char*>(out), FREEZE_HEADER_SIZE + 1, "%s%04d\n", FREEZE_SIGNATURE, FREEZE_VERSION_WRITTEN);
    w.size = FREEZE_HEADER_SIZE;
    // A longer name is cut to 256 bytes. The block is one byte longer than the copy, and its zero
    // fill supplies the closing NUL.
    const std::size_t name = std::min(std::strlen(source.rom_name), FREEZE_NAME_MAX);
    std::memcpy(w.block(BLOCK_NAM, name + 1), source.rom_name, name);
    write_cpu(w, source.save);
    write_reg(w, source.save);
    write_ppu_block(source.save, w.block(BLOCK_PPU, Written.length[BLOCK_PPU]));
    write_dma_block(source.save, w.block(BLOCK_DMA, Written.length[BLOCK_DMA]));
    std::memcpy(w.block(BLOCK_VRA, Written.length[BLOCK_VRA]), source.save + RTS_VRAM, Written.length[BLOCK_VRA]);
    std::memcpy(w.block(BLOCK_RAM, Written.length[BLOCK_RAM]), source.save + RTS_WRAM_7E, Written.length[BLOCK_RAM]);
    std::uint8_t* sram = w.block(BLOCK_SRA, Written.length[BLOCK_SRA]);
    // A battery RAM smaller than the block leaves zeros after it, a larger one is cut at the
    // block's length, and with none the block stays all zeros.
    if (source.battery != nullptr) {
        std::memcpy(sram, source.battery, std::min(source.battery_size, Written.length[BLOCK_SRA]));
    }
    write_fil(w, source.save, source.sound);
    write_sound_block(source.sound, w.block(BLOCK_SND, Written.length[BLOCK_SND]));
    write_ctl(w, source.save);
    write_tim(w, source.save, source.pal);
    return w.size;
}

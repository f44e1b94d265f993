#include "info/save_summary.h"

#include <algorithm>
#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/resume_frame.h"
#include "real_time_save_layout.h"

namespace {

// The frame's bytes from the stored stack pointer up, in the order a
// routine pulls them: each pull raises S by one, then reads.
enum FramePull {
    PULL_STATUS_AND_E = 1,
    PULL_DATA_BANK,
    PULL_STATUS_SECOND,
    PULL_STATUS,
    PULL_PC_LOW,
    PULL_PC_HIGH,
    PULL_PROGRAM_BANK,
};

static_assert(PULL_PROGRAM_BANK == RESUME_FRAME_SIZE);

// $21xx page bytes the screen settings come from.
constexpr std::uint32_t PAGE_INIDISP = 0x00;
constexpr std::uint32_t PAGE_BGMODE = 0x05;
constexpr std::uint32_t PAGE_MAIN_SCREEN = 0x2C;
constexpr std::uint32_t PAGE_SUB_SCREEN = 0x2D;

}  // namespace

SaveSummary summarize_save(const std::uint8_t* save)
{
    SaveSummary summary = {};
    std::copy_n(save + RTS_ROM_TAG, ROM_TITLE_SIZE, summary.title);
    std::copy_n(save + RTS_ROM_TAG + ROM_TITLE_SIZE, ROM_VECTOR_SIZE, summary.vectors);
    summary.reg_s = read_u16le(save + RTS_REG_S);
    // Bank $7E's stack, addresses modulo 0x10000, as the frame was pushed.
    const auto pulled = [&](int n) {
        return save[RTS_WRAM_7E + static_cast<std::uint16_t>(summary.reg_s + n)];
    };
    ProcessorState& cpu = summary.cpu;
    cpu.pb = pulled(PULL_PROGRAM_BANK);
    cpu.pc = static_cast<std::uint16_t>(pulled(PULL_PC_LOW) | (pulled(PULL_PC_HIGH) << 8));
    cpu.p = pulled(PULL_STATUS);
    cpu.db = pulled(PULL_DATA_BANK);
    summary.status_second = pulled(PULL_STATUS_SECOND);
    summary.status_last = pulled(PULL_STATUS_AND_E);
    cpu.emulation = (summary.status_last & FRAME_E_BIT) != 0;
    cpu.a = read_u16le(save + RTS_REG_A);
    cpu.x = read_u16le(save + RTS_REG_X);
    cpu.y = read_u16le(save + RTS_REG_Y);
    cpu.d = read_u16le(save + RTS_REG_D);
    cpu.s = static_cast<std::uint16_t>(summary.reg_s + RESUME_FRAME_SIZE);
    const std::uint8_t* page = save + RTS_PPU_PAGE;
    summary.screen = decode_screen(page[PAGE_INIDISP], page[PAGE_BGMODE], page[PAGE_MAIN_SCREEN], page[PAGE_SUB_SCREEN]);
    return summary;
}

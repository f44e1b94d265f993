/*
 * Decodes a real-time save held in memory into a SaveSummary, without changing the save. A, X, Y
 * and D come from their own fields, while the program counter, banks, status and the game's S come
 * from the resume frame on the stack in work RAM.
 */
#include "info/save_summary.h"

#include <algorithm>
#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/resume_frame.h"
#include "real_time_save_layout.h"

namespace {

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
    // The stored S locates the frame, so it has to be read first.
    const PulledFrame frame = pull_resume_frame(save + RTS_WRAM_7E, summary.reg_s);
    ProcessorState& cpu = summary.cpu;
    cpu.pb = frame.program_bank;
    cpu.pc = frame.pc;
    cpu.p = frame.status;
    cpu.db = frame.data_bank;
    summary.status_second = frame.status_second;
    summary.status_last = frame.status_and_e;
    // E has no field of its own here; it is taken from a bit of the frame's last byte.
    cpu.emulation = (frame.status_and_e & FRAME_E_BIT) != 0;
    cpu.a = read_u16le(save + RTS_REG_A);
    cpu.x = read_u16le(save + RTS_REG_X);
    cpu.y = read_u16le(save + RTS_REG_Y);
    cpu.d = read_u16le(save + RTS_REG_D);
    // The S after the frame is pulled, not the stored one, which reg_s keeps.
    cpu.s = frame.s;
    const std::uint8_t* page = save + RTS_PPU_PAGE;
    summary.screen = decode_screen(page[PAGE_INIDISP], page[PAGE_BGMODE], page[PAGE_MAIN_SCREEN], page[PAGE_SUB_SCREEN]);
    return summary;
}

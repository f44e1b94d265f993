#include "console/resume_frame.h"

#include <cstdint>

#include "bytes/le_bytes.h"
#include "console/console_parts.h"

void push_resume_frame()
{
    // In push order. Every source lies outside work RAM, so no push changes
    // a byte still to be pushed.
    const std::uint8_t p = *Console.reg_p;
    const std::uint8_t ResumeFrame[RESUME_FRAME_SIZE] = {
        *Console.reg_pb,                                                     // program bank
        Console.reg_pc[1],                                                   // program counter, high
        Console.reg_pc[0],                                                   // program counter, low
        p,                                                                   // status
        p,                                                                   // status again
        *Console.reg_db,                                                     // data bank
        low8((p & ~FRAME_E_BIT) | (*Console.reg_e & FRAME_E_BIT)),          // status, E in bit 0
    };
    // As the processor pushes: store at S, then lower S, modulo 0x10000, so
    // the frame never leaves bank $7E.
    std::uint16_t s = read_u16le(Console.reg_s);
    for (const std::uint8_t byte : ResumeFrame) {
        Console.wram[s] = byte;
        s = static_cast<std::uint16_t>(s - 1);
    }
    store_u16le(Console.reg_s, s);
}

namespace {

// The frame's bytes from the stored stack pointer up: each pull raises S
// by one, then reads.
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

}  // namespace

PulledFrame pull_resume_frame(const std::uint8_t* bank_7e, std::uint16_t reg_s)
{
    // Addresses modulo 0x10000, as the frame was pushed.
    const auto pulled = [&](int n) { return bank_7e[static_cast<std::uint16_t>(reg_s + n)]; };
    return {pulled(PULL_STATUS_AND_E), pulled(PULL_DATA_BANK), pulled(PULL_STATUS_SECOND), pulled(PULL_STATUS),
            static_cast<std::uint16_t>(pulled(PULL_PC_LOW) | pulled(PULL_PC_HIGH) << 8), pulled(PULL_PROGRAM_BANK),
            static_cast<std::uint16_t>(reg_s + RESUME_FRAME_SIZE)};
}

#pragma once

#include <cstdint>

// Program bank, PC high and low, P twice, DB, and P with E in bit 0.
inline constexpr int RESUME_FRAME_SIZE = 7;
// The last byte carries E where the 65816 exchanges P with E: the carry.
inline constexpr std::uint8_t FRAME_E_BIT = 0x01;

// Pushes the seven-byte ResumeFrame onto the game's stack in bank $7E of the
// console parts' work RAM and lowers their stack pointer by seven.
// Called once, after the output opened and before its first byte.
void push_resume_frame();

// The frame read back off a save's stack in bank $7E, from the stored
// stack pointer up, as the restore routine pulls it.
struct PulledFrame {
    std::uint8_t status_and_e;   // P with E in bit 0
    std::uint8_t data_bank;
    std::uint8_t status_second;  // P again
    std::uint8_t status;
    std::uint16_t pc;
    std::uint8_t program_bank;
    std::uint16_t s;             // the game's S, above the frame
};
PulledFrame pull_resume_frame(const std::uint8_t* bank_7e, std::uint16_t reg_s);

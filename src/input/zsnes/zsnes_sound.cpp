// Where ZSNES keeps the sound processor, right after VRAM, as measured on
// states the real ZSNES 1.51 saved of SPC700 programs of known registers
// (and checked on the 2.0, 2.1 and 2.2 fixtures, whose programs leave the
// sound processor in the IPL ROM): the 64 KiB RAM, whose $F0-$FF bytes
// hold $F1 and $F2 as last written and $F4-$F7 as the 65816 last wrote
// them; then a block that starts with a 16-byte mark and holds the SPC700's
// registers as 32-bit little-endian fields, N and Z kept apart as the last
// result; the DSP's registers further on.
#include "input/zsnes/zsnes_sound.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bytes/le_bytes.h"
#include "console/sound_parts.h"
#include "input/zsnes/state_offsets.h"

namespace {

// From the end of VRAM, which is 0x30C13 in the 1.51 layout and later by
// 0, 30 or 34 bytes in the others.
constexpr std::uint32_t SOUND_AT_151 = 0x30C13;
constexpr std::uint32_t LayoutShift[STATE_LAYOUT_COLUMNS] = {0, 0, 30, 34};

constexpr std::size_t SPC_RAM = 0x00000;
constexpr std::size_t SPC_MARK = 0x10000;
constexpr std::uint8_t SpcMark[] = {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x00, 0x11,
                                    0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99};
constexpr std::size_t SPC_PC = 0x10010;
constexpr std::size_t SPC_A = 0x10014;
constexpr std::size_t SPC_X = 0x10018;
constexpr std::size_t SPC_Y = 0x1001C;
constexpr std::size_t SPC_P = 0x10020;         // PSW but for N and Z
constexpr std::size_t SPC_NZ = 0x10024;        // the last result: N its bit 7, Z when it is 0
constexpr std::size_t SPC_SP = 0x10028;        // $01xx
constexpr std::size_t SPC_TO_CPU = 0x10034;    // $2140-$2143 as the SPC700 last wrote them
constexpr std::size_t SPC_TIMERS_ON = 0x10038; // $F1 bits 0-2
constexpr std::size_t SPC_TARGETS = 0x10039;   // $FA-$FC
constexpr std::size_t SPC_DSP = 0x1056C;
constexpr std::size_t SOUND_BLOCK_SIZE = SPC_DSP + DSP_REGISTER_COUNT;

constexpr std::size_t RAM_CONTROL = 0xF1;      // bit 7: the IPL ROM shown (never written: 0xFF)
constexpr std::size_t RAM_DSP_ADDRESS = 0xF2;
constexpr std::size_t RAM_FROM_CPU = 0xF4;
constexpr std::size_t RAM_AUX = 0xF8;

}  // namespace

void take_zsnes_sound(const std::uint8_t* file, std::size_t got, StateLayout layout)
{
    if (layout >= STATE_LAYOUT_COLUMNS) {
        return;
    }
    if (file[ST_SOUND_STATE] == 0) {
        Sound.not_read = "ZSNES saved it with its sound off";
        return;
    }
    const std::size_t at = SOUND_AT_151 + LayoutShift[layout];
    if (got < at + SOUND_BLOCK_SIZE || std::memcmp(file + at + SPC_MARK, SpcMark, sizeof SpcMark) != 0) {
        return;
    }
    const std::uint8_t* spc = file + at;
    Sound.kept = true;
    Sound.ram = spc + SPC_RAM;
    Sound.dsp = spc + SPC_DSP;
    Sound.pc = read_u16le(spc + SPC_PC);
    Sound.a = spc[SPC_A];
    Sound.x = spc[SPC_X];
    Sound.y = spc[SPC_Y];
    Sound.sp = spc[SPC_SP];
    const std::uint32_t nz = read_u32le(spc + SPC_NZ);
    Sound.psw = static_cast<std::uint8_t>((spc[SPC_P] & ~(PSW_N | PSW_Z)) | (nz & PSW_N) | (nz == 0 ? PSW_Z : 0));
    Sound.control = static_cast<std::uint8_t>((spc[RAM_CONTROL] & CONTROL_IPL_ROM) | (spc[SPC_TIMERS_ON] & 0x07));
    Sound.dsp_address = spc[RAM_DSP_ADDRESS];
    for (int n = 0; n < 2; ++n) {
        Sound.aux[n] = spc[RAM_AUX + n];
    }
    for (int t = 0; t < SOUND_TIMER_COUNT; ++t) {
        Sound.timer_target[t] = spc[SPC_TARGETS + t];
    }
    for (int p = 0; p < SOUND_PORT_COUNT; ++p) {
        Sound.to_cpu[p] = spc[SPC_TO_CPU + p];
        Sound.from_cpu[p] = spc[RAM_FROM_CPU + p];
    }
}

// What a test program wrote to the console, and a check of a real-time save
// against it: register by register on the bits the console uses, less what
// the emulator build that saved the state does not keep.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/files.h"

struct WrittenState {
    std::map<std::uint16_t, std::uint8_t> registers;   // last value written, by address ($2100, $4200, $4300, ...)
    std::map<std::uint16_t, std::uint16_t> write_twice; // $210D-$2114, $211B-$2120: high byte << 8 | low byte
    std::vector<std::uint8_t> fixed_colour_writes;      // every write to $2132, in order
    std::uint16_t a, x, y, d, s, pc;
    std::uint8_t db, p, pb;
    bool emulation;
    std::map<std::uint32_t, std::uint8_t> vram, cgram, oam;
    std::map<std::uint32_t, std::uint8_t> wram;         // console addresses $7E0000-$7FFFFF
};

// Which emulator build saved the state: what it keeps of $2101 size codes 6
// and 7 and of $2133 (Snes9x keeps both as written). The bsnes family keeps
// every register decoded: $2133 without bits 4, 5 and 7, $2115's increment
// codes 2 and 3 alike, and $2116/$2117 as the address now, which an HDMA
// channel writing VRAM moves on.
// Mesen2 keeps them decoded likewise, and each scroll only as wide as the
// console uses it: 10 bits for a background, 13 for mode 7's.
// Mednafen's snes_faust keeps most registers as written ($2133 whole), $2115
// decoded, each scroll and mode-7 centre as wide as the console uses it, and
// $2116/$2117 as written.
// Mesen-S keeps them as Mesen2 does, less $43xB, which it keeps nowhere.
enum class EmulatorKeeps { zsnes_151, zsnes_later, snes9x, bsnes, mesen2, mednafen, mesen_s };

// Every mismatch, one line each; empty when the save holds what was written.
std::string check_save_against_written(const Bytes& save, const WrittenState& written, EmulatorKeeps keeps);

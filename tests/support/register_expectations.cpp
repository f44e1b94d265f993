#include "support/register_expectations.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

// The bits of each register that the console uses, where not all eight, and
// what ZSNES loses on top: the VRAM address bit above 64 KiB in the tile-map
// and tile-data bases and in $2117, the tile-table base's bit 2 (kept
// modulo 0x10000).
const std::map<std::uint16_t, std::uint8_t> UsedBits = {
    {0x2100, 0x8F}, {0x2101, 0xFB}, {0x2103, 0x81}, {0x2107, 0x7F}, {0x2108, 0x7F}, {0x2109, 0x7F},
    {0x210A, 0x7F}, {0x210B, 0x77}, {0x210C, 0x77}, {0x2115, 0x8F}, {0x2117, 0x7F}, {0x211A, 0xC3},
    {0x212B, 0x0F}, {0x212C, 0x1F}, {0x212D, 0x1F}, {0x212E, 0x1F}, {0x212F, 0x1F}, {0x2130, 0xF3},
    {0x4200, 0xB1}, {0x4208, 0x01}, {0x420A, 0x01}, {0x420D, 0x01},
};

// A channel that HDMA runs into VRAM's data port moves the VRAM address on.
bool hdma_writes_vram(const WrittenState& written)
{
    const auto enables = written.registers.find(0x420C);
    for (int channel = 0; channel < 8 && enables != written.registers.end(); ++channel) {
        const auto target = written.registers.find(static_cast<std::uint16_t>(0x4301 + 0x10 * channel));
        const bool on = (enables->second >> channel) & 1;
        if (on && target != written.registers.end() && (target->second == 0x18 || target->second == 0x19)) return true;
    }
    return false;
}

// Never carried, or used up by the console itself.
bool not_carried(std::uint16_t reg, const WrittenState& written, EmulatorKeeps keeps)
{
    const bool decoded = keeps == EmulatorKeeps::bsnes || (keeps == EmulatorKeeps::mesen2 || keeps == EmulatorKeeps::mesen_s);
    if (decoded && (reg == 0x2116 || reg == 0x2117) && hdma_writes_vram(written)) {
        return true;
    }
    if (reg == 0x4203 || reg == 0x4201 || reg == 0x420B || reg == 0x2132 || reg == 0x2133) {
        return true;  // the multiply uses $4203 up; $2132 and $2133 are checked on their own
    }
    if (reg >= 0x4300 && reg < 0x4380) {
        // HDMA rewrites $43x8-$43xA of a channel it runs, every frame.
        const int channel = (reg >> 4) & 0x7;
        const int index = reg & 0xF;
        const auto enables = written.registers.find(0x420C);
        const bool hdma = enables != written.registers.end() && ((enables->second >> channel) & 1);
        return hdma && index >= 0x8 && index <= 0xA;
    }
    return false;
}

// The bits of a register Mesen-S keeps: $43xB not at all (the bits it
// drops of $2107-$210C and $2117 are no bits the console uses).
std::uint8_t mesen_s_kept(std::uint16_t reg)
{
    return reg >= 0x4300 && reg < 0x4380 && (reg & 0xF) == 0xB ? 0x00 : 0xFF;
}

std::uint8_t page_byte(const Bytes& save, std::uint16_t reg)
{
    const std::size_t page = reg < 0x4200 ? 0x37800 : reg < 0x4300 ? 0x37900 : 0x37A00;
    return save[page + (reg & 0xFF)];
}

struct Report {
    std::string text;
    void mismatch(const char* what, unsigned where, unsigned got, unsigned expected)
    {
        char line[128];
        std::snprintf(line, sizeof line, "%s %X: 0x%02X, expected 0x%02X\n", what, where, got, expected);
        text += line;
    }
    void expect(const char* what, unsigned where, unsigned got, unsigned expected)
    {
        if (got != expected) mismatch(what, where, got, expected);
    }
};

// What the page's $2132 byte is after those writes: each write sets the
// intensity of the planes its bits 5-7 select.
std::uint8_t fixed_colour_byte(const std::vector<std::uint8_t>& writes)
{
    std::uint8_t planes[3] = {0, 0, 0};
    for (const std::uint8_t value : writes) {
        for (int plane = 0; plane < 3; ++plane) {
            if ((value >> (5 + plane)) & 1) planes[plane] = value & 0x1F;
        }
    }
    std::uint8_t byte = planes[0] | planes[1] | planes[2];
    for (int plane = 0; plane < 3; ++plane) {
        if (planes[plane] != 0) byte |= static_cast<std::uint8_t>(0x20 << plane);
    }
    return byte;
}

}  // namespace

std::string check_save_against_written(const Bytes& save, const WrittenState& written, EmulatorKeeps keeps)
{
    Report report;
    for (const auto& [reg, value] : written.registers) {
        if (not_carried(reg, written, keeps)) continue;
        const auto used = UsedBits.find(reg);
        const std::uint8_t mask = used == UsedBits.end() ? 0xFF : used->second;
        std::uint8_t expected = value & mask;
        if (keeps == EmulatorKeeps::mesen_s) expected &= mesen_s_kept(reg);
        // 1.51 keeps size codes 6 and 7 as 8x8/16x16, which is code 0.
        if (reg == 0x2101 && keeps == EmulatorKeeps::zsnes_151 && (value >> 5) >= 6) expected &= 0x1F;
        // Increment codes 2 and 3 are both kept as a step of 128.
        const bool decoded = keeps == EmulatorKeeps::bsnes || (keeps == EmulatorKeeps::mesen2 || keeps == EmulatorKeeps::mesen_s) ||
                             keeps == EmulatorKeeps::mednafen;
        if (reg == 0x2115 && decoded && (value & 0x03) == 3) expected &= 0xFE;
        report.expect("register", reg, page_byte(save, reg) & mask & (keeps == EmulatorKeeps::mesen_s ? mesen_s_kept(reg) : 0xFF),
                      expected);
    }
    if (const auto display = written.registers.find(0x2133); display != written.registers.end()) {
        // Bit 2 comes back through the line count; 1.51 keeps bits 0 and 6, later builds bit 1 too.
        const std::uint8_t kept = keeps == EmulatorKeeps::zsnes_151 ? 0x41
                                  : keeps == EmulatorKeeps::snes9x || keeps == EmulatorKeeps::mednafen ? 0xFF
                                  : keeps == EmulatorKeeps::bsnes || (keeps == EmulatorKeeps::mesen2 || keeps == EmulatorKeeps::mesen_s) ? 0x4F
                                                                                                    : 0x43;
        report.expect("register", 0x2133, page_byte(save, 0x2133), (display->second & (kept | 0x04)));
    }
    if (!written.fixed_colour_writes.empty()) {
        report.expect("register", 0x2132, page_byte(save, 0x2132), fixed_colour_byte(written.fixed_colour_writes));
    }
    static const std::uint16_t WriteTwiceRegisters[14] = {0x210D, 0x210E, 0x210F, 0x2110, 0x2111, 0x2112, 0x2113,
                                                          0x2114, 0x211B, 0x211C, 0x211D, 0x211E, 0x211F, 0x2120};
    for (int n = 0; n < 14; ++n) {
        const auto word = written.write_twice.find(WriteTwiceRegisters[n]);
        if (word == written.write_twice.end()) continue;
        // Mesen2's and Mednafen's scrolls: 13 bits for $210D/$210E (mode 7's),
        // 10 for the others; Mednafen's mode-7 centre 13 bits.
        const bool narrow = (keeps == EmulatorKeeps::mesen2 || keeps == EmulatorKeeps::mesen_s) || keeps == EmulatorKeeps::mednafen;
        const bool narrow_centre = keeps == EmulatorKeeps::mednafen && n >= 12;
        const std::uint8_t high_kept = narrow_centre ? 0x1F : !narrow || n >= 8 ? 0xFF : n < 2 ? 0x1F : 0x03;
        report.expect("page byte", WriteTwiceRegisters[n], page_byte(save, WriteTwiceRegisters[n]),
                      (word->second >> 8) & high_kept);
        report.expect("latch byte", WriteTwiceRegisters[n], save[0x37F22 + n], word->second & 0xFF);
    }
    report.expect("reg_a", 0, get16(save, 0x37FF0), written.a);
    report.expect("reg_x", 0, get16(save, 0x37FF2), written.x);
    report.expect("reg_y", 0, get16(save, 0x37FF4), written.y);
    report.expect("reg_s", 0, get16(save, 0x37FF6), static_cast<std::uint16_t>(written.s - 7));
    report.expect("reg_d", 0, get16(save, 0x37FF8), written.d);
    // The resume frame, pulled as the restore routine pulls it.
    const std::uint16_t s = written.s;
    auto at = [&](int below) { return save[static_cast<std::uint16_t>(s - below)]; };
    report.expect("frame PB", s, at(0), written.pb);
    report.expect("frame PC", s, at(1) << 8 | at(2), written.pc);
    report.expect("frame P", s, at(3), written.p);
    report.expect("frame P again", s, at(4), written.p);
    report.expect("frame DB", s, at(5), written.db);
    report.expect("frame P with E", s, at(6), (written.p & 0xFE) | (written.emulation ? 1 : 0));
    for (const auto& [address, value] : written.vram) report.expect("VRAM", address, save[0x20000 + address], value);
    for (const auto& [address, value] : written.cgram) {
        // The console's colours are 15 bits: Snes9x keeps no more, ZSNES the word written.
        const bool fifteen_bits = keeps == EmulatorKeeps::snes9x || keeps == EmulatorKeeps::bsnes ||
                                  (keeps == EmulatorKeeps::mesen2 || keeps == EmulatorKeeps::mesen_s) || keeps == EmulatorKeeps::mednafen;
        const std::uint8_t used = fifteen_bits && (address & 1) ? 0x7F : 0xFF;
        report.expect("CGRAM", address, save[0x37B00 + address], value & used);
    }
    for (const auto& [address, value] : written.oam) report.expect("OAM", address, save[0x37D00 + address], value);
    for (const auto& [address, value] : written.wram) {
        const std::uint32_t offset = address - 0x7E0000;
        const bool in_frame = offset <= s && offset + 7 > s;
        if (!in_frame) report.expect("WRAM", address, save[offset], value);
    }
    return report.text;
}

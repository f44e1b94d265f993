#include "support/test_game.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>

#include "support/emitter.h"
#include "support/rom_images.h"

namespace {

constexpr std::size_t GAME_SIZE = 0x20000;
constexpr std::size_t VRAM_AT = 0x10000;  // the VRAM image, 64 KiB
constexpr std::uint16_t GAME_A = 0x1234;
constexpr std::uint8_t GAME_DB = 0x7E;
constexpr std::uint8_t GAME_P = 0x20;     // 8-bit A, 16-bit X and Y, interrupts on

// Where a file offset lies for the console, as the mapping puts it.
struct Mapping {
    RomMapping kind;
    std::uint32_t address(std::size_t offset) const
    {
        if (kind == ROM_LOW) return static_cast<std::uint32_t>((offset / 0x8000) << 16 | (0x8000 + offset % 0x8000));
        return static_cast<std::uint32_t>((0xC0 + offset / 0x10000) << 16 | (offset % 0x10000));
    }
    std::size_t bank_bytes() const { return kind == ROM_LOW ? 0x8000 : 0x10000; }
    std::size_t code_at() const { return kind == ROM_LOW ? 0x0400 : 0x8400; }   // $00:8400
    std::size_t other_header() const { return kind == ROM_LOW ? 0xFFC0 : 0x7FC0; }
    std::size_t data_at() const { return kind == ROM_LOW ? 0x8000 : 0x0000; }   // WRAM, CGRAM, OAM images
    std::size_t header() const { return kind == ROM_LOW ? 0x7FC0 : 0xFFC0; }
};

// The registers the game sets, as the save's pages hold them.
const std::map<std::uint16_t, std::uint8_t> PictureRegisters = {
    {0x2101, 0x03}, {0x2105, 0x01}, {0x2107, 0x11}, {0x2108, 0x19}, {0x210B, 0x10}, {0x2115, 0x80},
    {0x212C, 0x1F}, {0x212D, 0x02}, {0x2130, 0x02}, {0x2131, 0x21}, {0x2132, 0x3F},
};
const std::map<std::uint16_t, std::uint16_t> WriteTwice = {
    {0x210D, 0x0105}, {0x210E, 0x00F8}, {0x210F, 0x0033}, {0x2110, 0x0011}, {0x211B, 0x0100},
};
constexpr std::uint8_t DISPLAY = 0x0F;       // $2100: full brightness
constexpr std::uint8_t INTERRUPTS = 0x81;    // $4200: NMI and the joypad read
constexpr std::uint8_t HDMA_CHANNELS = 0xC0; // $420C: channels 6 and 7
const std::uint16_t WriteTwiceOrder[14] = {0x210D, 0x210E, 0x210F, 0x2110, 0x2111, 0x2112, 0x2113,
                                           0x2114, 0x211B, 0x211C, 0x211D, 0x211E, 0x211F, 0x2120};

void dma(Emitter& e, const Mapping& m, unsigned mode, unsigned port, std::size_t offset, std::size_t count)
{
    while (count > 0) {
        const std::size_t part = std::min(count, m.bank_bytes() - offset % m.bank_bytes());
        const std::uint32_t source = m.address(offset);
        e.store(0x4300, mode);
        e.store(0x4301, port);
        e.ldx16(source & 0xFFFF);
        e.op16(0x8E, 0x4302);       // STX $4302
        e.store(0x4304, source >> 16);
        e.ldx16(part & 0xFFFF);
        e.op16(0x8E, 0x4305);       // STX $4305
        e.store(0x420B, 0x01);
        offset += part;
        count -= part;
    }
}

std::uint8_t dma_register(unsigned channel, unsigned index, const std::map<unsigned, std::uint32_t>& hdma)
{
    if (auto table = hdma.find(channel); table != hdma.end()) {
        const std::uint8_t values[5] = {0x00, static_cast<std::uint8_t>(channel == 6 ? 0x05 : 0x01),
                                        static_cast<std::uint8_t>(table->second), static_cast<std::uint8_t>(table->second >> 8),
                                        static_cast<std::uint8_t>(table->second >> 16)};
        return index < 5 ? values[index] : 0;
    }
    return static_cast<std::uint8_t>(0x11 * channel + index + 1);
}

}  // namespace

TestGame build_test_game(RomMapping kind)
{
    const Mapping m{kind};
    TestGame game;
    game.rom = random_bytes(GAME_SIZE, 2026);
    Bytes& rom = game.rom;
    // No header a ROM reader might take instead of the game's: the other
    // mapping's place and the copier-header place hold nothing.
    std::fill_n(rom.begin() + static_cast<long>(m.other_header()), 64, 0x00);
    std::fill_n(rom.begin() + 0x81C0, 64, 0x00);
    // Tile maps of BG1 ($2000) and BG2 ($3000) use tiles 0-15 only, so that
    // a change to tile 0 shows; sprites stand on the screen, sprite 0 in front.
    for (std::size_t word = 0x2000; word < 0x4000; word += 2) {
        const std::size_t at = VRAM_AT + word;
        rom[at] &= 0x0F;
        rom[at + 1] &= 0xFC;
    }
    const std::size_t oam = m.data_at() + 0x200;
    for (std::size_t sprite = 0; sprite < 128; ++sprite) rom[oam + sprite * 4 + 1] %= 200;
    for (std::size_t i = 0; i < 32; ++i) rom[oam + 0x200 + i] &= 0xAA;  // no ninth X bit: on screen
    rom[oam + 3] |= 0x30;  // sprite 0 above every background

    // HDMA tables in bank $00: mode 0 for 112 lines, then mode 1; object
    // size codes 0-7 in bands of 28 lines.
    Emitter tables;
    tables.origin = 0xF000;
    tables.code = {0x70, 0x00, 0x01, 0x01, 0x00};
    for (unsigned code = 0; code < 8; ++code) {
        tables.code.push_back(28);
        tables.code.push_back(static_cast<std::uint8_t>(code << 5 | 0x03));
    }
    tables.code.push_back(0x00);
    const std::map<unsigned, std::uint32_t> hdma = {{6, 0xF000}, {7, 0xF005}};

    Emitter e;
    e.origin = 0x8400;
    e.op(0x78); e.op(0x18); e.op(0xFB);  // SEI; CLC; XCE
    e.rep(0x10); e.sep(0x20);
    e.store(0x2100, 0x80);
    e.store(0x4200, 0x00);
    e.store(0x420C, 0x00);
    e.store(0x2181, 0x00); e.store(0x2182, 0x00); e.store(0x2183, 0x00);
    dma(e, m, 0x00, 0x80, m.data_at(), 0x8000);             // WRAM $7E0000-$7E7FFF
    e.store(0x2181, 0x00); e.store(0x2182, 0x00); e.store(0x2183, 0x01);
    dma(e, m, 0x00, 0x80, VRAM_AT, 0x8000);                 // WRAM $7F0000-$7F7FFF
    e.store(0x2115, 0x80); e.store(0x2116, 0x00); e.store(0x2117, 0x00);
    dma(e, m, 0x01, 0x18, VRAM_AT, 0x10000);                // VRAM
    e.store(0x2121, 0x00);
    dma(e, m, 0x00, 0x22, m.data_at(), 0x200);              // CGRAM
    e.store(0x2102, 0x00); e.store(0x2103, 0x00);
    dma(e, m, 0x00, 0x04, m.data_at() + 0x200, 0x220);      // OAM
    // What the NMI handler reads: two bytes at D, DB+X, DB+Y and $7F1000.
    const std::map<std::uint32_t, std::uint8_t> wram = {
        {0x7E0000 + GAME_D, 0x1F}, {0x7E0001 + GAME_D, 0x00}, {0x7E0000 + GAME_X, 0xE0}, {0x7E0001 + GAME_X, 0x03},
        {0x7E0000 + GAME_Y, 0x00}, {0x7E0001 + GAME_Y, 0x7C}, {GAME_LONG, 0xFF}, {GAME_LONG + 1, 0x7F},
    };
    for (const auto& [address, value] : wram) { e.lda8(value); e.sta_long(address); }
    for (unsigned channel = 0; channel < 8; ++channel) {
        for (unsigned index = 0; index < 0xC; ++index) e.store(0x4300 + channel * 0x10 + index, dma_register(channel, index, hdma));
    }
    // Every picture register, as a game's start-up does: the console's are
    // not all known at power-on.
    for (unsigned reg = 0x2101; reg <= 0x2133; ++reg) {
        if (reg == 0x2104 || reg == 0x2118 || reg == 0x2119 || reg == 0x2122) continue;  // data ports
        if (const auto word = WriteTwice.find(static_cast<std::uint16_t>(reg)); word != WriteTwice.end()) {
            e.store(reg, word->second & 0xFF);
            e.store(reg, word->second >> 8);
            continue;
        }
        const bool twice = (reg >= 0x210D && reg <= 0x2114) || (reg >= 0x211B && reg <= 0x2120);
        const auto listed = PictureRegisters.find(static_cast<std::uint16_t>(reg));
        const std::uint8_t value = listed == PictureRegisters.end() ? 0 : listed->second;
        if (reg == 0x2132) e.store(0x2132, 0xE0);
        e.store(reg, value);
        if (twice) e.store(reg, value);
    }
    e.store(0x4201, 0xFF);
    for (unsigned reg = 0x4202; reg <= 0x420A; ++reg) {
        if (reg != 0x4203 && reg != 0x4206) e.store(reg, 0x00);
    }
    e.store(0x420D, 0x00);
    e.store(0x420C, HDMA_CHANNELS);
    e.store(0x2100, DISPLAY);
    e.store(0x4200, INTERRUPTS);
    e.lda8(GAME_DB); e.op(0x48); e.op(0xAB);  // LDA #DB; PHA; PLB
    e.rep(0x30);
    e.ldx16(GAME_S); e.op(0x9A);              // TXS
    e.lda16(GAME_D); e.op(0x5B);              // TCD
    e.lda16(GAME_A); e.ldx16(GAME_X); e.ldy16(GAME_Y);
    e.rep(0xFF); e.sep(GAME_P);
    const unsigned loop = e.here();
    e.op(0xCB);                               // WAI
    e.op8(0x80, 0xFD);                        // BRA loop
    game.stop_address = static_cast<std::uint16_t>(e.here());
    e.op(0xDB);                               // STP
    // Each frame: the loop's A into the mosaic ($2106, its low byte) and the
    // backdrop colour (its high byte, twice); what D, DB+X, DB+Y and $7F1000
    // point at into the BG3 and BG4 scrolls.
    // The handler runs with the loop's DB ($7E), so the registers are
    // written with long addresses in bank $00.
    const unsigned nmi = e.here();
    e.op(0x48);                               // PHA
    e.lda8(0x00); e.sta_long(0x002121);
    e.op8(0xA3, 0x01);                        // LDA $01,S: the loop's A
    e.op(0xEB);                               // XBA: its high byte
    e.sta_long(0x002122); e.sta_long(0x002122);
    e.op(0xEB);                               // XBA: its low byte, and the high byte back in B
    e.sta_long(0x002106);
    e.op8(0xA5, 0x00); e.sta_long(0x002111); e.op8(0xA5, 0x01); e.sta_long(0x002111);        // LDA dp
    e.op16(0xBD, 0x0000); e.sta_long(0x002112); e.op16(0xBD, 0x0001); e.sta_long(0x002112);  // LDA abs,X
    e.op16(0xB9, 0x0000); e.sta_long(0x002113); e.op16(0xB9, 0x0001); e.sta_long(0x002113);  // LDA abs,Y
    e.op24(0xAF, GAME_LONG); e.sta_long(0x002114); e.op24(0xAF, GAME_LONG + 1); e.sta_long(0x002114);  // LDA long
    e.op24(0xAF, 0x004210);                   // LDA $004210
    e.op(0x68);                               // PLA
    e.op(0x40);                               // RTI
    const unsigned rti = e.here() - 1;
    std::copy(e.code.begin(), e.code.end(), rom.begin() + static_cast<long>(m.code_at()));
    std::copy(tables.code.begin(), tables.code.end(), rom.begin() + static_cast<long>(m.code_at() - 0x400 + 0x7000));
    write_game_header(rom, m.header(), {"SAVEMORPH TEST GAME  ", static_cast<std::uint8_t>(kind == ROM_LOW ? 0x20 : 0x21), 0x00,
                                        0x00, 0x8400, nmi, rti});

    // The save: the state the game has built on entering its loop.
    Bytes& save = game.save;
    save.assign(SAVE_SIZE, 0);
    std::copy_n(rom.begin() + static_cast<long>(m.data_at()), 0x8000, save.begin());         // WRAM $7E0000
    std::copy_n(rom.begin() + static_cast<long>(VRAM_AT), 0x8000, save.begin() + 0x10000);   // WRAM $7F0000
    for (const auto& [address, value] : wram) save[address - 0x7E0000] = value;
    std::copy_n(rom.begin() + static_cast<long>(VRAM_AT), 0x10000, save.begin() + 0x20000);  // VRAM
    std::copy_n(rom.begin() + static_cast<long>(m.data_at()), 0x200, save.begin() + 0x37B00); // CGRAM
    std::copy_n(rom.begin() + static_cast<long>(oam), 0x220, save.begin() + 0x37D00);       // OAM
    save[0x37800 + 0x00] = DISPLAY;
    for (const auto& [reg, value] : PictureRegisters) save[0x37800 + (reg & 0xFF)] = value;
    for (int n = 0; n < 14; ++n) {
        const auto word = WriteTwice.find(WriteTwiceOrder[n]);
        const std::uint16_t value = word == WriteTwice.end() ? 0 : word->second;
        save[0x37800 + (WriteTwiceOrder[n] & 0xFF)] = static_cast<std::uint8_t>(value >> 8);
        save[0x37F22 + n] = static_cast<std::uint8_t>(value);
    }
    save[0x37900 + 0x00] = INTERRUPTS;
    save[0x37900 + 0x01] = 0xFF;
    save[0x37900 + 0x0C] = HDMA_CHANNELS;
    for (unsigned channel = 0; channel < 8; ++channel) {
        for (unsigned index = 0; index < 0xC; ++index) save[0x37A00 + channel * 0x10 + index] = dma_register(channel, index, hdma);
    }
    std::copy_n(rom.begin() + static_cast<long>(m.header()), 18, save.begin() + 0x37FD0);
    std::copy_n(rom.begin() + static_cast<long>(m.header() + 0x2A), 6, save.begin() + 0x37FE2);
    put16(save, 0x37FF0, GAME_A);
    put16(save, 0x37FF2, GAME_X);
    put16(save, 0x37FF4, GAME_Y);
    put16(save, 0x37FF8, GAME_D);
    // The resume frame on the game's stack: PB, PC, P, P, DB, P with E.
    const std::uint8_t frame[7] = {0x00, static_cast<std::uint8_t>(loop >> 8), static_cast<std::uint8_t>(loop),
                                   GAME_P, GAME_P, GAME_DB, GAME_P};
    for (int i = 0; i < 7; ++i) save[GAME_S - i] = frame[i];
    put16(save, 0x37FF6, GAME_S - 7);
    return game;
}

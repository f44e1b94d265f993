#include "support/sound_game.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/emitter.h"
#include "support/rom_images.h"

namespace {

constexpr std::size_t GAME_SIZE = 0x20000;

constexpr std::uint32_t DRIVER_IN_ROM = 0x018000;  // the driver's bytes
constexpr std::uint32_t SRAM_IN_ROM = 0x01C000;    // what the game puts in battery RAM first

// Where the mapping puts what the game needs.
struct Mapping {
    RomMapping kind;
    std::size_t file(std::uint32_t address) const  // a $00-$3F bank's $8000-$FFFF
    {
        return kind == ROM_LOW ? (address >> 16) * 0x8000 + (address & 0x7FFF) : (address >> 16) * 0x10000 + (address & 0xFFFF);
    }
    std::size_t header() const { return kind == ROM_LOW ? 0x7FC0 : 0xFFC0; }
    std::size_t other_header() const { return kind == ROM_LOW ? 0xFFC0 : 0x7FC0; }
    std::uint32_t sram() const { return kind == ROM_LOW ? 0x700000 : 0x306000; }  // battery RAM's first byte
};
constexpr std::uint16_t DSP_PAIRS = 0x0280;     // in sound RAM: register, value, ..., 0xFF
constexpr std::uint16_t STEP_TABLE = 0x02C0;    // pitch high byte and volume of 16 steps
constexpr std::uint16_t DIRECTORY = 0x0300;     // the sample directory ($5D = $03)
constexpr std::uint16_t SAMPLE = 0x0310;        // one looping BRR block: a square wave
constexpr std::uint8_t TICK = 0x10;             // sound RAM: timer ticks in this step
constexpr std::uint8_t STEP = 0x11;             // sound RAM: the step, 0-15
constexpr std::uint8_t TICKS_PER_STEP = 12;     // 120 ms at timer 0's 100 Hz
constexpr std::uint16_t ECHO_AREA = 0x8000;     // $8000-$8FFF, with the echo on
constexpr std::uint8_t ECHO_DELAY = 2;          // 32 ms: 4 KiB

// The driver, from $0200 on, one SPC700 instruction a line.
Bytes driver_code()
{
    Bytes c;
    auto at = [&c]() { return static_cast<int>(c.size()); };
    auto put = [&c](std::initializer_list<int> bytes) { for (int b : bytes) c.push_back(static_cast<std::uint8_t>(b)); };
    auto rel = [&c](int target) { c.push_back(static_cast<std::uint8_t>(target - (static_cast<int>(c.size()) + 1))); };
    put({0xCD, 0xCF});                  // mov x,#$CF
    put({0xBD});                        // mov sp,x
    put({0xCD, 0x00});                  // mov x,#0
    const int pairs = at();
    put({0xF5, DSP_PAIRS & 0xFF, DSP_PAIRS >> 8});  // mov a,!pairs+x
    put({0x68, 0xFF});                  // cmp a,#$FF
    put({0xF0}); const int to_done = at(); c.push_back(0);  // beq done
    put({0xC4, 0xF2});                  // mov $F2,a
    put({0x3D});                        // inc x
    put({0xF5, DSP_PAIRS & 0xFF, DSP_PAIRS >> 8});  // mov a,!pairs+x
    put({0xC4, 0xF3});                  // mov $F3,a
    put({0x3D});                        // inc x
    put({0x2F}); rel(pairs);            // bra pairs
    c[static_cast<std::size_t>(to_done)] = static_cast<std::uint8_t>(at() - (to_done + 1));
    put({0x8F, 0x50, 0xFA});            // mov $FA,#80: timer 0 at 8 kHz / 80
    put({0x8F, 0x01, 0xF1});            // mov $F1,#$01: timer 0 on, the IPL ROM hidden
    const int loop = at();
    put({0xE4, 0xF4});                  // mov a,$F4
    put({0xC4, 0xF4});                  // mov $F4,a: the echo of port 0
    put({0xE4, 0xFD});                  // mov a,$FD: timer 0's ticks since the last read
    put({0xF0}); rel(loop);             // beq loop
    put({0xAB, TICK});                  // inc tick
    put({0x78, TICKS_PER_STEP, TICK});  // cmp tick,#ticks
    put({0xD0}); rel(loop);             // bne loop
    put({0x8F, 0x00, TICK});            // mov tick,#0
    put({0xEB, STEP});                  // mov y,step
    put({0xF6, STEP_TABLE & 0xFF, STEP_TABLE >> 8});  // mov a,!steps+y: pitch high byte
    put({0x8F, 0x03, 0xF2});            // mov $F2,#$03 (voice 0 pitch high)
    put({0xC4, 0xF3});                  // mov $F3,a
    put({0xF6, (STEP_TABLE + 16) & 0xFF, (STEP_TABLE + 16) >> 8});  // mov a,!steps+16+y: volume
    put({0x8F, 0x00, 0xF2});            // mov $F2,#$00 (voice 0 left volume)
    put({0xC4, 0xF3});                  // mov $F3,a
    put({0x8F, 0x01, 0xF2});            // mov $F2,#$01 (right volume)
    put({0xC4, 0xF3});                  // mov $F3,a
    put({0x8F, 0x5C, 0xF2});            // mov $F2,#$5C (key off)
    put({0xDD});                        // mov a,y
    put({0x28, 0x01});                  // and a,#1: odd steps rest
    put({0xC4, 0xF3});                  // mov $F3,a
    put({0x8F, 0x4C, 0xF2});            // mov $F2,#$4C (key on)
    put({0x48, 0x01});                  // eor a,#1: even steps sound
    put({0xC4, 0xF3});                  // mov $F3,a
    put({0xFC});                        // inc y
    put({0xDD});                        // mov a,y
    put({0x28, 0x0F});                  // and a,#15
    put({0xC4, STEP});                  // mov step,a
    put({0x2F}); rel(loop);             // bra loop
    return c;
}

// The driver's whole image, $0200-$031F.
Bytes driver_image(SoundEcho echo)
{
    Bytes image(SAMPLE + 9 - SOUND_DRIVER_AT, 0x00);
    const Bytes code = driver_code();
    std::copy(code.begin(), code.end(), image.begin());
    Bytes pairs = {
        0x0C, 0x7F, 0x1C, 0x7F,  // main volume
        0x5D, DIRECTORY >> 8, 0x2D, 0x00, 0x3D, 0x00, 0x5C, 0x00,
        0x04, 0x00, 0x05, 0x00, 0x07, 0x7F,  // voice 0: sample 0, direct gain
        0x00, 0x7F, 0x01, 0x7F, 0x02, 0x00, 0x03, 0x10,
    };
    if (echo == SOUND_WITH_ECHO) {
        pairs.insert(pairs.end(), {
            0x6C, 0x00,  // FLG: echo writes, not muted
            0x2C, 0x40, 0x3C, 0x40, 0x4D, 0x01,  // echo volume; voice 0 echoed
            0x6D, ECHO_AREA >> 8, 0x7D, ECHO_DELAY, 0x0D, 0x00,  // the echo area, its delay, no feedback
            0x0F, 0x7F, 0x1F, 0x00, 0x2F, 0x00, 0x3F, 0x00, 0x4F, 0x00, 0x5F, 0x00, 0x6F, 0x00, 0x7F, 0x00,  // FIR: a plain copy
        });
    } else {
        pairs.insert(pairs.end(), {0x6C, 0x20, 0x2C, 0x00, 0x3C, 0x00, 0x4D, 0x00});  // no echo writes, no echo volume
    }
    pairs.push_back(0xFF);
    if (pairs.size() > STEP_TABLE - DSP_PAIRS) return {};  // past the table: no game
    std::copy(pairs.begin(), pairs.end(), image.begin() + (DSP_PAIRS - SOUND_DRIVER_AT));
    const std::uint8_t pitch[16] = {0x10, 0, 0x14, 0, 0x18, 0, 0x0C, 0, 0x12, 0, 0x1A, 0, 0x0E, 0, 0x16, 0};
    const std::uint8_t volume[16] = {0x7F, 0, 0x20, 0, 0x50, 0, 0x10, 0, 0x68, 0, 0x38, 0, 0x08, 0, 0x60, 0};
    std::copy(pitch, pitch + 16, image.begin() + (STEP_TABLE - SOUND_DRIVER_AT));
    std::copy(volume, volume + 16, image.begin() + (STEP_TABLE + 16 - SOUND_DRIVER_AT));
    const std::uint8_t entry[4] = {SAMPLE & 0xFF, SAMPLE >> 8, SAMPLE & 0xFF, SAMPLE >> 8};
    std::copy(entry, entry + 4, image.begin() + (DIRECTORY - SOUND_DRIVER_AT));
    const std::uint8_t block[9] = {0xC3, 0x77, 0x77, 0x77, 0x77, 0x88, 0x88, 0x88, 0x88};  // range 12, loop, end
    std::copy(block, block + 9, image.begin() + (SAMPLE - SOUND_DRIVER_AT));
    return image;
}

}  // namespace

SoundGame build_sound_game(RomMapping mapping, SoundEcho echo)
{
    const Mapping m{mapping};
    SoundGame game;
    game.rom = random_bytes(GAME_SIZE, 3032);
    Bytes& rom = game.rom;
    std::fill_n(rom.begin() + static_cast<long>(m.other_header()), 64, 0x00);  // no other header a reader might take
    const Bytes driver = driver_image(echo);
    std::copy(driver.begin(), driver.end(), rom.begin() + static_cast<long>(m.file(DRIVER_IN_ROM)));

    Emitter e;
    e.origin = 0x8000;
    e.op(0x78); e.op(0x18); e.op(0xFB);       // SEI; CLC; XCE
    e.rep(0x10); e.sep(0x20);
    e.store(0x2100, 0x80);
    e.store(0x4200, 0x00);
    // Battery RAM: 8 KiB from ROM, in one block move ($01:C000 to its first byte).
    e.rep(0x30);
    e.lda16(SOUND_GAME_SRAM - 1); e.ldx16(SRAM_IN_ROM & 0xFFFF); e.ldy16(m.sram() & 0xFFFF);
    e.op(0x54); e.code.push_back(static_cast<std::uint8_t>(m.sram() >> 16)); e.code.push_back(SRAM_IN_ROM >> 16);  // MVN
    e.sep(0x20);
    e.lda8(0x00); e.op(0x48); e.op(0xAB);     // LDA #0; PHA; PLB
    e.op16(0x9C, SOUND_GAME_COUNTER);         // STZ counter
    // The IPL ROM's protocol: wait for $AA $BB, give $0200 and $CC, then
    // each byte with its index in port 0, then the entry with port 1 zero.
    const unsigned ready = e.here();
    e.op16(0xAD, 0x2140); e.op8(0xC9, 0xAA); e.op8(0xD0, static_cast<std::uint8_t>(ready - (e.here() + 2)));  // LDA $2140; CMP #$AA; BNE
    e.ldx16(SOUND_DRIVER_AT); e.op16(0x8E, 0x2142);    // LDX #$0200; STX $2142
    e.store(0x2141, 0x01);
    e.store(0x2140, 0xCC);
    const unsigned started = e.here();
    e.op16(0xCD, 0x2140); e.op8(0xD0, static_cast<std::uint8_t>(started - (e.here() + 2)));  // CMP $2140; BNE
    e.ldx16(0x0000);
    const unsigned next = e.here();
    e.op24(0xBF, 0x018000);                            // LDA $01:8000,X: the driver's bytes
    e.sta(0x2141);
    e.op(0x8A);                                        // TXA: the index's low byte
    e.sta(0x2140);
    const unsigned echoed = e.here();
    e.op16(0xCD, 0x2140); e.op8(0xD0, static_cast<std::uint8_t>(echoed - (e.here() + 2)));   // CMP $2140; BNE
    e.op(0xE8);                                        // INX
    e.op16(0xE0, static_cast<unsigned>(driver.size())); // CPX #size
    e.op8(0xD0, static_cast<std::uint8_t>(next - (e.here() + 2)));  // BNE next
    e.ldx16(SOUND_DRIVER_AT); e.op16(0x8E, 0x2142);
    e.op16(0x9C, 0x2141);                              // STZ $2141: run it
    const unsigned last = (driver.size() + 1) & 0xFF;
    e.store(0x2140, last == 0 ? 1 : last);
    // The screen: nothing but the backdrop, which the NMI sets.
    e.store(0x212C, 0x00);
    e.store(0x2100, 0x0F);
    e.store(0x4200, 0x81);
    const unsigned loop = e.here();
    e.op(0xCB);                                        // WAI
    e.op8(0x80, static_cast<std::uint8_t>(loop - (e.here() + 2)));  // BRA loop
    const unsigned nmi = e.here();
    e.op(0x48);                                        // PHA
    e.op16(0xAD, 0x4210);                              // LDA $4210
    e.op16(0xEE, SOUND_GAME_COUNTER);                  // INC counter
    e.op16(0xAD, SOUND_GAME_COUNTER);                  // LDA counter
    e.sta(0x2140);
    const unsigned answered = e.here();
    e.op16(0xCD, 0x2140); e.op8(0xD0, static_cast<std::uint8_t>(answered - (e.here() + 2)));  // CMP $2140; BNE: wait for the driver
    e.sta_long(m.sram());                              // STA long: the count in battery RAM
    e.op16(0x9C, 0x2121);                              // STZ $2121
    e.sta(0x2122);
    e.op16(0x9C, 0x2122);                              // STZ $2122
    e.op(0x68);                                        // PLA
    e.op(0x40);                                        // RTI
    const unsigned rti = e.here() - 1;
    std::copy(e.code.begin(), e.code.end(), rom.begin() + static_cast<long>(m.file(0x008000)));
    // ROM, RAM and battery; 8 KiB of battery RAM.
    write_game_header(rom, m.header(), {"SAVEMORPH SOUND GAME ", static_cast<std::uint8_t>(mapping == ROM_LOW ? 0x20 : 0x21), 0x02,
                                        0x03, 0x8000, nmi, rti});
    return game;
}

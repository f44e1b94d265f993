// Writes a small demo game in SF7 layout, which draws a checkerboard, and a
// ZSNES state of it waiting in its loop, so that a conversion (and a resume
// ROM) can be tried without any third-party file:
//   make_demo FOLDER   ->   FOLDER/demo.rom, FOLDER/demo.zst
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// ROM file: a 512-byte header, then one 32 KiB low-ROM bank at $00:8000.
constexpr std::size_t ROM_HEADER_SIZE = 512;
constexpr std::size_t ROM_IMAGE_SIZE = 0x8000;
constexpr std::uint32_t IMAGE_TITLE = 0x7FC0;        // 21 characters, blank padded
constexpr std::uint32_t IMAGE_MAP_MODE = 0x7FD5;     // 0x20: low ROM
constexpr std::uint32_t IMAGE_ROM_SIZE = 0x7FD7;     // log2 of the size in KiB
constexpr std::uint32_t IMAGE_COUNTRY = 0x7FD9;
constexpr std::uint32_t IMAGE_COMPLEMENT = 0x7FDC;
constexpr std::uint32_t IMAGE_CHECKSUM = 0x7FDE;
constexpr std::uint32_t IMAGE_NATIVE_VECTORS = 0x7FE4;     // COP, BRK, ABORT, NMI, reserved, IRQ
constexpr std::uint32_t IMAGE_EMULATION_VECTORS = 0x7FF4;  // COP, reserved, ABORT, NMI, RESET, IRQ/BRK
constexpr std::uint16_t RESET_ADDRESS = 0x8000;
constexpr std::uint16_t HANDLER_ADDRESS = 0x8410;

// Data the demo program copies into the console's memories, at image
// offsets in bank $00 ($8000 + offset).
constexpr std::uint32_t DATA_ZERO = 0x4000;      // one zero byte, the fill source
constexpr std::uint32_t DATA_OAM_FILL = 0x4001;  // 0xE0: every object below the picture
constexpr std::uint32_t DATA_PALETTE = 0x4010;   // 4 colours
constexpr std::uint32_t DATA_TILE = 0x4020;      // tile 1, 32 bytes
constexpr std::uint32_t DATA_WRAM = 0x4040;      // the text found in work RAM
constexpr std::uint32_t DATA_MAP = 0x4800;       // BG1's 32x32 map, 2 KiB
constexpr std::size_t WRAM_TEXT_SIZE = 19;

// The picture registers the program sets, as the converted save's page holds
// them; every other one from $2101 to $2133 is set to 0.
struct Register { std::uint16_t address; std::uint8_t value; };
constexpr Register PictureRegisters[] = {
    {0x2101, 0x09},  // objects at VRAM byte 0x4000
    {0x2105, 0x01},  // background mode 1
    {0x2107, 0x3C},  // BG1 map at VRAM byte 0x7800
    {0x2115, 0x80},  // VRAM address steps after the high byte
    {0x212C, 0x11},  // BG1 and objects on the main screen
    {0x2130, 0x30},  // colour math off
};
constexpr std::uint16_t BG1_SCROLL = 0x0010;     // $210D: 16 pixels right
constexpr std::uint16_t LOOP_ADDRESS = 0x8400;

// Black, white, red, blue (BGR555); BG1's map a checkerboard of tiles 0 and 1.
constexpr std::uint16_t Colours[] = {0x0000, 0x7FFF, 0x001F, 0x7C00};
constexpr char WramText[] = "SAVEMORPH DEMO WRAM";
std::uint8_t map_tile(int cell) { return static_cast<std::uint8_t>(((cell / 32) + cell) % 2); }

std::uint8_t* Code;
std::size_t CodeSize;

void emit(std::uint8_t byte) { Code[CodeSize++] = byte; }
void emit16(std::uint16_t value) { emit(static_cast<std::uint8_t>(value)); emit(static_cast<std::uint8_t>(value >> 8)); }
void store(std::uint16_t reg, std::uint8_t value)
{
    emit(0xA9); emit(value);       // LDA #value
    emit(0x8D); emit16(reg);       // STA reg
}
// One DMA on channel 0 from bank $00 at $8000 + offset.
void dma(std::uint8_t mode, std::uint8_t port, std::uint32_t offset, std::uint16_t count)
{
    store(0x4300, mode);
    store(0x4301, port);
    emit(0xA2); emit16(static_cast<std::uint16_t>(RESET_ADDRESS + offset));  // LDX #source
    emit(0x8E); emit16(0x4302);                                              // STX $4302
    store(0x4304, 0x00);
    emit(0xA2); emit16(count);                                               // LDX #count (0: 65,536)
    emit(0x8E); emit16(0x4305);                                              // STX $4305
    store(0x420B, 0x01);
}

constexpr std::uint8_t DMA_FIXED = 0x08;  // the same source byte every time

// The demo program: native mode, every memory filled and the picture drawn
// in forced blank, the registers set, the screen lit; then it waits in a loop
// with NMI on, the state the demo's ZSNES state holds.
void make_code(std::uint8_t* image)
{
    Code = image;
    CodeSize = 0;
    emit(0x78);                    // SEI
    emit(0x18);                    // CLC
    emit(0xFB);                    // XCE: native mode
    emit(0xC2); emit(0x10);        // REP #$10: 16-bit X and Y
    emit(0xE2); emit(0x20);        // SEP #$20: 8-bit A
    store(0x2100, 0x80);           // forced blank
    store(0x4200, 0x00);
    store(0x420C, 0x00);
    store(0x2115, 0x80);
    store(0x2116, 0x00); store(0x2117, 0x00);
    dma(DMA_FIXED | 0x01, 0x18, DATA_ZERO, 0x0000);         // VRAM cleared
    store(0x2116, 0x10); store(0x2117, 0x00);
    dma(0x01, 0x18, DATA_TILE, 32);                         // tile 1 at word 0x0010
    store(0x2116, 0x00); store(0x2117, 0x3C);
    dma(0x01, 0x18, DATA_MAP, 0x800);                       // BG1's map at word 0x3C00
    store(0x2121, 0x00);
    dma(DMA_FIXED, 0x22, DATA_ZERO, 0x200);                 // CGRAM cleared
    store(0x2121, 0x00);
    dma(0x00, 0x22, DATA_PALETTE, 8);                       // black, white, red, blue
    store(0x2102, 0x00); store(0x2103, 0x00);
    dma(DMA_FIXED, 0x04, DATA_OAM_FILL, 0x200);             // objects below the picture
    dma(DMA_FIXED, 0x04, DATA_ZERO, 0x20);
    store(0x2102, 0x00); store(0x2103, 0x00);
    store(0x2181, 0x00); store(0x2182, 0x00); store(0x2183, 0x00);
    dma(0x00, 0x80, DATA_WRAM, WRAM_TEXT_SIZE);             // the text at $7E0000
    for (std::uint16_t reg = 0x2101; reg <= 0x2133; ++reg) {
        if (reg == 0x2104 || reg == 0x2118 || reg == 0x2119 || reg == 0x2122) continue;  // data ports
        std::uint8_t value = 0;
        for (const Register& r : PictureRegisters) {
            if (r.address == reg) value = r.value;
        }
        if (reg == 0x210D) {
            store(reg, static_cast<std::uint8_t>(BG1_SCROLL)); store(reg, static_cast<std::uint8_t>(BG1_SCROLL >> 8));
            continue;
        }
        if (reg == 0x2132) store(reg, 0xE0);
        store(reg, value);
        if ((reg >= 0x210E && reg <= 0x2114) || (reg >= 0x211B && reg <= 0x2120)) store(reg, value);
    }
    store(0x2100, 0x0F);           // full brightness
    store(0x4200, 0x81);           // NMI and the joypad read
    emit(0xC2); emit(0x30);        // REP #$30
    emit(0xA2); emit16(0x1FFF);    // LDX #$1FFF
    emit(0x9A);                    // TXS
    emit(0xA9); emit16(0x000F);    // LDA #$000F
    emit(0xA0); emit16(0x0000);    // LDY #$0000
    emit(0xE2); emit(0x34);        // SEP #$34: 8-bit A, X and Y (X keeps $FF), IRQ off
    if (CodeSize > LOOP_ADDRESS - RESET_ADDRESS) {
        std::fprintf(stderr, "make_demo: the program runs into its loop\n");
        std::exit(1);
    }
    while (CodeSize < LOOP_ADDRESS - RESET_ADDRESS) emit(0xEA);  // NOP up to the loop
    emit(0x80); emit(0xFE);        // BRA *
}

// State file: the emulator's 28-byte file header, then the fields at their
// state offsets; the memories end at 199,699 bytes.
constexpr char StateHeader[] = "ZSNES Save State File V0.6\x1a\x3c";
constexpr std::size_t STATE_HEADER_SIZE = 28;
constexpr std::size_t STATE_SIZE = 0x30C13;
constexpr std::uint32_t ST_OAM = 0x218;
constexpr std::uint32_t ST_CGRAM = 0x618;
constexpr std::uint32_t ST_WRAM_7E = 0xC13;
constexpr std::uint32_t ST_VRAM = 0x20C13;

std::uint8_t Rom[ROM_HEADER_SIZE + ROM_IMAGE_SIZE];
std::uint8_t State[STATE_SIZE];

void put16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void make_rom()
{
    std::uint8_t* image = Rom + ROM_HEADER_SIZE;
    make_code(image);
    image[HANDLER_ADDRESS - RESET_ADDRESS] = 0x40;  // RTI
    image[DATA_OAM_FILL] = 0xE0;
    for (int i = 0; i < 4; ++i) put16(image + DATA_PALETTE + 2 * i, Colours[i]);
    for (int row = 0; row < 8; ++row) image[DATA_TILE + 2 * row] = 0xFF;  // plane 0: colour 1
    std::memcpy(image + DATA_WRAM, WramText, WRAM_TEXT_SIZE);
    for (int cell = 0; cell < 32 * 32; ++cell) image[DATA_MAP + 2 * cell] = map_tile(cell);
    const char title[] = "SAVEMORPH DEMO       ";
    std::memcpy(image + IMAGE_TITLE, title, 21);
    image[IMAGE_MAP_MODE] = 0x20;
    image[IMAGE_ROM_SIZE] = 0x05;  // 32 KiB
    image[IMAGE_COUNTRY] = 0x01;
    for (int v = 0; v < 6; ++v) {
        put16(image + IMAGE_NATIVE_VECTORS + 2 * v, v == 4 ? 0 : HANDLER_ADDRESS);
        put16(image + IMAGE_EMULATION_VECTORS + 2 * v, v == 4 ? RESET_ADDRESS : HANDLER_ADDRESS);
    }
    // Checksum over the image, with the complement and checksum at their
    // starting values 0xFFFF and 0x0000.
    put16(image + IMAGE_COMPLEMENT, 0xFFFF);
    put16(image + IMAGE_CHECKSUM, 0x0000);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < ROM_IMAGE_SIZE; ++i) sum += image[i];
    put16(image + IMAGE_CHECKSUM, static_cast<std::uint16_t>(sum));
    put16(image + IMAGE_COMPLEMENT, static_cast<std::uint16_t>(sum ^ 0xFFFF));
}

// The demo's state: what the program leaves, waiting in its loop.
void make_state()
{
    std::memcpy(State, StateHeader, STATE_HEADER_SIZE);
    put16(State + 0x29, 0x000F);  // A
    State[0x2B] = 0x00;           // DB
    State[0x2C] = 0x00;           // PB
    put16(State + 0x2D, 0x1FFF);  // S
    put16(State + 0x2F, 0x0000);  // D
    put16(State + 0x31, 0x00FF);  // X: 8 bits wide, its high byte cleared
    put16(State + 0x33, 0x0000);  // Y
    State[0x35] = 0x34;           // P: M, X and I set
    State[0x36] = 0x00;           // E: native mode
    put16(State + 0x37, LOOP_ADDRESS);  // PC
    State[0x4A] = 0x81;           // NMI and automatic joypad read
    State[0x4E] = 0x0F;           // full brightness
    put16(State + 0x51, 0x4000);  // object tiles at VRAM byte 0x4000
    put16(State + 0x55, 0x6000);  // second object table 0x2000 above
    State[0x59] = 1;              // 8x8 and 16x16 objects
    State[0x5A] = 4;
    State[0x66] = 0x01;           // background mode 1
    put16(State + 0x6B, 0x7800);  // BG1 tile map at VRAM byte 0x7800
    put16(State + 0x8F, 0x0000);  // BG1 tiles at 0
    put16(State + 0x97, BG1_SCROLL);  // BG1 scrolled 16 pixels right
    State[0xA18] = 0x80;          // VRAM address steps after the high byte
    State[0xB4] = 0x11;           // BG1 and objects on the main screen
    put16(State + 0xB7, 0x00E0);  // 224 visible lines
    State[0x20E] = 0x30;          // colour math off

    for (int i = 0; i < 4; ++i) put16(State + ST_CGRAM + 2 * i, Colours[i]);
    for (int i = 0; i < 512; ++i) State[ST_OAM + i] = 0xE0;  // objects below the picture
    for (int row = 0; row < 8; ++row) State[ST_VRAM + 0x20 + 2 * row] = 0xFF;
    for (int cell = 0; cell < 32 * 32; ++cell) State[ST_VRAM + 0x7800 + 2 * cell] = map_tile(cell);
    std::memcpy(State + ST_WRAM_7E, WramText, WRAM_TEXT_SIZE);
}

bool write_file(const char* folder, const char* name, const std::uint8_t* bytes, std::size_t size)
{
    char path[4096];
    if (std::snprintf(path, sizeof path, "%s/%s", folder, name) >= static_cast<int>(sizeof path)) {
        std::fprintf(stderr, "make_demo: path too long\n");
        return false;
    }
    std::FILE* out = std::fopen(path, "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "make_demo: cannot open %s\n", path);
        return false;
    }
    const bool written = std::fwrite(bytes, 1, size, out) == size;
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "make_demo: cannot write %s\n", path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo FOLDER\n");
        return 2;
    }
    make_rom();
    make_state();
    const bool ok = write_file(argv[1], "demo.rom", Rom, sizeof Rom) &&
                    write_file(argv[1], "demo.zst", State, sizeof State);
    return ok ? 0 : 1;
}

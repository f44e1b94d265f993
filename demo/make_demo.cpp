// Writes a small demo ROM in SF7 layout and a demo ZSNES state for it, so a
// conversion can be tried without any third-party file:
//   make_demo FOLDER   ->   FOLDER/demo.rom, FOLDER/demo.zst
#include <cstdint>
#include <cstdio>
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
constexpr std::uint16_t HANDLER_ADDRESS = 0x8020;

// The demo program: into native mode, set the stack, light the screen, wait.
constexpr std::uint8_t ResetCode[] = {
    0x78,              // SEI
    0x18,              // CLC
    0xFB,              // XCE
    0xC2, 0x30,        // REP #$30
    0xA2, 0xFF, 0x1F,  // LDX #$1FFF
    0x9A,              // TXS
    0xE2, 0x20,        // SEP #$20
    0xA9, 0x0F,        // LDA #$0F
    0x8D, 0x00, 0x21,  // STA $2100
    0x80, 0xFE,        // BRA *
};
constexpr std::uint8_t HandlerCode[] = {0x40};  // RTI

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
    std::memcpy(image, ResetCode, sizeof ResetCode);
    std::memcpy(image + (HANDLER_ADDRESS - RESET_ADDRESS), HandlerCode, sizeof HandlerCode);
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

void make_state()
{
    std::memcpy(State, StateHeader, STATE_HEADER_SIZE);
    put16(State + 0x29, 0x000F);  // A
    State[0x2B] = 0x00;           // DB
    State[0x2C] = 0x00;           // PB
    put16(State + 0x2D, 0x1FFF);  // S
    put16(State + 0x2F, 0x0000);  // D
    put16(State + 0x31, 0x1FFF);  // X
    put16(State + 0x33, 0x0000);  // Y
    State[0x35] = 0x34;           // P: M, X and I set
    State[0x36] = 0x01;           // E: emulation mode, as after reset
    put16(State + 0x37, RESET_ADDRESS);  // PC
    State[0x4A] = 0x81;           // NMI and automatic joypad read
    State[0x4E] = 0x0F;           // full brightness
    put16(State + 0x51, 0x4000);  // object tiles at VRAM byte 0x4000
    put16(State + 0x55, 0x6000);  // second object table 0x2000 above
    State[0x59] = 1;              // 8x8 and 16x16 objects
    State[0x5A] = 4;
    State[0x66] = 0x01;           // background mode 1
    put16(State + 0x6B, 0x7800);  // BG1 tile map at VRAM byte 0x7800
    put16(State + 0x8F, 0x0000);  // BG1 tiles at 0
    put16(State + 0x97, 0x0010);  // BG1 scrolled 16 pixels right
    State[0xA18] = 0x80;          // VRAM address steps after the high byte
    State[0xB4] = 0x11;           // BG1 and objects on the main screen
    put16(State + 0xB7, 0x00E0);  // 224 visible lines
    State[0x20E] = 0x30;          // colour math off

    // Palette: black, white, red, blue (BGR555).
    const std::uint16_t colours[] = {0x0000, 0x7FFF, 0x001F, 0x7C00};
    for (int i = 0; i < 4; ++i) put16(State + ST_CGRAM + 2 * i, colours[i]);
    // Objects parked below the picture.
    for (int i = 0; i < 128; ++i) State[ST_OAM + 4 * i + 1] = 0xE0;
    // Tile 1 solid in colour 1; BG1's map a checkerboard of tiles 0 and 1.
    for (int row = 0; row < 8; ++row) State[ST_VRAM + 0x20 + 2 * row] = 0xFF;
    for (int cell = 0; cell < 32 * 32; ++cell) {
        State[ST_VRAM + 0x7800 + 2 * cell] = static_cast<std::uint8_t>(((cell / 32) + cell) % 2);
    }
    // Something to find in work RAM.
    std::memcpy(State + ST_WRAM_7E, "SAVEMORPH DEMO WRAM", 19);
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

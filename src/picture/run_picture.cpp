#include "picture/run_picture.h"

#include <cstddef>
#include <cstdio>

#include "console/console_parts.h"
#include "exit_status.h"
#include "file_messages.h"
#include "input/load_state_image.h"
#include "input/state_emulator.h"
#include "input/state_file_block.h"
#include "output/output_stream.h"
#include "picture/picture.h"
#include "picture/png_file.h"
#include "platform/stream_io.h"
#include "real_time_save_layout.h"
#include "rom/rom_image.h"
#include "stage_result.h"

namespace {

constexpr char MSG_NO_PICTURE[] = "\nERROR: File [%s] is neither a state nor an SF7 real-time save.\n";
// The picture replaces only an earlier picture: a ROM, a state or a save
// named where the PNG goes is a slip, and nothing is asked or touched.
constexpr char MSG_NOT_A_PICTURE_TO_REPLACE[] = "\nERROR: File [%s] exists and is not a PNG picture.\n";
constexpr Replaceable PICTURE_FILE = {PNG_SIGNATURE, PNG_SIGNATURE_SIZE, MSG_NOT_A_PICTURE_TO_REPLACE};

// The game's image, for the HDMA tables a game keeps in ROM; and room to
// put an interleaved image in order.
constexpr std::size_t PICTURE_ROM_MAX = 0x400000;
std::uint8_t Rom[PICTURE_ROM_MAX];
std::uint8_t RomScratch[PICTURE_ROM_MAX];
RomImage RomMap;

// A channel whose table lies in ROM is not followed without the ROM: said
// on a line of its own, and the picture is still written.
constexpr char MSG_HDMA_CHANNEL_IN_ROM[] =
    "Note: HDMA channel%s reads its table from ROM, which was not given: the picture leaves out what it changes.\n";
constexpr char MSG_HDMA_CHANNELS_IN_ROM[] =
    "Note: HDMA channels%s read their tables from ROM, which was not given: the picture leaves out what they change.\n";

// A real-time save holds the parts at its fields' offsets.
PictureParts parts_of_save(const std::uint8_t* save)
{
    return {save + RTS_VRAM,     save + RTS_CGRAM,   save + RTS_OAM, save + RTS_PPU_PAGE, save + RTS_LATCH_BYTES,
            save + RTS_CPU_PAGE, save + RTS_DMA_PAGE, save + RTS_WRAM_7E, nullptr, nullptr};
}

// The file's parts: a real-time save's fields, or a state's console parts.
int read_parts(const char* path, PictureParts& parts)
{
    FileFacts facts;
    std::FILE* in = open_for_reading(path, facts);
    if (in == nullptr) {
        std::printf(MSG_CANT_OPEN_FOR_READING, path);
        return EXIT_STATE_FAILED;
    }
    const std::size_t got = std::fread(StateFileBlock, 1, RTS_SIZE + 1, in);
    const bool error = std::ferror(in) != 0;
    std::fclose(in);
    if (error) {
        std::printf(MSG_ERROR_READING, path);
        return EXIT_STATE_FAILED;
    }
    // A state told by its size alone is told by the file's size, more than was read.
    const StateEmulator emulator = tell_state_emulator(StateFileBlock, got, facts.regular ? facts.size : 0).emulator;
    if (emulator == EMULATOR_NONE && got == RTS_SIZE) {
        parts = parts_of_save(StateFileBlock);
        return EXIT_DONE;
    }
    if (emulator == EMULATOR_NONE) {
        std::printf(MSG_NO_PICTURE, path);
        return EXIT_STATE_FAILED;
    }
    // A state: read as a conversion reads it, its refusals and messages too.
    if (load_state_image(path) == STAGE_FAILED) {
        return EXIT_STATE_FAILED;
    }
    parts = {Console.vram, Console.cgram, Console.oam, PpuRegisterPage, LatchBytes,
             CpuRegisterPage, DmaRegisterPage, Console.wram, nullptr, nullptr};
    return EXIT_DONE;
}

void say_channels_left_out(std::uint8_t channels)
{
    char list[8 * 2 + 1] = "";
    int count = 0;
    for (int channel = 0; channel < 8; ++channel) {
        if (channels & (1 << channel)) {
            list[2 * count] = ' ';
            list[2 * count + 1] = static_cast<char>('0' + channel);
            list[2 * ++count] = '\0';
        }
    }
    std::printf(count == 1 ? MSG_HDMA_CHANNEL_IN_ROM : MSG_HDMA_CHANNELS_IN_ROM, list);
}

}  // namespace

int run_picture(const char* file_path, const char* output_path, const char* rom_path)
{
    PictureParts parts = {};
    if (const int status = read_parts(file_path, parts); status != EXIT_DONE) {
        return status;
    }
    if (rom_path != nullptr) {
        if (read_rom_image(rom_path, Rom, sizeof Rom, RomScratch, RomMap) == STAGE_FAILED) {
            return EXIT_ROM_FAILED;
        }
        parts.rom = Rom;
        parts.rom_image = &RomMap;
    }
    draw_picture(parts);
    std::FILE* out = begin_output(output_path, PICTURE_FILE);
    if (out == nullptr || !end_output(output_path, out, write_png(out, Frame))) {
        return EXIT_OUTPUT_FAILED;
    }
    // Said of the picture written.
    if (Frame.hdma_in_rom != 0) {
        say_channels_left_out(Frame.hdma_in_rom);
    }
    return EXIT_DONE;
}

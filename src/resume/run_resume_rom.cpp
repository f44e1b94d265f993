#include "resume/run_resume_rom.h"

#include <cstdio>
#include <cstring>

#include "cli/run.h"
#include "info/rom_report.h"
#include "input/input_messages.h"
#include "input/le_bytes.h"
#include "input/rom_header.h"
#include "input/rom_tag.h"
#include "output/output_stream.h"
#include "output/output_messages.h"
#include "output/real_time_save.h"
#include "platform/stream_io.h"
#include "resume/resume_messages.h"
#include "resume/resume_rom.h"
#include "translate/resume_frame.h"

namespace {

// The save, and one byte more to tell a longer file.
std::uint8_t Save[RTS_SIZE + 1];
// The game's image and then the whole resume ROM; and room to put an
// interleaved image in order.
std::uint8_t Image[RESUME_IMAGE_MAX];
std::uint8_t Scratch[RESUME_GAME_MAX];

// The header block's offset within the game's image.
constexpr std::uint32_t LOW_ROM_HEADER = 0x7FC0;
constexpr std::uint32_t HIGH_ROM_HEADER = 0xFFC0;

int read_save(const char* path)
{
    std::FILE* in = open_for_reading(path);
    if (in == nullptr) {
        std::printf(MSG_CANT_OPEN_FOR_READING, path);
        return EXIT_STATE_FAILED;
    }
    const std::size_t got = std::fread(Save, 1, sizeof Save, in);
    const bool error = std::ferror(in) != 0;
    std::fclose(in);
    if (error) {
        std::printf(MSG_ERROR_READING, path);
        return EXIT_STATE_FAILED;
    }
    if (got != RTS_SIZE) {
        std::printf(MSG_NOT_A_SAVE, path);
        return EXIT_STATE_FAILED;
    }
    // The frame's last byte pushed carries E in bit 0.
    const std::uint16_t s = read_u16le(Save + RTS_REG_S);
    if ((Save[RTS_WRAM_7E + static_cast<std::uint16_t>(s + 1)] & FRAME_E_BIT) != 0) {
        std::printf(MSG_SAVE_IN_EMULATION_MODE, path);
        return EXIT_STATE_FAILED;
    }
    return EXIT_DONE;
}

// The game's image, without its copier header and in bank order, into Image.
int read_game(const char* path, std::size_t& game_size, RomMapping& mapping, std::uint32_t& header)
{
    std::size_t got = 0;
    RomHeaderChoice choice;
    std::FILE* in = open_rom_file(path, Scratch, got, choice);
    if (in == nullptr) {
        return EXIT_ROM_FAILED;
    }
    const RomReport rom = report_rom(Scratch, got);
    const RomCandidate& candidate = RomCandidates[rom.chosen];
    // The rest of the file after the part already read, in one block read.
    std::size_t image_size = got - candidate.image_start;
    std::memcpy(Image, Scratch + candidate.image_start, image_size);
    image_size += std::fread(Image + image_size, 1, sizeof Image - image_size, in);
    const bool too_large = std::fgetc(in) != EOF || image_size > RESUME_GAME_MAX;
    const bool error = std::ferror(in) != 0;
    std::fclose(in);
    if (error) {
        std::printf(MSG_ERROR_READING, path);
        return EXIT_ROM_FAILED;
    }
    if (too_large || cartridge_type(rom.rom_type, rom.map_mode).coprocessor != nullptr) {
        std::printf(MSG_MAP_NOT_SERVED, path);
        return EXIT_ROM_FAILED;
    }
    if (rom.layout == LAYOUT_SF7_INTERLEAVED) {
        deinterleave_high_rom(Image, image_size, Scratch);
    }
    game_size = image_size;
    mapping = rom.layout == LAYOUT_LOW_ROM ? ROM_LOW : ROM_HIGH;
    header = mapping == ROM_LOW ? LOW_ROM_HEADER : HIGH_ROM_HEADER;
    return EXIT_DONE;
}

bool write_resume_rom(const char* path, std::size_t size)
{
    std::FILE* out = begin_output(path);
    return out != nullptr && end_output(path, out, std::fwrite(Image, 1, size, out) == size);
}

}  // namespace

int run_resume_rom(const char* save_path, const char* rom_path, const char* output_path)
{
    if (const int status = read_save(save_path); status != EXIT_DONE) {
        return status;
    }
    std::size_t game_size = 0;
    RomMapping mapping = ROM_LOW;
    std::uint32_t header = 0;
    if (const int status = read_game(rom_path, game_size, mapping, header); status != EXIT_DONE) {
        return status;
    }
    if (same_file(output_path, save_path) || same_file(output_path, rom_path)) {
        std::printf(MSG_ALSO_AN_INPUT, output_path);
        return EXIT_OUTPUT_FAILED;
    }
    build_resume_rom(Image, game_size, mapping, header, Save);
    return write_resume_rom(output_path, resume_image_size(game_size)) ? EXIT_DONE : EXIT_OUTPUT_FAILED;
}

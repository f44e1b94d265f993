#include "picture/run_picture.h"

#include <cstddef>
#include <cstdio>

#include "exit_status.h"
#include "input/console_parts.h"
#include "input/input_messages.h"
#include "input/load_state_image.h"
#include "input/state_emulator.h"
#include "input/state_file_block.h"
#include "output/output_stream.h"
#include "picture/picture.h"
#include "picture/png_file.h"
#include "platform/stream_io.h"
#include "real_time_save_layout.h"
#include "stage_result.h"
#include "translate/register_pages.h"

namespace {

constexpr char MSG_NO_PICTURE[] = "\nERROR: File [%s] is neither a state nor an SF7 real-time save.\n";
// The picture replaces only an earlier picture: a ROM, a state or a save
// named where the PNG goes is a slip, and nothing is asked or touched.
constexpr char MSG_NOT_A_PICTURE_TO_REPLACE[] = "\nERROR: File [%s] exists and is not a PNG picture.\n";
constexpr Replaceable PICTURE_FILE = {PNG_SIGNATURE, PNG_SIGNATURE_SIZE, MSG_NOT_A_PICTURE_TO_REPLACE};

// A real-time save holds the parts at its fields' offsets.
PictureParts parts_of_save(const std::uint8_t* save)
{
    return {save + RTS_VRAM, save + RTS_CGRAM, save + RTS_OAM, save + RTS_PPU_PAGE, save + RTS_LATCH_BYTES};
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
    const StateEmulator emulator = tell_state_emulator(StateFileBlock, got).emulator;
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
    if (!Console.pages_from_reader) {
        build_register_pages();
    }
    parts = {Console.vram, Console.cgram, Console.oam, PpuRegisterPage, LatchBytes};
    return EXIT_DONE;
}

}  // namespace

int run_picture(const char* file_path, const char* output_path)
{
    PictureParts parts = {};
    if (const int status = read_parts(file_path, parts); status != EXIT_DONE) {
        return status;
    }
    draw_picture(parts);
    std::FILE* out = begin_output(output_path, PICTURE_FILE);
    if (out == nullptr) {
        return EXIT_OUTPUT_FAILED;
    }
    return end_output(output_path, out, write_png(out, Frame)) ? EXIT_DONE : EXIT_OUTPUT_FAILED;
}

#include "resume/run_resume_rom.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bytes/le_bytes.h"
#include "bytes/text_bytes.h"
#include "console/console_parts.h"
#include "console/resume_frame.h"
#include "console/sound_parts.h"
#include "exit_status.h"
#include "output/output_stream.h"
#include "output/real_time_save.h"
#include "output/save_or_state.h"
#include "platform/stream_io.h"
#include "real_time_save_layout.h"
#include "resume/resume_messages.h"
#include "resume/resume_rom.h"
#include "resume/sound_routine.h"
#include "rom/rom_header.h"
#include "rom/rom_image.h"
#include "stage_result.h"

namespace {

// The save, and one byte more to tell a longer file; or the save a state
// makes.
std::uint8_t Save[RTS_SIZE + 1];
// The sound processor as the resume ROM restores it.
SoundPlan Plan;
// The output's name with .srm for its extension, and room for the extension.
constexpr std::size_t SRM_PATH_MAX = 4096;
constexpr char SRM_EXTENSION[] = ".srm";
constexpr char SRM_EXTENSION_UPPER[] = ".SRM";
char SrmPath[SRM_PATH_MAX + sizeof SRM_EXTENSION];

constexpr char MSG_SRM_NAME_TOO_LONG[] = "\nERROR: File name [%s] is too long to name its battery RAM beside it.\n";
// The game's image and then the whole resume ROM; and room to put an
// interleaved image in order.
std::uint8_t Image[RESUME_IMAGE_MAX];
std::uint8_t Scratch[RESUME_GAME_MAX];

int check_save_mode(const char* path)
{
    // The frame's last byte pushed carries E in bit 0.
    const std::uint16_t s = read_u16le(Save + RTS_REG_S);
    if ((Save[RTS_WRAM_7E + static_cast<std::uint16_t>(s + 1)] & FRAME_E_BIT) != 0) {
        std::printf(MSG_SAVE_IN_EMULATION_MODE, path);
        return EXIT_STATE_FAILED;
    }
    return EXIT_DONE;
}

// The game's image, without its copier header and in bank order, into Image.
int read_game(const char* path, RomImage& game)
{
    if (read_rom_image(path, Image, RESUME_GAME_MAX, Scratch, game) == STAGE_FAILED) {
        return EXIT_ROM_FAILED;
    }
    if (game.type.coprocessor != nullptr) {
        std::printf(MSG_CHIP_NOT_SERVED, path, game.type.coprocessor);
        return EXIT_ROM_FAILED;
    }
    if (game.cut) {
        std::printf(MSG_MAP_NOT_SERVED, path);
        return EXIT_ROM_FAILED;
    }
    return EXIT_DONE;
}

bool write_file(const char* path, const FileFacts& facts, const std::uint8_t* bytes, std::size_t size)
{
    std::FILE* out = open_output(path, facts);
    return out != nullptr && end_output(path, out, std::fwrite(bytes, 1, size, out) == size);
}

bool name_battery_file(const char* output_path)
{
    const std::size_t length = std::strlen(output_path);
    if (length > SRM_PATH_MAX) {
        std::printf(MSG_SRM_NAME_TOO_LONG, output_path);
        return false;
    }
    std::memcpy(SrmPath, output_path, length + 1);
    char* name = std::strrchr(SrmPath, '/');
    if (char* back = std::strrchr(SrmPath, '\\'); back != nullptr && (name == nullptr || back > name)) {
        name = back;
    }
    name = name == nullptr ? SrmPath : name + 1;
    char* dot = std::strrchr(name, '.');
    std::memcpy(dot != nullptr && dot != name ? dot : SrmPath + length, SRM_EXTENSION, sizeof SRM_EXTENSION);
    return true;
}

// Whether the output's name ends in .srm, in any case: the battery file's
// name, which would be the image's own.
bool named_as_battery_file(const char* output_path)
{
    const std::size_t length = std::strlen(output_path);
    const std::size_t extension = sizeof SRM_EXTENSION - 1;
    if (length < extension) return false;
    for (std::size_t n = 0; n < extension; ++n) {
        if (ascii_upper(output_path[length - extension + n]) != SRM_EXTENSION_UPPER[n]) return false;
    }
    return true;
}

// The state's battery RAM, as much as the cartridge has; 0 for none.
std::size_t battery_file_size(bool from_state, const RomImage& game)
{
    if (!from_state || Battery.bytes == nullptr || game.battery_size == 0) {
        return 0;
    }
    return game.battery_size < Battery.size ? game.battery_size : Battery.size;
}

}  // namespace

int run_resume_rom(const char* save_path, const char* rom_path, const char* output_path)
{
    bool from_state = false;
    if (const int status = read_save_or_state(save_path, Save, from_state); status != EXIT_DONE) {
        return status;
    }
    RomImage game = {};
    if (const int status = read_game(rom_path, game); status != EXIT_DONE) {
        return status;
    }
    if (from_state) {
        // The save the conversion would write, with the ROM's tag.
        assemble_real_time_save(Save);
    }
    if (const int status = check_save_mode(save_path); status != EXIT_DONE) {
        return status;
    }
    if (!save_is_of_game(Save, game.title, save_path, rom_path)) {
        return EXIT_ROM_FAILED;
    }
    const bool with_sound = from_state && Sound.kept;
    if (with_sound) {
        plan_sound_restore(Sound, Plan);
    }
    build_resume_rom(Image, game.size, game.mapping, game.header, Save, with_sound ? &Plan : nullptr);
    if (named_as_battery_file(output_path)) {
        std::printf(MSG_IMAGE_NAMED_AS_BATTERY_FILE, output_path);
        return EXIT_OUTPUT_FAILED;
    }
    // Both outputs are checked, and asked about, before either is written:
    // a no for the second leaves the first as it was too.
    const std::size_t battery_size = battery_file_size(from_state, game);
    FileFacts image_facts;
    FileFacts battery_facts;
    if (!may_write_output(output_path, image_facts) ||
        (battery_size != 0 && (!name_battery_file(output_path) || !may_write_output(SrmPath, battery_facts)))) {
        return EXIT_OUTPUT_FAILED;
    }
    if (!write_file(output_path, image_facts, Image, resume_image_size(game.size, with_sound))) {
        return EXIT_OUTPUT_FAILED;
    }
    if (battery_size != 0 && !write_file(SrmPath, battery_facts, Battery.bytes, battery_size)) {
        return EXIT_OUTPUT_FAILED;
    }
    return EXIT_DONE;
}

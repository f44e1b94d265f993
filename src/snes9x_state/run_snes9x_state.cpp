#include "snes9x_state/run_snes9x_state.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "bytes/text_bytes.h"
#include "console/sound_parts.h"
#include "exit_status.h"
#include "output/output_stream.h"
#include "output/real_time_save.h"
#include "output/save_or_state.h"
#include "real_time_save_layout.h"
#include "rom/rom_tag.h"
#include "snes9x_state/freeze_writer.h"
#include "snes9x_state/snes9x_state_messages.h"
#include "stage_result.h"

namespace {

// The save, and one byte more to tell a longer file; or the save a state
// makes. Then the file written.
std::uint8_t Save[RTS_SIZE + 1];
std::uint8_t Freeze[FREEZE_FILE_MAX];

}  // namespace

int run_snes9x_state(const char* source_path, const char* rom_path, const char* output_path)
{
    bool from_state = false;
    if (const int status = read_save_or_state(source_path, Save, from_state); status != EXIT_DONE) {
        return status;
    }
    // The ROM as the conversion takes it: a state that records its game
    // refuses another's, and a game whose chip a copier lacks is refused.
    if (read_rom_tag(rom_path) == STAGE_FAILED) {
        return EXIT_ROM_FAILED;
    }
    if (RomFacts.type.coprocessor != nullptr) {
        std::printf(MSG_CHIP_NOT_WRITTEN, rom_path, RomFacts.type.coprocessor);
        return EXIT_ROM_FAILED;
    }
    if (from_state) {
        assemble_real_time_save(Save);
    } else if (!save_is_of_game(Save, RomTag.title_bytes, source_path, rom_path)) {
        return EXIT_ROM_FAILED;
    }
    const bool with_sound = from_state && Sound.kept;
    const Snes9xSource source = {Save, with_sound ? &Sound : nullptr, from_state ? Battery.bytes : nullptr,
                                 from_state ? Battery.size : 0, RomFacts.pal, base_name(rom_path)};
    const std::size_t size = write_freeze_file(source, Freeze);
    std::FILE* out = begin_output(output_path);
    if (out == nullptr || !end_output(output_path, out, std::fwrite(Freeze, 1, size, out) == size)) {
        return EXIT_OUTPUT_FAILED;
    }
    if (!from_state) {
        std::printf(MSG_SOUND_AT_POWER_ON, source_path);
    }
    return EXIT_DONE;
}

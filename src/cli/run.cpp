#include "cli/run.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "cli/usage.h"
#include "console/console_parts.h"
#include "info/run_info.h"
#include "input/load_state_image.h"
#include "input/state_emulator.h"
#include "output/real_time_save.h"
#include "picture/run_picture.h"
#include "platform/stream_io.h"
#include "resume/run_resume_rom.h"
#include "rom/rom_header.h"
#include "rom/rom_tag.h"
#include "snes9x_state/run_snes9x_state.h"
#include "stage_result.h"

// Program name plus the state, ROM and output paths.
static constexpr int REQUIRED_ARGUMENTS = 4;

// "--entry NAME": which state of an archive that holds several the run takes.
static constexpr int ENTRY_ARGUMENTS = 2;

// Takes "--entry NAME" out of the arguments where it stands at `at`.
static void take_entry(int& argc, char** argv, int at)
{
    if (argc > at + 1 && std::strcmp(argv[at], "--entry") == 0) {
        choose_state_entry(argv[at + 1]);
        std::memmove(argv + at, argv + at + ENTRY_ARGUMENTS, sizeof *argv * static_cast<std::size_t>(argc - at - ENTRY_ARGUMENTS));
        argc -= ENTRY_ARGUMENTS;
    }
}

int run_savemorph(int argc, char** argv)
{
    forget_opened_files();
    forget_console_parts();
    choose_state_entry(nullptr);
    // A state given as the ROM is no ROM image, whichever emulator's.
    refuse_states_as_roms(holds_any_state);
    // Before the paths: first, or after the word of a mode that reads a state.
    take_entry(argc, argv, 1);
    if (argc >= 2 && (std::strcmp(argv[1], "--resume-rom") == 0 || std::strcmp(argv[1], "--picture") == 0 ||
                      std::strcmp(argv[1], "--snes9x-state") == 0)) {
        take_entry(argc, argv, 2);
    }
    // Alone on the command line, and only then: with three or more
    // arguments every one is a path.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        print_version();
        return EXIT_DONE;
    }
    // The information mode: every argument after --info is a file to show.
    if (argc >= 2 && std::strcmp(argv[1], "--info") == 0) {
        if (argc == 2) {
            print_usage();
            return EXIT_DONE;
        }
        return run_info(argc - 2, argv + 2);
    }
    // The frame a state or a save holds, as a PNG file.
    if (argc >= 2 && std::strcmp(argv[1], "--picture") == 0) {
        if (argc < 4) {
            print_usage();
            return EXIT_DONE;
        }
        return run_picture(argv[2], argv[3], argc > 4 ? argv[4] : nullptr);
    }
    // A real-time save and its ROM become a ROM that resumes the save.
    if (argc >= 2 && std::strcmp(argv[1], "--resume-rom") == 0) {
        if (argc < REQUIRED_ARGUMENTS + 1) {
            print_usage();
            return EXIT_DONE;
        }
        return run_resume_rom(argv[2], argv[3], argv[4]);
    }
    // Any state or save becomes a Snes9x state that Snes9x and its cores load.
    if (argc >= 2 && std::strcmp(argv[1], "--snes9x-state") == 0) {
        if (argc < REQUIRED_ARGUMENTS + 1) {
            print_usage();
            return EXIT_DONE;
        }
        return run_snes9x_state(argv[2], argv[3], argv[4]);
    }
    if (argc < REQUIRED_ARGUMENTS) {
        print_usage();
        return EXIT_DONE;
    }
    const char* state_path = argv[1];
    const char* rom_path = argv[2];
    const char* output_path = argv[3];

    if (load_state_image(state_path) == STAGE_FAILED) {
        return EXIT_STATE_FAILED;
    }
    if (read_rom_tag(rom_path) == STAGE_FAILED) {
        return EXIT_ROM_FAILED;
    }
    if (write_real_time_save(output_path) == STAGE_FAILED) {
        return EXIT_OUTPUT_FAILED;
    }
    return EXIT_DONE;
}

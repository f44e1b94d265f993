/*
 * Reads an unwrapped Snes9x state into a summary, names its kind and prints it. The reader's
 * verdict steers all three steps: the console is summarised, the version named and the picture
 * shown according to it. The summary does not hold the register pages, which are printed from the
 * shared console parts, so a state has to be printed before another one is read.
 */
#include "info/snes9x_summary.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "info/info_print.h"
#include "input/console_parts.h"

Snes9xSummary summarize_snes9x(const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    Snes9xSummary summary = {};
    summary.state = read_snes9x_state(unwrapped, unwrap);
    // summarize_console takes no argument and works from the shared parts just filled. On any
    // other verdict the console stays zeroed.
    if (summary.state.verdict == SNES9X_READ) {
        summary.console = summarize_console();
    }
    return summary;
}

void snes9x_kind_name(const Snes9xSummary& summary, char* text, std::size_t size)
{
    const UnwrappedState& unwrapped = summary.state.unwrapped;
    // Compression is tested first, so an RZIP file that also holds a RetroArch state is named as
    // RZIP.
    const char* container = unwrapped.compression == COMPRESSION_GZIP ? ", gzip (the standalone program's freeze file)"
                            : unwrapped.compression == COMPRESSION_RZIP ? ", RetroArch RZIP container"
                            : unwrapped.rastate                         ? ", RetroArch container"
                                                                        : "";
    // Under the remaining verdicts the version number is left out of the name.
    const bool versioned = summary.state.verdict == SNES9X_READ || summary.state.verdict == SNES9X_OTHER_VERSION;
    if (versioned) {
        std::snprintf(text, size, "Snes9x state, version %d%s", summary.state.freeze.version, container);
    } else {
        std::snprintf(text, size, "Snes9x state%s", container);
    }
}

void print_snes9x(const Snes9xSummary& summary)
{
    switch (summary.state.verdict) {
    case SNES9X_READ: break;
    case SNES9X_NOT_A_STATE:
        print_item("Convertible:", "no (the container holds no Snes9x freeze data)");
        return;
    case SNES9X_DAMAGED:
        print_item("Convertible:", "no (the file is damaged: a stream that does not inflate whole, or data cut short)");
        return;
    case SNES9X_OTHER_VERSION:
        print_item("Convertible:", "no (its blocks are not of the lengths this program reads)");
        return;
    }
    print_console(summary.console, "the sound processor's state is in the file; it is not carried into a real-time save");
    if (summary.state.freeze.more_blocks) {
        print_item("More blocks:", "after the console's (a co-processor, a screenshot or a movie); not carried");
    }
    print_picture(PpuRegisterPage, CpuRegisterPage);
    print_item("Convertible:", "yes");
}

/*
 * Turns a bsnes-family state into lines for the information mode. The summary step runs the
 * reader, which also fills the shared console parts, and the print step writes the verdict and
 * what was found. The picture line is taken from the shared register pages and not from the
 * summary, so a summary has to be printed before another file is read.
 */
#include "info/bsnes_summary.h"

#include <cstdio>

#include "info/info_print.h"
#include "input/console_parts.h"

BsnesSummary summarize_bsnes(const UnwrappedState& unwrapped, UnwrapResult unwrap)
{
    BsnesSummary summary = {};
    summary.state = read_bsnes_state(unwrapped, unwrap);
    // On any other verdict the console stays zeroed, and print_bsnes returns before it would show
    // it.
    if (summary.state.verdict == BSNES_READ) {
        summary.console = summarize_console();
    }
    return summary;
}

void print_bsnes(const BsnesSummary& summary)
{
    const BsnesState& state = summary.state;
    // An archive's states by the names --entry takes.
    for (int n = 0; n < state.entries; ++n) {
        print_name(n == 0 ? "States:" : "");
        // The entry chosen is found by its address, so state.entry must point into this same
        // table.
        const BszEntry& entry = bsz_entries()[n];
        std::printf("%s%s\n", entry.name, &entry == state.entry ? " (shown here)" : "");
    }
    switch (state.verdict) {
    case BSNES_READ: break;
    case BSNES_DAMAGED:
        print_item("Convertible:", "no (the file is damaged: cut, a container that does not open whole, or a length "
                                   "that no layout has with any cartridge RAM)");
        return;
    case BSNES_OTHER_VERSION:
        print_item("Convertible:", "no (a version this program cannot read)");
        return;
    case BSNES_SEVERAL_STATES:
        print_item("Convertible:", "choose one of its states with --entry \"NAME\"");
        return;
    case BSNES_NO_SUCH_ENTRY:
        print_item("Convertible:", "no (it holds no state of the name chosen)");
        return;
    }
    if (state.hash != nullptr) {
        // The ROM it was saved with, so that a user can hold the ROM given against it.
        print_name("ROM SHA-256:");
        // Written by length, so the hash needs no terminator.
        std::fwrite(state.hash, 1, MERCURY_HASH_SIZE, stdout);
        std::putchar('\n');
    }
    if (state.cartridge_ram != 0) {
        print_name("Cartridge RAM:");
        std::printf("%u KiB in the state; not carried (the unit keeps its own)\n", static_cast<unsigned>(state.cartridge_ram / 1024));
    }
    print_console(summary.console, "the sound processor's state is in the file; it is not carried into a real-time save");
    print_picture(PpuRegisterPage, CpuRegisterPage);
    print_item("Convertible:", "yes");
}

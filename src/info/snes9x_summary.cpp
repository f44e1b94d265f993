#include "info/snes9x_summary.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "info/info_print.h"
#include "input/console_parts.h"
#include "input/le_bytes.h"

Snes9xSummary summarize_snes9x(std::uint8_t* file, std::size_t size)
{
    Snes9xSummary summary = {};
    summary.state = read_snes9x_state(file, size);
    if (summary.state.verdict != SNES9X_READ) {
        return summary;
    }
    ProcessorState& cpu = summary.cpu;
    cpu.pb = *Console.reg_pb;
    cpu.pc = read_u16le(Console.reg_pc);
    cpu.a = read_u16le(Console.reg_a);
    cpu.x = read_u16le(Console.reg_x);
    cpu.y = read_u16le(Console.reg_y);
    cpu.s = read_u16le(Console.reg_s);
    cpu.d = read_u16le(Console.reg_d);
    cpu.db = *Console.reg_db;
    cpu.p = *Console.reg_p;
    cpu.emulation = (*Console.reg_e & 0x01) != 0;
    summary.screen = decode_screen(PpuRegisterPage[0x00], PpuRegisterPage[0x05], PpuRegisterPage[0x2C], PpuRegisterPage[0x2D]);
    return summary;
}

void snes9x_kind_name(const Snes9xSummary& summary, char* text, std::size_t size)
{
    const Snes9xUnwrapped& unwrapped = summary.state.unwrapped;
    const char* container = unwrapped.compression == COMPRESSION_GZIP ? ", gzip (the standalone program's freeze file)"
                            : unwrapped.compression == COMPRESSION_RZIP ? ", RetroArch RZIP container"
                            : unwrapped.rastate                         ? ", RetroArch container"
                                                                        : "";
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
    print_processor(summary.cpu);
    print_screen(summary.screen);
    print_item("Sound:", "the sound processor's state is in the file; it is not carried into a real-time save");
    if (summary.state.freeze.more_blocks) {
        print_item("More blocks:", "after the console's (a co-processor, a screenshot or a movie); not carried");
    }
    print_picture(PpuRegisterPage, CpuRegisterPage);
    print_item("Convertible:", "yes");
}

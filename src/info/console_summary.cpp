/*
 * Copies the 65816 registers out of Console and decodes four PPU register bytes into one snapshot,
 * which print_console then shows without going back to them. A reader must have filled both
 * sources before the snapshot is taken.
 */
#include "info/console_summary.h"

#include "bytes/le_bytes.h"
#include "console/console_parts.h"
#include "info/info_print.h"

ConsoleSummary summarize_console()
{
    ConsoleSummary summary = {};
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
    // Bit 0 alone decides: 0x01 and 0x81 give true, 0x80 gives false.
    cpu.emulation = (*Console.reg_e & 0x01) != 0;
    summary.screen = decode_screen(PpuRegisterPage[0x00], PpuRegisterPage[0x05], PpuRegisterPage[0x2C], PpuRegisterPage[0x2D]);
    return summary;
}

void print_console(const ConsoleSummary& console, const char* sound)
{
    print_processor(console.cpu);
    print_screen(console.screen);
    print_item("Sound:", sound);
}

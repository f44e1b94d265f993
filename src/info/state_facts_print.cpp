/*
 * Prints what is known of an emulator state: the reader's own items, then the console, sound,
 * battery RAM and picture, and whether it can be converted. Apart from the facts passed in, it
 * works from shared console parts such as Sound, Battery and the register pages, so the reader
 * must have filled them before the call. The declared battery size is also kept between calls and
 * has to be set before the states it applies to are printed.
 */
#include "info/state_facts_print.h"

#include <cstddef>
#include <cstdio>

#include "console/console_parts.h"
#include "console/sound_parts.h"
#include "console/state_facts.h"
#include "info/console_summary.h"
#include "info/info_print.h"

namespace {

constexpr std::size_t KIB = 1024;
// Three cases: negative when no ROM tells, 0 when the ROM declares no battery RAM, otherwise a
// size in bytes.
long DeclaredBattery = -1;

void print_size(std::size_t size)
{
    // Whole KiB are shown as such, other sizes in bytes: 8192 gives "8 KiB", 1000 gives "1000
    // bytes".
    std::printf("%zu %s", size % KIB == 0 ? size / KIB : size, size % KIB == 0 ? "KiB" : "bytes");
}

// The sound processor as a resume ROM restores it: the SPC700's registers,
// $F1, $F2 and the timer targets, the voices keyed on, the ports both ways.
void print_spc700(const SoundParts& s)
{
    print_name("SPC700:");
    std::printf("PC %04X  A %02X  X %02X  Y %02X  SP %02X  PSW %02X\n", s.pc, s.a, s.x, s.y, s.sp, s.psw);
    print_name("Sound I/O:");
    std::printf("$F1 %02X  $F2 %02X  $FA-$FC %02X %02X %02X  voices on %02X\n", s.control, s.dsp_address,
                s.timer_target[0], s.timer_target[1], s.timer_target[2], voices_to_key_on(s));
    print_name("Sound ports:");
    std::printf("$F4-$F7 read %02X %02X %02X %02X, $2140-$2143 read %02X %02X %02X %02X\n", s.from_cpu[0], s.from_cpu[1],
                s.from_cpu[2], s.from_cpu[3], s.to_cpu[0], s.to_cpu[1], s.to_cpu[2], s.to_cpu[3]);
}

}  // namespace

void set_declared_battery(long bytes) { DeclaredBattery = bytes; }

void print_sound_and_battery(const char* battery_not_read)
{
    print_name("Sound RAM:");
    if (Sound.kept) {
        std::fputs("64 KiB with the SPC700's and the DSP's registers: a resume ROM plays on with them\n", stdout);
        // The registers are printed just in this case, since the other two have no sound state to
        // show.
        print_spc700(Sound);
    } else if (Sound.not_read != nullptr) {
        std::printf("not read from this file (%s): a resume ROM made from it is mute\n", Sound.not_read);
    } else {
        std::fputs("not read from this file: a resume ROM made from it is mute\n", stdout);
    }
    print_name("Battery RAM:");
    // The caller's reason is used just here; when battery RAM is present it is ignored.
    if (Battery.bytes == nullptr) {
        std::printf("%s\n", battery_not_read != nullptr ? battery_not_read : "none in the file");
        return;
    }
    // Here the size comes from the file itself, so the declared size is not consulted.
    if (!Battery.fixed_block) {
        print_size(Battery.size);
        std::fputs(" in the file: a resume ROM writes what the ROM's header declares of it beside the image (.srm)\n", stdout);
        return;
    }
    // The emulator's block is no measure of the game's battery RAM.
    if (DeclaredBattery < 0) {
        std::fputs("in the emulator's block of ", stdout);
        print_size(Battery.size);
        std::fputs(" for every game: a resume ROM writes what the ROM's header declares of it beside the image (.srm)\n",
                   stdout);
    } else if (DeclaredBattery == 0) {
        std::fputs("none: the game's ROM declares none (the emulator's block of ", stdout);
        print_size(Battery.size);
        std::fputs(" for every game is passed over)\n", stdout);
    } else {
        const std::size_t declared = static_cast<std::size_t>(DeclaredBattery);
        // The smaller of the two, as no more can be taken than the block holds. With 8192 declared
        // and a block of 131072 it prints "8 KiB"; a declaration above the block's size prints the
        // block's size.
        print_size(declared < Battery.size ? declared : Battery.size);
        std::fputs(", as the game's ROM declares, from the emulator's block of ", stdout);
        print_size(Battery.size);
        std::fputs(" for every game: a resume ROM writes it beside the image (.srm)\n", stdout);
    }
}

void print_state_facts(const StateFacts& facts)
{
    for (int n = 0; n < facts.item_count; ++n) {
        print_item(facts.items[n].name, facts.items[n].value);
    }
    // The items above are shown even for a state that could not be read, but the console parts are
    // not valid then, so printing stops with the reason.
    if (!facts.read) {
        print_name("Convertible:");
        std::printf("no (%s)\n", facts.why_not);
        return;
    }
    // Takes no state as an argument: the summary is built from the shared parts, which describe
    // the state read last.
    print_console(summarize_console(), facts.sound);
    print_sound_and_battery(facts.battery_not_read);
    print_picture(PpuRegisterPage, CpuRegisterPage, DmaRegisterPage);
    print_item("Convertible:", "yes");
}

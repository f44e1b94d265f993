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
long DeclaredBattery = -1;

void print_size(std::size_t size)
{
    std::printf("%zu %s", size % KIB == 0 ? size / KIB : size, size % KIB == 0 ? "KiB" : "bytes");
}

}  // namespace

void set_declared_battery(long bytes) { DeclaredBattery = bytes; }

void print_sound_and_battery(const char* battery_not_read)
{
    print_name("Sound RAM:");
    if (Sound.kept) {
        std::fputs("64 KiB with the SPC700's and the DSP's registers: a resume ROM plays on with them\n", stdout);
    } else if (Sound.not_read != nullptr) {
        std::printf("not read from this file (%s): a resume ROM made from it is mute\n", Sound.not_read);
    } else {
        std::fputs("not read from this file: a resume ROM made from it is mute\n", stdout);
    }
    print_name("Battery RAM:");
    if (Battery.bytes == nullptr) {
        std::printf("%s\n", battery_not_read != nullptr ? battery_not_read : "none in the file");
        return;
    }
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
    if (!facts.read) {
        print_name("Convertible:");
        std::printf("no (%s)\n", facts.why_not);
        return;
    }
    print_console(summarize_console(), facts.sound);
    print_sound_and_battery(facts.battery_not_read);
    print_picture(PpuRegisterPage, CpuRegisterPage, DmaRegisterPage);
    print_item("Convertible:", "yes");
}

#include "info/state_facts_print.h"

#include <cstddef>
#include <cstdio>

#include "info/console_summary.h"
#include "info/info_print.h"
#include "input/console_parts.h"
#include "input/sound_parts.h"
#include "input/state_facts.h"

namespace {

constexpr std::size_t KIB = 1024;

// What a resume ROM made from the state takes of the sound processor and
// the battery RAM.
void print_sound_and_battery()
{
    print_item("Sound RAM:", Sound.kept ? "64 KiB with the SPC700's and the DSP's registers: a resume ROM plays on with them"
                                        : "not read from this file: a resume ROM made from it is mute");
    print_name("Battery RAM:");
    if (Battery.bytes == nullptr) {
        std::printf("none in the file\n");
        return;
    }
    std::printf("%zu %s in the file: a resume ROM writes what the ROM's header declares of it beside the image (.srm)\n",
                Battery.size % KIB == 0 ? Battery.size / KIB : Battery.size, Battery.size % KIB == 0 ? "KiB" : "bytes");
}

}  // namespace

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
    print_sound_and_battery();
    print_picture(PpuRegisterPage, CpuRegisterPage, DmaRegisterPage);
    print_item("Convertible:", "yes");
}

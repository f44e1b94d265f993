#include "info/state_facts_print.h"

#include <cstdio>

#include "info/console_summary.h"
#include "info/info_print.h"
#include "input/console_parts.h"
#include "input/state_facts.h"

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
    print_picture(PpuRegisterPage, CpuRegisterPage);
    print_item("Convertible:", "yes");
}

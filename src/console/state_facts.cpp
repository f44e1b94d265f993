/*
 * Appends lines to the caller's StateFacts, the cartridge RAM line through the same bounded
 * append.
 */
#include "console/state_facts.h"

#include <cstddef>
#include <cstdio>

void add_state_fact(StateFacts& facts, const char* name, const char* value)
{
    if (facts.item_count == STATE_FACT_ITEMS_MAX) {
        return;
    }
    StateFactItem& item = facts.items[facts.item_count++];
    // The name is kept as a pointer, so it must outlive `facts`; the value is copied, so a local
    // buffer will do.
    item.name = name;
    std::snprintf(item.value, sizeof item.value, "%s", value);
}

void add_cartridge_ram_fact(StateFacts& facts, std::size_t bytes)
{
    if (bytes == 0) {
        return;
    }
    char line[STATE_FACT_TEXT];
    std::snprintf(line, sizeof line, "%u KiB in the state; not carried (the unit keeps its own)",
                  static_cast<unsigned>(bytes / 1024));
    add_state_fact(facts, "Cartridge RAM:", line);
}

/*
 * Appends facts to a fixed list, silently dropping those past its limit.
 */
#include "input/state_facts.h"

#include <cstdio>

void add_state_fact(StateFacts& facts, const char* name, const char* value)
{
    if (facts.item_count == STATE_FACT_ITEMS_MAX) {
        return;
    }
    StateFactItem& item = facts.items[facts.item_count++];
    item.name = name;
    // Copied, since a caller's buffer may be local; overlong text is cut.
    std::snprintf(item.value, sizeof item.value, "%s", value);
}

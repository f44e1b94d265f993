// What a reader tells of the state file it read, filled alike by every
// reader, for the information mode: the kind of file, whether the console
// parts were taken (and if not, why), the lines only that emulator's files
// have, and what the sound line says. The information mode prints this and
// the console parts, and knows no emulator's layout itself.
#pragma once

#include <cstddef>

inline constexpr std::size_t STATE_FACT_TEXT = 288;  // a .bsz entry's name (256) and a few words
inline constexpr int STATE_FACT_ITEMS_MAX = 72;  // a .bsz archive's states among them

struct StateFactItem {
    const char* name;  // "ROM file:", "ROM SHA-256:", ...; "" continues the line above
    char value[STATE_FACT_TEXT];
};

struct StateFacts {
    char kind[STATE_FACT_TEXT];     // "Mesen2 state, format 4, version 2.1.1"
    bool read;                      // the console parts are taken: the state converts
    const char* why_not;            // when not read, the Convertible: line's reason
    const char* sound;              // the Sound: line, when read
    const char* battery_not_read;   // why battery RAM the file holds is not read, or nullptr
    StateFactItem items[STATE_FACT_ITEMS_MAX];
    int item_count;
};

// One more item line, its value cut to STATE_FACT_TEXT; dropped past
// STATE_FACT_ITEMS_MAX.
void add_state_fact(StateFacts& facts, const char* name, const char* value);

// The "Cartridge RAM:" line of a state that holds `bytes` of it (none for 0).
void add_cartridge_ram_fact(StateFacts& facts, std::size_t bytes);

// Reading a state of the bsnes family: bsnes-mercury's and bsnes 115's
// own bytes ("BST1" and their header), whatever container they came in.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/state_facts.h"
#include "input/bsnes/bsnes_files.h"
#include "input/bsnes/bsnes_layout.h"
#include "input/state_container.h"

// The two headers. bsnes-mercury: the serializer version, the ROM's SHA-256
// as text, a description and the profile. bsnes 115: the state's length,
// the version text, a description, whether it was saved between two
// instructions, and which PPU it holds.
inline constexpr std::uint8_t BST_SIGNATURE[4] = {'B', 'S', 'T', '1'};
inline constexpr std::size_t BST_SIGNATURE_SIZE = sizeof BST_SIGNATURE;
inline constexpr std::size_t MERCURY_VERSION = 4;        // u32: 27
inline constexpr std::size_t MERCURY_HASH = 8;           // 64: lowercase hex
inline constexpr std::size_t MERCURY_HASH_SIZE = 64;
inline constexpr std::size_t MERCURY_PROFILE = 584;      // 16: "Accuracy", "Balanced", "Performance"
inline constexpr std::size_t MERCURY_PROFILE_SIZE = 16;
inline constexpr std::size_t MERCURY_CARTRIDGE_RAM = 600;
inline constexpr std::uint32_t MERCURY_VERSION_READ = 27;
inline constexpr std::size_t BSNES_STATE_SIZE = 4;       // u32: the whole state's length
inline constexpr std::size_t BSNES_VERSION = 8;          // 16: "115", "115.1", "114.2", zero-padded
inline constexpr std::size_t BSNES_VERSION_SIZE = 16;
inline constexpr std::size_t BSNES_SYNCHRONIZED = 536;   // 1: 1 when saved between two instructions
inline constexpr std::size_t BSNES_FAST_PPU = 537;       // 1: 1 the fast PPU, 0 the accurate one
inline constexpr std::size_t BSNES_CARTRIDGE_RAM = 558;  // after 20 bytes of the random generator
inline constexpr std::size_t BSNES_HEADER_SIZE = 538;
// bsnes 109-111's header: no length and no synchronize byte.
inline constexpr std::size_t BSNES_OLD_VERSION = 4;      // 16: "109", "110", zero-padded
inline constexpr std::size_t BSNES_OLD_FAST_PPU = 532;   // 1: 1 the fast PPU, 0 the accurate one
inline constexpr std::size_t BSNES_OLD_HEADER_SIZE = 533;

enum BsnesVerdict {
    BSNES_READ,            // the console parts are taken
    BSNES_DAMAGED,         // cut, or of a length no layout has with any cartridge RAM, or a damaged container
    BSNES_OTHER_VERSION,   // a version, profile or kind of state not read here
    BSNES_SEVERAL_STATES,  // a .bsz of several states, none chosen
    BSNES_NO_SUCH_ENTRY,   // a .bsz without the state chosen
};

struct BsnesState {
    BsnesVerdict verdict;
    BsnesLayout layout;            // when read
    std::size_t cartridge_ram;     // bytes, when read
    char version[BSNES_VERSION_SIZE + 40];  // as the refusal and --info name it
    const std::uint8_t* hash;      // bsnes-mercury's SHA-256 text of the ROM, or nullptr
    UnwrappedState unwrapped;
    bool standalone;               // the standalone program's .bst
    int entries;                   // states in its .bsz archive, or 0 for no archive
    const BszEntry* entry;         // the archive's state that was read, or nullptr
};


// True when the core's bytes begin with "BST1", or are a .bst or a .bsz.
bool holds_bsnes_state(const std::uint8_t* core, std::size_t size);

// Over the core's bytes; on BSNES_READ the console parts and the register
// pages hold the state.
BsnesState read_bsnes_state(const UnwrappedState& unwrapped, UnwrapResult unwrap);

// The state stage for a bsnes file: -1 with the console parts taken, or 0
// with one message printed.
int load_bsnes_state(const char* path, const UnwrappedState& unwrapped, UnwrapResult unwrap);

// What --info says of the file: its kind ("bsnes state, version 115,
// accurate PPU, RetroArch RZIP container"), an archive's states,
// bsnes-mercury's SHA-256 of the ROM, the cartridge RAM.
void describe_bsnes_state(const BsnesState& state, StateFacts& facts);

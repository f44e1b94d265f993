// Where a ROM file keeps the game's 64-byte internal header. Files come with
// or without the copier's 512-byte header and in low-ROM or high-ROM layout;
// four places are candidates, each scored on what its block holds.
#pragma once

#include <cstddef>
#include <cstdint>

// The ROM file is read from its start up to here, or to its end: just past
// the last candidate's block.
inline constexpr std::size_t ROM_READ_SIZE = 0x10200;   // 66,048 bytes

// The internal header block, offsets from its start.
inline constexpr std::size_t ROM_HEADER_BLOCK_SIZE = 64;
inline constexpr std::uint32_t RH_TITLE = 0x00;         // 21: the game's title
inline constexpr std::size_t RH_TITLE_SIZE = 21;
inline constexpr std::uint32_t RH_MAP_MODE = 0x15;      // 1: 0x20 LoROM, 0x21 HiROM; bit 4 fast ROM
inline constexpr std::uint32_t RH_ROM_TYPE = 0x16;      // 1: cartridge type, co-processor
inline constexpr std::uint32_t RH_ROM_SIZE = 0x17;      // 1: 1 KiB << n
inline constexpr std::uint32_t RH_SRAM_SIZE = 0x18;     // 1: 1 KiB << n, 0 for none
// The battery RAM the header declares, in bytes; past 8 GiB no cartridge has.
inline constexpr std::size_t rom_sram_size(std::uint8_t exponent)
{
    constexpr std::uint8_t LARGEST = 23;
    return exponent == 0 ? 0 : std::size_t{1024} << (exponent > LARGEST ? LARGEST : exponent);
}
inline constexpr std::uint32_t RH_COUNTRY = 0x19;       // 1: destination country
inline constexpr std::uint32_t RH_LICENSEE = 0x1A;      // 1: maker; 0x33: see the extended header
inline constexpr std::uint32_t RH_VERSION = 0x1B;       // 1: version 1.n
inline constexpr std::uint32_t RH_COMPLEMENT = 0x1C;    // 2: checksum complement
inline constexpr std::uint32_t RH_CHECKSUM = 0x1E;      // 2: checksum
inline constexpr std::uint32_t RH_NATIVE_NMI = 0x2A;    // 2: native NMI vector, the tag's vector bytes start here
inline constexpr std::uint32_t RH_NATIVE_IRQ = 0x2E;    // 2: native IRQ vector
inline constexpr std::uint32_t RH_RESET = 0x3C;         // 2: reset vector (emulation mode)

// The map-mode byte: 0x20 plus the mapping in the low nibble, bit 4 for fast ROM.
inline constexpr std::uint8_t MAP_MODE_LOW = 0x20;
inline constexpr std::uint8_t MAP_MODE_HIGH = 0x21;
inline constexpr std::uint8_t MAP_MODE_EXHIGH = 0x25;
inline constexpr std::uint8_t MAP_MODE_FAST_BIT = 0x10;
inline constexpr std::uint8_t MAP_MODE_MAPPING_BITS = 0x0F;

inline constexpr std::uint32_t COPIER_HEADER_SIZE = 512;
inline constexpr std::uint16_t BANK_START = 0x8000;     // where ROM appears in a bank of low-ROM

enum RomMapping { ROM_LOW, ROM_HIGH, ROM_EXHIGH };  // ExHiROM: looked for by the information mode only

struct RomCandidate {
    const char* name;
    const char* place;          // the layout and copier header, as a user names them
    std::uint32_t block;        // file offset of the header block
    std::uint32_t image_start;  // file offset of the cartridge image
    RomMapping mapping;
    bool either_map_mode;       // both 0x20 and 0x21 count
};

inline constexpr int ROM_CANDIDATE_COUNT = 4;
inline constexpr RomCandidate RomCandidates[ROM_CANDIDATE_COUNT] = {
    // name  place                                              block    image start          mapping   either map mode
    {"C1",  "low-ROM or interleaved high-ROM, copier header",  0x81C0,  COPIER_HEADER_SIZE,  ROM_LOW,  true},   // SF7
    {"C2",  "low-ROM, no copier header",                       0x7FC0,  0,                   ROM_LOW,  false},
    {"C3",  "high-ROM, no copier header",                      0xFFC0,  0,                   ROM_HIGH, false},
    {"C4",  "high-ROM, copier header",                         0x101C0, COPIER_HEADER_SIZE,  ROM_HIGH, false},
};
inline constexpr int ROM_SF7_CANDIDATE = 0;

inline constexpr int ROM_NO_CANDIDATE = -1;
inline constexpr int ROM_PLAUSIBLE_SCORE = 8;

// How the cartridge image lies in the file.
enum RomImageLayout {
    LAYOUT_LOW_ROM,
    LAYOUT_HIGH_ROM,
    LAYOUT_SF7_INTERLEAVED,  // a copier's high-ROM: each bank's upper 32 KiB first, then its lower
    LAYOUT_EXHIROM,
};

// The layout of a header found at a place of this mapping (the SF7 place or
// another) declaring this map mode: at the SF7 place a HiROM map mode means
// the copier's interleaved image. The conversion, the information mode and
// the resume ROM all take the layout from here.
RomImageLayout rom_image_layout(RomMapping place_mapping, bool sf7_place, std::uint8_t map_mode);

// What was found: a score for each candidate whose whole block was read.
struct RomHeaderChoice {
    bool scored[ROM_CANDIDATE_COUNT];
    bool plausible[ROM_CANDIDATE_COUNT];
    int score[ROM_CANDIDATE_COUNT];
    int chosen;  // index into RomCandidates, or ROM_NO_CANDIDATE
    RomImageLayout layout;  // of the chosen place's header
};

// Scores the candidates over the first `got` bytes of a file and picks the
// header block: the SF7 place when it is plausible, else the plausible one
// with the highest score (ties: C2, C3, C4), else none: a file with no
// plausible header is no ROM image.
RomHeaderChoice choose_rom_header(const std::uint8_t* bytes, std::size_t got);

// One candidate's score over the first `got` bytes, and whether it is plausible.
struct CandidateVerdict {
    bool scored;
    bool plausible;
    int score;
};
CandidateVerdict judge_rom_candidate(const RomCandidate& candidate, const std::uint8_t* bytes, std::size_t got);

// Whether a file's first bytes hold a state of an emulator the program
// reads. The run sequence gives the state stage's own test: a file it
// knows as a state is never a ROM image.
using StateTest = bool (*)(const std::uint8_t* bytes, std::size_t got);
void refuse_states_as_roms(StateTest holds_state);

// A file that holds an emulator's state (as the test above tells), or is
// exactly as long as a real-time save (7 x 32 KiB is no ROM size), is never
// a ROM image, whatever its header places hold. `size` is the file's size
// where known.
bool is_never_a_rom(const std::uint8_t* bytes, std::size_t got, std::uint64_t size);

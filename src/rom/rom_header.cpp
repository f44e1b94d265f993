#include "rom/rom_header.h"

#include <cstddef>
#include <cstdint>

#include "bytes/le_bytes.h"
#include "bytes/text_bytes.h"
#include "real_time_save_layout.h"

namespace {

constexpr int CHECKSUM_PAIR_SCORE = 4;
constexpr int MAP_MODE_SCORE = 2;
constexpr int TITLE_SCORE = 2;
constexpr std::uint32_t CHECKSUM_PAIR_SUM = 0xFFFF;

// The first instruction at the reset vector: what games begin with (SEI,
// CLC, SEC, STZ, JMP, JML; REP, SEP, loads, JSR, JSL), and what no reset
// routine begins with (RTI, RTS, RTL, compares; BRK, COP, STP, WDM, and the
// 0xFF of erased or padded ROM).
struct OpcodeScore {
    std::uint8_t opcode;
    int score;
};

constexpr OpcodeScore FirstOpcodeScores[] = {
    {0x78, 8}, {0x18, 8}, {0x38, 8}, {0x9C, 8}, {0x4C, 8}, {0x5C, 8},
    {0xC2, 4}, {0xE2, 4}, {0xAD, 4}, {0xAE, 4}, {0xAC, 4}, {0xAF, 4}, {0xA9, 4}, {0xA2, 4}, {0xA0, 4},
    {0x20, 4}, {0x22, 4},
    {0x40, -4}, {0x60, -4}, {0x6B, -4}, {0xCD, -4}, {0xEC, -4}, {0xCC, -4},
    {0x00, -8}, {0x02, -8}, {0xDB, -8}, {0x42, -8}, {0xFF, -8},
};

int first_opcode_score(std::uint8_t opcode)
{
    for (const OpcodeScore& entry : FirstOpcodeScores) {
        if (entry.opcode == opcode) {
            return entry.score;
        }
    }
    return 0;
}

bool title_is_printable(const std::uint8_t* h)
{
    for (std::size_t i = 0; i < RH_TITLE_SIZE; ++i) {
        if (!is_printable(h[RH_TITLE + i])) {
            return false;
        }
    }
    return true;
}

bool map_mode_fits(const RomCandidate& candidate, std::uint8_t map_mode)
{
    const std::uint8_t mode = map_mode & static_cast<std::uint8_t>(~MAP_MODE_FAST_BIT);
    if (candidate.either_map_mode) {
        return mode == MAP_MODE_LOW || mode == MAP_MODE_HIGH;
    }
    const std::uint8_t expected = candidate.mapping == ROM_LOW    ? MAP_MODE_LOW
                                  : candidate.mapping == ROM_HIGH ? MAP_MODE_HIGH
                                                                  : MAP_MODE_EXHIGH;
    return mode == expected;
}

// What one candidate's block holds, scored.
struct CandidateScore {
    int score;
    bool title_printable;
    bool map_mode_fits;
    int first_opcode;  // the first instruction's own score; 0 when it lies beyond what was read
};

CandidateScore score_candidate(const RomCandidate& candidate, const std::uint8_t* bytes, std::size_t got)
{
    const std::uint8_t* h = bytes + candidate.block;
    CandidateScore result = {};
    int& score = result.score;
    if (std::uint32_t{read_u16le(h + RH_COMPLEMENT)} + read_u16le(h + RH_CHECKSUM) == CHECKSUM_PAIR_SUM) {
        score += CHECKSUM_PAIR_SCORE;
    }
    result.map_mode_fits = map_mode_fits(candidate, h[RH_MAP_MODE]);
    if (result.map_mode_fits) {
        score += MAP_MODE_SCORE;
    }
    result.title_printable = title_is_printable(h);
    if (result.title_printable) {
        score += TITLE_SCORE;
    }
    // The reset routine's first byte, where the mapping puts the vector's
    // address in the file.
    const std::uint32_t reset = read_u16le(h + RH_RESET);
    const std::uint32_t in_image = candidate.mapping == ROM_LOW ? reset - BANK_START : reset;
    const std::size_t opcode_at = candidate.image_start + in_image;
    if (reset >= BANK_START && opcode_at < got) {
        result.first_opcode = first_opcode_score(bytes[opcode_at]);
        score += result.first_opcode;
    }
    return result;
}

// A header is plausible when its reset vector lies in ROM and it scores
// enough, or when its title is printable, its map mode fits its place and
// its reset routine does not begin with an instruction no reset routine
// begins with: homebrew often leaves the checksum pair unset and begins
// with an instruction of no score of its own.
bool plausible(const CandidateScore& candidate, std::uint16_t reset)
{
    if (reset < BANK_START) {
        return false;
    }
    return candidate.score >= ROM_PLAUSIBLE_SCORE ||
           (candidate.title_printable && candidate.map_mode_fits && candidate.first_opcode >= 0);
}

}  // namespace

CandidateVerdict judge_rom_candidate(const RomCandidate& candidate, const std::uint8_t* bytes, std::size_t got)
{
    CandidateVerdict verdict = {};
    verdict.scored = candidate.block + ROM_HEADER_BLOCK_SIZE <= got;
    if (verdict.scored) {
        const CandidateScore scored = score_candidate(candidate, bytes, got);
        verdict.score = scored.score;
        verdict.plausible = plausible(scored, read_u16le(bytes + candidate.block + RH_RESET));
    }
    return verdict;
}

RomImageLayout rom_image_layout(RomMapping place_mapping, bool sf7_place, std::uint8_t map_mode)
{
    switch (place_mapping) {
    case ROM_EXHIGH: return LAYOUT_EXHIROM;
    case ROM_HIGH: return LAYOUT_HIGH_ROM;
    case ROM_LOW: break;
    }
    const std::uint8_t mode = map_mode & static_cast<std::uint8_t>(~MAP_MODE_FAST_BIT);
    return sf7_place && mode == MAP_MODE_HIGH ? LAYOUT_SF7_INTERLEAVED : LAYOUT_LOW_ROM;
}

RomHeaderChoice choose_rom_header(const std::uint8_t* bytes, std::size_t got)
{
    RomHeaderChoice choice = {};
    choice.chosen = ROM_NO_CANDIDATE;
    for (int i = 0; i < ROM_CANDIDATE_COUNT; ++i) {
        const CandidateVerdict verdict = judge_rom_candidate(RomCandidates[i], bytes, got);
        choice.scored[i] = verdict.scored;
        choice.score[i] = verdict.score;
        choice.plausible[i] = verdict.plausible;
    }
    if (choice.plausible[ROM_SF7_CANDIDATE]) {
        choice.chosen = ROM_SF7_CANDIDATE;
    } else {
        // Strictly higher wins, so a tie keeps the earlier candidate.
        for (int i = ROM_SF7_CANDIDATE + 1; i < ROM_CANDIDATE_COUNT; ++i) {
            if (choice.plausible[i] &&
                (choice.chosen == ROM_NO_CANDIDATE || choice.score[i] > choice.score[choice.chosen])) {
                choice.chosen = i;
            }
        }
    }
    if (choice.chosen != ROM_NO_CANDIDATE) {
        const RomCandidate& place = RomCandidates[choice.chosen];
        choice.layout = rom_image_layout(place.mapping, choice.chosen == ROM_SF7_CANDIDATE, bytes[place.block + RH_MAP_MODE]);
    }
    return choice;
}

namespace {

StateTest HoldsState = nullptr;

}  // namespace

void refuse_states_as_roms(StateTest holds_state) { HoldsState = holds_state; }

bool is_never_a_rom(const std::uint8_t* bytes, std::size_t got, std::uint64_t size)
{
    return (HoldsState != nullptr && HoldsState(bytes, got)) || size == RTS_SIZE;
}

#include "info/state_summary.h"

#include <cstddef>
#include <cstdint>

#include "input/le_bytes.h"
#include "input/zsnes/state_offsets.h"

// Every field shown lies in the register block's first segment, which every
// layout keeps at the same place: the file's bytes are read in place.
static_assert(ST_MAIN_SCREEN < StateSegments[1].image_start && ST_SUB_SCREEN < StateSegments[1].image_start);

StateSummary summarize_state(const std::uint8_t* bytes, std::size_t got, std::uint64_t size)
{
    StateSummary summary = {};
    summary.kind = identify_state(bytes, got, size);
    summary.got = got;
    summary.complete = state_is_complete(summary.kind, got);
    if (!summary.complete) {
        return summary;
    }
    const auto w = [bytes](std::uint32_t o) { return read_u16le(bytes + o); };
    ProcessorState& cpu = summary.cpu;
    cpu.pb = bytes[ST_REG_PB];
    cpu.pc = w(ST_REG_PC);
    cpu.a = w(ST_REG_A);
    cpu.x = w(ST_REG_X);
    cpu.y = w(ST_REG_Y);
    cpu.s = w(ST_REG_S);
    cpu.d = w(ST_REG_D);
    cpu.db = bytes[ST_REG_DB];
    cpu.p = bytes[ST_REG_P];
    cpu.emulation = (bytes[ST_REG_E] & 0x01) != 0;
    // The register bytes the picture page gets for $2100 and $2105: the
    // page's own formulas, as far as the decoded bits go.
    summary.screen = decode_screen(bytes[ST_DISPLAY_A] | bytes[ST_DISPLAY_B], bytes[ST_BG_MODE],
                                   bytes[ST_MAIN_SCREEN], bytes[ST_SUB_SCREEN]);
    summary.sound_state = bytes[ST_SOUND_STATE];
    return summary;
}

#include "snes9x_state/irq_timing.h"

#include <cstdint>

namespace {

constexpr int DOT_CYCLES = 4;
constexpr int SHORT_LINE = 240;  // the line of an odd field one dot short, while not interlaced

// Cycles from the written moment to dot `h` of line `v`: later in this
// frame, or in the next.
std::int32_t cycles_until(int h, int v, int line, int lines, bool interlaced)
{
    std::int32_t total = 0;
    if (v > line) {
        total += (v - line) * LINE_MASTER_CYCLES;
    } else {
        if (v == line && h > WRITTEN_CYCLES) return h;
        total += (lines - line) * LINE_MASTER_CYCLES;
        total += v * LINE_MASTER_CYCLES;
        // The even field's line 240 is whole, the next frame's odd one not.
        if (v > SHORT_LINE && !interlaced) total -= DOT_CYCLES;
    }
    return total + h;
}

}  // namespace

int h_timer_position(int htime)
{
    int position = htime * DOT_CYCLES + IRQ_TRIGGER_CYCLES;
    if (htime == 0) position -= DOT_CYCLES;
    if (htime > 322) position += DOT_CYCLES / 2;
    if (htime > 326) position += DOT_CYCLES / 2;
    return position;
}

std::int32_t next_irq_timer(bool h_enabled, bool v_enabled, int htime, int vtime, int line, int lines, bool interlaced)
{
    if ((v_enabled && vtime >= lines) || (!h_enabled && !v_enabled)) {
        return NO_IRQ;
    }
    const int h = h_timer_position(htime);
    if (h_enabled && !v_enabled) {
        // On this line, or the next where this one's dot has passed.
        return WRITTEN_CYCLES > h - IRQ_TRIGGER_CYCLES ? h + LINE_MASTER_CYCLES : h;
    }
    if (!h_enabled) {
        return cycles_until(IRQ_TRIGGER_CYCLES - DOT_CYCLES, vtime, line, lines, interlaced);
    }
    std::int32_t next = cycles_until(h, vtime, line, lines, interlaced);
    // Line 240 of the next frame, an odd field's, is a dot short before dot 323.
    const bool next_frame = vtime < line || (vtime == line && next > LINE_MASTER_CYCLES);
    if (vtime == SHORT_LINE && next_frame && !interlaced) {
        if (htime <= 322) next -= DOT_CYCLES / 2;
        if (htime <= 326) next -= DOT_CYCLES / 2;
    }
    return next;
}

// Where Snes9x's IRQ timer fires, from the moment a written file stands at:
// version 11 keeps the position it worked out and does not work it out
// again on loading.
#pragma once

#include <cstdint>

inline constexpr int LINE_MASTER_CYCLES = 1364;       // H_Max_Master
inline constexpr int NTSC_LINES = 262;                // V_Max_Master
inline constexpr int PAL_LINES = 312;
inline constexpr int FIRST_BLANK_LINE = 225;          // the line a written file stands at
inline constexpr int FIRST_BLANK_LINE_OVERSCAN = 240;
inline constexpr int WRITTEN_CYCLES = 8;              // master cycles into it, before HDMA's setup at 20
inline constexpr int IRQ_TRIGGER_CYCLES = 14;
inline constexpr std::int32_t NO_IRQ = 0x0FFFFFFF;

// HTimerPosition: HTIME x 4 + 14, 4 fewer for 0, 2 more past dot 322 and
// 2 more past 326.
int h_timer_position(int htime);

// NextIRQTimer: the master cycle, from the start of the current line, at
// which the next IRQ fires, or NO_IRQ; `lines` the frame's (one more while
// interlaced). The written field is the even one.
std::int32_t next_irq_timer(bool h_enabled, bool v_enabled, int htime, int vtime, int line, int lines, bool interlaced);

// The signals a shell sends to end a program (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT), caught for a while so that the program can first put something
// right, then end as the signal says. POSIX only.
#pragma once

#include <csignal>

inline constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
inline constexpr int ENDING_SIGNAL_COUNT = sizeof EndingSignals / sizeof EndingSignals[0];

struct EndingSignalActions {
    struct sigaction previous[ENDING_SIGNAL_COUNT];
};

// Catches each one with the handler, saving the actions it had; one that the
// process was started to ignore stays ignored.
void catch_ending_signals(EndingSignalActions& saved, void (*handler)(int));

// Puts the saved actions back.
void release_ending_signals(const EndingSignalActions& saved);

// From the handler: puts back the signal's saved action and raises it again,
// so that it ends the process once the handler returns.
void end_as_signalled(const EndingSignalActions& saved, int signal_number);

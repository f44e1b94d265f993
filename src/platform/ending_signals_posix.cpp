#include "platform/ending_signals.h"

void catch_ending_signals(EndingSignalActions& saved, void (*handler)(int))
{
    struct sigaction catcher = {};
    catcher.sa_handler = handler;
    sigemptyset(&catcher.sa_mask);
    // One call each in the usual case; only a signal the process was started
    // to ignore takes a second one, to put that back. Such a signal arriving
    // in between reaches the handler, which puts the ignoring back before it
    // raises the signal again: it stays ignored.
    for (int i = 0; i < ENDING_SIGNAL_COUNT; ++i) {
        sigaction(EndingSignals[i], &catcher, &saved.previous[i]);
        if (saved.previous[i].sa_handler == SIG_IGN) {
            sigaction(EndingSignals[i], &saved.previous[i], nullptr);
        }
    }
}

void release_ending_signals(const EndingSignalActions& saved)
{
    for (int i = 0; i < ENDING_SIGNAL_COUNT; ++i) {
        sigaction(EndingSignals[i], &saved.previous[i], nullptr);
    }
}

void end_as_signalled(const EndingSignalActions& saved, int signal_number)
{
    for (int i = 0; i < ENDING_SIGNAL_COUNT; ++i) {
        if (EndingSignals[i] == signal_number) {
            sigaction(signal_number, &saved.previous[i], nullptr);
        }
    }
    raise(signal_number);
}

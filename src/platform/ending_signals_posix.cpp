#include "platform/ending_signals.h"

void catch_ending_signals(EndingSignalActions& saved, void (*handler)(int))
{
    struct sigaction catcher = {};
    catcher.sa_handler = handler;
    sigemptyset(&catcher.sa_mask);
    for (int i = 0; i < ENDING_SIGNAL_COUNT; ++i) {
        sigaction(EndingSignals[i], nullptr, &saved.previous[i]);
        if (saved.previous[i].sa_handler != SIG_IGN) {
            sigaction(EndingSignals[i], &catcher, nullptr);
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

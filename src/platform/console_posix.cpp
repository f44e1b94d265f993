// The console on POSIX systems: the controlling terminal, /dev/tty.
#include "platform/console.h"
#include "platform/ending_signals.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Opened on first use and kept until the process ends.
int ConsoleFd = -1;
bool ConsoleTried = false;

// The terminal's mode before the key wait, for the signal handler too.
termios SavedMode;
volatile std::sig_atomic_t RawModeActive = 0;

// While the terminal is raw, a signal that ends the process first puts the
// saved mode back, then ends the process as it would have.
EndingSignalActions PreviousActions;

// A stop (SIGTSTP) during the wait gives the terminal back in its saved mode;
// on SIGCONT the mode is raw again and the question is shown again.
termios RawMode;
struct sigaction PreviousStopAction;
const char* QuestionText = nullptr;
int QuestionLength = 0;

// How long the rest of a key's sequence may take to follow its first byte.
constexpr long SEQUENCE_GAP_MICROSECONDS = 100000;
constexpr int SEQUENCE_MAX_READS = 16;
constexpr unsigned char ESCAPE = 0x1B;
constexpr unsigned char FIRST_MULTIBYTE = 0x80;

void restore_mode_and_end(int signal_number)
{
    if (RawModeActive) {
        tcsetattr(ConsoleFd, TCSANOW, &SavedMode);
    }
    end_as_signalled(PreviousActions, signal_number);
}

void stop_and_resume(int)
{
    const int saved_errno = errno;
    tcsetattr(ConsoleFd, TCSANOW, &SavedMode);
    struct sigaction stop = {};
    struct sigaction catcher;
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, &catcher);
    // Pending while this handler holds it back; unblocked, it stops the
    // process here, and SIGCONT carries on from the next line.
    raise(SIGTSTP);
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &held, nullptr);

    sigaction(SIGTSTP, &catcher, nullptr);
    tcsetattr(ConsoleFd, TCSANOW, &RawMode);
    if (QuestionText != nullptr) {
        (void)!write(ConsoleFd, QuestionText, static_cast<std::size_t>(QuestionLength));
    }
    errno = saved_errno;
}

void catch_stop()
{
    struct sigaction catcher = {};
    catcher.sa_handler = stop_and_resume;
    catcher.sa_flags = SA_RESTART;  // the key read goes on after `fg`
    sigemptyset(&catcher.sa_mask);
    sigaction(SIGTSTP, nullptr, &PreviousStopAction);
    if (PreviousStopAction.sa_handler != SIG_IGN) {
        sigaction(SIGTSTP, &catcher, nullptr);
    }
}

void catch_signals()
{
    catch_ending_signals(PreviousActions, restore_mode_and_end);
    catch_stop();
}

void release_signals()
{
    release_ending_signals(PreviousActions);
    sigaction(SIGTSTP, &PreviousStopAction, nullptr);
}

// No line editing, no echo, no signal keys (Ctrl+C, Ctrl+Z and Ctrl+\ are
// keys), no flow control, bytes unchanged. Output processing is left alone so
// the lines printed afterwards still render.
termios raw_mode_of(const termios& mode)
{
    termios raw = mode;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    return raw;
}

bool wait_for_byte(long microseconds)
{
    for (;;) {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(ConsoleFd, &ready);
        timeval gap = {0, static_cast<suseconds_t>(microseconds)};
        const int result = select(ConsoleFd + 1, &ready, nullptr, nullptr, &gap);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        return result > 0;
    }
}

// Arrows, function keys, Alt+key and multi-byte characters arrive as several
// bytes; only the first answers. The rest would otherwise stay queued and be
// typed into the shell after the program ends, so it is read and dropped.
void drop_rest_of_sequence()
{
    unsigned char rest[64];
    for (int i = 0; i < SEQUENCE_MAX_READS && wait_for_byte(SEQUENCE_GAP_MICROSECONDS); ++i) {
        if (read(ConsoleFd, rest, sizeof rest) <= 0) {
            return;
        }
    }
}

int read_first_byte()
{
    unsigned char byte = 0;
    ssize_t got;
    do {
        got = read(ConsoleFd, &byte, 1);
    } while (got < 0 && errno == EINTR);
    if (got != 1) {
        return CONSOLE_NO_KEY;  // a read error, or the terminal hung up
    }
    if (byte == ESCAPE || byte >= FIRST_MULTIBYTE) {
        drop_rest_of_sequence();
    }
    return byte;
}

void open_console()
{
    if (!ConsoleTried) {
        ConsoleTried = true;
        // Read and written: the question may need showing there too.
        ConsoleFd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (ConsoleFd < 0) {
            ConsoleFd = open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
        }
    }
}

// Whether the standard output is the very terminal the key is read from,
// the controlling one: only for that does the terminal name a session.
bool standard_output_is_the_console() { return isatty(STDOUT_FILENO) && tcgetsid(STDOUT_FILENO) != -1; }

}  // namespace

void show_console_question(const char* text, int length)
{
    open_console();
    if (ConsoleFd < 0) {
        return;
    }
    QuestionText = text;
    QuestionLength = length;
    if (!standard_output_is_the_console()) {
        (void)!write(ConsoleFd, text, static_cast<std::size_t>(length));
    }
}

int read_console_key()
{
    open_console();
    if (ConsoleFd < 0 || tcgetattr(ConsoleFd, &SavedMode) != 0) {
        return CONSOLE_NO_KEY;
    }
    RawMode = raw_mode_of(SavedMode);

    catch_signals();
    RawModeActive = 1;
    // TCSANOW, not TCSAFLUSH: keys typed ahead stay and may answer.
    int key = CONSOLE_NO_KEY;
    if (tcsetattr(ConsoleFd, TCSANOW, &RawMode) == 0) {
        key = read_first_byte();
    }
    tcsetattr(ConsoleFd, TCSANOW, &SavedMode);
    RawModeActive = 0;
    release_signals();
    return key;
}

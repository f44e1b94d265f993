/*
 * Uses three processes: the test, a session leader made by forkpty, and the program as the
 * leader's child. The leader sends two messages through a pipe, first the program's pid and then a
 * Report once the program has ended. Meanwhile the test reads the master side, and moves from step
 * to step by watching the screen text, the terminal mode and the pipe. The pid must be read first,
 * since from then on a readable pipe is taken to mean that the run is over.
 */
#include "support/terminal.h"
#include "support/process.h"
#include "support/target.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct Report {
    int status;
    int mode_kept;
    int left_in_queue;
};

bool same_mode(const termios& a, const termios& b)
{
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// In the session that owns the terminal: run the program, then look at what
// it left on the terminal, and report.
[[noreturn]] void terminal_session(char** argv, const TerminalScript& script, int report)
{
    termios before{};
    tcgetattr(STDIN_FILENO, &before);
    // Taking the terminal back from the job below must not stop this process.
    signal(SIGTTOU, SIG_IGN);
    const pid_t program = fork();
    if (program == 0) {
        // Only the session leader keeps the write end, so the pipe hangs up when the leader exits.
        close(report);
        setpgid(0, 0);
        tcsetpgrp(STDIN_FILENO, getpid());
        // An ignored signal stays ignored across exec, so the default is restored, but only after
        // tcsetpgrp, which needs it ignored.
        signal(SIGTTOU, SIG_DFL);
        set_up_like_a_shell(script.file_size_limit, script.file_size_signal_ignored);
        if (!script.stdin_path.empty()) {
            const int fd = open(script.stdin_path.c_str(), O_RDONLY);
            dup2(fd, STDIN_FILENO);
            close(fd);
        }
        if (!script.stdout_path.empty()) {
            const int fd = open(script.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(fd, STDOUT_FILENO);
            close(fd);
        }
        execvp(argv[0], argv);
        _exit(127);
    }
    // Parent and child both set the group and the foreground, so it holds whichever of them runs
    // first.
    setpgid(program, program);
    tcsetpgrp(STDIN_FILENO, program);
    (void)!write(report, &program, sizeof program);
    int status = 0;
    while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
    }
    // The leader takes the foreground back before it looks at the mode and the unread input.
    tcsetpgrp(STDIN_FILENO, getpgrp());
    termios after{};
    tcgetattr(STDIN_FILENO, &after);
    int queued = -1;
    ioctl(STDIN_FILENO, FIONREAD, &queued);
    const Report result{status, same_mode(before, after) ? 1 : 0, queued};
    (void)!write(report, &result, sizeof result);
    _exit(0);
}

void read_available(int master, std::string& screen)
{
    char buffer[4096];
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got > 0) {
        screen.append(buffer, static_cast<std::size_t>(got));
    }
}

// Reads the terminal until `done` holds or five seconds pass.
template <typename Done>
bool pump(int master, std::string& screen, Done done)
{
    // The condition is tested before the deadline, and polls last at most 10 ms, so changes that
    // print nothing, such as a new terminal mode, are noticed too.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        pollfd ready = {master, POLLIN, 0};
        if (poll(&ready, 1, 10) > 0) {
            read_available(master, screen);
        }
    }
    return true;
}

// The state letter of a process, from /proc: 'T' once it has stopped.
char process_state(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name stands in parentheses and may hold some itself, so the last one counts: in
    // "12 (a) b) T 1" the state is two characters after it, T.
    const std::size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? '?' : text[close + 2];
}

bool in_line_mode(int master)
{
    // On Linux the master reports the settings of the terminal's other side, so the program's
    // switch to raw mode shows here.
    termios mode{};
    return tcgetattr(master, &mode) == 0 && (mode.c_lflag & ICANON) != 0;
}

std::string plain_line_ends(std::string text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace

TerminalRun run_on_terminal(const std::vector<std::string>& args, const TerminalScript& script)
{
    std::vector<std::string> storage = target_program().wrapper;
    storage.push_back(target_program().path);
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : storage) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    int report[2];
    if (pipe(report) != 0) {
        throw std::runtime_error("pipe failed");
    }
    int master = -1;
    const pid_t session = forkpty(&master, nullptr, nullptr, nullptr);
    if (session < 0) {
        throw std::runtime_error("forkpty failed");
    }
    if (session == 0) {
        close(report[0]);
        terminal_session(argv.data(), script, report[1]);
    }
    close(report[1]);

    TerminalRun run;
    std::string screen;
    pid_t program = -1;
    (void)!read(report[0], &program, sizeof program);

    // Polls without waiting or reading, so the Report stays in the pipe. A hangup counts as well,
    // which ends the waits if the leader dies without reporting.
    const auto ended = [&] {
        pollfd ready = {report[0], POLLIN, 0};
        return poll(&ready, 1, 0) > 0;
    };
    const std::string question_end = "Overwrite [Y/N]?";
    pump(master, screen, [&] { return ended() || screen.find(question_end) != std::string::npos; });
    run.question_before_keys = screen.find(question_end) != std::string::npos;
    // Keys go in once the terminal is raw: the program waits for its key.
    const auto raw = [&] { return ended() || !in_line_mode(master); };
    pump(master, screen, raw);
    if (script.stop_and_continue && !ended()) {
        kill(program, SIGTSTP);
        // Both are required: the process has stopped, and line mode was back on the terminal by
        // then.
        pump(master, screen, [&] { return ended() || (process_state(program) == 'T' && in_line_mode(master)); });
        run.stopped = process_state(program) == 'T' && in_line_mode(master);
        kill(program, SIGCONT);
        // The question from before the stop is still in the screen text, so the search starts
        // after it and only a repeated one counts.
        const std::size_t shown = screen.size();
        pump(master, screen, [&] {
            return ended() || (!in_line_mode(master) && screen.find(question_end, shown) != std::string::npos);
        });
    }
    // A signal takes precedence: with both set, the keys are not typed.
    if (script.signal != 0) {
        kill(program, script.signal);
    } else if (!script.keys.empty()) {
        (void)!write(master, script.keys.data(), script.keys.size());
    }

    Report result{};
    bool reported = false;
    // Reading the screen goes on during this wait, as a program that fills the terminal's buffer
    // would block and never end. A short read leaves the defaults in the result.
    if (pump(master, screen, ended)) {
        reported = read(report[0], &result, sizeof result) == sizeof result;
    }
    while (true) {  // what is left on the terminal
        pollfd ready = {master, POLLIN, 0};
        // Output can still be buffered after the Report; 50 ms of silence, or a failed read once
        // the other side is closed, ends the loop.
        if (poll(&ready, 1, 50) <= 0) break;
        char buffer[4096];
        const ssize_t got = read(master, buffer, sizeof buffer);
        if (got <= 0) break;
        screen.append(buffer, static_cast<std::size_t>(got));
    }
    close(report[0]);
    close(master);
    int status = 0;
    // This reaps the leader only; the program's own status came in the Report.
    waitpid(session, &status, 0);

    if (reported) {
        // An exit status of 127 can also mean that execvp failed.
        if (WIFEXITED(result.status)) {
            run.exit_status = WEXITSTATUS(result.status);
        } else if (WIFSIGNALED(result.status)) {
            run.signal = WTERMSIG(result.status);
        }
        run.mode_kept = result.mode_kept != 0;
        run.left_in_queue = result.left_in_queue;
    }
    run.screen = plain_line_ends(screen);
    return run;
}

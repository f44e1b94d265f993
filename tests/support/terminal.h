// Runs the program on a pseudo-terminal that is its controlling terminal, the
// way a user at a terminal runs it, and types keys into it. As a job-control
// shell does, the program runs in a process group of its own that is the
// terminal's foreground group.
#pragma once

#include <string>
#include <vector>

struct TerminalScript {
    std::string keys;          // typed once the program waits for its key
    int signal = 0;            // or, instead of keys, a signal sent during the wait
    std::string stdin_path;    // standard input redirected from this file, if set
    std::string stdout_path;   // standard output redirected into this file, if set, as `> FILE` does
    // Before the keys: SIGTSTP during the wait, then, once the program has
    // stopped, SIGCONT, as Ctrl+Z and `fg` in a shell do.
    bool stop_and_continue = false;
    long file_size_limit = 0;  // RLIMIT_FSIZE for the program (0: none)
    bool file_size_signal_ignored = false;
};

struct TerminalRun {
    int exit_status = -1;          // -1 when a signal ended the program
    int signal = 0;
    std::string screen;            // what the program wrote, line ends as "\n"
    bool question_before_keys = false;  // the question stood on the screen first
    bool stopped = false;          // with stop_and_continue: it stopped, in line mode
    bool mode_kept = false;        // terminal mode after the run equals the mode before
    int left_in_queue = -1;        // bytes left unread in the terminal's input queue
};

// A script that types these bytes.
inline TerminalScript keys(const std::string& typed)
{
    TerminalScript script;
    script.keys = typed;
    return script;
}

TerminalRun run_on_terminal(const std::vector<std::string>& args, const TerminalScript& script);

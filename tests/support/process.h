// Runs the built program as a separate process, the way a user or a script
// would, and collects what it printed and how it ended.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "support/files.h"

struct RunOptions {
    // Bytes fed to the program's standard input through a pipe (when set), or
    // a file opened as its standard input (when stdin_path is set).
    bool feed_stdin = false;
    Bytes stdin_bytes;
    std::string stdin_path;
    // Largest file the program may write, in bytes (0: no limit). SIGXFSZ
    // stays at its default, as in a shell, unless file_size_signal_ignored.
    long file_size_limit = 0;
    bool file_size_signal_ignored = false;
    // Standard output a pipe whose reader has already gone.
    bool stdout_closed = false;
    // A program that runs the converter, with its own arguments (valgrind, say).
    std::vector<std::string> wrapper;
    // The program to run, when not the converter under test.
    std::string program;
};

struct RunResult {
    int exit_status = -1;     // the exit status, or -1 when killed by a signal
    int signal = 0;           // the signal that ended it, if any
    std::string output;       // everything written to the standard output
    std::string errors;       // everything written to the error stream
    std::size_t stdin_taken = 0;  // bytes the program took from the stdin pipe
    long max_rss_kib = 0;         // the program's peak resident memory
};

// In a child about to run the program: signal actions as a shell leaves
// them (SIGPIPE and SIGXFSZ at their defaults, whatever this process set,
// unless the size signal is to be ignored) and the file-size limit, if any.
void set_up_like_a_shell(long file_size_limit, bool file_size_signal_ignored);

// Runs the program in a session of its own with no controlling terminal.
RunResult run_program(const std::vector<std::string>& args, const RunOptions& options = {});

// The real ZSNES runs ROM under a virtual display and saves a state to
// `state` with its F2 key (tests/zsnes/save_with_zsnes.sh, `scratch` its
// folder): status 0, or 77 with the reason where the machine has no ZSNES.
RunResult save_with_real_zsnes(const std::string& scratch, const std::string& rom, const std::string& state);

// The standalone Mednafen runs ROM in `module` (snes_faust or snes) under a
// virtual display and saves slot 0 with its F5 key to `state`
// (tests/mednafen/save_with_mednafen.sh): status 0, or 77 with the reason
// where the machine has no Mednafen.
RunResult save_with_real_mednafen(const std::string& scratch, const std::string& rom, const std::string& module,
                                  const std::string& state);

// Debian's ares runs ROM under a virtual display and saves slot 1 with F2,
// bound in the settings beside its copy in `scratch`, to `state`
// (tests/ares/save_with_ares.sh): status 0, or 77 with the reason where
// the machine has no ares.
RunResult save_with_real_ares(const std::string& scratch, const std::string& rom, const std::string& state);

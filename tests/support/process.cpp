/*
 * Runs a program in a child process and gathers its output, error text, exit status or signal, and
 * peak memory in a RunResult. run_program hands the work to run_once, which builds the argument
 * list, forks, and sets up the child's streams and limits before the exec. The parent meanwhile
 * feeds any input, reads both pipes to their end and only then reaps the child. The save_with_real
 * functions take the same path with a script in place of the converter.
 */
#include "support/process.h"
#include "support/target.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

void set_up_like_a_shell(long file_size_limit, bool file_size_signal_ignored)
{
    // An ignored signal stays ignored across exec, and run_once leaves SIGPIPE ignored in this
    // process once it has fed a child's input; later children would inherit that without this
    // reset.
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXFSZ, file_size_signal_ignored ? SIG_IGN : SIG_DFL);
    if (file_size_limit > 0) {
        // Soft and hard limit are the same, so an unprivileged program cannot raise its own limit
        // again.
        const rlimit limit{static_cast<rlim_t>(file_size_limit), static_cast<rlim_t>(file_size_limit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
}

namespace {

// Returns once read gives 0, which happens only when every write end of the pipe is closed, or on
// an error. Appending by length keeps zero bytes.
void drain_into(int fd, std::string& into)
{
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        into.append(buffer, static_cast<std::size_t>(got));
    }
}

RunResult run_once(const std::vector<std::string>& args, const RunOptions& options)
{
    int out_pipe[2], err_pipe[2], in_pipe[2] = {-1, -1};
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0 || (options.feed_stdin && pipe(in_pipe) != 0)) {
        throw std::runtime_error("pipe failed");
    }
    const TargetProgram& target = target_program();
    // The final order is wrapper, program, args, so argv[0] is the wrapper's first word when there
    // is one.
    std::vector<std::string> argv_storage = options.program.empty() ? target.wrapper : options.wrapper;
    argv_storage.push_back(options.program.empty() ? target.path : options.program);
    argv_storage.insert(argv_storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into argv_storage, which must not change from here until the exec.
    for (auto& arg : argv_storage) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        setsid();  // no controlling terminal: the overwrite question gets no key
        set_up_like_a_shell(options.file_size_limit, options.file_size_signal_ignored);
        dup2(out_pipe[1], STDOUT_FILENO);
        if (options.stdout_closed) {
            int gone[2];
            if (pipe(gone) == 0) {
                // With its only reader closed, a write to this pipe raises SIGPIPE, which has its
                // default action again by now.
                close(gone[0]);
                dup2(gone[1], STDOUT_FILENO);
            }
        }
        dup2(err_pipe[1], STDERR_FILENO);
        if (options.feed_stdin) {
            dup2(in_pipe[0], STDIN_FILENO);
        } else if (!options.stdin_path.empty()) {
            const int fd = open(options.stdin_path.c_str(), O_RDONLY);
            dup2(fd, STDIN_FILENO);
        } else {
            const int fd = open("/dev/null", O_RDONLY);
            dup2(fd, STDIN_FILENO);
        }
        // The dup2 copies on 0 to 2 stay; the originals must go. A child still holding in_pipe[1]
        // would never see the end of its own standard input.
        for (int fd = 3; fd < 256; ++fd) {
            close(fd);
        }
        execvp(argv[0], argv.data());
        // Reached only when execvp fails; 127 is the shell's status for a command not found. _exit
        // keeps the child from flushing stdio buffers copied from the parent.
        _exit(127);
    }
    // The parent's copies of the write ends must be closed, or drain_into would wait for ever.
    close(out_pipe[1]);
    close(err_pipe[1]);
    RunResult result;
    if (options.feed_stdin) {
        close(in_pipe[0]);
        // Feed the pipe while collecting output, so that neither side blocks;
        // count what the program took before it closed its end.
        signal(SIGPIPE, SIG_IGN);
        std::size_t sent = 0;
        while (sent < options.stdin_bytes.size()) {
            const ssize_t put = write(in_pipe[1], options.stdin_bytes.data() + sent,
                                      options.stdin_bytes.size() - sent);
            if (put <= 0) {
                break;
            }
            // A write may take only part of the bytes, so the next one starts at data() + sent.
            sent += static_cast<std::size_t>(put);
        }
        close(in_pipe[1]);
        result.stdin_taken = sent;
    }
    drain_into(out_pipe[0], result.output);
    drain_into(err_pipe[0], result.errors);
    close(out_pipe[0]);
    close(err_pipe[0]);
    result.output = plain_lines(result.output);
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage would mix in earlier ones. A signal
    // that interrupts the wait just repeats it.
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.max_rss_kib = usage.ru_maxrss;
    // An exit with status 1 gives exit_status 1 and signal 0; a death by SIGXFSZ leaves
    // exit_status at -1 and sets signal.
    if (WIFEXITED(status)) {
        result.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}

}  // namespace

RunResult run_program(const std::vector<std::string>& args, const RunOptions& options)
{
    RunResult result = run_once(args, options);
    // Under Wine, about one start in some hundreds ends with status 1 before
    // the program runs, nothing touched: Wine's loader fails to create the
    // process and falls back to ShellExecuteEx, which fails too and says so
    // ("ShellExecuteEx failed: Internal error.") on standard output, or says
    // nothing at all. The program prints one of its own messages on every
    // path to status 1, so such a run is Wine's and is made again (at most
    // twice more).
    for (int again = 0; again < 2; ++again) {
        // Runs with fed input or a program of their own are never repeated. If the third run fails
        // alike, its result is returned as it is.
        const bool wine_failed_start = target_program().windows && options.program.empty() && !options.feed_stdin &&
                                       result.exit_status == 1 &&
                                       (result.output.empty() || result.output.find("ShellExecuteEx failed") != std::string::npos);
        if (!wine_failed_start) break;
        std::fprintf(stderr, "note: Wine did not start the program (it wrote \"%s\"); running it again\n",
                     (result.output + result.errors).c_str());
        result = run_once(args, options);
    }
    return result;
}

RunResult save_with_real_zsnes(const std::string& scratch, const std::string& rom, const std::string& state)
{
    RunOptions options;
    // Setting program bypasses the target and its wrapper. The macro must be a string literal, as
    // it is joined to the path at compile time.
    options.program = SAVEMORPH_SOURCE_DIR "/tests/zsnes/save_with_zsnes.sh";
    return run_program({scratch, rom, state}, options);
}

RunResult save_with_real_mednafen(const std::string& scratch, const std::string& rom, const std::string& module,
                                  const std::string& state)
{
    RunOptions options;
    options.program = SAVEMORPH_SOURCE_DIR "/tests/mednafen/save_with_mednafen.sh";
    return run_program({scratch, rom, module, state}, options);
}

RunResult save_with_real_ares(const std::string& scratch, const std::string& rom, const std::string& state)
{
    RunOptions options;
    options.program = SAVEMORPH_SOURCE_DIR "/tests/ares/save_with_ares.sh";
    return run_program({scratch, rom, state}, options);
}

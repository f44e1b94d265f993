/*
 * Runs the converter on a given state through run_program and checks the result with GoogleTest
 * expectations. The refusal checks want status 1, an exact message and no output file, and the
 * every-mode check builds on the plain one. converted_save is the counterpart for states that must
 * convert, and returns the bytes written.
 */
#include "support/refusals.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "support/process.h"

void expect_state_refused(const TempDir& dir, const std::string& name, const Bytes& state, const std::string& rom,
                          const std::string& message, const std::string& case_name)
{
    const std::string path = dir.path(name);
    write_file(path, state);
    // The name is the same on each call and nothing is removed first, so a save already there
    // under this name fails the last check.
    const std::string out = dir.path("SFGAME.S01");
    const RunResult run = run_program({path, rom, out});
    EXPECT_EQ(run.exit_status, 1) << case_name;
    EXPECT_EQ(run.output, "\nERROR: File [" + path + "] " + message + "\n") << case_name;
    EXPECT_FALSE(file_exists(out)) << case_name;
}

void expect_state_refused_in_every_mode(const TempDir& dir, const std::string& name, const Bytes& state, const std::string& rom,
                                        const std::string& message, const std::string& why_not, const std::string& case_name)
{
    // This call also writes the state file that the runs below read again.
    expect_state_refused(dir, name, state, rom, message, case_name);
    const std::string path = dir.path(name);
    const RunResult info = run_program({"--info", path});
    EXPECT_NE(info.output.find("Convertible:   no (" + why_not + ")\n"), std::string::npos) << case_name << info.output;
    for (const char* mode : {"--resume-rom", "--picture"}) {
        const std::string out = dir.path("out.bin");
        // Both modes begin with two dashes, so mode[2] is the first letter: 'r' for --resume-rom,
        // which takes the ROM as well, and 'p' for --picture, which does not.
        const RunResult run = mode[2] == 'r' ? run_program({mode, path, rom, out}) : run_program({mode, path, out});
        EXPECT_EQ(run.exit_status, 1) << case_name << " " << mode;
        EXPECT_EQ(run.output, "\nERROR: File [" + path + "] " + message + "\n") << case_name << " " << mode;
        EXPECT_FALSE(file_exists(out)) << case_name << " " << mode;
    }
}

Bytes converted_save(const TempDir& dir, const std::string& state, const std::string& rom, const std::string& label)
{
    const std::string out = dir.path("SF" + label + ".S01");
    // Clears a save left by an earlier call with the same label, so that the bytes returned can
    // only come from this run.
    std::remove(out.c_str());
    const RunResult run = run_program({state, rom, out});
    EXPECT_EQ(run.exit_status, 0) << label << ": " << run.output;
    EXPECT_EQ(run.output, "") << label;
    // EXPECT does not stop the test, so a failed conversion still gets here; callers must allow
    // for an empty result before indexing into it.
    return file_exists(out) ? read_file(out) : Bytes{};
}

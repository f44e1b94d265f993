/*
 * Runs the converter on a state file and compares its whole standard output, so any extra text
 * fails the case too.
 */
#include "support/refusals.h"

#include <gtest/gtest.h>

#include "support/process.h"

void expect_state_refused(const TempDir& dir, const std::string& name, const Bytes& state, const std::string& rom,
                          const std::string& message, const std::string& case_name)
{
    const std::string path = dir.path(name);
    write_file(path, state);
    // The name is fixed, so a file already there would fail the last check.
    const std::string out = dir.path("SFGAME.S01");
    const RunResult run = run_program({path, rom, out});
    EXPECT_EQ(run.exit_status, 1) << case_name;
    EXPECT_EQ(run.output, "\nERROR: File [" + path + "] " + message + "\n") << case_name;
    EXPECT_FALSE(file_exists(out)) << case_name;
}

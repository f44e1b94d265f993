// States of emulators whose readers are still to come, as users have them:
// ares v127 and later, and the Mesen-S core's, raw and in RetroArch's
// containers, are named as theirs, with their version, in every mode, and
// nothing is written.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/files.h"
#include "support/process.h"
#include "support/refusals.h"
#include "support/snes9x_files.h"

namespace {

const std::string AresDir = SAVEMORPH_ARES_FIXTURES;
const std::string MesenSDir = SAVEMORPH_MESEN_S_FIXTURES;
// The ROM handed to the program comes from here for the ares and Mesen-S cases alike.
const std::string ZsnesDir = SAVEMORPH_ZSNES_FIXTURES;

}  // namespace

// Runs each state through conversion, --info, --resume-rom and --picture in turn, and expects the
// same refusal text from the three modes that write a file.
TEST(UnreadEmulators, AresAndMesenSStatesAreNamedAsTheirsWithTheirVersion)
{
    const std::string ares = AresDir + "/REGTEST_MIXED_ares.state", mesen_s = MesenSDir + "/REGTEST_MIXED_mesens.state";
    // GTEST_SKIP returns from the test, so neither file is read below unless both exist.
    if (!file_exists(ares) || !file_exists(mesen_s)) GTEST_SKIP() << "no ares or Mesen-S fixtures in tests/data";
    const Bytes ares_state = read_file(ares), mesen_s_state = read_file(mesen_s);
    // ares v127 and later write other version texts ("v131", "v143.1").
    Bytes later_ares = ares_state;
    // The version text starts at byte 5. Eight bytes are replaced, six of text and two zeros, so
    // nothing of the old text is left in bytes 5 to 12.
    std::copy_n("v143.1\0\0", 8, later_ares.begin() + 5);
    struct Case {
        const char* name;
        Bytes state;
        const char* message;  // after "ERROR: File [path] "
        const char* kind;     // the Kind: line's value
    };
    // A container changes the kind but not the message. The RZIP case wraps an RASTATE, and its
    // kind names just the outer container.
    const Case cases[] = {
        {"a later ares", later_ares, "is an ares state of version v143.1, which this program cannot read.",
         "ares state, version v143.1"},
        {"a later ares in RetroArch's container", rastate_of(later_ares),
         "is an ares state of version v143.1, which this program cannot read.", "ares state, version v143.1, RetroArch container"},
        {"the Mesen-S core", mesen_s_state,
         "is a Mesen-S state of version 0.4.0 (format 9), which this program cannot read.",
         "Mesen-S state, version 0.4.0 (format 9)"},
        {"the Mesen-S core in RetroArch's container", rastate_of(mesen_s_state),
         "is a Mesen-S state of version 0.4.0 (format 9), which this program cannot read.",
         "Mesen-S state, version 0.4.0 (format 9), RetroArch container"},
        {"the Mesen-S core in RetroArch's compressed container", rzip_of(rastate_of(mesen_s_state)),
         "is a Mesen-S state of version 0.4.0 (format 9), which this program cannot read.",
         "Mesen-S state, version 0.4.0 (format 9), RetroArch RZIP container"},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so no output of an earlier case can upset the checks that
        // nothing was written.
        TempDir dir;
        // The runs below read GAME.state from this same directory, so this call has to come first.
        expect_state_refused(dir, "GAME.state", c.state, ZsnesDir + "/REGTEST_MIXED.sfc", c.message, c.name);
        const RunResult info = run_program({"--info", dir.path("GAME.state")});
        // The closing newline matters: "ares state, version v143.1" also begins the line of the
        // RetroArch case, and would match there without it.
        EXPECT_NE(info.output.find(std::string("Kind:          ") + c.kind + "\n"), std::string::npos) << c.name << info.output;
        EXPECT_NE(info.output.find("Convertible:   no (a version this program cannot read)\n"), std::string::npos) << c.name;
        for (const char* mode : {"--resume-rom", "--picture"}) {
            const std::string out = dir.path("out.bin");
            // mode[2] is the first letter after the dashes: 'r' for --resume-rom, which takes the
            // ROM before the output, 'p' for --picture, run here without a ROM.
            const RunResult run = mode[2] == 'r' ? run_program({mode, dir.path("GAME.state"), ZsnesDir + "/REGTEST_MIXED.sfc", out})
                                                 : run_program({mode, dir.path("GAME.state"), out});
            EXPECT_EQ(run.exit_status, 1) << c.name << " " << mode;
            // The whole output is compared, so an extra warning or a second error fails too.
            EXPECT_EQ(run.output, "\nERROR: File [" + dir.path("GAME.state") + "] " + c.message + "\n") << c.name << " " << mode;
            EXPECT_FALSE(file_exists(out)) << c.name << " " << mode;
        }
    }
}

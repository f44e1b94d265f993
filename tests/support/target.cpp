/*
 * Reads the tests' target from the environment once, on the first call of target_program, and
 * keeps it; plain_lines consults it to decide whether output needs converting.
 */
#include "support/target.h"

#include <cstddef>
#include <cstdlib>
#include <sstream>

namespace {

TargetProgram from_environment()
{
    TargetProgram target;
    const char* program = std::getenv("SAVEMORPH_TEST_PROGRAM");
    // An empty variable counts as unset, so the program built here runs.
    target.path = program != nullptr && *program != '\0' ? program : SAVEMORPH_EXE;
    if (const char* wrapper = std::getenv("SAVEMORPH_TEST_WRAPPER")) {
        std::istringstream words(wrapper);
        for (std::string word; words >> word;) {
            target.wrapper.push_back(word);
        }
    }
    const char* windows = std::getenv("SAVEMORPH_TEST_WINDOWS");
    target.windows = windows != nullptr && std::string(windows) == "1";
    return target;
}

}  // namespace

const TargetProgram& target_program()
{
    static const TargetProgram target = from_environment();
    return target;
}

std::string plain_lines(const std::string& output)
{
    if (!target_program().windows) {
        return output;
    }
    std::string plain;
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output[i] == '\r' && i + 1 < output.size() && output[i + 1] == '\n') {
            continue;
        }
        // Looks at the original output, where a dropped CR still stands: "a\r\nb\n" gives "a", LF,
        // "b<bare LF>", LF.
        if (output[i] == '\n' && (i == 0 || output[i - 1] != '\r')) {
            plain += "<bare LF>";
        }
        plain += output[i];
    }
    return plain;
}

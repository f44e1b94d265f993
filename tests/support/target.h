// Which build of the program the end-to-end tests run. By default the one
// built here; the environment can point them at another build of the same
// sources, run through a wrapper:
//   SAVEMORPH_TEST_PROGRAM  the program to run
//   SAVEMORPH_TEST_WRAPPER  what runs it, words split at blanks (wine, qemu-s390x)
//   SAVEMORPH_TEST_WINDOWS  1: a Windows build, whose lines end in CR LF and
//                           for which a directory does not open as a file
#pragma once

#include <string>
#include <vector>

struct TargetProgram {
    std::string path;
    std::vector<std::string> wrapper;
    bool windows = false;
};

const TargetProgram& target_program();

// Lines as the tests expect them: a Windows build's CR LF becomes LF, and a
// bare LF from it is marked, so that an exact comparison shows it.
std::string plain_lines(const std::string& output);

#!/usr/bin/env bash
# Runs the end-to-end tests against the Windows build under Wine:
#   run_under_wine.sh TEST_BINARY SAVEMORPH_EXE WINEPREFIX
# Wine's server and services are started once, apart from the tests' pipes,
# so that each run of the program is quick and its output ends when it does.
set -euo pipefail
tests=$1
program=$2
export WINEPREFIX=$3
export WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
wineserver -p
trap 'wineserver -k || true' EXIT
wine cmd /c exit </dev/null >/dev/null 2>&1

# POSIX-only cases (pipes as /dev/stdin, pseudo-terminals, file-size limits,
# devices, sockets, signals, permission bits) stay with the native build.
SAVEMORPH_TEST_PROGRAM=$program SAVEMORPH_TEST_WRAPPER=wine SAVEMORPH_TEST_WINDOWS=1 \
  "$tests" --gtest_filter='CommandLine.*:Conversion.*:Snes9xFixtures.*:Snes9xStates.*:Snes9xCoreFixtures.*:Snes9xCoreStates.*:BsnesFixtures.*:BsnesStates.*:Mesen2Fixtures.*:Mesen2States.*:MednafenFixtures.*:MednafenStates.*:OverwriteQuestion.WithoutATerminal*:Replace.AFullFilesystemLeavesNoFileBehind:Replace.TwoRunsAtOnce*:Replace.AHiddenOrSystem*:Info.*:RomFields.*:ResumeRom.*:Mistakes.*:Picture.AStateIsDrawn*:Picture.EveryBuild*:-CommandLine.The*FromAPipe:Info.*ThroughAPipe*:CommandLine.*ClosedStandardOutput*'

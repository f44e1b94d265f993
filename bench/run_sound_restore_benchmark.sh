#!/usr/bin/env bash
# Measures how long a resume ROM takes to bring the sound processor back:
# the frames from power-on until the game's sound goes on again, on the
# accurate core, for the suite's sound game saved by each emulator the
# suite runs and for the older cores' and Mednafen's own files of it. The
# figures are emulated frames (60 a second), the same on any machine; they
# come from the resumed-sound tests, which print them.
#   bench/run_sound_restore_benchmark.sh [BUILD_DIR]    (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j --target savemorph savemorph_tests >/dev/null
echo "| state | frames until the game's sound goes on |"
echo "|---|---|"
"$build/tests/savemorph_tests" --gtest_filter='ResumedSound.*' 2>/dev/null |
  sed -n "s/^\(.*\): the game's sound goes on \([0-9]*\) frames after power-on.*/| \1 | \2 |/p"

#!/usr/bin/env bash
# Measures a whole conversion of the demo inputs against `cp` of a file of the
# output's size (229,376 bytes): wall time and peak memory over many
# alternating runs, and instruction counts under callgrind.
#   bench/run_benchmark.sh [RUNS]        (default 400)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-400}

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSAVEMORPH_TESTS=OFF >/dev/null
cmake --build build-bench -j --target savemorph demo_inputs bench_runner >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp build-bench/demo/demo.zst build-bench/demo/demo.rom "$work/"
head -c 229376 /dev/urandom > "$work/copy.src"
program=$(pwd)/build-bench/savemorph
copy=$(command -v cp)
convert=("$program" "$work/demo.zst" "$work/demo.rom" "$work/demo.s01")
duplicate=("$copy" "$work/copy.src" "$work/copy.dst")

echo "== wall time and peak memory, $runs alternating runs each"
build-bench/bench_runner "$runs" "$work/demo.s01" "$work/copy.dst" -- "${convert[@]}" -- "${duplicate[@]}" \
  | sed -e 's|_a_over_b | savemorph/cp |; s|_a | (savemorph) |; s|_b | (cp) |'

if command -v valgrind >/dev/null; then
  echo "== instructions (callgrind, whole process)"
  count() {
    rm -f "$work/demo.s01" "$work/copy.dst" "$work/cg.out"
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$@" >/dev/null 2>&1
    awk '/^summary:/ {print $2}' "$work/cg.out"
  }
  ours=$(count "${convert[@]}")
  theirs=$(count "${duplicate[@]}")
  echo "instructions (savemorph) $ours"
  echo "instructions (cp) $theirs"
  awk -v a="$ours" -v b="$theirs" 'BEGIN {printf "instruction ratio savemorph/cp %.3f\n", a / b}'
fi

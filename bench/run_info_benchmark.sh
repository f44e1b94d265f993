#!/usr/bin/env bash
# Measures --info on a 64 MiB ROM image, which streams the whole image for
# its checksum and CRC-32, against `cat FILE > /dev/null` of the same file:
# wall time and peak memory over many alternating runs, the file in the
# page cache for both. Each runs under `sh -c`, for its redirection.
#   bench/run_info_benchmark.sh [RUNS]        (default 100)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-100}

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSAVEMORPH_TESTS=OFF >/dev/null
cmake --build build-bench -j --target savemorph bench_runner >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A low-ROM image with a plausible header at 0x7FC0: title, map mode, reset
# vector $8000 onto SEI.
head -c $((64 << 20)) /dev/urandom > "$work/big.sfc"
printf 'SAVEMORPH BENCH      \x20' | dd of="$work/big.sfc" bs=1 seek=$((0x7FC0)) conv=notrunc status=none
printf '\x00\x80' | dd of="$work/big.sfc" bs=1 seek=$((0x7FFC)) conv=notrunc status=none
printf '\x78' | dd of="$work/big.sfc" bs=1 seek=0 conv=notrunc status=none
cat "$work/big.sfc" > /dev/null

echo "== wall time and peak memory, $runs alternating runs each"
build-bench/bench_runner "$runs" "$work/none.a" "$work/none.b" \
  -- sh -c '"$0" --info "$1" > /dev/null' "$PWD/build-bench/savemorph" "$work/big.sfc" \
  -- sh -c 'cat "$1" > /dev/null' cat "$work/big.sfc" \
  | sed -e 's|_a_over_b | info/cat |; s|_a | (savemorph --info) |; s|_b | (cat) |'

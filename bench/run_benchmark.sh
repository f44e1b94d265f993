#!/usr/bin/env bash
# Measures a whole conversion of a state the real ZSNES 1.51 saved against a
# plain C program that makes the same reads, one write, fsync and rename
# (bench/plain_convert.c, linked statically as the converter is): wall time
# and peak memory over many alternating runs, the system calls of each
# (strace), and instruction counts under callgrind.
#   bench/run_benchmark.sh [RUNS]        (default 400)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-400}
fixtures=tests/data/zsnes

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DSAVEMORPH_TESTS=OFF >/dev/null
cmake --build build-bench -j --target savemorph bench_runner >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$fixtures/REGTEST_MIXED_v151.zst" "$work/state.zst"
cp "$fixtures/REGTEST_MIXED.sfc" "$work/game.sfc"
cc -O2 -static -o "$work/plain_convert" bench/plain_convert.c 2>/dev/null || cc -O2 -o "$work/plain_convert" bench/plain_convert.c
program=$(pwd)/build-bench/savemorph
convert=("$program" "$work/state.zst" "$work/game.sfc" "$work/SFGAME.S01")
plain=("$work/plain_convert" "$work/state.zst" "$work/game.sfc" "$work/plain.s01")

echo "== wall time and peak memory, $runs alternating runs each"
build-bench/bench_runner "$runs" "$work/SFGAME.S01" "$work/plain.s01" -- "${convert[@]}" -- "${plain[@]}" \
  | sed -e 's|_a_over_b | savemorph/plain |; s|_a | (savemorph) |; s|_b | (plain) |'

# A state RetroArch saved of the same program (RZIP around RASTATE around
# Snes9x's freeze data, inflated by zlib), against the same plain program.
cp tests/data/snes9x/REGTEST_MIXED_ra114.state "$work/retroarch.state"
snes9x=("$program" "$work/retroarch.state" "$work/game.sfc" "$work/SFGAME.S01")
echo "== a RetroArch state: wall time and peak memory, $runs alternating runs each"
build-bench/bench_runner "$runs" "$work/SFGAME.S01" "$work/plain.s01" -- "${snes9x[@]}" -- "${plain[@]}" \
  | sed -e 's|_a_over_b | savemorph/plain |; s|_a | (savemorph, RetroArch state) |; s|_b | (plain) |'

# States of the accurate emulators of the same program: a bsnes-mercury
# state RetroArch saved (RZIP around RASTATE), a standalone bsnes .bsz
# archive (a run-length-coded .bst inside a stored ZIP), a Mesen2 state (a
# zlib body of named records), a standalone Mednafen slot (gzip around
# named sections) and a Supafaust state (unnamed sections, walked), each
# against the same plain program.
for kind in ra114_mercury-accuracy.state:bsnes bsnes115.bsz:bsnes REGTEST_MIXED_m211.mss:mesen2 \
            REGTEST_MIXED_mednafen-faust.mc0:mednafen REGTEST_MIXED_supafaust.state:mednafen; do
  name=${kind%%:*} folder=${kind##*:}
  case $folder in
    mesen2 | mednafen) source_file=tests/data/$folder/$name ;;
    *) source_file=tests/data/bsnes/REGTEST_MIXED_$name ;;
  esac
  cp "$source_file" "$work/accurate.${name##*.}"
  accurate=("$program" "$work/accurate.${name##*.}" "$work/game.sfc" "$work/SFGAME.S01")
  echo "== a $folder state ($name): wall time and peak memory, $runs alternating runs each"
  build-bench/bench_runner "$runs" "$work/SFGAME.S01" "$work/plain.s01" -- "${accurate[@]}" -- "${plain[@]}" \
    | sed -e "s|_a_over_b | savemorph/plain |; s|_a | (savemorph, $name) |; s|_b | (plain) |"
done

# The picture a state holds: mode 7 with every layer on (EDGE), against
# mode 1 (MIXED), each drawn and written as PNG.
cp "$fixtures/REGTEST_EDGE_v151.zst" "$work/edge.zst"
echo "== --picture: wall time and peak memory, $runs alternating runs each"
build-bench/bench_runner "$runs" "$work/edge.png" "$work/mixed.png" -- "$program" --picture "$work/edge.zst" "$work/edge.png" \
  -- "$program" --picture "$work/state.zst" "$work/mixed.png" "$work/game.sfc" \
  | sed -e 's|_a_over_b | mode7/mode1 |; s|_a | (mode 7) |; s|_b | (mode 1) |'

# The same mode 1 frame with four HDMA channels on, drawn line by line:
# MIXED's channel 7 (a table in ROM, given), and three of WRAM tables put
# into its converted save: colour 0 ($2121/$2122), BG1's scroll ($210D
# twice) and window 1 ($2126/$2127), a new value every line.
byte() { printf "\\$(printf '%03o' $(( $1 & 255 )))"; }
table() {  # UNIT: 4 (colour), 2 (scroll), w (window)
  for half in 0 1; do
    byte 0xF0
    for line in $(seq $((half * 112)) $((half * 112 + 111))); do
      case $1 in
        4) byte 0; byte 0; byte $(( line / 8 )); byte $(( (223 - line) / 8 * 4 )) ;;
        2) byte $(( line * 3 )); byte $(( line * 3 >> 8 )) ;;
        w) byte $(( 128 - line / 2 )); byte $(( 128 + line / 2 )) ;;
      esac
    done
  done
  byte 0
}
put() { dd of="$work/hdma.s01" bs=1 seek=$(( $1 )) conv=notrunc status=none; }
"$program" "$work/state.zst" "$work/game.sfc" "$work/hdma.s01" >/dev/null
table 4 | put 0x18000; table 2 | put 0x19000; table w | put 0x1A000
for channel in "0 03 21 80" "1 02 0D 90" "2 01 26 A0"; do
  set -- $channel
  { byte 0x$2; byte 0x$3; byte 0; byte 0x$4; byte 0x7F; } | put $(( 0x37A00 + $1 * 16 ))
done
cp "$work/hdma.s01" "$work/flat.s01"
byte 0x87 | put 0x3790C
byte 0x00 | dd of="$work/flat.s01" bs=1 seek=$(( 0x3790C )) conv=notrunc status=none
echo "== --picture with four HDMA channels: wall time and peak memory, $runs alternating runs each"
build-bench/bench_runner "$runs" "$work/hdma.png" "$work/flat.png" -- "$program" --picture "$work/hdma.s01" "$work/hdma.png" "$work/game.sfc" \
  -- "$program" --picture "$work/flat.s01" "$work/flat.png" "$work/game.sfc" \
  | sed -e 's|_a_over_b | hdma/none |; s|_a | (four HDMA channels) |; s|_b | (HDMA off) |'

# A Snes9x state written (about 823 KB) next to a conversion (229 KB), of
# the same ZSNES state and ROM.
echo "== --snes9x-state: wall time and peak memory, $runs alternating runs each"
build-bench/bench_runner "$runs" "$work/GAME.state" "$work/SFGAME.S01" -- "$program" --snes9x-state "$work/state.zst" "$work/game.sfc" "$work/GAME.state" \
  -- "${convert[@]}" \
  | sed -e 's|_a_over_b | snes9x-state/conversion |; s|_a | (--snes9x-state) |; s|_b | (conversion) |'

if command -v strace >/dev/null; then
  echo "== system calls (strace -c, whole process)"
  calls() {
    rm -f "$work/SFGAME.S01" "$work/plain.s01"
    strace -f -c -o "$work/calls.txt" "$@" >/dev/null
    awk '$NF == "total" {print $4}' "$work/calls.txt"
  }
  ours=$(calls "${convert[@]}")
  theirs=$(calls "${plain[@]}")
  echo "system calls (savemorph) $ours"
  echo "system calls (plain) $theirs"
else
  echo "== system calls: skipped, strace is not installed (Debian: strace)"
fi

if command -v valgrind >/dev/null; then
  echo "== instructions (callgrind, whole process)"
  count() {
    rm -f "$work/SFGAME.S01" "$work/plain.s01" "$work/cg.out"
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$@" >/dev/null 2>&1
    awk '/^summary:/ {print $2}' "$work/cg.out"
  }
  ours=$(count "${convert[@]}")
  theirs=$(count "${plain[@]}")
  echo "instructions (savemorph) $ours"
  echo "instructions (plain) $theirs"
  awk -v a="$ours" -v b="$theirs" 'BEGIN {printf "instruction ratio savemorph/plain %.3f\n", a / b}'
fi

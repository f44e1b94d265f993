#!/usr/bin/env bash
# Runs ROM in ares (Debian's package) under a virtual X server, its sound
# off, presses F2 (bound to the quick save) until slot 1's file GAME.bs1
# appears beside the ROM, and copies it to OUT. ares reads settings.bml
# from its own binary's folder first, so a copy of the binary runs in
# SCRATCH with the settings beside it and the user's own are never touched.
# Every wait is bounded; on failure the emulator's output is printed.
# Exit 77: the machine has no ares, Xvfb or xdotool, and the reason is
# printed.
#   save_with_ares.sh SCRATCH ROM OUT
set -u
scratch=$1 rom=$2 out=$3
ares=$(command -v ares || echo /usr/bin/ares)
[ -x "$ares" ] || { echo "skipped: ares is not installed (Debian: ares)"; exit 77; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
name=$(basename "$rom"); name=${name%.*}
cp "$rom" "$scratch/$name.sfc"
cp "$ares" "$scratch/ares"
# Audio None: PulseAudio, the default, waits for good where no sound server
# runs. Input Xlib, so that the keys xdotool sends reach it. The quick-save
# hotkey is the keyboard's (device 0x1, group 0) key 2, F2.
cat >"$scratch/settings.bml" <<'SETTINGS'
Audio
  Driver: None
Input
  Driver: Xlib
Hotkey
  SaveState: 0x1/0/2;;
SETTINGS

. "$(dirname "$0")/../support/virtual_display.sh"
emulator_log="$scratch/ares.log"
start_virtual_display "$scratch"

# The ROM by its absolute path: with a relative one ares stops at a dialog
# saying that the save path is read-only.
start_emulator() {
  (cd "$scratch" && HOME="$scratch" exec ./ares "$scratch/$name.sfc") >"$scratch/ares.log" 2>&1 </dev/null &
  emulator_pid=$!
}

# The game's window is named after the ROM's base name.
start_until_window 30 --name "^$name\$"
sleep 2  # the program reaches its loop within a frame; a few seconds as a user would wait

state="$scratch/$name.bs1"
for _ in $(seq 20); do
  [ -s "$state" ] && break
  timeout 5 xdotool key --window "$window" F2 >/dev/null 2>&1 || timeout 5 xdotool key F2 >/dev/null 2>&1
  sleep 0.5
done
[ -s "$state" ] || fail "no $name.bs1 after 20 presses of F2"
sleep 0.5  # let the emulator finish writing it
cp "$state" "$out"

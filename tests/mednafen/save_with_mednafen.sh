#!/usr/bin/env bash
# Runs ROM in the standalone Mednafen (Debian's package) under a virtual X
# server with its sound off and MODULE forced (snes_faust or snes), presses
# its own F5 key (save state) until slot 0's file appears, and copies it to
# OUT. Every wait is bounded; on failure the emulator's output is printed.
# Exit 77: the machine has no Mednafen, Xvfb or xdotool, and the reason is
# printed.
#   save_with_mednafen.sh SCRATCH ROM MODULE OUT
set -u
scratch=$1 rom=$2 module=$3 out=$4
mednafen=$(command -v mednafen || echo /usr/games/mednafen)
[ -x "$mednafen" ] || { echo "skipped: mednafen is not installed (Debian: mednafen)"; exit 77; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
mkdir -p "$scratch/home"
name=$(basename "$rom"); name=${name%.*}
cp "$rom" "$scratch/$name.sfc"

. "$(dirname "$0")/../support/virtual_display.sh"
emulator_log="$scratch/mednafen.log"
start_virtual_display "$scratch"

# -video.driver sdl: SDL's software renderer, which starts sooner than
# OpenGL on a virtual display and asks less of a busy machine.
start_emulator() {
  (cd "$scratch" && HOME="$scratch/home" SDL_AUDIODRIVER=dummy \
     exec "$mednafen" -sound 0 -video.driver sdl -force_module "$module" "$name.sfc") \
    >"$scratch/mednafen.log" 2>&1 </dev/null &
  emulator_pid=$!
}

start_until_window 30 --classname mednafen
sleep 2  # the program reaches its loop within a frame; a few seconds as a user would wait

for _ in $(seq 20); do
  state=$(ls "$scratch/home/.mednafen/mcs/$name".*.mc0 2>/dev/null | head -1)
  [ -n "$state" ] && [ -s "$state" ] && break
  timeout 5 xdotool key --window "$window" F5 >/dev/null 2>&1 || timeout 5 xdotool key F5 >/dev/null 2>&1
  sleep 0.5
done
state=$(ls "$scratch/home/.mednafen/mcs/$name".*.mc0 2>/dev/null | head -1)
[ -n "$state" ] && [ -s "$state" ] || fail "no state file after 20 presses of F5"
sleep 0.5  # let the emulator finish writing it
cp "$state" "$out"

#!/usr/bin/env bash
# Runs ROM in the real ZSNES under a virtual X server, presses the
# emulator's own F2 key (save state) until the state file appears, and
# copies it to OUT. Every wait is bounded; on failure the emulator's output
# is printed. Exit 77: the machine has no ZSNES, Xvfb, xdotool or 32-bit
# compiler, and the reason is printed.
#   save_with_zsnes.sh SCRATCH ROM OUT
set -u
scratch=$1 rom=$2 out=$3
for tool in zsnes Xvfb xdotool setarch; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
mkdir -p "$scratch/home"
shim="$scratch/home_shim.so"
# Debian's i686 cross compiler, which installs beside the s390x one; else a
# compiler that builds 32-bit code itself.
built=
for cc in "i686-linux-gnu-gcc" "gcc -m32"; do
  command -v "${cc%% *}" >/dev/null || continue
  if $cc -shared -fPIC -O2 -o "$shim" "$(dirname "$0")/home_shim.c" -ldl 2>>"$scratch/shim.log"; then
    built=yes; break
  fi
done
if [ -z "$built" ]; then
  echo "skipped: no 32-bit C compiler for the home-folder shim (gcc-i686-linux-gnu)"; cat "$scratch/shim.log" 2>/dev/null; exit 77
fi
name=$(basename "$rom"); name=${name%.*}
cp "$rom" "$scratch/$name.sfc"

. "$(dirname "$0")/../support/virtual_display.sh"
emulator_log="$scratch/zsnes.log"
start_virtual_display "$scratch"

# -m: no menu, the game runs at once; setarch -R makes runs repeatable. The
# shim is preloaded into the 32-bit emulator (setarch itself, a 64-bit
# program, only says it cannot take it).
start_emulator() {
  (cd "$scratch" && SAVEMORPH_ZSNES_HOME="$scratch/home" LD_PRELOAD="$shim" SDL_VIDEODRIVER=x11 \
     SDL_AUDIODRIVER=dummy HOME="$scratch/home" exec setarch "$(uname -m)" -R zsnes -m "$name.sfc") \
     >"$scratch/zsnes.log" 2>&1 </dev/null &
  emulator_pid=$!
}

start_until_window 10 --name .
sleep 2  # the program reaches its loop within a frame; a few seconds as a user would wait

state="$scratch/home/.zsnes/$name.zst"
for _ in $(seq 20); do
  timeout 5 xdotool windowfocus --sync "$window" keydown F2 sleep 0.2 keyup F2 >/dev/null 2>&1
  sleep 0.5
  [ -s "$state" ] && break
done
[ -s "$state" ] || fail "no state file after 20 presses of F2"
sleep 0.5  # let the emulator finish writing it
cp "$state" "$out"

# Sourced by the scripts that run a real emulator: `emulator_pid` and
# `emulator_log` are theirs. On exit the emulator and the X server are
# stopped; `fail` prints why and the emulator's output; start_virtual_display
# SCRATCH starts an X server of its own (it picks a free display number and
# says which) and exports DISPLAY once it takes connections. Every wait is
# bounded.
xvfb_pid= emulator_pid= emulator_log=
finish() {
  [ -n "$emulator_pid" ] && kill -9 "$emulator_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap finish EXIT
fail() { echo "$1"; echo "--- emulator output:"; cat "$emulator_log" 2>/dev/null; exit 1; }

start_virtual_display() {
  local scratch=$1
  exec 3>"$scratch/display"
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
  export DISPLAY=":$(tr -d '\n' <"$scratch/display")"
  for _ in $(seq 50); do timeout 2 xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  timeout 2 xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb on $DISPLAY takes no connection: $(cat "$scratch/xvfb.log")"
}

# Runs the script's own start_emulator until a window that `xdotool search`
# finds with these arguments opens: twice at most, waiting SECONDS each (a
# start that ends at once, or stalls on a busy machine, is tried once more).
# Sets `window`, or fails.
start_until_window() {
  local seconds=$1; shift
  window=
  for _ in 1 2; do
    start_emulator
    for _ in $(seq $((seconds * 10))); do
      window=$(xdotool search "$@" 2>/dev/null | head -1)
      [ -n "$window" ] && return 0
      kill -0 "$emulator_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$emulator_pid" 2>/dev/null; wait "$emulator_pid" 2>/dev/null; emulator_pid=
  done
  fail "no emulator window within $seconds s, in two starts"
}

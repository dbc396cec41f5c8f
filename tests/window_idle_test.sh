#!/usr/bin/env bash
# The designer in a real window never spins a core: the key script that once left a refused
# view delay of 0 in force (a 0 refused, then an overflow, then a demonstration) now shows the
# demonstration and idles through its view delay, as every wait of the program does.
# Usage: window_idle_test.sh <build dir> <source dir>; skipped without Xvfb & co (failed under CI=true).
set -u

build=$(cd "$1" && pwd) || exit 1
# shellcheck source=window_display.sh
. "$(dirname "$0")/window_display.sh"
need_tools Xvfb xdotool
twl=$build/twl
[ -x "$twl" ] || { echo "FAIL: no program $twl"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
twl_pid=""
cleanup() {
  [ -n "$twl_pid" ] && kill "$twl_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_display 1024x768x24
unset TWL_DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# Under AddressSanitizer the system's display libraries (the desktop bus under SDL) leave
# blocks of their own behind at exit; those are suppressed by library name, ours still count.
source_dir=$(cd "${2:-$(dirname "$0")/..}" && pwd)
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$source_dir/tests/lsan.supp:print_suppressions=0"
window_asan="${ASAN_OPTIONS:-}"
(cd "$work" && ASAN_OPTIONS=$window_asan exec "$twl" >"$work/twl.out" 2>"$work/twl.err" </dev/null) &
twl_pid=$!
# The program creates its window hidden and shows it once it can draw: only a shown window takes
# the focus. Sanitizer builds on a loaded machine are many times slower, so every wait is long
# and ends as soon as its condition holds.
find_window() {
  window=$(xdotool search --onlyvisible --name '^TWL( |$)' 2>/dev/null | head -n1) && [ -n "$window" ]
}
wait_for 300 find_window || fail "no window named TWL appeared; stderr: $(cat "$work/twl.err")"
# Keys go to the window that has the focus: asked for, then waited for.
has_focus() {
  xdotool windowfocus "$window" 2>/dev/null
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]
}
wait_for 100 has_focus || fail "the window does not take the focus"
title_is_menu() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "TWL - NONAME.T^W - menu" ]; }
wait_for 300 title_is_menu || fail "the main menu is not shown: $(xdotool getwindowname "$window")"

# The processor time the program has used, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$twl_pid/stat"; }
hz=$(getconf CLK_TCK)

# A view delay of 0 (refused), then a number beyond 16 bits (the overflow message, a key to the
# main menu), then demonstration 1.
xdotool type --delay 60 'XT0'
xdotool key --delay 60 Return
xdotool type --delay 60 '1E30'
xdotool key --delay 60 Return
sleep 0.5
xdotool type --delay 60 'xR1'
demonstration_started() {
  xdotool getwindowname "$window" 2>/dev/null | grep -Eq '^TWL - CLASSIC1\.T\^W - (drawing|viewing)$'
}
wait_for 300 demonstration_started || fail "demonstration 1 did not start: $(xdotool getwindowname "$window")"

# Drawing takes the processor for a while; then the view delay must leave it idle. One second
# at a time, up to 120 s (a sanitizer build on a loaded machine draws slowly): a second with less than a quarter of a core is idle.
for second in $(seq 120); do
  before=$(cpu_ticks) || fail "twl ended; stderr: $(cat "$work/twl.err")"
  sleep 1
  after=$(cpu_ticks) || fail "twl ended; stderr: $(cat "$work/twl.err")"
  used=$((after - before))
  if [ "$used" -lt $((hz / 4)) ]; then
    echo "ok: idle $second s after the demonstration started ($used of $hz ticks in a second)"
    exit 0
  fi
done
fail "twl kept a core busy for 120 s ($used of $hz ticks in the last second)"

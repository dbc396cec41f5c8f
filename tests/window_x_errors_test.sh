#!/usr/bin/env bash
# The watch on the X errors (tests/x_error_watch_test.cpp) on a virtual X display of its own:
# those tests are skipped where no display is, so here every one of them must run and pass.
# Usage: window_x_errors_test.sh <build dir> <source dir>; skipped without Xvfb (failed under CI=true).
set -u

build=$(cd "$1" && pwd) || exit 1
# shellcheck source=window_display.sh
. "$(dirname "$0")/window_display.sh"
need_tools Xvfb xdotool
tests=$build/tests/twl_tests
[ -x "$tests" ] || fail "no test program $tests"

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_display 640x480x24
unset WAYLAND_DISPLAY
export SDL_AUDIODRIVER=dummy
"$tests" --gtest_filter='XErrorWatch*' >"$work/tests.out" 2>&1
status=$?
cat "$work/tests.out"
[ "$status" -eq 0 ] || fail "the X error watch's tests failed"
! grep -q '^\[  SKIPPED \]' "$work/tests.out" || fail "X error watch tests were skipped on the display"
ran=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$work/tests.out")
[ "${ran:-0}" -ge 7 ] || fail "expected at least 7 X error watch tests, ${ran:-0} passed"
echo "ok: $ran X error watch tests passed on the display"

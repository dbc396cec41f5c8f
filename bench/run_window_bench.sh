#!/usr/bin/env bash
# The window's figures on a real X server: starts a virtual one (Xvfb, 1400 x 1050, where the
# window opens at 1280 x 960), then runs the window benchmarks of twl_bench (present against
# SDL's bare present, the rotation's steps, the drawing in the window) and window_figures.py
# (start-up, peak memory, frames while spinning, key to screen), each beside its baseline.
# Usage: bench/run_window_bench.sh [build dir]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
for tool in Xvfb xdotool python3; do
  command -v "$tool" >/dev/null || { echo "needs $tool (scripts/setup.sh test installs it)"; exit 1; }
done
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1400x1050x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
"$build/bench/twl_bench" --benchmark_filter='PresentAfterPaletteChange|RotationStep|DrawingInWindow'
python3 "$root/bench/window_figures.py" "$build/twl"

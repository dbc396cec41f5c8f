#!/usr/bin/env bash
# Configures and builds TWL into the folder given (default: build). Extra arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true
werror=OFF
[ "${TWL_WERROR:-0}" = 1 ] && werror=ON
cmake -S "$root" -B "$build" -DTWL_WERROR=$werror "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"

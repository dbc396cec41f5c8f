#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the designer TWL in a window (its arguments go to
# twl: ./run.sh --version builds and prints the version).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" build
"$root/scripts/build.sh" "$root/build-run" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTWL_TESTS=OFF -DTWL_BENCH=OFF
exec "$root/build-run/twl" "$@"

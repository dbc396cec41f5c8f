#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the designer TWL in a window (its arguments go to
# twl: ./run.sh --version builds and prints the version). TWL_JOBS sets the compile jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
# scripts/build.sh installs what the build needs first.
"$root/scripts/build.sh" "$root/build-run" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTWL_TESTS=OFF -DTWL_BENCH=OFF
exec "$root/build-run/twl" "$@"

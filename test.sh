#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test (its arguments go to ctest: ./test.sh -L
# fast runs one tier). A test that cannot run on this machine is skipped, and the last line says
# which and why; under CI=true it fails instead.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" test
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$root/build"
export TWL_SKIP_LOG=$root/build/Testing/skipped.txt
mkdir -p Testing
rm -f "$TWL_SKIP_LOG"
status=0
ctest --output-on-failure -j"$(nproc)" "$@" || status=$?
if [ -s "$TWL_SKIP_LOG" ]; then
  echo "Skipped $(wc -l <"$TWL_SKIP_LOG") here: $(sort "$TWL_SKIP_LOG" | paste -sd ';' | sed 's/;/; /g')"
fi
exit "$status"

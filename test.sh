#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test (its arguments go to ctest: ./test.sh -L
# fast runs one tier). A test that cannot run on this machine is skipped, and the run ends by
# naming each skipped test and why; under CI=true it fails instead. TWL_JOBS sets the compile
# jobs and the tests run side by side (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/setup.sh" test
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd "$root/build"
# Each test that skips notes "test: why" here (tests/need_tools.sh, tests/machine_tools.h).
export TWL_SKIP_LOG=$root/build/Testing/skipped.txt
results=$root/build/Testing/results.xml
mkdir -p Testing
rm -f "$TWL_SKIP_LOG" "$results"
status=0
ctest --output-on-failure -j"${TWL_JOBS:-$(nproc)}" --output-junit "$results" "$@" || status=$?

# The skipped tests (those ctest did not run), each with the why it noted, grouped by why; a test
# that noted none is named with where its output is, and one that noted a why but ran the rest
# of its checks is named too.
sed -n 's/.*<testcase name="\([^"]*\)".*status="notrun".*/\1/p' "$results" 2>/dev/null >Testing/notrun.txt || true
touch "$TWL_SKIP_LOG"
awk 'FILENAME == ARGV[1] { notrun[$0] = 1; next }
  { at = index($0, ": "); name = substr($0, 1, at - 1); why = substr($0, at + 2)
    if (name in notrun) { if (!(name in noted)) noted[name] = why }
    else if (why != "") print why "; the rest of it ran\t" name }
  END { for (name in notrun) print (name in noted ? noted[name] : \
    "it noted no reason (its output: build/Testing/Temporary/LastTest.log)") "\t" name }' \
  Testing/notrun.txt "$TWL_SKIP_LOG" | sort >Testing/skipped-by-why.txt
if [ -s Testing/notrun.txt ] || [ -s Testing/skipped-by-why.txt ]; then
  if [ -s Testing/notrun.txt ]; then echo "Skipped $(wc -l <Testing/notrun.txt) here:"; else echo "Ran in part here:"; fi
  awk -F '\t' '$1 != why { if (names != "") print "  " names ": " why; why = $1; names = $2; next }
    { names = names ", " $2 }
    END { if (names != "") print "  " names ": " why }' Testing/skipped-by-why.txt
fi
exit "$status"

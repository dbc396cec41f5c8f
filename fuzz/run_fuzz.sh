#!/bin/bash
# Builds the design-file fuzz target with clang and runs it for the given number of seconds
# (60 unless told), starting from the committed seeds. Exits non-zero when the fuzzer finds an
# input that breaks the reader or the loader; the input is left in the build folder.
#   fuzz/run_fuzz.sh [seconds] [build folder]
set -euo pipefail
seconds=${1:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${2:-$source_dir/build-fuzz}

cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++}" -DTWL_FUZZ=ON -DTWL_TESTS=OFF -DTWL_BENCH=OFF \
  -DTWL_WERROR=ON >/dev/null
cmake --build "$build_dir" --target design_file_fuzz -j"$(nproc)" >/dev/null

corpus="$build_dir/fuzz-corpus/design_file"
artifacts="$build_dir/fuzz-findings/"
mkdir -p "$corpus" "$artifacts"
log="$build_dir/fuzz-design_file.log"
status=0
"$build_dir/fuzz/design_file_fuzz" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts" \
  "$corpus" "$source_dir/fuzz/seeds/design_file" >"$log" 2>&1 || status=$?

grep -E '^stat::number_of_executed_units|^stat::new_units_added|^#[0-9]+[[:space:]]+DONE' "$log" || true
if [ "$status" -ne 0 ]; then
  echo "design_file_fuzz found a failing input (status $status); see $log and $artifacts" >&2
  tail -40 "$log" >&2
  exit 1
fi
echo "design_file_fuzz: no findings in ${seconds}s"

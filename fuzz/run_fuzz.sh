#!/bin/bash
# Builds the fuzz targets with clang and runs them, starting from the committed seeds, for the
# given number of seconds in all (60 unless told), shared between them: the design-file reader,
# loader and chord walk, and the key-script parser. Exits non-zero when a target finds an input
# that breaks it; the input is left in the build folder's fuzz-findings.
#   fuzz/run_fuzz.sh [seconds] [build folder]     (TWL_JOBS: the compile jobs; default every core)
set -euo pipefail
seconds=${1:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${2:-$source_dir/build-fuzz}
# A target changes into a folder of its own at its first input, so every path it is given
# must be absolute: a relative corpus or findings folder would be lost.
mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)

cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="${CXX_FUZZ:-clang++}" -DTWL_FUZZ=ON -DTWL_TESTS=OFF -DTWL_BENCH=OFF \
  -DTWL_WERROR=ON >/dev/null
targets=(design_file key_script)
cmake --build "$build_dir" --target "${targets[@]/%/_fuzz}" -j"${TWL_JOBS:-$(nproc)}" >/dev/null

share=$(( (seconds + ${#targets[@]} - 1) / ${#targets[@]} ))
failed=0
for target in "${targets[@]}"; do
  corpus="$build_dir/fuzz-corpus/$target"
  artifacts="$build_dir/fuzz-findings/$target/"
  mkdir -p "$corpus" "$artifacts"
  log="$build_dir/fuzz-$target.log"
  status=0
  "$build_dir/fuzz/${target}_fuzz" -max_total_time="$share" -max_len=8192 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts" \
    "$corpus" "$source_dir/fuzz/seeds/$target" >"$log" 2>&1 || status=$?
  grep -E '^stat::number_of_executed_units|^stat::new_units_added|^#[0-9]+[[:space:]]+DONE' \
    "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "${target}_fuzz found a failing input (status $status); see $log and $artifacts" >&2
    tail -40 "$log" >&2
    failed=1
  else
    echo "${target}_fuzz: no findings in ${share}s"
  fi
done
exit "$failed"

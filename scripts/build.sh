#!/usr/bin/env bash
# Installs what is missing for the build (scripts/setup.sh), configures and builds TWL into the
# folder given (default: build). Extra arguments go to cmake. TWL_JOBS sets the compile jobs
# (default: every core); TWL_WERROR=1 makes warnings errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shift || true

# Whether the build has an optional part: as the arguments set it, else as the folder's earlier
# configuration did, else as CMakeLists.txt has it by default.
has_part() {
  local option=$1 default=$2 argument value=
  shift 2
  for argument in "$@"; do
    case "$argument" in -D"$option"=* | -D"$option":BOOL=*) value=${argument#*=} ;; esac
  done
  if [ -z "$value" ] && [ -f "$build/CMakeCache.txt" ]; then
    value=$(sed -n "s/^$option:BOOL=//p" "$build/CMakeCache.txt")
  fi
  value=${value:-$default}
  case "${value^^}" in ON | 1 | TRUE | YES | Y) return 0 ;; *) return 1 ;; esac
}
parts=(build)
has_part TWL_TESTS ON "$@" && parts+=(gtest)
has_part TWL_BENCH ON "$@" && parts+=(benchmark)
has_part TWL_FUZZ OFF "$@" && parts+=(fuzz)
"$root/scripts/setup.sh" "${parts[@]}"

werror=OFF
[ "${TWL_WERROR:-0}" = 1 ] && werror=ON
cmake -S "$root" -B "$build" -DTWL_WERROR=$werror "$@" >/dev/null
cmake --build "$build" -j"${TWL_JOBS:-$(nproc)}"

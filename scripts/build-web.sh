#!/usr/bin/env bash
# Builds the web edition into build-web/site/ (index.html and all it loads: nothing is fetched
# from elsewhere), with Debian's emscripten. Extra arguments go to cmake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TWL_WEB_BUILD:-$root/build-web}
# Debian's emscripten finds its JavaScript tools among the system's node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
werror=OFF
[ "${TWL_WERROR:-0}" = 1 ] && werror=ON
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTWL_WERROR=$werror "$@" >/dev/null
cmake --build "$build" -j"${TWL_JOBS:-$(nproc)}"
echo "web edition: $build/site/"

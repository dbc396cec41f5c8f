#!/usr/bin/env bash
# The winding player in a real browser: drives Debian's chromium headless through puppeteer-core
# (tests/browser/player/*.test.js) on the pages twl-export of <build dir> writes.
# Usage: player_browser_test.sh <build dir> <source dir>; exit 77 (skipped) without the tools.
set -u
build=$(cd "$1" && pwd) || exit 1
source=$(cd "$2" && pwd) || exit 1

# The sanitizer build tests the native code again; the page is tested once, in the plain build.
if grep -q '^TWL_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "skipped: the player is tested in the build without sanitizers"
  exit 77
fi
for tool in node chromium; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
if [ ! -d "$source/tests/browser/node_modules/puppeteer-core" ]; then
  echo "skipped: puppeteer-core is not installed (scripts/setup.sh test installs it)"
  exit 77
fi
cd "$source/tests/browser" || exit 1
TWL_BUILD_DIR=$build exec node --test --test-reporter=spec player/

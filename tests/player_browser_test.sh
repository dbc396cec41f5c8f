#!/usr/bin/env bash
# The winding player in a real browser: drives Debian's chromium headless through puppeteer-core
# (tests/browser/player/*.test.js) on the pages twl-export of <build dir> writes.
# Usage: player_browser_test.sh <build dir> <source dir>; skipped without the tools (failed under CI=true).
set -u
build=$(cd "$1" && pwd) || exit 1
source=$(cd "$2" && pwd) || exit 1

. "$source/tests/browser/browser_test_tools.sh"
browser_tests_runnable node chromium
cd "$source/tests/browser" || exit 1
TWL_BUILD_DIR=$build exec node --test player/

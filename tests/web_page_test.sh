#!/usr/bin/env bash
# The web edition in a real browser: builds the site into <build dir>/web with Debian's
# emscripten, then drives Debian's chromium headless through puppeteer-core (tests/browser/*.test.js),
# comparing the page with the native programs of <build dir> run headless.
# Usage: web_page_test.sh <build dir> <source dir>; skipped without the tools (failed under CI=true).
set -u
build=$(cd "$1" && pwd) || exit 1
source=$(cd "$2" && pwd) || exit 1

. "$source/tests/browser/browser_test_tools.sh"
browser_tests_runnable emcmake node chromium convert pdfinfo pdftoppm

web=$build/web
if ! TWL_WEB_BUILD=$web "$source/scripts/build-web.sh" >"$build/web-build.log" 2>&1; then
  cat "$build/web-build.log"
  echo "FAIL: the web edition does not build"
  exit 1
fi

cd "$source/tests/browser" || exit 1
TWL_WEB_SITE=$web/site TWL_BUILD_DIR=$build exec node --test *.test.js

#!/usr/bin/env bash
# The web edition in a real browser: builds the site into <build dir>/web with Debian's
# emscripten, then drives Debian's chromium headless through puppeteer-core (tests/browser/*.test.js),
# comparing the page with the native programs of <build dir> run headless.
# Usage: web_page_test.sh <build dir> <source dir>; skipped without the tools (failed under CI=true).
set -u
build=$(cd "$1" && pwd) || exit 1
source=$(cd "$2" && pwd) || exit 1

. "$source/tests/browser/browser_test_tools.sh"
browser_tests_runnable emcmake node chromium convert

web=$build/web
if ! TWL_WEB_BUILD=$web "$source/scripts/build-web.sh" >"$build/web-build.log" 2>&1; then
  cat "$build/web-build.log"
  echo "FAIL: the web edition does not build"
  exit 1
fi
# Only the functions of web/catching_functions.txt catch in the page: every file of the web
# build with a catch must be listed, and each listed name defined in that file's object.
catching=$source/web/catching_functions.txt
status=0
for file in $(cd "$source/src" && grep -l 'catch (' platform/*.cpp platform/web/*.cpp core/*.cpp \
                frame/*.cpp design/*.cpp palette/*.cpp files/*.cpp help/*.cpp manual/*.cpp); do
  case $file in platform/png_writer.cpp | platform/child_program.cpp) continue ;; esac
  if ! grep -q "^$file " "$catching"; then
    echo "FAIL: $file catches, but web/catching_functions.txt does not list its function"
    status=1
  fi
done
while read -r file name; do
  case $file in '#'* | '') continue ;; esac
  object=$(find "$web/CMakeFiles" -path "*/src/$file.o" | head -n 1)
  if [ -z "$object" ] || ! emnm --defined-only "$object" | grep -q " T $name\$"; then
    echo "FAIL: web/catching_functions.txt: $name is not defined in $file"
    status=1
  fi
done <"$catching"
[ $status = 0 ] || exit 1

cd "$source/tests/browser" || exit 1
TWL_WEB_SITE=$web/site TWL_BUILD_DIR=$build exec node --test *.test.js

# Sourced by the browser test scripts: exits 77 (skipped) where the page is not tested, that is
# in the sanitizer build (it tests the native code again; the page is tested once, in the plain
# build) or without the tools. Expects $build and $source; usage:
#   browser_tests_runnable "<what is tested>" <tool>...
# shellcheck source=../need_tools.sh
. "$source/tests/need_tools.sh"
browser_tests_runnable() {
  local what=$1
  shift
  if grep -q '^TWL_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
    echo "skipped: $what is tested in the build without sanitizers"
    exit 77
  fi
  need_tools "$@"
  if [ ! -d "$source/tests/browser/node_modules/puppeteer-core" ]; then
    echo "skipped: puppeteer-core is not installed (scripts/setup.sh test installs it)"
    exit 77
  fi
}

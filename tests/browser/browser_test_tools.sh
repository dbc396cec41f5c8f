# Sourced by the browser test scripts: ends the test as tests/need_tools.sh's cannot_run does
# (skipped, or failed under CI=true) without the tools or the npm packages. (A sanitizer build
# does not register the browser tests: they test the page, which it does not change.) Expects
# $build and $source; usage:
#   browser_tests_runnable <tool>...
# shellcheck source=../need_tools.sh
. "$source/tests/need_tools.sh"
browser_tests_runnable() {
  need_tools "$@"
  local modules=$source/tests/browser/node_modules
  if [ ! -d "$modules/puppeteer-core" ]; then
    # scripts/setup.sh notes why its npm install failed.
    if [ -s "$modules/.twl-npm-failed" ]; then
      cannot_run "puppeteer-core is not installed: $(cat "$modules/.twl-npm-failed")"
    fi
    cannot_run "puppeteer-core is not installed (scripts/setup.sh test installs it from npm)"
  fi
}

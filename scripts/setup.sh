#!/usr/bin/env bash
# Installs the Debian packages that TWL needs, as root or through sudo; where neither works it
# says so, prints the command that installs them, and fails.
#   scripts/setup.sh build   what building and running the programs needs
#   scripts/setup.sh test    that, plus what the tests need (virtual X server, print spooler,
#                            the desktop files' validators, the Debian package's tools,
#                            emscripten and chromium for the web edition's browser tests, and
#                            puppeteer-core from npm into tests/browser/node_modules)
#   scripts/setup.sh web     what building and serving the web edition needs
# Further words add the libraries of a build's optional parts (scripts/build.sh names those its
# build has): gtest (the tests), benchmark (the benchmarks), fuzz (the fuzzers' clang).
# apt's and dpkg's output goes to a log file, whose path is printed; the screen gets one line of
# what was installed, or the end of the log when installing failed.
set -euo pipefail

# Building, running and packaging (cpack -G DEB wants dpkg-dev and file).
build_packages=(cmake g++ make pkg-config libsdl2-dev libpng-dev libcairo2-dev libgif-dev
                dpkg-dev file)
gtest_packages=(libgtest-dev libgmock-dev)
benchmark_packages=(libbenchmark-dev)
fuzz_packages=(clang libclang-rt-14-dev)
# time: /usr/bin/time -v, which the performance figures' commands measure memory with;
# clang-format: the C++ files' formatting, for those who change them.
test_packages=("${gtest_packages[@]}" "${benchmark_packages[@]}" "${fuzz_packages[@]}"
               xvfb openbox xdotool imagemagick x11-utils python3 python3-ezdxf
               cups cups-client printer-driver-cups-pdf poppler-utils qpdf
               desktop-file-utils appstream man-db dpkg-dev mmdebstrap time clang-format
               emscripten chromium nodejs)
web_packages=(emscripten cmake make python3)
# A failed npm install is tried again only after this long (the failure is remembered).
npm_retry_after_minutes=60

root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-build}
wanted=()
for part in "${@:-build}"; do
  case "$part" in
    build) wanted+=("${build_packages[@]}") ;;
    test) wanted+=("${build_packages[@]}" "${test_packages[@]}") ;;
    web) wanted+=("${web_packages[@]}") ;;
    gtest) wanted+=("${gtest_packages[@]}") ;;
    benchmark) wanted+=("${benchmark_packages[@]}") ;;
    fuzz) wanted+=("${fuzz_packages[@]}") ;;
    *)
      echo "scripts/setup.sh: unknown part '$part' (build, test, web, gtest, benchmark, fuzz)" >&2
      exit 2
      ;;
  esac
done
# npm comes with some builds of nodejs and as a package of its own with others.
if [ "$mode" = test ] && ! command -v npm >/dev/null 2>&1; then wanted+=(npm); fi

# The browser tests' npm packages, at the versions the lock file pins, once per change of it. A
# failure is remembered (its time and reason) and not tried again for a while, so that every
# ./test.sh on a machine without the registry does not wait on it; under CI=true it is always
# tried, and fails the set-up.
install_browser_test_packages() {
  [ "$mode" = test ] || return 0
  local folder=$root/tests/browser
  local installed=$folder/node_modules/.twl-installed-lock
  local failed=$folder/node_modules/.twl-npm-failed
  local log=$folder/node_modules/.twl-npm.log
  local retry="rm $failed && $root/scripts/setup.sh test"
  cmp -s "$folder/package-lock.json" "$installed" 2>/dev/null && return 0
  if [ "${CI:-}" != true ] && [ -n "$(find "$failed" -mmin -"$npm_retry_after_minutes" 2>/dev/null)" ]; then
    local again
    again=$(date -d "@$(($(stat -c %Y "$failed") + npm_retry_after_minutes * 60))" +%H:%M)
    echo "The browser tests' npm packages are not installed: $(cat "$failed")."
    echo "  Tried again after $again, or now: $retry"
    return 0
  fi
  echo "Installing the browser tests' npm packages (tests/browser)"
  local reason=
  if ! command -v npm >/dev/null 2>&1; then
    reason="npm is not installed (Debian package npm)"
  else
    # npm ci empties node_modules first: its output is kept there once it has ended.
    local status=0 output
    output=$(mktemp "${TMPDIR:-/tmp}/twl-setup-npm-XXXXXX.log")
    (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error) >"$output" 2>&1 || status=$?
    mkdir -p "$folder/node_modules"
    mv "$output" "$log"
    if [ "$status" -eq 0 ]; then
      cp "$folder/package-lock.json" "$installed"
      rm -f "$failed"
      return 0
    fi
    # npm's first words of what went wrong, without its codes and the pointer to its own log.
    reason=$(sed -n 's/^npm \(ERR!\|error\) *//p' "$log" |
      grep -v -e '^$' -e '^code ' -e '^errno ' -e '^syscall ' -e 'complete log of this run' | head -1)
    reason="npm ci failed at $(date +%H:%M): ${reason:-status $status} (npm's output: $log)"
  fi
  if [ "${CI:-}" = true ]; then
    echo "Installing the npm packages failed: $reason" >&2
    exit 1
  fi
  mkdir -p "$folder/node_modules"
  echo "$reason" >"$failed"
  echo "The browser tests' npm packages are not installed: $reason." >&2
  echo "  The browser tests will be skipped. Tried again in $npm_retry_after_minutes minutes, or now: $retry" >&2
}

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    case " ${missing[*]} " in *" $package "*) ;; *) missing+=("$package") ;; esac
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  install_browser_test_packages
  exit 0
fi

by_hand="apt-get install ${missing[*]}"
count="${#missing[@]} Debian package"
[ ${#missing[@]} -eq 1 ] || count+=s
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env)
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo env)
  echo "Installing $count through sudo, which may ask for your password"
  if ! sudo -v; then
    echo "sudo did not let $(id -un) install them (its message is above). As root, run:" >&2
    echo "  $by_hand" >&2
    exit 1
  fi
else
  echo "These Debian packages are missing: ${missing[*]}" >&2
  echo "They cannot be installed from here: this is not root, and sudo is not installed." >&2
  echo "As root, run:" >&2
  echo "  $by_hand" >&2
  exit 1
fi

log=$(mktemp "${TMPDIR:-/tmp}/twl-setup-apt-XXXXXX.log")
echo "Installing $count (apt's output: $log): ${missing[*]}"
# Another install running at the same time holds the package lock: wait for it, do not fail.
apt=("${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
if ! { "${apt[@]}" update -q && "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"; } \
  >"$log" 2>&1; then
  echo "Installing the packages failed. The end of apt's output ($log):" >&2
  tail -n 8 "$log" | sed 's/^/  /' >&2
  echo "To install them by hand, as root:" >&2
  echo "  $by_hand" >&2
  exit 1
fi
set_up=$(grep -c '^Setting up ' "$log" || true)
echo "Installed $count and $((set_up > ${#missing[@]} ? set_up - ${#missing[@]} : 0)) more they need" \
  "(apt's output: $log)"
install_browser_test_packages

#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that TWL needs, as root or through sudo; where neither
# works it prints the packages to install and fails.
#   scripts/setup.sh build   what building and running the programs needs
#   scripts/setup.sh test    that, plus what the tests need (virtual X server, print spooler,
#                            the desktop files' validators, the Debian package's tools,
#                            emscripten and chromium for the web edition's browser tests, and
#                            puppeteer-core from npm into tests/browser/node_modules)
#   scripts/setup.sh web     what building and serving the web edition needs
set -euo pipefail

# Building, running and packaging (cpack -G DEB wants dpkg-dev and file).
build_packages=(cmake g++ make pkg-config libsdl2-dev libpng-dev libcairo2-dev libgif-dev
                dpkg-dev file)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               xvfb openbox xdotool imagemagick x11-utils python3 python3-ezdxf
               cups cups-client printer-driver-cups-pdf poppler-utils
               desktop-file-utils appstream man-db dpkg-dev mmdebstrap
               emscripten chromium nodejs)
web_packages=(emscripten cmake make python3)

mode=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
case "$mode" in
  web) wanted=("${web_packages[@]}") ;;
  test) wanted=("${build_packages[@]}" "${test_packages[@]}") ;;
  *) wanted=("${build_packages[@]}") ;;
esac
# npm comes with some builds of nodejs and as a package of its own with others.
if [ "$mode" = test ] && ! command -v npm >/dev/null 2>&1; then wanted+=(npm); fi

# The browser tests' npm packages, at the versions the lock file pins, once per change of it.
install_browser_test_packages() {
  [ "$mode" = test ] || return 0
  local folder=$root/tests/browser
  local stamp=$folder/node_modules/.twl-installed-lock
  cmp -s "$folder/package-lock.json" "$stamp" 2>/dev/null && return 0
  echo "Installing the browser tests' npm packages (tests/browser)"
  if (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error); then
    cp "$folder/package-lock.json" "$stamp"
  elif [ "${CI:-}" = true ]; then
    echo "Installing the npm packages failed." >&2
    exit 1
  else
    echo "Installing the npm packages failed; the browser tests will be skipped." >&2
  fi
}

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  install_browser_test_packages
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Cannot install packages here (not root, no sudo). Please install:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Another install running at the same time holds the package lock: wait for it, do not fail.
wait_lock=(-o DPkg::Lock::Timeout=600)
if ! { "${as_root[@]}" apt-get "${wait_lock[@]}" update -qq &&
       "${as_root[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"; }; then
  echo "Installing failed. Please install:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  exit 1
fi
install_browser_test_packages

#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that TWL needs, as root or through sudo; where neither
# works it prints the packages to install and fails.
#   scripts/setup.sh build   what building and running the programs needs
#   scripts/setup.sh test    that, plus what the tests need (virtual X server, print spooler,
#                            the desktop files' validators, the Debian package's tools...)
set -euo pipefail

build_packages=(cmake g++ make pkg-config libsdl2-dev libpng-dev libcairo2-dev libgif-dev)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
               xvfb xdotool imagemagick x11-utils python3
               cups cups-client printer-driver-cups-pdf poppler-utils
               desktop-file-utils appstream man-db dpkg-dev mmdebstrap)

wanted=("${build_packages[@]}")
if [ "${1:-build}" = test ]; then wanted+=("${test_packages[@]}"); fi

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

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

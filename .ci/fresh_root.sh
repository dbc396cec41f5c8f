#!/usr/bin/env bash
# A newcomer's machine: each README command's set-up and build in a brand-new minimal Debian root
# (the base system and apt, nothing else), from a clean clone of this checkout's committed state.
# A package missing from one of scripts/setup.sh's lists fails here, as it would for a newcomer.
#   the web root:    scripts/setup.sh web, then scripts/build-web.sh (what ./web.sh does before
#                    it serves the page)
#   the other root:  ./run.sh --version (set-up, the window build, the designer started), cpack
#                    of that build; then ./test.sh -N (the test set-up and the whole build, the
#                    tests listed) and cpack of that build, as the README's "Installing" does
# The two roots run side by side, so one's downloads overlap the other's compiling.
#   .ci/fresh_root.sh COMMAND   runs COMMAND (e.g. ./test.sh) in one such root instead, as CI
#                               would (CI=true), and prints its output
# Needs root and mmdebstrap. The base root is made from this machine's apt sources and kept for a
# week in the cache folder, with the packages each root downloads (apt's own cache, one for each
# root, as apt locks it: what a root installs is still decided by the lists alone).
#   TWL_FRESH_ROOT_CACHE   the cache folder (default /var/cache/twl-fresh-root)
#   KEEP=1                 keeps the roots and their logs (their folder is printed)
#   TWL_JOBS               handed on to the builds in the roots (default: every core)
set -euo pipefail
checkout=$(cd "$(dirname "$0")/.." && pwd)
cache=${TWL_FRESH_ROOT_CACHE:-/var/cache/twl-fresh-root}
[ "$(id -u)" = 0 ] || { echo "the fresh roots need root"; exit 1; }
command -v mmdebstrap >/dev/null ||
  { apt-get update -qq && apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null; }

suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$suite" ] || { echo "cannot tell this machine's Debian release"; exit 1; }
base=$cache/base-$suite.tar
# On a machine that never ran this, the cache folder does not exist yet.
mkdir -p "$cache"
if [ -z "$(find "$base" -mtime -7 2>/dev/null)" ]; then
  echo "making the base root of $suite"
  sources=()
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -s "$file" ] && sources+=("$file")
  done
  mmdebstrap --variant=minbase --quiet "$suite" "$cache/part.tar" "${sources[@]}" >"$cache/base.log" 2>&1 ||
    { tail -20 "$cache/base.log"; echo "making the base root failed"; exit 1; }
  mv "$cache/part.tar" "$base"
fi

work=$(mktemp -d /var/tmp/twl-fresh-root-XXXX)
cleanup() {
  if [ -n "${KEEP:-}" ]; then echo "kept $work"; else rm -rf --one-file-system "$work"; fi
}
trap cleanup EXIT

# Runs a command as root in a new root made from the base, with its own /proc, /dev and /tmp, the
# shared package cache, and a clean environment; its output goes to $work/NAME.log.
in_fresh_root() {
  local name=$1 command=$2 root=$work/$1
  exec >"$work/$name.log" 2>&1
  mkdir -p "$root" "$cache/debs-$name/partial"
  tar -C "$root" -xf "$base"
  # The machine's network, lent as it is: its name server, and the authorities its certificates
  # chain to (where the network inspects its traffic, its own authority is among them).
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mkdir -p "$root/etc/ssl"
  cp /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/network-authorities.crt"
  git clone -q "$checkout" "$root/home/newcomer/project"
  unshare --mount --propagation private --fork sh -c '
    root=$1 cache=$2; shift 2
    mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" &&
      mount -t tmpfs tmpfs "$root/tmp" && mount --bind "$cache" "$root/var/cache/apt/archives" &&
      exec chroot "$root" "$@"' sh "$root" "$cache/debs-$name" \
    /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 TERM=dumb SHELL=/bin/bash DEBIAN_FRONTEND=noninteractive CI=true \
    ${TWL_JOBS:+TWL_JOBS=$TWL_JOBS} \
    NODE_EXTRA_CA_CERTS=/etc/ssl/network-authorities.crt \
    /bin/bash -c "set -e; cd /home/newcomer/project; $command"
}

started=$(date +%s)
if [ $# -gt 0 ]; then
  status=0
  (in_fresh_root command "$*") || status=$?
  cat "$work/command.log"
  echo "the command ended with status $status in $(($(date +%s) - started)) s"
  exit "$status"
fi
(in_fresh_root web 'scripts/setup.sh web
  scripts/build-web.sh
  test -s build-web/site/index.html') &
web=$!
(in_fresh_root desktop './run.sh --version
  (cd build-run && cpack -G DEB >/dev/null && ls twl_*.deb)
  ./test.sh -N | tail -1
  (cd build && cpack -G DEB >/dev/null && ls twl_*.deb)') &
desktop=$!

failed=0
for name in web desktop; do
  pid=$web
  [ "$name" = desktop ] && pid=$desktop
  if wait "$pid"; then
    echo "ok: the $name root ($(tail -3 "$work/$name.log" | tr '\n' ' '))"
  else
    failed=1
    echo "FAIL: the $name root; the end of its log:"
    tail -30 "$work/$name.log" | sed 's/^/  /'
  fi
done
echo "fresh roots: $(($(date +%s) - started)) s"
exit "$failed"

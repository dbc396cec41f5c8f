#!/usr/bin/env bash
# The Debian package as a user gets it: CPack builds twl_VERSION_ARCH.deb from the build folder,
# it declares the libraries the programs need, and `apt-get install ./twl_*.deb` puts it into a
# fresh Debian root of the release this machine runs (made by mmdebstrap from Debian's own
# packages: the essential set and apt, nothing else). There the installed programs start: their
# versions under both names; a headless session of TWL under its upper-case name that draws a
# demonstration and prints the manual through DOCLST found on PATH; twl-export's picture of that
# demonstration, the same pixels as this build's; and bash-completion finds the completion.
# Needs root and mmdebstrap, and reaches Debian's package mirror; skipped (77) without them,
# failed under CI=true (tests/need_tools.sh). A sanitizer build does not register it (its
# programs need the sanitizers' run-time libraries).
# Arguments: the build folder, the source folder. KEEP=1 keeps the root in the build folder.
set -uo pipefail
build=$(cd "${1:?build folder}" && pwd) || exit 1

# shellcheck source=need_tools.sh
. "$(dirname "${BASH_SOURCE[0]}")/need_tools.sh"
need_root "to make and enter a fresh root"
need_tools mmdebstrap unshare chroot cpack dpkg-deb dpkg-shlibdeps file python3
# The root is made from Debian's mirror in the release this machine runs, so the package's
# dependencies are those it was built against.
distribution=$(. /etc/os-release && echo "${ID:-}")
[ "$distribution" = debian ] || cannot_run "the fresh root is made for Debian, and this is ${distribution:-unknown}"

started=$(date +%s)
# Everything lives in the build folder, so a clean machine starts from nothing.
work=$build/package-test
root=$work/root
rm -rf --one-file-system "$work"
mkdir -p "$work/out"
cleanup() {
  if [ -n "${KEEP:-}" ]; then echo "kept $work"; else rm -rf --one-file-system "$root"; fi
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
step() { echo "== $* ($(($(date +%s) - started)) s)"; }

step "the package"
version=$("$build/twl-export" --version | awk '{print $2}')
arch=$(dpkg --print-architecture)
(cd "$build" && cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$work/out/twl_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work/out")"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libsdl2-2.0-0 libpng16-16 libcairo2 libgif7 libfontconfig1; do
  [[ ", $depends" == *", $library "* ]] || fail "the package does not depend on $library: $depends"
done
echo "ok: $(basename "$deb"), $(stat -c %s "$deb") bytes, Depends: $depends"

step "a fresh root"
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$suite" ] || fail "cannot tell this machine's Debian release"
mmdebstrap --variant=apt --quiet "$suite" "$root" >"$work/mmdebstrap.log" 2>&1 ||
  { tail -20 "$work/mmdebstrap.log"; fail "mmdebstrap $suite failed"; }
[ ! -e "$root/usr/bin/twl" ] || fail "the fresh root already has twl"

# Runs a shell command in the root, with its own /proc, in a clean environment. Its mounts are
# private to it; where this test itself runs in a chroot (a fresh root of CI's), whose root is no
# mount point, the propagation cannot be changed, so /proc is unmounted again at the end.
propagation=private
unshare --mount --propagation private true 2>/dev/null || propagation=unchanged
in_root() {
  unshare --mount --propagation "$propagation" --fork sh -c 'mount -t proc proc "$1/proc" || exit 1
    chroot "$@"; status=$?; umount "$1/proc"; exit $status' sh "$root" \
    /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive /bin/sh -c "$1"
}

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/root/"
in_root 'cd /root && apt-get update -qq && apt-get install -y -q --no-install-recommends ./twl_*.deb' \
  >"$work/apt.log" 2>&1 || { tail -30 "$work/apt.log"; fail "apt-get install failed"; }
echo "ok: $(grep -c '^Setting up' "$work/apt.log") packages set up"
for file in bin/twl bin/TWL bin/doclst bin/DOCLST bin/twl-export share/man/man1/twl.1.gz \
  share/man/man1/doclst.1.gz share/man/man1/twl-export.1.gz share/applications/twl.desktop \
  share/icons/hicolor/scalable/apps/org.threadwhirl.twl.svg \
  share/metainfo/org.threadwhirl.twl.metainfo.xml share/bash-completion/completions/twl-export; do
  [ -e "$root/usr/$file" ] || fail "the package did not install /usr/$file"
done

step "the programs in the root"
for program in twl TWL doclst DOCLST twl-export; do
  said=$(in_root "$program --version" 2>&1) || fail "$program --version failed: $said"
  lower=$(echo "$program" | tr A-Z a-z)
  [ "$said" = "$lower $version" ] || fail "$program --version says \"$said\""
done
echo "ok: twl, doclst and twl-export $version"

# A headless session: demonstration 1 drawn, its numbers, then the manual printed through
# DOCLST from the help menu, then the exit screen and a normal end.
mkdir -p "$root/root/run/snaps"
printf 'R1{WAIT 5}{SNAP demo}M{SNAP table}N\nHM{SNAP page}y\n{SNAP help}QQ{SNAP quit}\n' \
  >"$root/root/run/session.keys"
in_root 'cd /root/run && TWL_DISPLAY=headless TWL_KEYS=session.keys TWL_SNAPSHOTS=snaps \
  TWL_PRINTER=/root/run/manual.txt SHELL=/bin/sh TWL' >"$work/session.log" 2>&1 ||
  fail "the headless session ended with status $? ($(cat "$work/session.log"))"
snaps=$root/root/run/snaps
grep -q 'Variables of CLASSIC1.T^W' "$snaps/table.txt" || fail "no data table of CLASSIC1"
grep -q 'TWL  Help Screen Menu' "$snaps/help.txt" || fail "the help menu did not come back"
grep -q 'Done with manual print-out' "$snaps/child-end.txt" || fail "DOCLST did not finish"
lines=$(wc -l <"$root/root/run/manual.txt")
[ "$lines" = 660 ] || fail "the manual has $lines lines, not 660"
# The drawing covers much of the screen.
python3 - "$snaps/demo.pgm" <<'EOF' || fail "demonstration 1 was not drawn"
import sys
data = open(sys.argv[1], "rb").read()[-640 * 350:]
lit = sum(1 for value in data if value != 0)
print(f"ok: demonstration 1 lights {lit} of {640 * 350} pixels")
sys.exit(0 if lit > 20000 else 1)
EOF

in_root 'cd /root/run && twl-export screen --demo 1 -o classic1.png' >"$work/export.log" 2>&1 ||
  fail "twl-export in the root failed: $(cat "$work/export.log")"
"$build/twl-export" screen --demo 1 -o "$work/classic1.png" || fail "twl-export here failed"
python3 - "$root/root/run/classic1.png" "$work/classic1.png" <<'EOF' || fail "twl-export drew other pixels in the root"
import sys, zlib
def pixels(path):
    data = open(path, "rb").read()
    at, chunks, head = 8, b"", None
    while at < len(data):
        size = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + size]
        if kind == b"IHDR": head = body
        if kind == b"IDAT": chunks += body
        at += 12 + size
    return head, zlib.decompress(chunks)
sys.exit(0 if pixels(sys.argv[1]) == pixels(sys.argv[2]) else 1)
EOF
echo "ok: session, manual and export in the fresh root"

step "bash completion through bash-completion's own loader"
# The loader returns 124 ("complete again") once it has loaded a completion.
in_root 'apt-get install -y -q --no-install-recommends bash-completion' >"$work/apt-completion.log" 2>&1 ||
  { tail -20 "$work/apt-completion.log"; fail "cannot install bash-completion"; }
said=$(in_root 'cd /root/run && bash -c ". /usr/share/bash-completion/bash_completion
  _completion_loader twl-export; complete -p twl-export &&
  COMP_WORDS=(twl-export pic) COMP_CWORD=1 && _twl_export && echo \${COMPREPLY[*]}"' 2>&1)
[ "$said" = "complete -F _twl_export twl-export
picture" ] || fail "bash-completion does not load the completion of twl-export: $said"
echo "ok: $(echo "$said" | head -1)"
step "done"

#!/usr/bin/env bash
# What an installation puts beside the programs, as a desktop and its tools read it: the
# manual pages render without a warning and tell every environment variable of the README and
# every command and option of twl-export --help; the desktop entry and the AppStream metadata
# pass their validators and name a program and an icon that are installed; bash completes
# twl-export's commands, after each command just the options twl-export takes there, and the
# values of options that have a fixed set.
# Arguments: the build folder, the source folder. Skipped (77) without the validators or man
# (failed under CI=true: tests/need_tools.sh).
set -uo pipefail
build=$(cd "${1:?build folder}" && pwd) || exit 1
source_dir=$(cd "${2:?source folder}" && pwd) || exit 1

# shellcheck source=need_tools.sh
. "$(dirname "${BASH_SOURCE[0]}")/need_tools.sh"
need_tools desktop-file-validate appstreamcli man

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

echo "== installed files"
dest=$work/dest
DESTDIR=$dest cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: cmake --install failed"; exit 1; }
usr=$dest/usr
for file in bin/twl bin/doclst bin/twl-export bin/TWL bin/DOCLST \
  share/man/man1/twl.1.gz share/man/man1/doclst.1.gz share/man/man1/twl-export.1.gz \
  share/man/man1/TWL.1.gz share/man/man1/DOCLST.1.gz \
  share/applications/twl.desktop share/metainfo/org.threadwhirl.twl.metainfo.xml \
  share/icons/hicolor/scalable/apps/org.threadwhirl.twl.svg \
  share/icons/hicolor/48x48/apps/org.threadwhirl.twl.png \
  share/bash-completion/completions/twl-export \
  share/doc/twl/README.md share/doc/twl/copyright share/doc/twl/changelog.gz \
  share/doc/twl/docs/files.md share/doc/twl/docs/twl-export.md; do
  [ -e "$usr/$file" ] || fail "not installed: /usr/$file"
done
[ "$(readlink "$usr/bin/TWL")" = twl ] || fail "TWL is not a link to twl"
[ "$(readlink "$usr/share/man/man1/TWL.1.gz")" = twl.1.gz ] || fail "TWL.1 is not twl.1"
grep -q 'SIL OPEN FONT LICENSE' "$usr/share/doc/twl/copyright" || fail "copyright lacks the font's licence"
grep -q 'MIT License' "$usr/share/doc/twl/copyright" || fail "copyright lacks the MIT licence"
version=$("$build/twl-export" --version | awk '{print $2}')

echo "== desktop entry and AppStream metadata"
desktop=$usr/share/applications/twl.desktop
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || fail "desktop-file-validate: $(cat "$work/desktop.log")"
[ ! -s "$work/desktop.log" ] || fail "desktop-file-validate says: $(cat "$work/desktop.log")"
appstreamcli validate --no-net "$usr/share/metainfo/org.threadwhirl.twl.metainfo.xml" \
  >"$work/appstream.log" 2>&1 || fail "appstreamcli validate: $(cat "$work/appstream.log")"
# The tree as a whole: the metadata's desktop entry, icon and programs are there.
appstreamcli validate-tree --no-net "$dest" >"$work/tree.log" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$work/tree.log")"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/org.threadwhirl.twl.metainfo.xml" ||
  fail "the metadata's release is not $version"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$usr/bin/${exec_line%% *}" ] || fail "the desktop entry starts \"$exec_line\", which is not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -e "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon $icon"
[ "$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' \
  "$usr/share/icons/hicolor/48x48/apps/$icon.png")" = "48 48" ] || fail "the 48x48 icon is not 48 x 48"

echo "== manual pages"
for page in twl doclst twl-export TWL DOCLST; do
  LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -E UTF-8 -l "$usr/share/man/man1/$page.1.gz" \
    >"$work/$page.txt" 2>"$work/$page.warnings"
  [ ! -s "$work/$page.warnings" ] || fail "man $page warns: $(cat "$work/$page.warnings")"
  grep -q '^NAME' "$work/$page.txt" || fail "man $page shows no NAME section"
  grep -q "TWL $version" "$work/$page.txt" || fail "man $page does not carry version $version"
done
# Each environment variable of the README's table (its section "Environment variables"), in the
# ENVIRONMENT section of twl(1).
sed -n '/^ENVIRONMENT/,/^[A-Z]/p' "$work/twl.txt" >"$work/twl-environment.txt"
variables=$(sed -n '/^## Environment variables/,/^## /s/^| `\([A-Z_]*\)` |.*/\1/p' "$source_dir/README.md")
[ -n "$variables" ] || fail "no environment variables found in the README"
for variable in $variables; do
  grep -qw -- "$variable" "$work/twl-environment.txt" || fail "twl(1) does not tell $variable"
done

# Each environment variable that a program's --help names, in its manual page. (A program that
# takes no --help runs headless with no keys instead, and ends at once, printing into a file.)
for program in twl doclst; do
  (cd "$work" && TWL_DISPLAY=headless TWL_PRINTER="$work/printed.txt" timeout 20 \
    "$build/$program" --help >"$work/$program-help.txt" 2>/dev/null) || continue
  for variable in $(grep -o 'TWL_[A-Z_]*' "$work/$program-help.txt" | sort -u); do
    grep -qw -- "$variable" "$work/$program.txt" ||
      fail "$program --help names $variable, which $program(1) does not tell"
  done
done

# What twl-export --help names: its commands and every option.
"$build/twl-export" --help >"$work/help.txt"
commands=$(sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p' "$work/help.txt")
options=$(grep -o -- '\(^\|[ ,(]\)--\?[a-z][a-z-]*' "$work/help.txt" | sed 's/^[ ,(]//' | sort -u)
[ -n "$commands" ] && [ -n "$options" ] || fail "cannot read the commands and options of twl-export --help"
for word in $commands $options; do
  grep -qw -- "$word" "$work/twl-export.txt" || fail "twl-export(1) does not tell $word"
done

echo "== bash completion"
# Runs the completion of the words given (the last is being typed) and prints what it offers.
cat >"$work/complete.sh" <<'EOF'
source "$1"
shift
COMP_WORDS=("$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMPREPLY=()
_twl_export
printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
EOF
completion=$usr/share/bash-completion/completions/twl-export
complete_words() { (cd "$work/files" && bash "$work/complete.sh" "$completion" twl-export "$@"); }
mkdir -p "$work/files"
touch "$work/files/MYDESIGN.T^W" "$work/files/my.png"
while IFS='|' read -r words offered; do
  read -r -a typed <<<"$words"
  [[ $words == *' ' ]] && typed+=("")
  got=$(complete_words "${typed[@]}")
  [ "$got" = "$offered" ] || fail "completing \"twl-export $words\" offers \"$got\", not \"$offered\""
done <<'EOF'
 |--help --version code gcode list picture pins player screen sheet spin template
pi|picture pins
pl|player
picture --pal|--palette
picture --page |A0 A1 A2 A3 A4 Legal Letter Tabloid
picture --page L|Legal Letter
picture --page=L|--page=Legal --page=Letter
template --paper n|none
picture --format |pdf png svg
list --format |csv text
spin --demo C|CLASSIC1 CLASSIC2
screen --palette |1 2 3
picture --background w|white
screen MY|MYDESIGN.T^W
screen --demo 1 -o m|my.png
template MY|
template --used-pins MY|MYDESIGN.T^W
pins --diameter 1m --used-pins MY|MYDESIGN.T^W
list --diameter |
template --diameter 1m -|--all-pages --diameter --force --format --help --min-spacing --nail-diameter --output --overlap --paper --used-pins -o
list --jumps |cut rim
code -|--demo --help
EOF
# After each command, the completion offers just the options that twl-export takes there.
for command in $commands; do
  offered=" $(complete_words "$command" "-") "
  for option in $options; do
    [ "$option" = --version ] && continue
    # A value the option takes (one the completion offers, or a number), so that the value
    # is no fault of its own.
    value=$(complete_words "$command" "$option" "")
    value=${value%% *}
    said=$("$build/twl-export" "$command" "$option" "${value:-10}" 2>&1)
    if [[ $said == *"does not apply to"* ]]; then
      [[ $offered != *" $option "* ]] || fail "the completion offers $option after $command, which refuses it"
    else
      [[ $offered == *" $option "* ]] || fail "the completion does not offer $option after $command"
    fi
  done
done
# Every command and option of the help is offered somewhere.
offered=$(complete_words "")
for command in $commands; do
  offered+=" $(complete_words "$command" "-")"
done
for word in $commands $options; do
  [[ " $offered " == *" $word "* ]] || fail "the completion does not offer $word"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "ok: installed files, desktop entry, metadata, manual pages and completion"

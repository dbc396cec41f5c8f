#!/usr/bin/env bash
# The README's twl-export examples work as typed: every line of each ```bash block of README.md
# and docs/twl-export.md that holds a twl-export line (the lines that make what those read
# included), run in order in one scratch folder with the build's twl and twl-export first on
# the path, each exiting 0; a line whose comment says "prints X" prints X. A line that cannot run
# in a test (a printer, root) ends in a comment "# by hand: why" and is left out. A failing line
# is named by its file and line number.
# Usage: readme_examples_test.sh <build dir> <source dir>
set -u
build=$(cd "$1" && pwd) || exit 1
source=$(cd "$2" && pwd) || exit 1
[ -x "$build/twl-export" ] || { echo "FAIL: no program $build/twl-export"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/try"
ln -s "$build/twl" "$build/twl-export" "$work/bin/"

# "FILE:LINE<tab>command" for each line to run, in order.
for page in README.md docs/twl-export.md; do
  awk -v page="$page" '
    /^```bash$/ { inside = 1; count = 0; has_export = 0; next }
    /^```/ && inside {
      inside = 0
      if (has_export) for (i = 1; i <= count; i++) print lines[i]
      next
    }
    inside {
      lines[++count] = page ":" FNR "\t" $0
      if ($0 ~ /^twl-export /) has_export = 1
    }' "$source/$page"
done >"$work/lines"

status=0
ran=0
while IFS=$'\t' read -r where command; do
  case "$command" in '' | '#'*) continue ;; *'# by hand:'*) continue ;; esac
  ran=$((ran + 1))
  # What the line's comment says it prints, if it says so.
  says=$(sed -n 's/.*# prints \(.*\)$/\1/p' <<<"$command")
  output=$(cd "$work/try" && PATH="$work/bin:$PATH" timeout 120 bash -o pipefail -c "$command" \
    </dev/null 2>"$work/stderr")
  code=$?
  if [ "$code" -ne 0 ]; then
    echo "FAIL: $where exits with $code: $command"
    sed 's/^/  /' "$work/stderr"
    status=1
  elif [ -n "$says" ] && [ "$output" != "$says" ]; then
    echo "FAIL: $where prints '$output', not '$says': $command"
    status=1
  fi
done <"$work/lines"
[ "$ran" -gt 0 ] || { echo "FAIL: no twl-export example found in README.md"; exit 1; }
[ "$status" -eq 0 ] && echo "the $ran lines of the README's twl-export examples ran"
exit "$status"

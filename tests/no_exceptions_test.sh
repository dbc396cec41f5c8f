#!/usr/bin/env bash
# Failures are values: nothing in src/ throws, catches or opens a try block, so every build
# (the web page's too) runs without exceptions. Comments and string literals are left out of
# the search; a match names its file and line.
# Usage: no_exceptions_test.sh <build dir> <source dir>
set -u
source=$2
found=$(cd "$source/src" &&
  grep -rnE --include='*.cpp' --include='*.h' '\b(throw|catch|try)\b' . |
  grep -vE '^[^:]+:[0-9]+:\s*//' |
  sed -E 's#//.*$##; s#"([^"\\]|\\.)*"#""#g' |
  grep -E ':.*\b(throw|catch|try)\b')
if [ -n "$found" ]; then
  echo "FAIL: src/ throws or catches:"
  echo "$found"
  exit 1
fi
echo "no throw, catch or try in src/"

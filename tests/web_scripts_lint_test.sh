#!/usr/bin/env bash
# The page's scripts: every web/*.js and web/player/*.js parses (node --check), and the web
# edition's scripts patch nothing of emscripten's runtime and keep no loose mutable state
# (tests/browser/web_scripts_lint.js); the lint itself finds both in a script that has them.
# Usage: web_scripts_lint_test.sh <build dir> <source dir>; skipped without node and Debian's
# acorn, which comes with emscripten (failed under CI=true).
set -u
build=$1
source=$(cd "$2" && pwd) || exit 1
. "$source/tests/need_tools.sh"
need_tools node
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
if ! node -e "require('acorn')" 2>/dev/null; then
  cannot_run "acorn is not installed (Debian package node-acorn, which emscripten needs)"
fi
lint=$source/tests/browser/web_scripts_lint.js
status=0

for script in "$source"/web/*.js "$source"/web/player/*.js; do
  node --check "$script" || { echo "FAIL: $script does not parse"; status=1; }
done
node "$lint" "$source/web" || { echo "FAIL: the web edition's scripts break the rules above"; status=1; }

# A script that wraps one of emscripten's file calls and keeps its state in loose variables.
planted=$(mktemp -d "$build/lint-XXXXXX") || exit 1
trap 'rm -rf "$planted"' EXIT
cat >"$planted/patched.js" <<'SCRIPT'
let writes = 0;
const TWL = (function () {
  var watching = true;
  const close = FS.close;
  FS.close = function (stream) { writes += 1; return close(stream); };
  FS['unlink'].calls = 0;
  Object.assign(IDBFS, {});
  const state = { kept: true };
  function later() { let local = 1; return local + state.kept; }
  return { later: later, watching: watching };
})();
SCRIPT
found=$(node "$lint" "$planted")
expected="patched.js:5: patches emscripten's FS
patched.js:6: patches emscripten's FS
patched.js:7: changes emscripten's IDBFS
patched.js:1: keeps loose state: let writes
patched.js:3: keeps loose state: var watching"
if [ "$found" != "$expected" ]; then
  echo "FAIL: the lint found in a patching script:"
  echo "$found"
  echo "instead of:"
  echo "$expected"
  status=1
fi
exit $status

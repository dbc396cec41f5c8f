# Sourced by the window tests: what each of them needs first (its tools, fail, wait_for), and
# start_display, which starts Xvfb on a display it picks itself and exports DISPLAY once
# a client can connect. Xvfb names its display on a descriptor; on a loaded machine beside other
# X servers that display can still refuse the first clients, or the server can end while it
# starts, so each try is waited for and a failed one is started again, a few times at most.
# -noreset: without it the server resets whenever its last client leaves (the probe below, or a
# program between two runs), and refuses the clients that come during the reset.
# start_display needs $work (a temp dir) and sets xvfb_pid. Usage: start_display <screen>.

# shellcheck source=need_tools.sh
. "$(dirname "${BASH_SOURCE[0]}")/need_tools.sh"

fail() {
  echo "FAIL: $*"
  exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
start_display() {
  local try
  for try in 1 2 3; do
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    if wait_for 300 test -s "$work/display"; then
      export DISPLAY=":$(head -n1 "$work/display")"
      # Connected and answered while this very server runs.
      display_answers() { kill -0 "$xvfb_pid" 2>/dev/null && xdotool getdisplaygeometry >/dev/null 2>&1; }
      wait_for 300 display_answers && return 0
    fi
    echo "Xvfb try $try failed: $(cat "$work/xvfb.log")"
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  done
  fail "Xvfb did not start"
}

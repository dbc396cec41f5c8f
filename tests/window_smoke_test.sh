#!/usr/bin/env bash
# The designer in a real window on a virtual X display under a window manager that takes PrtSc
# for itself, as a person would use it: the window opens at a whole multiple of 640 x 480 without
# loading a software OpenGL, shows the main menu in yellow with every screen row equally high
# (resized too, between bars), takes a key, saves what it shows with Ctrl+F5 (the same picture as
# a headless run's), opens a menu line that is clicked, tells its state in the title, and ends
# when the window is closed; the scaling and full-screen settings do what they say. However the
# window goes away (closed by the window manager, destroyed by another client, its connection
# cut by the X server) the program ends as when it is closed, at the menu and while it draws.
# DOCLST's window closed while its printer keeps it waiting ends DOCLST at once.
# Without a display the program says so in one line and fails.
# Usage: window_smoke_test.sh <build dir> <source dir>; skipped without Xvfb & co (failed under CI=true).
set -u

build=$(cd "$1" && pwd) || exit 1
source_dir=$(cd "$2" && pwd) || exit 1
# shellcheck source=window_display.sh
. "$(dirname "$0")/window_display.sh"
need_tools Xvfb openbox xdotool xprop import convert compare python3
twl=$build/twl
[ -x "$twl" ] || { echo "FAIL: no program $twl"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
twl_pid=""
cleanup() {
  [ -n "$twl_pid" ] && kill "$twl_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# True while the program runs (an ended child stays a zombie until it is waited for).
running() {
  local state
  state=$(ps -o stat= -p "$twl_pid" 2>/dev/null)
  [ -n "$state" ] && [[ $state != Z* ]]
}


echo "== without a display"
status=0
(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u TWL_DISPLAY -u SDL_VIDEODRIVER \
  "$twl" >"$work/nodisplay.out" 2>"$work/nodisplay.err" </dev/null) || status=$?
[ "$status" -ne 0 ] || fail "twl without a display exited 0"
[ "$(wc -l <"$work/nodisplay.err")" -eq 1 ] || fail "expected one line on stderr, got: $(cat "$work/nodisplay.err")"
grep -q '^twl: .*display' "$work/nodisplay.err" || fail "unexpected message: $(cat "$work/nodisplay.err")"
echo "ok: exit $status, $(cat "$work/nodisplay.err")"

echo "== in a window"
# Xvfb picks a free display itself and names it on the descriptor given.
start_display 1400x1050x24
unset TWL_DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

# A window manager that binds PrtSc to a screenshot command of its own, as desktops do, and
# closes the window that has the focus with Alt+F4.
cat >"$work/openbox.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="Print"><action name="Execute"><command>touch $work/wm-took-print</command></action></keybind>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
</openbox_config>
EOF
openbox --config-file "$work/openbox.xml" >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 100 wm_running || fail "the window manager did not start: $(cat "$work/openbox.log")"
# Under AddressSanitizer the system's display libraries (the desktop bus under SDL) leave
# blocks of their own behind at exit; those are suppressed by library name, ours still count.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$source_dir/tests/lsan.supp:print_suppressions=0"
window_asan="${ASAN_OPTIONS:-}"

(cd "$work" && ASAN_OPTIONS=$window_asan exec "$twl" >"$work/twl.out" 2>"$work/twl.err" </dev/null) &
twl_pid=$!
# The window counts once it is shown and the window manager has taken it (its WM_STATE is set):
# the program creates it hidden, and a hidden or unmanaged window takes no focus, keys or captures.
find_window() {
  window=$(xdotool search --onlyvisible --name '^TWL( |$)' 2>/dev/null | head -n1) &&
    [ -n "$window" ] && xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'Normal'
}
# Sanitizer builds on a loaded machine start and draw many times slower: every wait below ends
# as soon as its condition holds, so its bound is generous.
wait_for 300 find_window || fail "no window named TWL appeared; stderr: $(cat "$work/twl.err")"
# Waits for the window's title to be $1.
title_is() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; }
wait_for 300 title_is "TWL - NONAME.T^W - menu" ||
  fail "the title is \"$(xdotool getwindowname "$window")\", not the menu's"
# Without a GPU, OpenGL would only be a software rasteriser; the window does not load one.
! grep -q -i 'llvm\|_dri\.so' "/proc/$twl_pid/maps" || fail "the window loaded a software OpenGL"

# 1400 x 1050 holds 640 x 480 twice, not three times.
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "1280x960" ] || fail "window is $geometry, expected 1280x960"

# Keys go to the window that has the focus: asked for, then waited for.
has_focus() {
  xdotool windowfocus "$window" 2>/dev/null
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]
}
wait_for 100 has_focus || fail "the window does not take the focus"
# A lower-case letter is no menu choice: the menu beeps and is drawn again.
xdotool key --delay 50 t

# The menu rows 4..21 from column 22 on, in window pixels (x * 2, y * 960 / 350).
yellow_in_menu() {
  import -window "$window" "$work/window.png" 2>/dev/null || return 1
  count=$(convert "$work/window.png" -crop 576x690+336+115 +repage -format %c histogram:info:- |
    sed -n 's/^ *\([0-9]*\):.*#FFFF55.*/\1/p')
  [ "${count:-0}" -gt 20000 ]
}
wait_for 300 yellow_in_menu || fail "the window does not show the menu in yellow (${count:-0} pixels)"
corner=$(convert "$work/window.png" -crop 100x100+0+0 +repage -format %c histogram:info:- |
  sed -n 's/^ *\([0-9]*\):.*#FFFF55.*/\1/p')
[ -z "$corner" ] || fail "yellow outside the menu: $corner pixels"
echo "ok: window $geometry, $count yellow pixels in the menu"

# The window manager takes PrtSc; Ctrl+F5 saves the screen as the machine holds it, 640 x 350.
xdotool key Print
wait_for 100 test -e "$work/wm-took-print" || fail "the window manager did not take PrtSc"
xdotool key ctrl+F5
wait_for 300 test -s "$work/SCREEN01.PNG" || fail "Ctrl+F5 saved no SCREEN01.PNG"
running || fail "twl ended after the keys; stderr: $(cat "$work/twl.err")"

# The same menu, headless, must be the same picture to the pixel.
mkdir -p "$work/headless" "$work/snaps"
printf '{SNAP menu}' >"$work/keys"
(cd "$work/headless" && TWL_DISPLAY=headless TWL_KEYS="$work/keys" TWL_SNAPSHOTS="$work/snaps" \
  "$twl" >/dev/null 2>&1 </dev/null)
[ -s "$work/snaps/menu.png" ] || fail "the headless run left no menu.png"
differ=$(compare -metric AE "$work/SCREEN01.PNG" "$work/snaps/menu.png" null: 2>&1)
[ "$differ" = "0" ] || fail "SCREEN01.PNG differs from the headless menu in $differ pixels"
echo "ok: the window manager took PrtSc, Ctrl+F5 saved SCREEN01.PNG, the headless menu picture"

# Every screen row spans the same number of window rows: each run of lit pixels down a screen
# column weighs 960 / 350 window rows a pixel in the window, and only its two edge rows mix.
import -window "$window" "$work/window.png" 2>/dev/null || fail "cannot capture the window"
python3 "$source_dir/tests/window_rows_check.py" "$work/SCREEN01.PNG" "$work/window.png" ||
  fail "screen rows are not equally high in the window"
echo "ok: every screen row is 960 / 350 window rows high"

# Resized, the window shows the 4:3 picture in the middle with bars at the sides, and its rows
# stay equally high: at 1600 x 480 the screen is 640 x 480 from x = 480.
xdotool windowsize "$window" 1600 480
resized_rows() {
  import -window "$window" "$work/resized.png" 2>/dev/null &&
    convert "$work/resized.png" -crop 640x480+480+0 +repage "$work/resized-area.png" &&
    python3 "$source_dir/tests/window_rows_check.py" "$work/SCREEN01.PNG" "$work/resized-area.png" \
      >"$work/resized.out"
}
wait_for 300 resized_rows || fail "the resized window's rows: $(cat "$work/resized.out")"
for bar in 480x480+0+0 480x480+1120+0; do
  colours=$(convert "$work/resized.png" -crop "$bar" +repage -format %c histogram:info:- | wc -l)
  [ "$colours" -eq 1 ] || fail "the bar $bar is not one colour"
done
xdotool windowsize "$window" 1280 960
# The geometry is read again at every try (the window manager may take a while under load).
has_size() { [ "$(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: //p')" = "$2" ]; }
wait_for 300 has_size "$window" 1280x960 || fail "the window did not take its size back"
echo "ok: resized to 1600 x 480, the picture is 640 x 480 between two bars, rows equally high"

# A click on a menu line types its letter: the palette menu opens, as "P" opens it headless.
click_cell() {  # row, column of the screen's text grid, in the 1280 x 960 window
  xdotool mousemove --window "$window" $(($2 * 16 - 8)) $((($1 * 384 - 192) / 10)) click 1
}
click_cell 11 30
printf 'P{SNAP palette}' >"$work/keys"
(cd "$work/headless" && TWL_DISPLAY=headless TWL_KEYS="$work/keys" TWL_SNAPSHOTS="$work/snaps" \
  "$twl" >/dev/null 2>&1 </dev/null)
palette_shown() {
  rm -f "$work/SCREEN02.PNG"
  xdotool key ctrl+F5
  wait_for 100 test -s "$work/SCREEN02.PNG" &&
    [ "$(compare -metric AE "$work/SCREEN02.PNG" "$work/snaps/palette.png" null: 2>&1)" = "0" ]
}
wait_for 10 palette_shown || fail "a click on the palette line did not open the palette menu"
click_cell 13 30  # "(Q) = Quit - Return to Main Menu"
rm -f "$work/SCREEN02.PNG"
xdotool key ctrl+F5
wait_for 300 test -s "$work/SCREEN02.PNG" || fail "Ctrl+F5 saved no SCREEN02.PNG"
[ "$(compare -metric AE "$work/SCREEN02.PNG" "$work/SCREEN01.PNG" null: 2>&1)" = "0" ] ||
  fail "a click on the palette menu's quit line did not lead back to the main menu"
echo "ok: a click on a menu line opened its screen"

# The title follows the state: the machine's Caps Lock, the design, drawing and spinning, and
# what the program waits for next.
xdotool key Caps_Lock
wait_for 300 title_is "TWL - NONAME.T^W - menu - CAPS" || fail "the title shows no CAPS"
xdotool key r 1  # lower case, turned by the Caps Lock: the demonstrations, then number 1
shown_design() {
  xdotool getwindowname "$window" | grep -Eq '^TWL - CLASSIC1\.T\^W - (drawing|viewing) - CAPS$'
}
wait_for 300 shown_design || fail "the title shows no demonstration 1: $(xdotool getwindowname "$window")"
# "R" starts the spin once the design is drawn and shown (the drawing itself takes no "R").
wait_for 1200 title_is "TWL - CLASSIC1.T^W - viewing - CAPS" || fail "the design is not shown"
xdotool key r
wait_for 300 title_is "TWL - CLASSIC1.T^W - spinning - CAPS" ||
  fail "the title shows no spin: $(xdotool getwindowname "$window")"
xdotool key Caps_Lock  # off again, here and on the display, for the runs below
wait_for 300 title_is "TWL - CLASSIC1.T^W - spinning" || fail "the title still shows CAPS"
# Q ends the spin, and the title follows the question that comes next.
xdotool key shift+q  # upper case: Caps Lock is off again
wait_for 300 title_is "TWL - CLASSIC1.T^W - question" ||
  fail "the title does not follow the question after the spin: $(xdotool getwindowname "$window")"
echo "ok: the title followed the menu, the Caps Lock, the design, its drawing, its spin and the question after it"

# Closing the window (the window manager's WM_DELETE_WINDOW message) ends the program with 0.
close_window() {
  python3 - "$1" <<'EOF'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):  # XClientMessageEvent, padded to the size of XEvent
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
window = int(sys.argv[1])
event = ClientMessage(type=33, window=window, format=32,
                      message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
EOF
}
close_window "$window" || fail "could not send the close message"
ended() { ! running; }
wait_for 600 ended || fail "twl still runs 60 s after its window was closed"
status=0
wait "$twl_pid" || status=$?
twl_pid=""
[ "$status" -eq 0 ] || fail "twl exited $status after the window was closed; stderr: $(cat "$work/twl.err")"
[ ! -s "$work/twl.err" ] || fail "twl wrote to stderr: $(cat "$work/twl.err")"
echo "ok: closing the window ended twl with status 0"

# The settings: plain nearest-pixel scaling makes screen rows two or three window rows high, and
# full screen at start fills the display (1400 x 1050 holds 4:3 exactly).
start_with() {  # environment settings for one more run of the window
  (cd "$work" && ASAN_OPTIONS=$window_asan exec env "$@" "$twl" >"$work/twl.out" 2>"$work/twl.err" </dev/null) &
  twl_pid=$!
  wait_for 300 find_window || fail "no window with $*; stderr: $(cat "$work/twl.err")"
  wait_for 300 title_is "TWL - NONAME.T^W - menu" || fail "no menu with $*"
}
stop_window() {
  kill "$twl_pid" 2>/dev/null
  wait "$twl_pid" 2>/dev/null
  twl_pid=""
  wait_for 300 gone || fail "the window stays after the program ended"
}
gone() { ! xdotool search --name '^TWL( |$)' >/dev/null 2>&1; }
wait_for 300 gone || fail "the window stays after the program ended"
start_with TWL_SCALE=nearest
nearest_rows() {
  import -window "$window" "$work/nearest.png" 2>/dev/null &&
    ! python3 "$source_dir/tests/window_rows_check.py" "$work/SCREEN01.PNG" "$work/nearest.png" \
      >"$work/nearest.out" &&
    grep -q 'expected 2.743' "$work/nearest.out"
}
wait_for 300 nearest_rows || fail "TWL_SCALE=nearest does not scale by whole pixels: $(cat "$work/nearest.out")"
stop_window
start_with TWL_FULLSCREEN=1
full_screen() {
  [ "$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')" = "1400x1050" ]
}
wait_for 300 full_screen || fail "TWL_FULLSCREEN=1 did not start full screen"
stop_window
echo "ok: TWL_SCALE=nearest scales by whole pixels, TWL_FULLSCREEN=1 starts full screen"

# However the window goes away, the program ends as when it is closed: status 0 and nothing on
# standard error, both at the menu (waiting for a key) and while it draws (polling the keys and
# pausing). Ways: the window manager's close key (its WM_DELETE_WINDOW message); destroyed by
# another client (xdotool windowclose: XDestroyWindow), after which the program's requests and
# SDL's own meet errors about the gone window; its connection cut by the X server (xdotool
# windowkill: XKillClient, as xkill does).
busy() {
  xdotool getwindowname "$window" 2>/dev/null | grep -Eq '^TWL - CLASSIC1\.T\^W - (drawing|viewing)$'
}
end_window() {  # how, where
  start_with
  if [ "$2" = drawing ]; then
    wait_for 100 has_focus || fail "the window does not take the focus ($2)"
    xdotool type --delay 60 R1  # demonstration 1
    wait_for 300 busy || fail "demonstration 1 does not draw: $(xdotool getwindowname "$window")"
  fi
  case $1 in
    closed-by-the-window-manager)
      wait_for 100 has_focus || fail "the window does not take the focus ($1)"
      xdotool key alt+F4
      ;;
    destroyed-by-another-client) xdotool windowclose "$window" ;;
    connection-cut) xdotool windowkill "$window" ;;
  esac
  wait_for 600 ended || fail "twl still runs 60 s after its window went away ($1, $2)"
  status=0
  wait "$twl_pid" || status=$?
  twl_pid=""
  [ "$status" -eq 0 ] || fail "twl exited $status ($1, $2); stderr: $(cat "$work/twl.err")"
  [ ! -s "$work/twl.err" ] || fail "twl wrote to stderr ($1, $2): $(cat "$work/twl.err")"
  wait_for 300 gone || fail "the window stays after the program ended ($1, $2)"
  echo "ok: $1 at the $2: status 0, nothing on stderr"
}
for how in closed-by-the-window-manager destroyed-by-another-client connection-cut; do
  for where in menu drawing; do
    end_window "$how" "$where"
  done
done

echo "== DOCLST closed while its printer keeps it waiting"
# A FIFO that nobody reads: the print waits for its printer, a minute unless the close ends it.
mkfifo "$work/printer.fifo"
(cd "$work" && ASAN_OPTIONS=$window_asan TWL_PRINTER="$work/printer.fifo" TWL_PRINTER_TIMEOUT=60 \
  exec "$build/doclst" >"$work/doclst.out" 2>"$work/doclst.err" </dev/null) &
twl_pid=$!
find_doclst() {
  window=$(xdotool search --onlyvisible --name '^DOCLST( |$)' 2>/dev/null | head -n1) &&
    [ -n "$window" ] && xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'Normal'
}
wait_for 300 find_doclst || fail "no window named DOCLST appeared; stderr: $(cat "$work/doclst.err")"
close_window "$window" || fail "could not send the close message to DOCLST"
wait_for 300 ended || fail "DOCLST still runs 30 s after its window was closed while it printed"
status=0
wait "$twl_pid" || status=$?
twl_pid=""
[ "$status" -eq 0 ] || fail "DOCLST exited $status after its window was closed; stderr: $(cat "$work/doclst.err")"
[ ! -s "$work/doclst.err" ] || fail "DOCLST wrote to stderr: $(cat "$work/doclst.err")"
echo "ok: closing DOCLST's window while its printer took nothing ended DOCLST at once with status 0"

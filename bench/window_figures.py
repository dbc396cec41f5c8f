"""The window's figures as a person meets them, on a real X server: start-up to the drawn main
menu and the peak memory, frames shown while a design spins at 5 delay units, and the time from a
key to the changed screen during that spin. Each figure is measured for the window as it chooses
its renderer and, side by side, for the same window on SDL's default OpenGL renderer
(SDL_RENDER_DRIVER=opengl), which a machine without a GPU runs in software.

Usage: window_figures.py TWL  (with DISPLAY naming the X server; run_window_bench.sh starts one)
"""
import ctypes
import os
import statistics
import subprocess
import sys
import tempfile
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
VP, UL, I = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
for name, res, args in [
        ("XOpenDisplay", VP, [ctypes.c_char_p]), ("XDefaultRootWindow", UL, [VP]),
        ("XGetImage", VP, [VP, UL, I, I, ctypes.c_uint, ctypes.c_uint, UL, I]),
        ("XDestroyImage", I, [VP]), ("XSync", I, [VP, I]), ("XFlush", I, [VP]),
        ("XKeysymToKeycode", ctypes.c_ubyte, [VP, UL]), ("XStringToKeysym", UL, [ctypes.c_char_p]),
        ("XSetInputFocus", I, [VP, UL, I, UL]), ("XClearWindow", I, [VP, UL]),
        ("XSetWindowBackground", I, [VP, UL, UL]),
        ("XTranslateCoordinates", I, [VP, UL, UL, I, I, ctypes.POINTER(I), ctypes.POINTER(I),
                                      ctypes.POINTER(UL)])]:
    getattr(x11, name).restype = res
    getattr(x11, name).argtypes = args
xtst.XTestFakeKeyEvent.argtypes = [VP, ctypes.c_uint, I, UL]


class XImage(ctypes.Structure):
    _fields_ = [("width", I), ("height", I), ("xoffset", I), ("format", I), ("data", VP),
                ("byte_order", I), ("bitmap_unit", I), ("bitmap_bit_order", I),
                ("bitmap_pad", I), ("depth", I), ("bytes_per_line", I)]


display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
root = x11.XDefaultRootWindow(display)


def grab(window, x, y, w, h):
    """The pixels of an area of `window` as bytes."""
    image = x11.XGetImage(display, window, x, y, w, h, 0xFFFFFF, 2)
    if not image:
        return b""
    ximage = ctypes.cast(image, ctypes.POINTER(XImage)).contents
    data = ctypes.string_at(ximage.data, ximage.bytes_per_line * h)
    x11.XDestroyImage(image)
    return data


def key(name):
    code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
    xtst.XTestFakeKeyEvent(display, code, 1, 0)
    xtst.XTestFakeKeyEvent(display, code, 0, 0)
    x11.XFlush(display)


def window_of(title_start, timeout=10):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--name", "^" + title_start],
                               capture_output=True, text=True).stdout.split()
        if found:
            return int(found[0])
        time.sleep(0.02)
    sys.exit("no window " + title_start)


def title(window):
    return subprocess.run(["xdotool", "getwindowname", str(window)], capture_output=True,
                          text=True).stdout.strip()


def wait_title(window, text, timeout=20):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if title(window) == text:
            return
        time.sleep(0.02)
    sys.exit(f"the title never became {text!r} (it is {title(window)!r})")


def start(twl, env_extra, folder):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", TWL_CAPSLOCK="on", **env_extra)
    return subprocess.Popen([twl], env=env, cwd=folder, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def peak_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM"):
                return int(line.split()[1]) / 1024
    return 0.0


def start_up(twl, env_extra, folder, runs=10):
    """Milliseconds from start to the main menu's yellow on the screen, and the peak memory."""
    times, peaks = [], []
    for _ in range(runs):
        x11.XSetWindowBackground(display, root, 0)
        x11.XClearWindow(display, root)
        x11.XSync(display, 0)
        began = time.monotonic()
        process = start(twl, env_extra, folder)
        shown = None
        while time.monotonic() - began < 5:
            # a band across the middle of the screen, where the menu's lines stand
            if b"\x55\xff\xff" in grab(root, 0, 520, 1400, 10):
                shown = time.monotonic() - began
                break
            time.sleep(0.0005)
        time.sleep(0.3)
        peaks.append(peak_mb(process.pid))
        process.terminate()
        process.wait()
        if shown is None:
            sys.exit("the main menu never appeared")
        times.append(1000 * shown)
    return statistics.median(times), max(peaks)


def spin(twl, env_extra, folder):
    """Frames a second while demonstration 1 spins at 5 units, and the key-to-screen times."""
    process = start(twl, env_extra, folder)
    window = window_of("TWL")
    x11.XSetInputFocus(display, window, 2, 0)
    wait_title(window, "TWL - NONAME.T^W - menu - CAPS")
    key("r")
    key("1")
    wait_title(window, "TWL - CLASSIC1.T^W - viewing - CAPS")
    key("r")
    wait_title(window, "TWL - CLASSIC1.T^W - spinning - CAPS")
    for _ in range(9):  # 50 units less 9 times 5
        key("period")
    time.sleep(0.5)
    # Frames: every change of the design's pixels in the middle of the window.
    frames, last = 0, grab(window, 0, 470, 1280, 8)
    began = time.monotonic()
    while time.monotonic() - began < 2:
        now = grab(window, 0, 470, 1280, 8)
        if now != last:
            frames += 1
            last = now
    frames_per_second = frames / (time.monotonic() - began)
    # Key to screen: the pause number at row 3, column 70 (5 or 10) changes.
    latencies = []
    area = (69 * 16, int(2 * 960 / 25), 4 * 16, int(960 / 25) + 1)
    for press in range(20):
        before = grab(window, *area)
        key("comma" if press % 2 == 0 else "period")
        pressed = time.monotonic()
        while time.monotonic() - pressed < 1:
            if grab(window, *area) != before:
                latencies.append(1000 * (time.monotonic() - pressed))
                break
        time.sleep(0.05)
    process.terminate()
    process.wait()
    return frames_per_second, latencies


def main():
    twl = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as folder:
        for label, env in [("chosen renderer", {}), ("SDL's OpenGL", {"SDL_RENDER_DRIVER": "opengl"})]:
            ms, mb = start_up(twl, env, folder)
            fps, keys = spin(twl, env, folder)
            print(f"{label}: start-up to the main menu {ms:.0f} ms (median of 10), "
                  f"peak memory {mb:.1f} MB; spinning at 5 units {fps:.1f} frames a second; "
                  f"key to changed screen median {statistics.median(keys):.1f} ms, "
                  f"longest {max(keys):.1f} ms ({len(keys)} keys)")


main()

"""Checks that a window shows every screen row equally high.

Usage: window_rows_check.py SCREEN.PNG WINDOW.PNG
SCREEN.PNG is the screen as the machine holds it (640 x 350), WINDOW.PNG the window showing it
with no bars (its whole area at 4:3). Down every screen column, each run of lit pixels must weigh
n * (window height / 350) window rows in the window's two (or more) columns under it, and only the
two window rows at its edges may mix it with its neighbours: every screen row the same height,
edges crisp. Nearest-pixel scaling fails this (rows of two or three window rows at 1280 x 960).
"""
import subprocess
import sys


def read_ppm(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    fields = data.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4]
    # the green channel is the weight: the menu is yellow (green 255) on black (green 0)
    return width, height, [pixels[i * 3 + 1] for i in range(width * height)]


def main():
    sw, sh, screen = read_ppm(sys.argv[1])
    ww, wh, window = read_ppm(sys.argv[2])
    sx = ww / sw
    sy = wh / sh
    kx = int(sx)
    runs = 0
    worst = 0.0
    for x in range(sw):
        y = 0
        while y < sh:
            if screen[y * sw + x] == 0:
                y += 1
                continue
            start = y
            while y < sh and screen[y * sw + x] != 0:
                y += 1
            top, bottom = int(start * sy), -int(-y * sy // 1)
            weight = 0.0
            mixed = 0
            for wy in range(top, bottom):
                row_weight = 0.0
                for wx in range(int(x * sx), int(x * sx) + kx):
                    g = window[wy * ww + wx]
                    row_weight += g / 255
                    if 0 < g < 255 and wx == int(x * sx):
                        mixed += 1
                weight += row_weight / kx
            expected = (y - start) * sy * screen[(start) * sw + x] / 255
            runs += 1
            worst = max(worst, abs(weight - expected))
            if abs(weight - expected) > 0.06 or mixed > 2:
                print(f"column {x}, rows {start}..{y - 1}: {weight:.3f} window rows, "
                      f"expected {expected:.3f}, {mixed} mixed rows")
                return 1
    if runs < 500:
        print(f"only {runs} runs of lit pixels: is the screen shown?")
        return 1
    print(f"{runs} runs checked, the largest difference {worst:.3f} window rows")
    return 0


sys.exit(main())

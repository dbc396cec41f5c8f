#!/usr/bin/env bash
# The pins' DXF and SVG as a CAM program reads them: the DXF through a DXF reader (ezdxf, which
# also audits it), the SVG through an XML parser. Each layer holds only its purpose: PINS the
# points, HOLES circles of --hole-diameter (only when it is given), NUMBERS the pin numbers
# (only with --numbers) upright beside their holes, outside the circle, clear of every hole and
# of each other, GUIDES radial lines to every tenth pin stopping short of the holes (only with
# --guides), OUTLINE the board's edge (only with --board-diameter), REFERENCE the pin circle
# alone, in a colour no other layer has; with --used-pins only the pins the design winds round.
# Arguments: the build folder, the source folder. Skipped (77) without ezdxf (failed under
# CI=true: tests/need_tools.sh).
set -uo pipefail
build=$(cd "${1:?build folder}" && pwd) || exit 1

# shellcheck source=need_tools.sh
. "$(dirname "${BASH_SOURCE[0]}")/need_tools.sh"
python=
for candidate in python3 /usr/bin/python3; do
  if "$candidate" -c 'import ezdxf' >/dev/null 2>&1; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || cannot_run "the DXF reader ezdxf is not installed (Debian package $(package_of ezdxf))"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export_tool=$build/twl-export
cd "$work" || exit 1
run() {
  "$export_tool" "$@" || { echo "FAIL: twl-export $* ended with $?"; exit 1; }
}
run pins --diameter 500mm -o plain.dxf
run pins --diameter 500mm -o plain.csv
run pins --diameter 500mm --hole-diameter 1.5mm --numbers --guides --board-diameter 560mm -o all.dxf
run pins --diameter 500mm --hole-diameter 1.5mm --numbers --guides --board-diameter 560mm -o all.svg
run pins --used-pins --demo 1 --diameter 500mm --hole-diameter 1mm --numbers -o used.dxf
run pins --used-pins --demo 1 --diameter 500mm -o used.csv

"$python" - <<'PY'
import collections, csv, math, sys
import xml.etree.ElementTree as ET
import ezdxf
from ezdxf import recover

failures = 0
def check(ok, what):
    global failures
    if not ok:
        print("FAIL:", what)
        failures += 1

def positions(name):
    with open(name) as f:
        return {int(r["pin"]): (float(r["x_mm"]), float(r["y_mm"])) for r in csv.DictReader(f)}

every = positions("plain.csv")
used = positions("used.csv")
check(len(every) == 628 and len(used) == 157, f"pins {len(every)} and used {len(used)}")

def xy(vector):
    return (vector[0], vector[1])

def near(a, b, tolerance=0.0015):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))

# A number's box as a reader would set it: n digits of height h are at most 0.6 h wide each.
def box(x, y, text, h):
    half_w, half_h = 0.6 * h * len(text) / 2, h / 2
    return (x - half_w, y - half_h, x + half_w, y + half_h)

def apart(a, b):
    return a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1]

# The nearest a box comes to a point.
def nearest(b, p):
    dx = max(b[0] - p[0], 0, p[0] - b[2])
    dy = max(b[1] - p[1], 0, p[1] - b[3])
    return math.hypot(dx, dy)

# Numbers beside their own holes: outside the circle and its holes, none over a hole or another
# number, each nearer its own pin than any other pin's number is.
def check_numbers(name, boxes, pins, hole):
    r = 250
    radius = (hole or 0) / 2
    order = sorted(boxes)
    for i, pin in enumerate(order):
        b = boxes[pin]
        inner = min(math.hypot(x, y) for x in (b[0], b[2]) for y in (b[1], b[3]))
        corner_in = nearest(b, (0, 0))
        check(corner_in > r + radius, f"{name}: pin {pin}'s number reaches inside the circle or its holes")
        for other in (order[(i + 1) % len(order)], order[(i + 2) % len(order)]):
            check(apart(b, boxes[other]), f"{name}: pin {pin}'s number overlaps pin {other}'s")
        near_pin = nearest(b, pins[pin])
        check(near_pin < 3 * (b[3] - b[1]) + radius + 1, f"{name}: pin {pin}'s number stands {near_pin:.2f} mm from its pin")
    # No number over any hole: the holes nearest each number.
    for pin, b in boxes.items():
        for other in range(pin - 3, pin + 4):
            p = pins.get((other - 1) % 628 + 1)
            if p is not None:
                check(nearest(b, p) > radius, f"{name}: pin {pin}'s number lies over a hole")

def read(name, pins, holes, numbers, outline, guides=False):
    doc, auditor = recover.readfile(name)
    check(not auditor.has_errors, f"{name}: the audit finds {len(auditor.errors)} errors")
    check(doc.header.get("$INSUNITS") == 4, f"{name}: not in millimetres")
    colours = {layer.dxf.name: layer.dxf.color for layer in doc.layers}
    wanted = ["REFERENCE", "PINS"] + (["HOLES"] if holes else []) + \
             (["NUMBERS"] if numbers else []) + (["OUTLINE"] if outline else []) + \
             (["GUIDES"] if guides else [])
    for layer in wanted:
        check(layer in colours, f"{name}: no layer {layer} in its table")
    for layer in ["HOLES", "NUMBERS", "OUTLINE", "GUIDES"]:
        if layer not in wanted:
            check(layer not in colours, f"{name}: layer {layer} without its option")
    check(colours.get("REFERENCE") == 8, f"{name}: REFERENCE is colour {colours.get('REFERENCE')}, not grey 8")
    others = [colours[l] for l in wanted if l != "REFERENCE"]
    check(8 not in others, f"{name}: another layer shares the reference's colour")
    by_layer = collections.defaultdict(list)
    for e in doc.modelspace():
        by_layer[e.dxf.layer].append(e)
    check(set(by_layer) == set(wanted), f"{name}: entities on {sorted(by_layer)}, not {sorted(wanted)}")
    ref = by_layer["REFERENCE"]
    check(len(ref) == 1 and ref[0].dxftype() == "CIRCLE" and abs(ref[0].dxf.radius - 250) < 1e-9
          and near(xy(ref[0].dxf.center), (0, 0)), f"{name}: REFERENCE is not the pin circle alone")
    points = {}
    for e in by_layer["PINS"]:
        check(e.dxftype() == "POINT", f"{name}: a {e.dxftype()} on PINS")
        points[len(points)] = xy(e.dxf.location)
    check(len(points) == len(pins), f"{name}: {len(points)} points, not {len(pins)}")
    check(all(near(points[i], pins[p]) for i, p in enumerate(sorted(pins))),
          f"{name}: the points are not the pins of the CSV")
    if holes:
        circles = by_layer["HOLES"]
        check(len(circles) == len(pins) and all(c.dxftype() == "CIRCLE" and
              abs(c.dxf.radius - holes / 2) < 1e-9 for c in circles),
              f"{name}: HOLES are not {len(pins)} circles of {holes} mm")
        check(all(near(xy(c.dxf.center), pins[p]) for c, p in zip(circles, sorted(pins))),
              f"{name}: the holes are not on the pins")
    if numbers:
        texts = by_layer["NUMBERS"]
        check([int(t.dxf.text) for t in texts] == sorted(pins), f"{name}: the numbers are not the pins'")
        boxes = {}
        for t in texts:
            pin = int(t.dxf.text)
            check(t.dxf.halign == 1 and t.dxf.valign == 2,
                  f"{name}: pin {pin}'s number is aligned {t.dxf.halign}/{t.dxf.valign}, not middle-centre")
            check(t.dxf.rotation == 0, f"{name}: pin {pin}'s number is not upright")
            check(t.dxf.height >= 0.5, f"{name}: pin {pin}'s number is {t.dxf.height} mm tall")
            x, y = xy(t.dxf.align_point)
            boxes[pin] = box(x, y, t.dxf.text, t.dxf.height)
        check_numbers(name, boxes, pins, holes)
    if guides:
        lines = by_layer["GUIDES"]
        check(len(lines) == 63 and all(l.dxftype() == "LINE" for l in lines), f"{name}: {len(lines)} guides, not 63")
        for l, pin in zip(lines, [1] + list(range(10, 629, 10))):
            a, b = xy(l.dxf.start), xy(l.dxf.end)
            p = every[pin]
            cross = a[0] * p[1] - a[1] * p[0]
            check(abs(cross) < 0.01 * 250 and math.hypot(*a) < math.hypot(*b) < 250 - (holes or 0) / 2,
                  f"{name}: the guide to pin {pin} is not radial or reaches its hole")
    if outline:
        edge = by_layer["OUTLINE"]
        check(len(edge) == 1 and abs(edge[0].dxf.radius - outline / 2) < 1e-9,
              f"{name}: OUTLINE is not the board's edge")

read("plain.dxf", every, None, False, None)
read("all.dxf", every, 1.5, True, 560, guides=True)
read("used.dxf", used, 1.0, True, None)

# The SVG: the same layers as groups (and Inkscape layers), y growing downwards.
svg = "{http://www.w3.org/2000/svg}"
root = ET.parse("all.svg").getroot()
check(root.get("width") == root.get("height") and root.get("width").endswith("mm"), "SVG not in mm")
groups = {g.get("id"): g for g in root.iter(svg + "g")}
check(list(groups) == ["REFERENCE", "OUTLINE", "HOLES", "PINS", "GUIDES", "NUMBERS"], f"SVG groups {list(groups)}")
label = "{http://www.inkscape.org/namespaces/inkscape}label"
check(all(g.get(label) == name for name, g in groups.items()), "SVG layers not labelled")
check(groups["REFERENCE"].get("stroke") == "#808080", "SVG reference not grey")
holes = groups["HOLES"].findall(svg + "circle")
check(len(holes) == 628 and all(h.get("r") == "0.750" for h in holes), "SVG holes")
check(all(near((float(h.get("cx")), -float(h.get("cy"))), every[p]) for h, p in zip(holes, sorted(every))),
      "SVG holes not on the pins")
texts = groups["NUMBERS"].findall(svg + "text")
check(groups["NUMBERS"].get("text-anchor") == "middle" and
      groups["NUMBERS"].get("dominant-baseline") == "central", "SVG numbers not centred")
check([int(t.text) for t in texts] == list(range(1, 629)), "SVG numbers not the pins'")
digits = float(groups["NUMBERS"].get("font-size")) * 0.73
check("transform" not in "".join(t.attrib.get("transform", "") for t in texts) and
      all(t.get("transform") is None for t in texts), "SVG numbers not upright")
check_numbers("all.svg", {int(t.text): box(float(t.get("x")), -float(t.get("y")), t.text, digits)
                          for t in texts}, every, 1.5)
check(len(groups["GUIDES"].findall(svg + "path")) == 63, "SVG guides")
check(float(groups["OUTLINE"].find(svg + "circle").get("r")) == 280, "SVG board edge")
check(len(groups["PINS"].findall(svg + "path")) == 628, "SVG pins")
sys.exit(1 if failures else 0)
PY
status=$?
[ "$status" = 0 ] && echo "the DXF and SVG layers read back as drawn"
exit "$status"

#!/usr/bin/env bash
# The pins' DXF and SVG as a CAM program reads them: the DXF through a DXF reader (ezdxf, which
# also audits it), the SVG through an XML parser. Each layer holds only its purpose: PINS the
# points, HOLES circles of --hole-diameter (only when it is given), NUMBERS the pin numbers
# aligned middle-centre on their pins (only with --numbers), OUTLINE the board's edge (only with
# --board-diameter), REFERENCE the pin circle alone, in a colour no other layer has; with
# --used-pins only the pins the design winds round.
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
run pins --diameter 500mm --hole-diameter 1.5mm --numbers --board-diameter 560mm -o all.dxf
run pins --diameter 500mm --hole-diameter 1.5mm --numbers --board-diameter 560mm -o all.svg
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

def read(name, pins, holes, numbers, outline):
    doc, auditor = recover.readfile(name)
    check(not auditor.has_errors, f"{name}: the audit finds {len(auditor.errors)} errors")
    check(doc.header.get("$INSUNITS") == 4, f"{name}: not in millimetres")
    colours = {layer.dxf.name: layer.dxf.color for layer in doc.layers}
    wanted = ["REFERENCE", "PINS"] + (["HOLES"] if holes else []) + \
             (["NUMBERS"] if numbers else []) + (["OUTLINE"] if outline else [])
    for layer in wanted:
        check(layer in colours, f"{name}: no layer {layer} in its table")
    for layer in ["HOLES", "NUMBERS", "OUTLINE"]:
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
        for t in texts:
            pin = int(t.dxf.text)
            check(t.dxf.halign == 1 and t.dxf.valign == 2,
                  f"{name}: pin {pin}'s number is aligned {t.dxf.halign}/{t.dxf.valign}, not middle-centre")
            check(near(xy(t.dxf.align_point), pins[pin]), f"{name}: pin {pin}'s number is not centred on it")
            # It runs along the radius, and never upside down.
            x, y = pins[pin]
            along = math.degrees(math.atan2(y, x))
            turn = (t.dxf.rotation - along) % 180
            check(min(turn, 180 - turn) < 0.01, f"{name}: pin {pin}'s number turns {t.dxf.rotation}")
            check(-90 <= t.dxf.rotation <= 90, f"{name}: pin {pin}'s number reads upside down")
    if outline:
        edge = by_layer["OUTLINE"]
        check(len(edge) == 1 and abs(edge[0].dxf.radius - outline / 2) < 1e-9,
              f"{name}: OUTLINE is not the board's edge")

read("plain.dxf", every, None, False, None)
read("all.dxf", every, 1.5, True, 560)
read("used.dxf", used, 1.0, True, None)

# The SVG: the same layers as groups (and Inkscape layers), y growing downwards.
svg = "{http://www.w3.org/2000/svg}"
root = ET.parse("all.svg").getroot()
check(root.get("width") == root.get("height") and root.get("width").endswith("mm"), "SVG not in mm")
groups = {g.get("id"): g for g in root.iter(svg + "g")}
check(list(groups) == ["REFERENCE", "OUTLINE", "HOLES", "PINS", "NUMBERS"], f"SVG groups {list(groups)}")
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
check([int(t.text) for t in texts] == list(range(1, 629)) and
      all(near((float(t.get("x")), -float(t.get("y"))), every[int(t.text)]) for t in texts),
      "SVG numbers not on their pins")
check(float(groups["OUTLINE"].find(svg + "circle").get("r")) == 280, "SVG board edge")
check(len(groups["PINS"].findall(svg + "path")) == 628, "SVG pins")
sys.exit(1 if failures else 0)
PY
status=$?
[ "$status" = 0 ] && echo "the DXF and SVG layers read back as drawn"
exit "$status"

#!/usr/bin/env python3
"""Draws the folder graph of the includes under src/ and checks that every arrow points down.

Each folder belongs to a layer; a file may include its own folder's headers and those of the
folders its layer stands on, never one above or beside it. Prints one line per arrow
("frame -> core"), then every include against the grain with its file and line; exits 1 if
there is any.

    tools/include_layers.py [src folder]
"""
import pathlib
import re
import sys

# What each folder may include besides itself. The number rules stand on nothing and the model
# on nothing but them; the emulated machine stands on the number rules, what the front ends share
# (their kit) on the machine, the front ends on the kit; core stands on the model and the
# machine, never on the kit or a front end; the screens stand side by side on core and name each
# other only through the screen map in core; export stands on the model and, of the platform,
# the screen and how a frame is shown; only the program entries and the front-end choice see
# front ends.
NUMBERS = {"numbers"}
MACHINE = NUMBERS | {"platform/machine"}
KIT = MACHINE | {"platform/front_end_kit"}
FRONT_ENDS = {"platform/headless", "platform/sdl", "platform/web"}
MODEL = NUMBERS | {"model"}
CORE = MODEL | MACHINE | {"core"}
ALLOWED = {
    "numbers": set(),
    "model": NUMBERS,
    "platform/machine": NUMBERS,
    "platform/front_end_kit": MACHINE,
    "platform/headless": KIT,
    "platform/sdl": KIT,
    "platform/web": KIT,
    "core": MODEL | MACHINE,
    "frame": CORE,
    "design": CORE,
    "palette": CORE,
    "files": CORE,
    "help": CORE,
    "manual": CORE,
}
# The exporter's folders, each standing on the ones listed (src/export/export_layers.cmake).
EXPORT_FLOORS = {
    "text": [],
    "output": ["text"],
    "design": ["text"],
    "drawing": ["text", "output"],
    "screen": ["design", "text", "output"],
    "machine": ["design", "text"],
    "picture": ["screen", "drawing", "design", "text", "output"],
    "template": ["drawing", "design", "text", "output"],
    "winding": ["screen", "design", "text"],
    "sheet": ["winding", "screen", "drawing", "design", "text", "output"],
    "options": ["sheet", "winding", "template", "picture", "machine", "screen", "drawing",
                "design", "output", "text"],
    "makers": ["options", "sheet", "winding", "template", "picture", "machine", "screen",
               "drawing", "design", "output", "text"],
    "command": ["makers", "options", "sheet", "winding", "template", "picture", "machine",
                "screen", "drawing", "design", "output", "text"],
}
EXPORT = {"export/" + folder for folder in EXPORT_FLOORS}
for folder, below in EXPORT_FLOORS.items():
    ALLOWED["export/" + folder] = MODEL | KIT | {"export/" + lower for lower in below}
ALLOWED.update({
    "launch": KIT | FRONT_ENDS,
    "main": CORE | KIT | FRONT_ENDS | {"frame", "manual", "launch"} | EXPORT,
})

# The folders whose includes are followed through every header they reach, so that a header
# they may see cannot bring in one they may not: the model's and the export's. Of the platform,
# the export may reach only the emulated screen, the EGA colours, a frame's pixels and its 4:3
# picture, the PNG encoder and where a write goes, never the machine.
EXPORT_REACH = {
    "platform/machine/screen.h",
    "platform/machine/font.h",
    "platform/machine/glyph_pixels.h",
    "platform/machine/intact_cells.h",
    "platform/machine/ega_colors.h",
    "platform/machine/png_writer.h",
    "platform/machine/link_target.h",
    "platform/front_end_kit/frame_pixels.h",
    "platform/front_end_kit/frame_scaler.h",
}
REACH_CHECKED = {"model"} | EXPORT
PLATFORM_REACH = {folder: EXPORT_REACH for folder in EXPORT}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    """The folder of a header named in an include, or of a source file, below src/."""
    parts = pathlib.PurePosixPath(path).parts[:-1]
    if len(parts) >= 2 and parts[0] in ("platform", "export"):
        return "/".join(parts[:2])
    return parts[0] if parts else ""


def includes_of(path):
    """The quoted includes of a file: (line number, header) pairs."""
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1)


def reached_headers(src, header, seen):
    """Every header below src/ that `header` includes, directly or through another."""
    if header in seen:
        return
    seen.add(header)
    path = src / header
    if not path.is_file():
        return
    for _, name in includes_of(path):
        reached_headers(src, name, seen)


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    arrows = set()
    wrong = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in") or not path.is_file():
            continue
        source = folder_of(path.relative_to(src).as_posix())
        for number, header in includes_of(path):
            target = folder_of(header)
            if target and target != source:
                arrows.add((source, target))
                if source not in ALLOWED or target not in ALLOWED[source]:
                    wrong.append(f"{path}:{number}: {source} includes {header}")
                    continue
            if source in REACH_CHECKED:
                reached = set()
                reached_headers(src, header, reached)
                for name in sorted(reached):
                    limit = PLATFORM_REACH.get(source)
                    if folder_of(name).startswith("platform/") and limit and name not in limit:
                        wrong.append(f"{path}:{number}: {source} reaches {name} through {header}")
                    elif folder_of(name) not in ALLOWED[source] | {source, ""}:
                        wrong.append(f"{path}:{number}: {source} reaches {name} through {header}")
    for source, target in sorted(arrows):
        print(f"{source} -> {target}")
    for line in wrong:
        print(f"against the layers: {line}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())

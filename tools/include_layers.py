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

# What each folder may include besides itself. The model stands on nothing but the number
# rules; the platform is below core; the screens stand side by side on core and name each other
# only through the screen map in core; export stands on the model and the platform's screen;
# only the program entries and the front-end choice see front ends.
PLATFORM = {"platform"}
FRONT_ENDS = {"platform/headless", "platform/sdl", "platform/web"}
MODEL = {"model", "platform"}
CORE = MODEL | {"core"}
ALLOWED = {
    "model": PLATFORM,
    "platform": set(),
    "platform/headless": PLATFORM,
    "platform/sdl": PLATFORM,
    "platform/web": PLATFORM,
    "core": MODEL,
    "frame": CORE,
    "design": CORE,
    "palette": CORE,
    "files": CORE,
    "help": CORE,
    "manual": CORE,
    "export": MODEL,
    "launch": PLATFORM | FRONT_ENDS,
    "main": CORE | FRONT_ENDS | {"frame", "manual", "launch", "platform/web", "export"},
}

# The platform headers a folder may reach at all, directly or through another header, where
# it may not see the whole platform: the model only the number rules; the export besides them
# the emulated screen, the EGA colours, a frame's pixels and its 4:3 picture, the PNG encoder
# and where a write goes, never the machine.
NUMBER_RULES = {"platform/numbers.h", "platform/outcome.h", "platform/result.h"}
PLATFORM_REACH = {
    "model": NUMBER_RULES,
    "export": NUMBER_RULES
    | {
        "platform/screen.h",
        "platform/font.h",
        "platform/glyph_pixels.h",
        "platform/intact_cells.h",
        "platform/ega_colors.h",
        "platform/frame_pixels.h",
        "platform/frame_scaler.h",
        "platform/png_writer.h",
        "platform/link_target.h",
    },
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    """The folder of a header named in an include, or of a source file, below src/."""
    parts = pathlib.PurePosixPath(path).parts[:-1]
    if len(parts) >= 2 and parts[0] == "platform" and "/".join(parts[:2]) in FRONT_ENDS:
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
            if source in PLATFORM_REACH:
                reached = set()
                reached_headers(src, header, reached)
                for name in sorted(reached):
                    if folder_of(name) == "platform" and name not in PLATFORM_REACH[source]:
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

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

# What each folder may include besides itself. The screens stand side by side on core and
# name each other only through the screen map in core; export stands on core and the
# platform's own headers; only the program entries and the front-end choice see front ends.
PLATFORM = {"platform"}
FRONT_ENDS = {"platform/headless", "platform/sdl", "platform/web"}
CORE = PLATFORM | {"core"}
ALLOWED = {
    "platform": set(),
    "platform/headless": PLATFORM,
    "platform/sdl": PLATFORM,
    "platform/web": PLATFORM,
    "core": PLATFORM,
    "frame": CORE,
    "design": CORE,
    "palette": CORE,
    "files": CORE,
    "help": CORE,
    "manual": CORE,
    "export": CORE,
    "launch": PLATFORM | FRONT_ENDS,
    "main": CORE | FRONT_ENDS | {"frame", "manual", "launch", "platform/web"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    """The folder of a header named in an include, or of a source file, below src/."""
    parts = pathlib.PurePosixPath(path).parts[:-1]
    if len(parts) >= 2 and parts[0] == "platform" and "/".join(parts[:2]) in FRONT_ENDS:
        return "/".join(parts[:2])
    return parts[0] if parts else ""


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    arrows = set()
    wrong = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".in") or not path.is_file():
            continue
        source = folder_of(path.relative_to(src).as_posix())
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = folder_of(match.group(1))
            if not target or target == source:
                continue
            arrows.add((source, target))
            if source not in ALLOWED or target not in ALLOWED[source]:
                wrong.append(f"{path}:{number}: {source} includes {match.group(1)}")
    for source, target in sorted(arrows):
        print(f"{source} -> {target}")
    for line in wrong:
        print(f"against the layers: {line}")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())

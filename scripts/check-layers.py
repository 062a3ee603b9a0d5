#!/usr/bin/env python3
"""Checks the quoted #include lines of the sources against the layer order.

Each layer may include only its own layer and the layers below it. Tests, benchmarks and fuzz targets
take the layer of the folder they mirror (tests/content/... is content, tests/core/startup/...
is the start-up). Every include is a full path from the repository root.

Usage: check-layers.py [--root DIR]     (exit 1 on any violation, each printed as file:line)
"""

import argparse
import os
import re
import sys

# Lowest first. A layer is a list of path prefixes; the longest matching prefix decides, so
# core/startup/ is not core.
LAYERS = [
    ("engine-base", ["engine/core/Log.h", "engine/core/Log.cpp", "engine/core/ListenerList.h",
                     "engine/core/ObjectLife.h", "engine/math/", "engine/console/"]),
    ("engine", ["engine/"]),
    ("core", ["core/"]),
    ("content", ["content/"]),
    ("places", ["places/"]),
    ("pets", ["pets/"]),
    ("collection", ["collection/"]),
    ("painting", ["painting/"]),
    ("care", ["care/"]),
    ("photo", ["photo/"]),
    ("hub", ["hub/"]),
    ("props", ["props/"]),
    ("startup", ["core/startup/"]),
    ("runner", ["runner/"]),
]

# Folders whose sources are checked; tests/, bench/ and fuzz/ mirror the others.
SOURCE_DIRS = sorted({p.split("/")[0] for _, prefixes in LAYERS for p in prefixes})
MIRROR_DIRS = ["tests", "bench", "fuzz"]
EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".inl")

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    """(rank, name) of a repository path, or None when no layer holds it."""
    best = None
    for rank, (name, prefixes) in enumerate(LAYERS):
        for prefix in prefixes:
            if path == prefix or (prefix.endswith("/") and path.startswith(prefix)):
                if best is None or len(prefix) > best[0]:
                    best = (len(prefix), rank, name)
    return None if best is None else (best[1], best[2])


def mirrored_layer_of(path):
    """The layer a test or benchmark file belongs to: that of the folder it mirrors."""
    top, _, rest = path.partition("/")
    if top not in MIRROR_DIRS:
        return None
    layer = layer_of(rest)
    if layer is None:
        # tests/engine/core/X.cpp mirrors engine/core/, which exists; a kit beside tests of a
        # layer takes the layer of its first folder.
        layer = layer_of(rest.split("/")[0] + "/")
    return layer


def sources(root):
    for top in sorted(set(SOURCE_DIRS + MIRROR_DIRS)):
        base = os.path.join(root, top)
        if not os.path.isdir(base):
            continue
        for folder, dirs, files in os.walk(base):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(EXTENSIONS):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def check(root):
    violations = []
    for path in sources(root):
        mirrored = path.split("/")[0] in MIRROR_DIRS
        own = mirrored_layer_of(path) if mirrored else layer_of(path)
        if own is None:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            where = f"{path}:{number}"
            if not os.path.isfile(os.path.join(root, target)):
                violations.append(f'{where}: "{target}" is not a path from the repository root')
                continue
            target_top = target.split("/")[0]
            if target_top in MIRROR_DIRS:
                if not mirrored:
                    violations.append(f'{where}: {own[1]} includes the test or benchmark file "{target}"')
                    continue
                theirs = mirrored_layer_of(target)
            else:
                theirs = layer_of(target)
            if theirs is None:
                violations.append(f'{where}: "{target}" is in no layer')
            elif theirs[0] > own[0]:
                violations.append(f'{where}: {own[1]} includes "{target}" of the higher layer {theirs[1]}')
    return violations


def main():
    parser = argparse.ArgumentParser(description="Check includes against the layer order.")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                        help="tree to check (default: this checkout)")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    violations = check(root)
    for v in violations:
        print(v)
    sys.stdout.flush()
    if violations:
        print(f"check-layers: {len(violations)} include(s) break the layer order "
              f"({' < '.join(name for name, _ in LAYERS)})", file=sys.stderr)
        return 1
    print("check-layers: includes follow the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())

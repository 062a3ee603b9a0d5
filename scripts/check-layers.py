#!/usr/bin/env python3
"""Checks the #include lines of the sources against the layer order.

Each layer may include only its own layer and the layers below it. Tests, benchmarks and fuzz targets
take the layer of the folder they mirror (tests/content/... is content, tests/core/startup/...
is the start-up). Every include of a project file is quoted and a full path from the repository
root; a project file included with angle brackets, and an include that is neither quoted nor
angle-bracketed (a macro), are refused.

Inside engine/, the sources of a module include only modules of its own group or a lower one
(ENGINE_MODULES; the tests, benchmarks and fuzz targets of the engine may use any module). A
header whose opening comment starts with "Internal:" is included only from its own module (its
sources and the tests, benchmarks and fuzz targets mirroring it). KNOWN lists the includes
against these two rules that the tree keeps, each with its reason.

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

# The modules of engine/ in groups, lowest first; a module of a group includes modules of its own
# group and of the groups before it. The base files of engine/core (those of the layer
# engine-base above) stand with math and console. A new module goes into a group here.
ENGINE_MODULES = [
    ["math", "console"],
    ["core"],
    ["platform", "input"],
    ["render"],
    ["ui", "assets", "camera"],
    ["physics", "navigation", "animation", "audio", "effects", "barcode", "video"],
    ["physics2d"],
]

# Includes the two engine rules let through: (including path prefix, included path prefix, why).
KNOWN = [
    ("engine/core/Engine.cpp", "engine/platform/",
     "the frame steps the platform clock and hands on the application's pause, focus and quit"),
    ("engine/core/Engine.cpp", "engine/input/", "the frame builds the frame's touches"),
    ("engine/effects/", "engine/core/EngineState.h",
     "a particle system's stopped callback is guarded as the engine guards calls into app code"),
    ("engine/physics/", "engine/core/EngineState.h",
     "contact messages are sent to components as the engine sends its own, guarded"),
    ("engine/physics2d/", "engine/core/EngineState.h",
     "trigger messages are sent to components as the engine sends its own, guarded"),
    ("bench/", "engine/physics/PhysicsWorld.h",
     "benchmarks run Bullet itself on the engine's world (bulletWorld()) beside the engine's call"),
]

# Folders whose sources are checked; tests/, bench/ and fuzz/ mirror the others.
SOURCE_DIRS = sorted({p.split("/")[0] for _, prefixes in LAYERS for p in prefixes})
MIRROR_DIRS = ["tests", "bench", "fuzz"]
EXTENSIONS = (".h", ".hpp", ".cpp", ".cc", ".inl")

INCLUDE = re.compile(r'^\s*#\s*include\b\s*(.*)$')
QUOTED = re.compile(r'"([^"]+)"')
ANGLED = re.compile(r'<([^>]+)>')
INTERNAL = re.compile(r'^\s*//\s*Internal:')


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


def engine_module_of(path):
    """(group rank, module) of a path under engine/, or None for other paths. A folder of
    engine/ that is not in ENGINE_MODULES gives rank None."""
    if not path.startswith("engine/"):
        return None
    layer = layer_of(path)
    if layer is not None and layer[1] == "engine-base":
        return (0, "base")
    module = path.split("/")[1]
    for rank, group in enumerate(ENGINE_MODULES):
        if module in group:
            return (rank, module)
    return (None, module)


def mirrored_path(path):
    """The path a test, benchmark or fuzz target mirrors (tests/engine/ui/X.cpp -> engine/ui/X.cpp)."""
    top, _, rest = path.partition("/")
    return rest if top in MIRROR_DIRS else path


def known(path, target):
    return any(path.startswith(a) and target.startswith(b) for a, b, _ in KNOWN)


def is_internal(root, target, cache):
    """True when the header's opening comment starts with "Internal:"."""
    if target not in cache:
        cache[target] = False
        if target.endswith((".h", ".hpp", ".inl")):
            with open(os.path.join(root, target), encoding="utf-8", errors="replace") as f:
                for line in f:
                    stripped = line.strip()
                    if not stripped or stripped.startswith("#pragma"):
                        continue
                    cache[target] = bool(INTERNAL.match(stripped))
                    break
    return cache[target]


def engine_rules(root, path, target, cache):
    """The violation of the engine's module order or of an internal header, or None."""
    if known(path, target):
        return None
    mirrored = path.split("/")[0] in MIRROR_DIRS
    theirs = engine_module_of(target)
    if theirs is None:
        return None
    if is_internal(root, target, cache):
        own = engine_module_of(mirrored_path(path))
        if own is None or own[1] != theirs[1]:
            return f'the internal header "{target}" of engine/{theirs[1]}/ is included from another module'
    if mirrored:
        return None
    own = engine_module_of(path)
    if own is None or own[1] == theirs[1]:
        return None
    for rank, module in (own, theirs):
        if rank is None:
            return f"engine/{module}/ has no place in the module order (ENGINE_MODULES in scripts/check-layers.py)"
    if theirs[0] > own[0]:
        return f'engine/{own[1]}/ includes "{target}" of the later module engine/{theirs[1]}/'
    return None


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
    internal = {}
    project_tops = set(SOURCE_DIRS + MIRROR_DIRS)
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
            where = f"{path}:{number}"
            spelled = m.group(1)
            quoted, angled = QUOTED.match(spelled), ANGLED.match(spelled)
            if angled:
                name = angled.group(1)
                if name.split("/")[0] in project_tops or os.path.isfile(os.path.join(root, name)):
                    violations.append(f'{where}: the project header <{name}> is included with angle brackets')
                continue
            if not quoted:
                violations.append(f"{where}: an include that is neither quoted nor angle-bracketed: {spelled.strip()}")
                continue
            target = quoted.group(1)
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
            else:
                problem = engine_rules(root, path, target, internal)
                if problem:
                    violations.append(f"{where}: {problem}")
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
        print(f"check-layers: {len(violations)} include(s) break the rules (layers "
              f"{' < '.join(name for name, _ in LAYERS)}; engine modules "
              f"{' < '.join(' '.join(group) for group in ENGINE_MODULES)})", file=sys.stderr)
        return 1
    print("check-layers: includes follow the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Draws the footprint textures a wet or painted pet leaves, one per PawAsset of the catalogue.

Content textures under assets/Pets/Paws/, listed as "texture" entries of assets/manifest.json
(the key is the PawAsset, "Paw_Dog"). Each print is white on transparent (the footprint emitter
tints it), 64 x 64, toes up; plain shapes from distance functions, so a run always writes the
same bytes. Run from anywhere: scripts/make-paw-textures.py; the output is committed.
"""

import json
import os

import pngfile
from shapes import box, circle, draw, ellipse, minus, star, union

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
FOLDER = "Pets/Paws"
SIZE = 64
WHITE = (255, 255, 255, 255)
entries = []


def toes(pad, spots):
    return union(pad, *[circle(x, y, r) for x, y, r in spots])


def claw_toes(n, spread, y, length):
    parts = []
    for i in range(n):
        x = 0.5 + (i - (n - 1) / 2) * spread
        parts.append(ellipse(x, y, 0.05, length))
    return parts


PAWS = {
    "Paw_Dog": toes(ellipse(0.5, 0.64, 0.2, 0.17), [(0.28, 0.4, 0.08), (0.42, 0.3, 0.08), (0.58, 0.3, 0.08), (0.72, 0.4, 0.08)]),
    "Paw_Cat": toes(circle(0.5, 0.64, 0.16), [(0.31, 0.42, 0.07), (0.44, 0.33, 0.07), (0.56, 0.33, 0.07), (0.69, 0.42, 0.07)]),
    "Paw_BigCat": toes(circle(0.5, 0.65, 0.21), [(0.25, 0.4, 0.09), (0.41, 0.27, 0.09), (0.59, 0.27, 0.09), (0.75, 0.4, 0.09)]),
    "Paw_Fox": toes(ellipse(0.5, 0.64, 0.14, 0.16), [(0.34, 0.4, 0.06), (0.45, 0.3, 0.06), (0.55, 0.3, 0.06), (0.66, 0.4, 0.06)]),
    "Paw_Bunny": union(ellipse(0.5, 0.6, 0.13, 0.3), circle(0.36, 0.28, 0.06), circle(0.64, 0.28, 0.06)),
    "Paw_Rodent": union(circle(0.5, 0.62, 0.1), *[ellipse(0.5 + dx, 0.38 + abs(dx) * 0.6, 0.035, 0.1) for dx in (-0.2, -0.07, 0.07, 0.2)]),
    "Paw_Bird": union(*[box(0.5, 0.5, 0.03, 0.3, 0.02)] + [lambda x, y, s=s: max(abs((x - 0.5) - s * (0.5 - y)) - 0.03, y - 0.55, 0.2 - y) for s in (-0.9, 0.9)]),
    "Paw_Penguin": union(*[lambda x, y, s=s: max(abs((x - 0.5) - s * (0.6 - y)) - 0.06, y - 0.65, 0.25 - y) for s in (-0.8, 0.0, 0.8)]),
    "Paw_Claw": union(circle(0.5, 0.62, 0.15), *claw_toes(3, 0.16, 0.33, 0.12)),
    "Paw_Hoof": union(minus(ellipse(0.5, 0.52, 0.22, 0.28), box(0.5, 0.36, 0.035, 0.2))),
    "Paw_Elephant": minus(circle(0.5, 0.5, 0.34), union(circle(0.3, 0.22, 0.05), circle(0.5, 0.17, 0.05), circle(0.7, 0.22, 0.05))),
    "Paw_Hippo": union(ellipse(0.5, 0.58, 0.26, 0.22), *[circle(0.5 + dx, 0.3, 0.07) for dx in (-0.2, -0.07, 0.07, 0.2)]),
    "Paw_Rhino": union(ellipse(0.5, 0.6, 0.22, 0.2), circle(0.3, 0.34, 0.09), circle(0.5, 0.28, 0.09), circle(0.7, 0.34, 0.09)),
    "Paw_Monkey": union(ellipse(0.5, 0.6, 0.16, 0.2), ellipse(0.27, 0.62, 0.05, 0.12), *claw_toes(4, 0.1, 0.3, 0.1)),
    "Paw_Otter": union(ellipse(0.5, 0.6, 0.2, 0.18), *[circle(0.5 + dx, 0.36 - (0.04 if abs(dx) < 0.1 else 0), 0.07) for dx in (-0.22, -0.08, 0.08, 0.22)]),
    "Paw_Flipper": lambda x, y: max(abs(x - 0.5) - (0.08 + 0.25 * (0.8 - y)), y - 0.8, 0.2 - y),
    "Paw_Turtle": union(ellipse(0.5, 0.58, 0.2, 0.24), *claw_toes(4, 0.11, 0.28, 0.06)),
    "Paw_Tentacle": union(*[circle(0.5 + dx, 0.5 + dy, r) for dx, dy, r in ((0, -0.25, 0.07), (0, -0.08, 0.09), (0, 0.12, 0.11), (0, 0.33, 0.13))]),
    "Paw_Whimsy": star(0.5, 0.52, 0.34, 5, 0.5),
    "Paw_Yeti": toes(ellipse(0.5, 0.62, 0.24, 0.22), [(0.26, 0.32, 0.09), (0.42, 0.24, 0.09), (0.58, 0.24, 0.09), (0.74, 0.32, 0.09)]),
}


def catalogue_paws():
    with open(os.path.join(ASSETS, "Data", "PetsData.json")) as f:
        pets = json.load(f)["Pets"]
    return sorted({p.get("PawAsset", "") for p in pets} - {""})


def save(name, rows):
    folder = os.path.join(ASSETS, FOLDER)
    os.makedirs(folder, exist_ok=True)
    pngfile.write_png(os.path.join(folder, name + ".png"), SIZE, SIZE, (bytes(c for px in row for c in px) for row in rows))
    entries.append({"key": name, "kind": "texture", "file": f"{FOLDER}/{name}.png"})


def update_manifest():
    path = os.path.join(ASSETS, "manifest.json")
    with open(path) as f:
        lines = f.read().split("\n")
    kept = [line for line in lines if f'"file": "{FOLDER}/' not in line]
    block = ["    " + json.dumps(e) + "," for e in sorted(entries, key=lambda e: e["file"])]
    at = next(i for i, line in enumerate(kept) if line.strip() == "]")
    if not kept[at - 1].rstrip().endswith(","):
        kept[at - 1] = kept[at - 1].rstrip() + ","
    block[-1] = block[-1].rstrip(",")
    kept[at:at] = block
    with open(path, "w") as f:
        f.write("\n".join(kept))


if __name__ == "__main__":
    missing = [name for name in catalogue_paws() if name not in PAWS]
    if missing:
        raise SystemExit("no drawing for " + ", ".join(missing))
    for name in catalogue_paws():
        save(name, draw(SIZE, SIZE, [(PAWS[name], WHITE)]))
    update_manifest()
    print(f"{len(entries)} paw prints under assets/{FOLDER}/")

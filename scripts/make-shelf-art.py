#!/usr/bin/env python3
"""Draws the stand-in art of the pet shelf.

Built-in sprites under assets/Resources/Shelf/ (read by path): the white board part and the
mask, the board and background gradients, the three lock boxes (default, Safari, WhimsyPets:
a printed package with a clear window and a padlock), the podium and its level-two and
level-three parts (each complete on its own), the pet shadow and the placeholder pet.

Content textures under assets/Shelf/, listed as "texture" entries of assets/manifest.json: the
tile patterns named by the shelf table's TilePattern keys and the four tab pictures the
"General_...InventoryThemeImg" texts name. Every image is plain shapes from distance functions,
one sample a pixel with a one-pixel soft edge, so a run always writes the same bytes. Run from
anywhere: scripts/make-shelf-art.py; the output is committed.
"""

import json
import math
import os

import pngfile
from shapes import box, circle, draw, ellipse, minus, star, union

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
BUILT_IN = os.path.join(ASSETS, "Resources", "Shelf")
FOLDER = "Shelf"
entries = []


def save(folder, name, width, height, rows):
    os.makedirs(folder, exist_ok=True)
    pngfile.write_png(os.path.join(folder, name + ".png"), width, height,
                      (bytes(c for px in row for c in px) for row in rows))














def paw(cx, cy, s):
    return union(circle(cx, cy + 0.12 * s, 0.2 * s), circle(cx - 0.22 * s, cy - 0.12 * s, 0.09 * s),
                 circle(cx - 0.07 * s, cy - 0.22 * s, 0.09 * s), circle(cx + 0.08 * s, cy - 0.22 * s, 0.09 * s),
                 circle(cx + 0.23 * s, cy - 0.12 * s, 0.09 * s))




def ramp(width, height, top, bottom):
    return [[(255, 255, 255, int(round(255 * (top + (bottom - top) * j / (height - 1)))))] * width for j in range(height)]


def hexc(text, alpha=255):
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def lock_box(name, body, print_colour, motif):
    # 170 x 200 px: a package with a clear window, a printed band with a motif and a padlock.
    h = 200 / 170
    frame = minus(box(0.5, h / 2, 0.48, h / 2 - 0.02, 0.06), box(0.5, 0.5, 0.36, 0.36, 0.05))
    layers = [(box(0.5, 0.5, 0.36, 0.36, 0.05), (255, 255, 255, 40)), (frame, hexc(body)),
              (box(0.5, h - 0.12, 0.48, 0.07), hexc(print_colour)), (motif(0.5, h - 0.12, 0.1), (255, 255, 255, 230)),
              (ellipse(0.18, 0.2, 0.06, 0.16), (255, 255, 255, 120)),
              (minus(circle(0.5, h - 0.34, 0.09), circle(0.5, h - 0.34, 0.05)), (90, 90, 100, 255)),
              (box(0.5, h - 0.26, 0.12, 0.09, 0.03), (250, 200, 60, 255)), (circle(0.5, h - 0.27, 0.025), (90, 60, 20, 255))]
    save(BUILT_IN, name, 170, 200, draw(170, 200, layers))


def built_in():
    save(BUILT_IN, "White", 100, 100, [[(255, 255, 255, 255)] * 100 for _ in range(100)])
    save(BUILT_IN, "GradientUp", 8, 64, ramp(8, 64, 0.0, 1.0))
    save(BUILT_IN, "GradientDown", 8, 64, ramp(8, 64, 1.0, 0.0))
    save(BUILT_IN, "BackGradient", 8, 256, ramp(8, 256, 0.92, 0.35))
    lock_box("Lock_Default", "F3A6C8", "D8589A", lambda cx, cy, s: paw(cx, cy, s * 1.4))
    lock_box("Lock_Safari", "F7C46A", "B86F12", lambda cx, cy, s: star(cx, cy, s, 8, 0.6))
    lock_box("Lock_Whimsy", "C6A8F5", "6B3AAE", lambda cx, cy, s: star(cx, cy, s))
    hb = 50 / 150
    save(BUILT_IN, "Podium_Base", 150, 50, draw(150, 50, [
        (box(0.5, hb * 0.6, 0.46, hb * 0.38, 0.04), (236, 236, 244, 255)),
        (ellipse(0.5, hb * 0.24, 0.46, hb * 0.2), (255, 255, 255, 255)),
        (box(0.5, hb * 0.92, 0.46, hb * 0.06), (200, 200, 214, 255))]))
    h2 = 32 / 130
    save(BUILT_IN, "Podium_Level2", 130, 32, draw(130, 32, [
        (box(0.5, h2 / 2, 0.48, h2 * 0.3, 0.03), (190, 200, 215, 255)),
        (star(0.5, h2 / 2, h2 * 0.45), (245, 248, 255, 255))]))
    h3 = 36 / 130
    save(BUILT_IN, "Podium_Level3", 130, 36, draw(130, 36, [
        (box(0.5, h3 / 2, 0.48, h3 * 0.32, 0.03), (240, 184, 40, 255))] +
        [(star(0.5 + dx, h3 / 2, h3 * (0.46 if dx == 0 else 0.32)), (255, 244, 190, 255)) for dx in (-0.3, 0.0, 0.3)]))
    save(BUILT_IN, "Shadow", 130, 100, draw(130, 100, [
        (ellipse(0.5, 0.385, 0.46 - 0.04 * k, 0.34 - 0.04 * k), (0, 0, 0, 40)) for k in range(4)]))
    save(BUILT_IN, "Placeholder", 120, 120, draw(120, 120, [
        (circle(0.5, 0.5, 0.46), (210, 210, 220, 255)), (paw(0.5, 0.52, 0.8), (150, 150, 165, 255))]))


def tile(name, ground, motif_colour, motifs):
    size = 256
    layers = []
    for f in motifs:
        layers.append((f, hexc(motif_colour)))
    rows = draw(size, size, layers, hexc(ground))
    save(os.path.join(ASSETS, FOLDER), name, size, size, rows)
    entries.append({"key": name, "kind": "texture", "file": f"{FOLDER}/{name}.png"})


def tab(name, ground, shapes):
    save(os.path.join(ASSETS, FOLDER), name, 128, 128, draw(128, 128, [(circle(0.5, 0.5, 0.47), hexc(ground))] + shapes))
    entries.append({"key": name, "kind": "texture", "file": f"{FOLDER}/{name}.png"})


def content():
    # Motifs at the quarter points so the tiles meet seamlessly.
    tile("Shelf_Tile_Pets", "FBD3E6", "F6B6D3", [paw(0.25, 0.25, 0.32), paw(0.75, 0.75, 0.32)])
    tile("Shelf_Tile_Safari", "FBE3B4", "F2CB83", [star(0.25, 0.25, 0.12, 8, 0.6), ellipse(0.75, 0.75, 0.16, 0.09)])
    tile("Shelf_Tile_Whimsy", "E6DAFB", "CDB7F5", [star(0.25, 0.25, 0.13), star(0.75, 0.75, 0.09)])
    tile("Shelf_Tile_Ocean", "CFEFFC", "A6DDF3", [circle(0.25, 0.25, 0.09), circle(0.7, 0.72, 0.06), circle(0.8, 0.62, 0.035)])
    white = (255, 255, 255, 255)
    tab("Shelf_Tab_Pets", "F26DA8", [(paw(0.5, 0.53, 1.1), white)])
    tab("Shelf_Tab_Safari", "F7A21B", [(star(0.5, 0.5, 0.3, 12, 0.7), (255, 236, 190, 255)), (circle(0.5, 0.5, 0.2), white),
                                       (circle(0.43, 0.46, 0.03), (90, 60, 20, 255)), (circle(0.57, 0.46, 0.03), (90, 60, 20, 255))])
    tab("Shelf_Tab_Whimsy", "8C51D5", [(star(0.5, 0.52, 0.3), white)])
    tab("Shelf_Tab_Ocean", "1FA7E0", [(union(ellipse(0.45, 0.5, 0.22, 0.13),
                                             lambda x, y: max(abs(y - 0.5) - (x - 0.62) * 0.9, x - 0.8, 0.62 - x)), white),
                                      (circle(0.37, 0.47, 0.03), hexc("1FA7E0"))])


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
    built_in()
    content()
    update_manifest()
    print(f"{len(entries)} images under assets/{FOLDER}/ and the built-in shelf sprites")

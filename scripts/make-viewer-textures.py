#!/usr/bin/env python3
"""Draws the pet viewer's test skins, assets/Resources/Pets/ViewerTextures/TestSkin_*.png (256 x 256).

Four loud patterns that show how a pet's skin mapping lies on its body: a checker, diagonal
stripes, dots and a grid with a red corner (top left) and a blue one (bottom right)
so a mirrored mapping is plain to see. Deterministic; run from anywhere:
scripts/make-viewer-textures.py. The output is committed.
"""

import math
import os

from pngfile import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Resources", "Pets", "ViewerTextures")
SIZE = 256


def checker(x, y):
    return (240, 90, 120) if (x // 32 + y // 32) % 2 == 0 else (255, 240, 200)


def stripes(x, y):
    return (60, 170, 230) if ((x + y) // 24) % 2 == 0 else (250, 250, 250)


def dots(x, y):
    cx, cy = (x // 40) * 40 + 20, (y // 40) * 40 + 20
    return (250, 200, 40) if math.hypot(x - cx, y - cy) < 12 else (120, 70, 190)


def grid(x, y):
    if x < 64 and y < 64:
        return (230, 40, 40)
    if x >= SIZE - 64 and y >= SIZE - 64:
        return (40, 80, 230)
    return (30, 30, 30) if x % 32 < 3 or y % 32 < 3 else (120, 220, 140)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, paint in (("Checker", checker), ("Stripes", stripes), ("Dots", dots), ("Grid", grid)):
        rows = []
        for y in range(SIZE):
            row = bytearray()
            for x in range(SIZE):
                row += bytes(paint(x, y)) + b"\xff"
            rows.append(row)
        write_png(os.path.join(OUT, "TestSkin_" + name + ".png"), SIZE, SIZE, rows)


if __name__ == "__main__":
    main()

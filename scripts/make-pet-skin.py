#!/usr/bin/env python3
"""Draws the pets' default skin, assets/Resources/Pets/DefaultPetTexture.png (1024 x 1024).

The plain skin a pet wears until it is painted: a warm cream coat, lighter towards the middle
of the sheet (the belly of the skin's mapping). Deterministic; run from anywhere: scripts/make-pet-skin.py.
The output is committed.
"""

import os

from pngfile import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Resources", "Pets")
SIZE = 1024


def main():
    os.makedirs(OUT, exist_ok=True)
    base = (246, 236, 218)
    belly = (255, 250, 240)
    rows = []
    for y in range(SIZE):
        row = bytearray(SIZE * 4)
        v = abs(y / (SIZE - 1) - 0.5) * 2.0  # 0 in the middle band, 1 at the edges
        mix = max(0.0, 1.0 - v * 1.6)
        pixel = bytes(max(0, min(255, int(round(base[c] + (belly[c] - base[c]) * mix)))) for c in range(3)) + b"\xff"
        row[:] = pixel * SIZE
        rows.append(row)
    write_png(os.path.join(OUT, "DefaultPetTexture.png"), SIZE, SIZE, rows)


if __name__ == "__main__":
    main()

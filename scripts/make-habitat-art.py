#!/usr/bin/env python3
"""Draws the stand-in art of the habitat's tiles.

Built-in sprites under assets/Resources/Habitat/ (read by path): for each tile theme (Arctic,
Beach, House, Whimsy, Safari) its ground ("Ground_<Theme>") and back wall ("Wall_<Theme>"), the
sky's white ramp ("SkyGradient", tinted by the sky colours), and the two props the habitat
builds itself ("ColoringStation", "GroomingTruck") and the glow under a drop target while a pet is
carried ("InterceptHighlight"). Every image is plain shapes from distance
functions, one sample a pixel with a one-pixel soft edge, so a run always writes the same bytes.
Run from anywhere: scripts/make-habitat-art.py; the output is committed.
"""

import os

import pngfile
from shapes import box, circle, draw, ellipse, ring, star, union

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Resources", "Habitat")


def hexc(text, alpha=255):
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def save(name, width, height, rows):
    os.makedirs(OUT, exist_ok=True)
    pngfile.write_png(os.path.join(OUT, name + ".png"), width, height,
                      (bytes(c for px in row for c in px) for row in rows))


def spots(shape, colour, count, seed):
    # Motifs at fixed, spread places (a small linear congruence, no random source).
    out, v = [], seed
    for _ in range(count):
        v = (v * 1103515245 + 12345) % 2147483648
        x = (v % 1000) / 1000.0
        v = (v * 1103515245 + 12345) % 2147483648
        y = 0.1 + (v % 1000) / 1000.0 * 0.3
        out.append((shape(x, y), colour))
    return out


THEMES = {
    "Arctic": ("EEF4FF", "BFD6F2", lambda x, y: star(x, y, 0.02, 6, 0.4), "FFFFFF"),
    "Beach": ("F4DE9C", "7FC4E8", lambda x, y: ellipse(x, y, 0.02, 0.01), "E0B96A"),
    "House": ("B98C60", "F2DDBA", lambda x, y: box(x, y, 0.03, 0.008, 0.004), "9C7048"),
    "Whimsy": ("BFE6A0", "DDB8F2", lambda x, y: star(x, y, 0.018), "FFF4A8"),
    "Safari": ("DCC070", "B8CC78", lambda x, y: ellipse(x, y, 0.015, 0.006), "B89A48"),
}


def main():
    for theme, (ground, wall, motif, motif_colour) in THEMES.items():
        save("Ground_" + theme, 256, 128, draw(256, 128, spots(motif, hexc(motif_colour), 40, len(theme)), hexc(ground)))
        save("Wall_" + theme, 256, 128, draw(256, 128, [
            (box(0.5, 0.48, 0.5, 0.02), hexc(motif_colour, 160)),
            (box(0.5, 0.5 - 0.02, 0.5, 0.01), (255, 255, 255, 90))], hexc(wall)))
    save("SkyGradient", 8, 64, [[(255, 255, 255, 255)] * 8 for _ in range(64)])
    save("ColoringStation", 200, 160, draw(200, 160, [
        (box(0.5, 0.5, 0.46, 0.26, 0.04), hexc("F29A3A")),
        (box(0.5, 0.22, 0.48, 0.06, 0.03), hexc("D24C4C")),
        (union(circle(0.3, 0.52, 0.06), circle(0.5, 0.52, 0.06), circle(0.7, 0.52, 0.06)), (255, 255, 255, 220))]))
    save("GroomingTruck", 240, 160, draw(240, 160, [
        (box(0.45, 0.4, 0.4, 0.2, 0.04), hexc("E6596E")),
        (box(0.82, 0.45, 0.12, 0.15, 0.03), hexc("F7D2DA")),
        (circle(0.25, 0.62, 0.07), (50, 50, 60, 255)), (circle(0.75, 0.62, 0.07), (50, 50, 60, 255)),
        (star(0.42, 0.38, 0.08), (255, 255, 255, 255))]))
    save("InterceptHighlight", 96, 48, draw(96, 48, [
        (ellipse(0.5, 0.25, 0.4, 0.18), hexc("FFF27A", 70)),
        (ring(ellipse(0.5, 0.25, 0.44, 0.2), 0.025), hexc("FFF27A", 230))]))


if __name__ == "__main__":
    main()

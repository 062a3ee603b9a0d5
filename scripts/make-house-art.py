#!/usr/bin/env python3
"""Draws the stand-in art of the habitat's house tile.

Built-in sprites under assets/Resources/House/ (read by path "House/NAME"): the grooming truck,
the check-up cabinet, the bathroom with its door and door light, the scale's base, top and
arrow, the heart-beat tablet with its heart, circle and readout, the faucet, the light switch,
the disco ball, the party lights, a flare, the room's darkness, a window beam, a blinking light
on and off, the mirror, the side walls' faces and a cloud. Shapes are light grey and white, so
the scene tints them; every image is plain shapes from distance functions, one sample a pixel,
so a run always writes the same bytes. Run from anywhere: scripts/make-house-art.py; the output
is committed.
"""

import os

import pngfile
from shapes import box, circle, draw, ellipse, minus, ring, star, union

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "..", "assets", "Resources", "House")

WHITE = (255, 255, 255, 255)
LIGHT = (225, 225, 225, 255)
GREY = (170, 170, 170, 255)
DARK = (90, 90, 90, 255)


def save(name, width, height, layers, ground=(0, 0, 0, 0)):
    os.makedirs(FOLDER, exist_ok=True)
    rows = draw(width, height, layers, ground)
    pngfile.write_png(os.path.join(FOLDER, name + ".png"), width, height,
                      (bytes(c for px in row for c in px) for row in rows))


def main():
    # Aspect: y runs 0..height/width.
    save("GroomingTruck", 96, 72, [
        (box(0.45, 0.42, 0.4, 0.25, 0.05), WHITE),
        (box(0.86, 0.5, 0.1, 0.17, 0.04), LIGHT),
        (box(0.3, 0.35, 0.12, 0.1, 0.02), GREY),
        (circle(0.25, 0.7, 0.07), DARK), (circle(0.75, 0.7, 0.07), DARK)])
    save("CheckupCabinet", 60, 72, [
        (box(0.5, 0.6, 0.45, 0.55, 0.04), WHITE),
        (box(0.5, 0.25, 0.08, 0.02), GREY), (box(0.5, 0.25, 0.02, 0.08), GREY)])
    save("Bathroom", 66, 78, [(box(0.5, 0.6, 0.46, 0.56, 0.05), WHITE), (box(0.5, 0.68, 0.3, 0.42), LIGHT)])
    save("BathroomDoor", 48, 69, [(box(0.5, 0.72, 0.44, 0.66, 0.03), WHITE), (circle(0.8, 0.75, 0.05), DARK)])
    save("BathroomDoorLight", 16, 16, [(circle(0.5, 0.5, 0.45), WHITE)])
    save("ScaleBase", 64, 12, [(box(0.5, 0.094, 0.48, 0.08, 0.03), WHITE)])
    save("ScaleTop", 64, 8, [(box(0.5, 0.0625, 0.47, 0.05, 0.02), WHITE)])
    save("ScaleArrow", 8, 32, [(box(0.5, 2.0, 0.25, 1.9), WHITE)])
    save("HeartBeatTablet", 48, 36, [(box(0.5, 0.375, 0.47, 0.34, 0.06), WHITE), (box(0.5, 0.375, 0.38, 0.26, 0.03), GREY)])
    heart = union(circle(0.36, 0.4, 0.2), circle(0.64, 0.4, 0.2),
                  lambda x, y: max(abs(x - 0.5) + (y - 0.45) * 0.9 - 0.37, 0.45 - y))
    save("HeartIcon", 24, 24, [(heart, WHITE)])
    save("CircleIcon", 24, 24, [(ring(circle(0.5, 0.5, 0.38), 0.06), WHITE)])
    save("HeartBeatReadout", 48, 8, [(box(0.5, 0.083, 0.47, 0.03), WHITE)])
    save("Faucet", 40, 28, [(box(0.35, 0.45, 0.3, 0.1, 0.04), WHITE), (box(0.6, 0.55, 0.05, 0.12, 0.02), LIGHT),
                            (box(0.25, 0.25, 0.05, 0.1, 0.02), GREY)])
    save("LightSwitch", 20, 32, [(box(0.5, 0.8, 0.45, 0.75, 0.08), WHITE), (box(0.5, 0.8, 0.12, 0.3, 0.04), GREY)])
    save("DiscoBall", 40, 40, [(circle(0.5, 0.5, 0.46), LIGHT),
                               (ring(circle(0.5, 0.5, 0.3), 0.015), GREY), (ring(circle(0.5, 0.5, 0.15), 0.015), GREY),
                               (star(0.35, 0.35, 0.1, 4, 0.3), WHITE)])
    save("PartyLights", 64, 32, [(ellipse(0.25, 0.25, 0.2, 0.22), (255, 255, 255, 140)),
                                 (ellipse(0.75, 0.25, 0.2, 0.22), (255, 255, 255, 140))])
    save("LightFlare", 32, 32, [(star(0.5, 0.5, 0.48, 8, 0.25), (255, 255, 255, 200)), (circle(0.5, 0.5, 0.15), WHITE)])
    save("RoomDarkness", 16, 16, [], WHITE)
    save("WindowBeam", 24, 64, [(lambda x, y: abs(x - 0.5) - (0.15 + 0.25 * y / 2.67), (255, 255, 255, 160))])
    save("BlinkOn", 16, 16, [(circle(0.5, 0.5, 0.45), WHITE)])
    save("BlinkOff", 16, 16, [(ring(circle(0.5, 0.5, 0.4), 0.05), WHITE)])
    save("Mirror", 36, 48, [(ellipse(0.5, 0.667, 0.45, 0.6), (255, 255, 255, 200)),
                            (minus(ellipse(0.5, 0.667, 0.45, 0.6), ellipse(0.5, 0.667, 0.4, 0.55)), GREY)])
    save("OuterWall", 8, 64, [], WHITE)
    save("InnerWall", 8, 64, [(box(0.5, 4.0, 0.3, 3.9), LIGHT)], WHITE)
    save("Cloud", 64, 26, [(union(ellipse(0.3, 0.25, 0.22, 0.14), ellipse(0.6, 0.2, 0.28, 0.17),
                                  ellipse(0.8, 0.28, 0.17, 0.1)), WHITE)])


if __name__ == "__main__":
    main()

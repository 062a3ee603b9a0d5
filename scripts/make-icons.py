#!/usr/bin/env python3
"""Draws the built-in UI images under assets/Resources/UI_General/ as PNG files.

The icons (the loading spinner among them) are white shapes on a clear ground (the buttons tint
their backgrounds, not the icons); Button_Round is the white disc behind a button's icon and Message_Panel the rounded card
of the message screens; the Bubble_ images are the pet bubbles' icons. Every image is drawn from distance functions with 4 x 4 samples a pixel,
so edges are smooth. Run from anywhere: scripts/make-icons.py; the output is committed.
"""

import math
import os

from pngfile import write_png

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Resources", "UI_General")
SAMPLES = 4


# Distance functions in a unit square (x right, y down, 0..1); negative inside.
def segment(ax, ay, bx, by, radius):
    def d(x, y):
        px, py = x - ax, y - ay
        vx, vy = bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - radius
    return d


def circle(cx, cy, radius):
    return lambda x, y: math.hypot(x - cx, y - cy) - radius


def box(cx, cy, hw, hh, corner):
    def d(x, y):
        qx = abs(x - cx) - hw + corner
        qy = abs(y - cy) - hh + corner
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - corner
    return d


def polygon(points, corner=0.0):
    """A convex or concave polygon, its edges pushed out by `corner` (rounded corners)."""
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy = bx - ax, by - ay
            px, py = x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / vy:
                inside = not inside
        return (-best if inside else best) - corner
    return d


def ring_arc(cx, cy, radius, width, start_deg, end_deg):
    """A thick arc with round ends, from start to end angle (degrees, counter-clockwise on screen)."""
    a0, a1 = math.radians(start_deg), math.radians(end_deg)

    def d(x, y):
        ang = math.atan2(-(y - cy), x - cx)
        lo, hi = min(a0, a1), max(a0, a1)
        while ang < lo:
            ang += 2 * math.pi
        if ang <= hi:
            return abs(math.hypot(x - cx, y - cy) - radius) - width
        ends = [(cx + radius * math.cos(a), cy - radius * math.sin(a)) for a in (a0, a1)]
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(shape, *holes):
    return lambda x, y: max(shape(x, y), *(-h(x, y) for h in holes))


def render(size, layers):
    """layers: list of (distance function, (r, g, b, a)) painted bottom first."""
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            r = g = b = a = 0.0
            for (shape, colour) in layers:
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = (px + (sx + 0.5) / SAMPLES) / size
                        y = (py + (sy + 0.5) / SAMPLES) / size
                        if shape(x, y) <= 0.0:
                            hits += 1
                cover = hits / (SAMPLES * SAMPLES) * colour[3] / 255.0
                if cover <= 0.0:
                    continue
                out_a = cover + a * (1.0 - cover)
                r = (colour[0] * cover + r * a * (1.0 - cover)) / out_a
                g = (colour[1] * cover + g * a * (1.0 - cover)) / out_a
                b = (colour[2] * cover + b * a * (1.0 - cover)) / out_a
                a = out_a
            row += bytes((int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))))
        rows.append(row)
    return rows


WHITE = (255, 255, 255, 255)
STROKE = 0.075  # half width of the icons' strokes

ICONS = {
    # An arrow pointing left: a shaft and a rounded head.
    "Icon_BackArrow": [(union(segment(0.30, 0.50, 0.80, 0.50, STROKE),
                              segment(0.24, 0.50, 0.50, 0.24, STROKE),
                              segment(0.24, 0.50, 0.50, 0.76, STROKE)), WHITE)],
    # A cross.
    "Icon_X": [(union(segment(0.25, 0.25, 0.75, 0.75, STROKE + 0.01),
                      segment(0.75, 0.25, 0.25, 0.75, STROKE + 0.01)), WHITE)],
    # A blank page with a plus: start the page afresh.
    "Icon_NewPage": [(union(subtract(box(0.44, 0.52, 0.22, 0.30, 0.04), box(0.44, 0.52, 0.14, 0.22, 0.02)),
                            segment(0.72, 0.22, 0.72, 0.46, STROKE * 0.8), segment(0.60, 0.34, 0.84, 0.34, STROKE * 0.8)),
                      WHITE)],
    # A bin with a lid: throw the coloured page away.
    "Icon_Trash": [(union(box(0.50, 0.24, 0.28, 0.04, 0.02), box(0.50, 0.18, 0.08, 0.04, 0.02),
                          subtract(polygon([(0.28, 0.32), (0.72, 0.32), (0.66, 0.82), (0.34, 0.82)], 0.03),
                                   box(0.42, 0.56, 0.025, 0.18, 0.01), box(0.58, 0.56, 0.025, 0.18, 0.01))), WHITE)],
    # An arrow down into an open tray.
    "Icon_SaveToDevice": [(union(segment(0.50, 0.16, 0.50, 0.56, STROKE),
                                 polygon([(0.30, 0.46), (0.70, 0.46), (0.50, 0.66)], 0.03),
                                 segment(0.20, 0.62, 0.20, 0.80, STROKE * 0.8),
                                 segment(0.80, 0.62, 0.80, 0.80, STROKE * 0.8),
                                 segment(0.20, 0.80, 0.80, 0.80, STROKE * 0.8)), WHITE)],
    # A picture: a framed hill under a sun.
    "Icon_SaveToGallery": [(union(subtract(box(0.50, 0.52, 0.34, 0.28, 0.08), box(0.50, 0.52, 0.26, 0.20, 0.03)),
                                  polygon([(0.26, 0.70), (0.44, 0.46), (0.56, 0.60), (0.64, 0.52), (0.74, 0.70)], 0.01),
                                  circle(0.64, 0.38, 0.06)), WHITE)],
    # A play triangle with soft corners.
    "Icon_PlayArrow": [(polygon([(0.34, 0.24), (0.34, 0.76), (0.76, 0.50)], 0.05), WHITE)],
    # A curved arrow turning back to the left.
    "Icon_UndoArrow": [(union(ring_arc(0.54, 0.54, 0.22, STROKE * 0.9, -70, 160),
                              polygon([(0.279, 0.615), (0.212, 0.389), (0.475, 0.484)], 0.02)), WHITE)],
    # A large check mark.
    "Icon_CheckMarkLarge": [(union(segment(0.22, 0.52, 0.42, 0.72, STROKE + 0.01),
                                   segment(0.42, 0.72, 0.80, 0.30, STROKE + 0.01)), WHITE)],
    # A paw print: a rounded pad under four toes (the pets button's own icon).
    "Icon_Paw": [(union(box(0.50, 0.66, 0.19, 0.15, 0.13),
                        circle(0.25, 0.43, 0.08), circle(0.40, 0.28, 0.085),
                        circle(0.60, 0.28, 0.085), circle(0.75, 0.43, 0.08)), WHITE)],
    # A loading spinner: eight dots in a ring, fading anticlockwise from the brightest at the top,
    # so that turned clockwise the bright end leads.
    "Icon_Spinner": [(circle(0.5 + 0.34 * math.sin(math.radians(-45 * i)), 0.5 - 0.34 * math.cos(math.radians(-45 * i)),
                             0.095 - 0.006 * i), (255, 255, 255, 255 - 28 * i)) for i in range(8)],
    # Three bars.
    "Icon_Menu": [(union(segment(0.24, 0.30, 0.76, 0.30, STROKE * 0.85),
                         segment(0.24, 0.50, 0.76, 0.50, STROKE * 0.85),
                         segment(0.24, 0.70, 0.76, 0.70, STROKE * 0.85)), WHITE)],
    # A paint brush: a slanted handle, a ferrule and a round tip (the colour button, never coloured).
    "Icon_Coloring": [(union(segment(0.70, 0.22, 0.46, 0.50, STROKE * 0.8),
                             segment(0.46, 0.50, 0.40, 0.57, STROKE * 1.3),
                             circle(0.32, 0.67, 0.11)), WHITE)],
    # A water drop with two bubbles (the colour button of a coloured pet, which leads to the wash).
    "Icon_Washing": [(union(polygon([(0.42, 0.20), (0.24, 0.52), (0.60, 0.52)], 0.02),
                            circle(0.42, 0.58, 0.18),
                            subtract(circle(0.72, 0.34, 0.09), circle(0.72, 0.34, 0.05)),
                            subtract(circle(0.74, 0.66, 0.07), circle(0.74, 0.66, 0.035))), WHITE)],
    # A house: a roof over a walled room with a door.
    "Icon_Habitat": [(union(polygon([(0.50, 0.18), (0.18, 0.48), (0.82, 0.48)], 0.03),
                            subtract(box(0.50, 0.64, 0.24, 0.18, 0.03), box(0.50, 0.70, 0.07, 0.12, 0.02))), WHITE)],
    # A barcode of bars of two widths.
    "Icon_ScanCode": [(union(*[box(x, 0.50, w, 0.26, 0.0) for x, w in
                               ((0.24, 0.025), (0.32, 0.045), (0.41, 0.025), (0.48, 0.025),
                                (0.56, 0.045), (0.65, 0.025), (0.74, 0.045))]), WHITE)],
    # A shopping cart: a basket, a handle and two wheels.
    "Icon_WhereToBuy": [(union(polygon([(0.28, 0.30), (0.80, 0.30), (0.72, 0.58), (0.36, 0.58)], 0.03),
                               segment(0.16, 0.24, 0.28, 0.30, STROKE * 0.7),
                               circle(0.40, 0.72, 0.07), circle(0.68, 0.72, 0.07)), WHITE)],
    # Arrows to the previous and the next pet.
    "Icon_ArrowLeft": [(polygon([(0.66, 0.18), (0.66, 0.82), (0.26, 0.50)], 0.06), WHITE)],
    "Icon_ArrowRight": [(polygon([(0.34, 0.18), (0.34, 0.82), (0.74, 0.50)], 0.06), WHITE)],
}

# The pet bubbles' icon pictures, named after the icon state machines' triggers: the emotions
# white, 64 pixels a side (the cloud tints its icon); the care buttons, which show their picture
# as it is, in their colours (the bubbles' pink, the feed button's blue) and 192 pixels a side.
PINK = (201, 8, 167, 255)
FEED_BLUE = (18, 112, 238, 255)
CARE_SIZE = 192
def face(*features):
    """Eyes at the top and the given mouth and marks."""
    return union(circle(0.34, 0.38, 0.07), circle(0.66, 0.38, 0.07), *features)


BUBBLES = {
    "Bubble_Wash": [(union(polygon([(0.50, 0.16), (0.28, 0.52), (0.72, 0.52)], 0.02),
                           circle(0.50, 0.60, 0.22)), PINK)],
    "Bubble_Feed": [(union(polygon([(0.18, 0.50), (0.82, 0.50), (0.70, 0.78), (0.30, 0.78)], 0.04),
                           circle(0.42, 0.42, 0.09), circle(0.58, 0.40, 0.08)), FEED_BLUE)],
    "Bubble_Color": [(union(segment(0.74, 0.20, 0.44, 0.54, STROKE),
                            circle(0.36, 0.66, 0.14)), PINK)],
    "Bubble_Groom": [(union(box(0.50, 0.34, 0.32, 0.08, 0.03),
                            *[segment(0.24 + 0.087 * i, 0.40, 0.24 + 0.087 * i, 0.74, 0.03) for i in range(7)]),
                      PINK)],
    "Bubble_Checkup": [(union(box(0.50, 0.50, 0.10, 0.32, 0.03), box(0.50, 0.50, 0.32, 0.10, 0.03)), PINK)],
    "Bubble_Happy1": [(face(ring_arc(0.50, 0.52, 0.22, 0.05, 200, 340)), WHITE)],
    "Bubble_Happy2": [(face(polygon([(0.26, 0.58), (0.74, 0.58), (0.50, 0.82)], 0.03)), WHITE)],
    "Bubble_Happy3": [(union(ring_arc(0.34, 0.42, 0.08, 0.035, 20, 160), ring_arc(0.66, 0.42, 0.08, 0.035, 20, 160),
                             ring_arc(0.50, 0.52, 0.22, 0.05, 200, 340)), WHITE)],
    "Bubble_Love": [(union(circle(0.36, 0.40, 0.17), circle(0.64, 0.40, 0.17),
                           polygon([(0.21, 0.47), (0.79, 0.47), (0.50, 0.82)], 0.02)), WHITE)],
    "Bubble_Surprise": [(face(subtract(circle(0.50, 0.68, 0.13), circle(0.50, 0.68, 0.07))), WHITE)],
    "Bubble_Sleep": [(union(segment(0.30, 0.30, 0.70, 0.30, 0.05), segment(0.70, 0.30, 0.30, 0.72, 0.05),
                            segment(0.30, 0.72, 0.70, 0.72, 0.05)), WHITE)],
    "Bubble_Dizzy1": [(union(ring_arc(0.50, 0.50, 0.30, 0.05, 0, 300), ring_arc(0.50, 0.50, 0.15, 0.05, 90, 390)), WHITE)],
    "Bubble_Dizzy2": [(union(ring_arc(0.50, 0.36, 0.16, 0.06, -90, 180), segment(0.50, 0.52, 0.50, 0.62, 0.06),
                             circle(0.50, 0.80, 0.06)), WHITE)],
    "Bubble_Yuck": [(face(segment(0.28, 0.70, 0.40, 0.62, 0.04), segment(0.40, 0.62, 0.52, 0.70, 0.04),
                          segment(0.52, 0.70, 0.64, 0.62, 0.04), segment(0.64, 0.62, 0.74, 0.70, 0.04)), WHITE)],
    "Bubble_Bored": [(face(segment(0.32, 0.68, 0.68, 0.68, 0.05)), WHITE)],
}

TEMPLATES = {
    # A white disc with a light grey lower rim, so a tinted button reads as raised.
    "Button_Round": (128, [(circle(0.5, 0.5, 0.48), (200, 200, 200, 255)),
                           (circle(0.5, 0.47, 0.45), WHITE)]),
    # A white card with a soft grey edge and rounded corners (sliced 72 pixels on each side).
    "Message_Panel": (192, [(box(0.5, 0.5, 0.48, 0.48, 0.3), (190, 200, 215, 255)),
                           (box(0.5, 0.49, 0.44, 0.44, 0.26), WHITE)]),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(OUT, name + ".png"), 128, 128, render(128, layers))
    for name, layers in BUBBLES.items():
        size = 64 if layers[0][1] == WHITE else CARE_SIZE
        write_png(os.path.join(OUT, name + ".png"), size, size, render(size, layers))
    for name, (size, layers) in TEMPLATES.items():
        write_png(os.path.join(OUT, name + ".png"), size, size, render(size, layers))


if __name__ == "__main__":
    main()

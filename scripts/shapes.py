"""Distance functions over the unit square (x right, y down; negative inside) and a drawer that
turns layers of them into RGBA rows, one sample a pixel with a one-pixel soft edge. Shared by the
stand-in art scripts."""

import math


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * min(rx, ry)


def box(cx, cy, hw, hh, round_=0.0):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + round_, abs(y - cy) - hh + round_
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - round_
    return d


def star(cx, cy, r, points=5, inner=0.45):
    def d(x, y):
        a = math.atan2(y - cy, x - cx) + math.pi / 2
        seg = 2 * math.pi / points
        t = abs(((a % seg) / seg) * 2 - 1)  # 1 at a tip, 0 between tips
        return math.hypot(x - cx, y - cy) - r * (inner + (1 - inner) * t)
    return d


def union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)


def minus(f, g):
    return lambda x, y: max(f(x, y), -g(x, y))


def ring(f, width):
    return lambda x, y: abs(f(x, y)) - width


def draw(width, height, layers, ground=(0, 0, 0, 0)):
    """layers: (distance function over x in 0..1 and y in 0..height/width, colour), later ones
    drawn over earlier ones; returns rows (top first) of (r, g, b, a) tuples of 0..255."""
    px = 1.0 / width
    rows = []
    for j in range(height):
        y = (j + 0.5) * px
        row = []
        for i in range(width):
            x = (i + 0.5) * px
            r, g, b, a = [c / 255.0 for c in ground]
            for f, colour in layers:
                cov = max(0.0, min(1.0, 0.5 - f(x, y) / px))
                if cov <= 0:
                    continue
                cr, cg, cb, ca = [c / 255.0 for c in colour]
                sa = ca * cov
                out = sa + a * (1 - sa)
                if out > 0:
                    r = (cr * sa + r * a * (1 - sa)) / out
                    g = (cg * sa + g * a * (1 - sa)) / out
                    b = (cb * sa + b * a * (1 - sa)) / out
                a = out
            row.append(tuple(int(round(max(0.0, min(1.0, v)) * 255)) for v in (r, g, b, a)))
        rows.append(row)
    return rows

#!/usr/bin/env python3
"""Draws the stand-in art of the colouring and feeding inventories as PNG files under
assets/Inventory/ and lists each as a "texture" entry of assets/manifest.json, keyed by the name
the data tables use.

Colouring: brush tips (soft white discs and shapes), the paper grain and the glitter noise, the
patterns with their "_Roller" strips and thumbnails, the stamps (white shapes), the stickers and
their "_Icon" versions, the line-art pages (dark outlines on clear), the colouring pages'
thumbnails (a motif on a white card) and the wand effect thumbnails. Feeding: treat icons and thumbnails, and per flavour its two icons, background,
particle and treat texture. Every image is plain shapes from distance functions, one sample a
pixel with a one-pixel soft edge; noise comes from a fixed-seed generator, so a run always
writes the same bytes. Run from anywhere: scripts/make-inventory-art.py; the output is committed.
"""

import json
import math
import os
import random

import pngfile
from shapes import box, circle, ring, star, union
from shapes import draw as draw_rect

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
FOLDER = "Inventory"


def write_png(path, width, height, pixels):
    """pixels: list of rows (top first) of (r, g, b, a) tuples of 0..255."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pngfile.write_png(path, width, height, (bytes(c for px in row for c in px) for row in pixels))








def heart(cx, cy, s):
    def d(x, y):
        u, v = (x - cx) / s, -(y - cy) / s + 0.25
        q = (u * u + v * v - 0.3) ** 3 - u * u * v ** 3 * 0.9
        return -0.05 if q < 0 else 0.05 * min(1.0, q * 40)
    return d






SHAPES = {
    "Circle": circle(0.5, 0.5, 0.38),
    "Star": star(0.5, 0.53, 0.42),
    "Heart": heart(0.5, 0.5, 0.42),
    "Diamond": lambda x, y: (abs(x - 0.5) + abs(y - 0.5)) - 0.38,
    "Flower": union(*[circle(0.5 + 0.2 * math.cos(a), 0.5 + 0.2 * math.sin(a), 0.16) for a in
                      [i * math.pi * 2 / 5 for i in range(5)]], circle(0.5, 0.5, 0.14)),
    "Leaf": lambda x, y: max(circle(0.3, 0.7, 0.5)(x, y), circle(0.7, 0.3, 0.5)(x, y)),
    "Sun": union(circle(0.5, 0.5, 0.24), star(0.5, 0.5, 0.44, 10, 0.7)),
    "Cloud": union(circle(0.35, 0.58, 0.18), circle(0.55, 0.45, 0.22), circle(0.7, 0.6, 0.16), box(0.52, 0.66, 0.22, 0.1)),
    "Paw": union(circle(0.5, 0.62, 0.2), circle(0.28, 0.38, 0.09), circle(0.43, 0.28, 0.09), circle(0.58, 0.28, 0.09),
                 circle(0.73, 0.38, 0.09)),
    "Bone": union(box(0.5, 0.5, 0.26, 0.08), circle(0.24, 0.42, 0.1), circle(0.24, 0.58, 0.1), circle(0.76, 0.42, 0.1),
                  circle(0.76, 0.58, 0.1)),
    "Fish": union(lambda x, y: math.hypot((x - 0.45) / 1.6, y - 0.5) - 0.16,
                  lambda x, y: max(abs(y - 0.5) - (x - 0.68) * 0.9, x - 0.88, 0.68 - x)),
    "Bird": union(circle(0.45, 0.55, 0.22), circle(0.66, 0.36, 0.12), lambda x, y: max(abs(y - 0.36) - (0.86 - x) * 0.5, 0.76 - x)),
    "Bow": union(lambda x, y: max(abs(y - 0.5) - abs(x - 0.5) * 0.8, abs(x - 0.5) - 0.36), circle(0.5, 0.5, 0.08)),
    "Cupcake": union(circle(0.5, 0.42, 0.24), lambda x, y: max(abs(x - 0.5) - (0.2 - (y - 0.55) * 0.2), 0.55 - y, y - 0.85)),
    "IceCream": union(circle(0.5, 0.36, 0.2), lambda x, y: max(abs(x - 0.5) - (0.9 - y) * 0.45, 0.45 - y, y - 0.9)),
    "Cookie": circle(0.5, 0.5, 0.36),
    "Rainbow": lambda x, y: max(abs(math.hypot(x - 0.5, y - 0.75) - 0.32) - 0.12, y - 0.75),
    "Bubbles": union(circle(0.38, 0.6, 0.2), circle(0.65, 0.38, 0.14), circle(0.7, 0.7, 0.09)),
    "Crown": lambda x, y: max(box(0.5, 0.62, 0.32, 0.14)(x, y) if y > 0.5 else
                              (abs(((x - 0.18) / 0.32 * 2) % 1 - 0.5) * 0.32 - (y - 0.25) * 0.55), 0.18 - x, x - 0.82, y - 0.76),
    "Sunglasses": union(box(0.3, 0.5, 0.16, 0.1), box(0.7, 0.5, 0.16, 0.1), box(0.5, 0.44, 0.1, 0.03)),
    "PawPrint": union(circle(0.5, 0.62, 0.2), circle(0.3, 0.36, 0.09), circle(0.5, 0.28, 0.09), circle(0.7, 0.36, 0.09)),
    "Carrot": union(lambda x, y: max(abs(x - 0.5) - (0.85 - y) * 0.22, 0.3 - y, y - 0.85), box(0.5, 0.22, 0.03, 0.1)),
    "Donut": ring(circle(0.5, 0.5, 0.27), 0.12),
    "Pretzel": union(ring(circle(0.37, 0.45, 0.16), 0.05), ring(circle(0.63, 0.45, 0.16), 0.05), ring(circle(0.5, 0.62, 0.2), 0.05)),
    "Apple": union(circle(0.4, 0.56, 0.22), circle(0.6, 0.56, 0.22), box(0.5, 0.26, 0.025, 0.08)),
    "Drop": lambda x, y: min(circle(0.5, 0.6, 0.24)(x, y), max(abs(x - 0.5) - (y - 0.15) * 0.55, y - 0.6, 0.15 - y)),
}




def draw(size, layers, ground=(0, 0, 0, 0)):
    return draw_rect(size, size, layers, ground)


def field(width, height, colour_at):
    return [[colour_at(i / width, j / height) for i in range(width)] for j in range(height)]


def hex_colour(text, alpha=255):
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


WHITE = (255, 255, 255, 255)
INK = (40, 36, 48, 255)
entries = []


def save(sub, name, width, height, pixels):
    rel = f"{FOLDER}/{sub}/{name}.png"
    write_png(os.path.join(ASSETS, rel), width, height, pixels)
    entries.append({"key": name, "kind": "texture", "file": rel})


def shape_image(sub, name, shape, colour, size, ground=(0, 0, 0, 0), outline=None):
    layers = [(SHAPES[shape], colour)]
    if outline:
        layers.append((ring(SHAPES[shape], 0.012), outline))
    save(sub, name, size, size, draw(size, layers, ground))


def soft_disc(size, hardness):
    def colour(x, y):
        d = math.hypot(x - 0.5, y - 0.5) / 0.5
        a = max(0.0, min(1.0, (1 - d) / max(1e-3, 1 - hardness)))
        return (255, 255, 255, int(round(a * 255)))
    return field(size, size, colour)


def noise(size, seed, density, grain):
    rng = random.Random(seed)
    return [[(255, 255, 255, int(rng.random() ** grain * 255) if rng.random() < density else 0) for _ in range(size)]
            for _ in range(size)]


def pattern(name, a, b):
    """A tileable pattern of colours a and b as a function over the unit square."""
    def at(x, y):
        if name == "PolkaDots":
            on = math.hypot((x * 4) % 1 - 0.5, (y * 4) % 1 - 0.5) < 0.28
        elif name == "Stripes":
            on = ((x + y) * 6) % 1 < 0.5
        elif name == "Stars":
            on = SHAPES["Star"]((x * 3) % 1, (y * 3) % 1) < 0
        elif name == "Rainbow":
            hues = [(228, 60, 60), (246, 150, 40), (250, 220, 60), (80, 190, 90), (60, 130, 220), (140, 80, 200)]
            return hues[int(y * 6) % 6] + (255,)
        elif name == "Hearts":
            on = SHAPES["Heart"]((x * 3) % 1, (y * 3) % 1) < 0
        elif name == "Leopard":
            cx, cy = (x * 4) % 1, (y * 4 + 0.5 * (int(x * 4) % 2)) % 1
            on = 0.12 < math.hypot(cx - 0.5, cy - 0.5) < 0.24
        elif name == "Zebra":
            on = math.sin((x * 5 + 0.15 * math.sin(y * 12.566)) * 2 * math.pi) > 0.2
        else:  # GlitterSwirl
            r = math.hypot(x - 0.5, y - 0.5)
            on = math.sin(math.atan2(y - 0.5, x - 0.5) * 3 + r * 30) > 0
        return b if on else a
    return at


def colour_of(rgba):
    return tuple(int(round(c * 255)) for c in (rgba["r"], rgba["g"], rgba["b"], rgba["a"]))


def table(name):
    with open(os.path.join(ASSETS, "Data", name + ".json")) as f:
        return json.load(f)


def coloring():
    tips = {"Crayon": 0.2, "Pencil": 0.7, "Marker": 0.9, "MarkerBasic": 0.9, "PaintBrush": 0.3, "Pen": 0.95,
            "Eraser": 0.8, "FillBucket": 1.0, "GlitterDot": 0.6, "GlitterDotBasic": 0.6, "PatternRoller": 0.85,
            "GlitterPatternRoller": 0.85, "Stamp": 1.0, "WandSparkle": 0.1, "WandTrail": 0.4}
    brushes = table("BrushesData")["Brushes"]
    for key in sorted({b["Tip"] for b in brushes if b["Tip"]}):
        save("Brushes", key, 64, 64, soft_disc(64, tips.get(key.replace("BrushTip_", ""), 0.5)))
    save("Brushes", "BrushPattern_Paper", 128, 128, noise(128, 11, 0.6, 3))
    save("Brushes", "BrushExtra_GlitterNoise", 128, 128, noise(128, 23, 0.15, 0.5))

    for row in table("PatternsData")["Patterns"]:
        name = row["PatternId"].replace("Pattern_", "")
        colours = [colour_of(c) for c in row["InputColors"]] or [WHITE, INK]
        a, b = colours[0], colours[-1]
        at = pattern(name, a, b)
        save("Patterns", row["PatternId"], 128, 128, field(128, 128, at))
        save("Patterns", row["PatternId"] + "_Roller", 128, 32, field(128, 32, lambda x, y: at(x, y / 4)))
        thumb = field(64, 64, at)
        for j in range(64):  # round the thumbnail's corners off
            for i in range(64):
                if box(0.5, 0.5, 0.4, 0.4)((i + 0.5) / 64, (j + 0.5) / 64) > 0.08:
                    thumb[j][i] = (0, 0, 0, 0)
        save("Patterns", row["TextureThumb"], 64, 64, thumb)

    for row in table("StampsData")["Stamps"]:
        shape_image("Stamps", row["Asset"], row["Asset"].replace("Stamp_", ""), WHITE, 128)

    palette = [(240, 90, 110, 255), (250, 170, 60, 255), (90, 180, 240, 255), (150, 110, 220, 255),
               (90, 200, 140, 255), (250, 210, 80, 255)]
    for n, row in enumerate(table("StickersData")["Stickers"]):
        shape = row["Asset"].replace("Sticker_", "")
        shape_image("Stickers", row["Asset"], shape, palette[n % len(palette)], 128, outline=WHITE)
        shape_image("Stickers", row["Asset"] + "_Icon", shape, palette[n % len(palette)], 64,
                    ground=(255, 255, 255, 0), outline=WHITE)

    art = {"Terrier": "Paw", "Kitten": "Heart", "Bunny": "Cloud", "Lion": "Sun", "Elephant": "Circle",
           "Unicorn": "Star", "Dragon": "Diamond", "Dolphin": "Fish", "Penguin": "Drop", "RainbowFrame": "Rainbow"}
    for row in table("LineArtData")["LineArt"]:
        name = row["Asset"].replace("LineArt_", "")
        outline = ring(SHAPES[art.get(name, "Circle")], 0.015)
        save("LineArt", row["Asset"], 256, 256, draw(256, [(outline, INK)]))

    # Page thumbnails: the page's motif outlined on a white card; "ColoringPage_00" stands for a
    # page without a row.
    motifs = {"Terrier": "Paw", "Kitten": "Heart", "Safari": "Sun", "Unicorn": "Rainbow", "Ocean": "Fish",
              "Dragon": "Crown", "Penguin": "Drop", "Pet": "Bow"}
    thumbs = [(row["PageThumb"], motifs.get(row["Name"].split(" ")[0], "Circle"))
              for row in table("ColoringPagesData")["Pages"]] + [("ColoringPage_00", "Circle")]
    for key, motif in thumbs:
        card = box(0.5, 0.5, 0.46, 0.46)
        save("Pages", key, 128, 128, draw(128, [(card, WHITE), (ring(card, 0.01), INK),
                                                (ring(SHAPES[motif], 0.02), INK)]))

    # The colouring station's box art, one per page ("<page id>_Box"): the page's motif coloured in.
    for row in table("ColoringPagesData")["Pages"]:
        motif = motifs.get(row["Name"].split(" ")[0], "Circle")
        card = box(0.5, 0.5, 0.46, 0.46)
        save("Pages", row["Id"] + "_Box", 128, 128, draw(128, [(card, WHITE), (SHAPES[motif], (240, 130, 170, 255)),
                                                              (ring(SHAPES[motif], 0.02), INK)]))

    looks = {"Sparkles": "Star", "Bubbles": "Bubbles", "Hearts": "Heart", "Stars": "Star", "Confetti": "Diamond"}
    for row in table("EffectsData")["Effects"]:
        name = row["Thumb"].replace("EffectThumb_", "")
        shape_image("Effects", row["Thumb"], looks.get(name, "Star"), (250, 200, 80, 255), 64, ground=(120, 80, 200, 255))


def feeding():
    data = table("PetTreatsData")
    tints = [(240, 228, 200, 255), (110, 170, 230, 255), (200, 150, 90, 255), (250, 140, 40, 255),
             (240, 140, 190, 255), (240, 200, 215, 255), (180, 115, 50, 255), (220, 40, 50, 255)]
    for n, row in enumerate(data["Treats"]):
        name = row["Id"].capitalize()
        shape = name if name in SHAPES else "Circle"
        for key in (row["Icon"], row["Thumbnail"]):
            if key:
                shape_image("Treats", key, shape, tints[n % len(tints)], 64, outline=WHITE)
    for row in data["Flavors"]:
        base, accent, shade = (hex_colour(row[k]) for k in ("BaseColor", "AccentColor", "ShadeColor"))
        shape_image("Flavors", row["Icon"], "Drop", base, 64, outline=WHITE)
        shape_image("Flavors", row["Icon2"], "Circle", accent, 64, outline=shade)
        save("Flavors", row["Background"], 128, 128, field(128, 128, lambda x, y: accent if ((x + y) * 4) % 1 < 0.5 else base))
        save("Flavors", row["Particle"], 32, 32, draw(32, [(circle(0.5, 0.5, 0.4), base)]))
        save("Flavors", row["TreatTexture"], 64, 64,
             field(64, 64, lambda x, y: shade if math.hypot((x * 4) % 1 - 0.5, (y * 4) % 1 - 0.5) < 0.15 else base))


def update_manifest():
    path = os.path.join(ASSETS, "manifest.json")
    with open(path) as f:
        lines = f.read().split("\n")
    kept = [line for line in lines if f'"file": "{FOLDER}/' not in line]
    block = ["    " + json.dumps(e) + "," for e in sorted(entries, key=lambda e: e["file"])]
    at = next((i + 1 for i, line in enumerate(kept) if "UI-HD.spriteatlas" in line), None)
    if at is None:
        at = next(i for i, line in enumerate(kept) if line.strip() == "]")
        kept[at - 1] = kept[at - 1].rstrip(",") + ","
        block[-1] = block[-1].rstrip(",")
    kept[at:at] = block
    with open(path, "w") as f:
        f.write("\n".join(kept))


if __name__ == "__main__":
    coloring()
    feeding()
    update_manifest()
    print(f"{len(entries)} images under assets/{FOLDER}/")

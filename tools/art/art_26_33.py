"""Sprites of levels 26-33, written by make_art.py's main():

    Props/portal        a swirling lilac archway on the floor (the world wraps through it)
    Props/bridge_plank  one plank of the hidden bridge, 1 x 0.4 units
    Props/sleep_bubble  "Z z z" over a dozing hero
    Props/word_plate    a wooden board for words in the scene (nine-slice)
"""
from svgkit import OUT, OW, OW_IN, WHITE, circle, ellipse, lit_rrect, line, path, rect

import make_art as art


def make_portal():
    # 120 x 260: a doorway-sized arch whose inside swirls
    arch = "M 14 252 V 70 A 46 46 0 0 1 106 70 V 252 Z"
    inner = "M 28 252 V 74 A 32 32 0 0 1 92 74 V 252 Z"
    out = [path(arch, fill=art.LILAC_SHADE),
           path("M 14 252 V 70 A 46 46 0 0 1 100 64 V 252 Z", fill=art.LILAC),
           path(inner, fill="#7d6bd6"),
           path(inner, fill="#9b8cf0", transform="translate(60 150) scale(0.78) translate(-60 -150)"),
           path(inner, fill="#b9aefa", transform="translate(60 160) scale(0.54) translate(-60 -160)"),
           path(inner, fill="#e3deff", transform="translate(60 170) scale(0.3) translate(-60 -170)")]
    for k, (cx, cy, r) in enumerate(((46, 110, 10), (74, 150, 8), (52, 196, 7), (70, 226, 5))):
        out.append(path(f"M {cx - r} {cy} A {r} {r} 0 1 1 {cx} {cy + r}", stroke=WHITE, sw=3, opacity=0.7 - 0.1 * k))
    out += [path(inner, stroke=OUT, sw=OW_IN),
            path("M 22 120 V 72 Q 24 40 52 30", stroke=WHITE, sw=4, opacity=0.7),
            path(arch, stroke=OUT, sw=OW),
            rect(6, 246, 108, 10, 4, fill=art.STONE_SHADE, stroke=OUT, sw=OW_IN + 1)]
    art.save("Props/portal", 120, 260, out)


def make_bridge_plank():
    out = [lit_rrect(3, 3, 94, 34, 8, art.WOOD, art.WOOD_SHADE, hl=False),
           line(12, 14, 48, 14, stroke=art.WOOD_DARK, sw=3),
           line(56, 26, 88, 26, stroke=art.WOOD_DARK, sw=3),
           path("M 9 28 V 11 H 40", stroke=WHITE, sw=3, opacity=0.6),
           circle(12, 20, 2.5, fill=art.WOOD_DARK), circle(88, 20, 2.5, fill=art.WOOD_DARK),
           rect(3, 3, 94, 34, 8, stroke=OUT, sw=OW)]
    art.save("Props/bridge_plank", 100, 40, out)


def zee(x, y, h):
    """A stroked letter Z, h tall, top-left at (x, y)."""
    d = f"M {x} {y} H {x + 0.7 * h} L {x} {y + h} H {x + 0.7 * h}"
    w = max(3.0, h * 0.2)
    return [path(d, stroke=OUT, sw=w + 5, stroke_linejoin="round", stroke_linecap="round"),
            path(d, stroke=art.LILAC_SHADE, sw=w, stroke_linejoin="round", stroke_linecap="round")]


def make_sleep_bubble():
    out = [ellipse(18, 86, 8, 6, fill=art.CREAM, stroke=OUT, sw=OW_IN),
           ellipse(60, 46, 42, 34, fill=art.CREAM_SHADE),
           ellipse(57, 43, 39, 31, fill=art.CREAM),
           ellipse(60, 46, 42, 34, stroke=OUT, sw=OW)]
    for x, y, h in ((28, 30, 28), (62, 38, 19), (84, 30, 12)):
        out += zee(x, y, h)
    art.save("Props/sleep_bubble", 110, 100, out)


def make_word_plate():
    out = [lit_rrect(4, 4, 132, 72, 14, art.WOOD, art.WOOD_SHADE),
           rect(14, 14, 112, 52, 8, fill=art.CREAM, stroke=art.WOOD_DARK, sw=3)]
    art.save("Props/word_plate", 140, 80, out, side={"pixelsPerUnit": 100, "border": [26, 26, 26, 26]})


def make_all():
    make_portal()
    make_bridge_plank()
    make_sleep_bubble()
    make_word_plate()

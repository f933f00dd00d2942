"""Sprites of levels 49-55: the colour-pair lock's gems and painted code, the picture
tiles of the rotation puzzle, the sliding bridge, the chain of the padlock and the
finale's fireworks. Called from make_art.py's main()."""
import math
import random

from make_art import (CREAM, CREAM_SHADE, GOLD, GOLD_SHADE, GRASS, GRASS_SHADE, GREY, GREY_SHADE, ICE, ICE_SHADE, LEMON,
                      LEMON_SHADE, LILAC, PINK, SKY, SKY_SHADE, WOOD, WOOD_DARK, WOOD_SHADE, save)
from svgkit import OUT, OW, OW_IN, WHITE, circle, ellipse, group, highlight, lit_circle, lit_rrect, line, path, poly, rect

# Tinted sprites are drawn in light greys, so SpriteRenderer colours keep their shading.
TINT, TINT_SHADE = "#ffffff", "#d8d4e4"


def make_gems():
    """Big and small gem of a colour-pair lock button (tinted by the lock)."""
    for name, size in (("gem_big", 80), ("gem_small", 44)):
        c = size / 2
        r = c - 4
        out = [lit_circle(c, c, r, TINT, TINT_SHADE, sw=OW if size > 50 else OW_IN + 1),
               circle(c, c, r * 0.55, stroke=TINT_SHADE, sw=2.5)]
        save(f"Props/{name}", size, size, out)


def make_paint_dots():
    """A wobbly painted dot (tinted): the code brushed on the wall."""
    rnd = random.Random(49)
    for name, size in (("paint_big", 80), ("paint_small", 44)):
        c = size / 2
        pts = []
        for i in range(18):
            a = math.radians(i * 20)
            rr = (c - 5) * (1 + rnd.uniform(-0.07, 0.07))
            pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
        drip = [(c + 3, c + c * 0.6), (c + 6, size - 2), (c + 9, c + c * 0.55)]
        out = [path(poly(pts), fill=TINT, stroke=OUT, sw=OW_IN),
               path(poly(drip), fill=TINT, stroke=OUT, sw=2),
               path(poly(pts), fill=TINT)]
        save(f"Props/{name}", size, size, out)


def picture_full():
    """The whole picture of the rotation puzzle, 240 x 240: a smiling sun over hills."""
    out = [rect(0, 0, 240, 240, 0, fill="#bfe3ff"),
           path("M 0 170 Q 60 120 130 160 Q 190 120 240 150 V 240 H 0 Z", fill=GRASS_SHADE),
           path("M 0 195 Q 80 150 160 190 Q 205 175 240 185 V 240 H 0 Z", fill=GRASS)]
    for i in range(12):
        a = math.radians(i * 30 + 15)
        r0, r1, half = 46, 64, math.radians(9)
        pts = [(120 + r0 * math.cos(a - half), 84 + r0 * math.sin(a - half)),
               (120 + r1 * math.cos(a), 84 + r1 * math.sin(a)),
               (120 + r0 * math.cos(a + half), 84 + r0 * math.sin(a + half))]
        out.append(path(poly(pts), fill="#ffb870", stroke=OUT, sw=OW_IN))
    out.append(lit_circle(120, 84, 44, LEMON, LEMON_SHADE))
    out += [ellipse(104, 76, 5, 8, fill=OUT), ellipse(136, 76, 5, 8, fill=OUT),
            ellipse(96, 94, 7, 4, fill=PINK), ellipse(144, 94, 7, 4, fill=PINK),
            path("M 104 96 Q 120 110 136 96", stroke=OUT, sw=OW_IN + 1)]
    # a little red house bottom-left and a cloud top-right make the quarters distinct
    out += [rect(30, 175, 40, 32, 3, fill="#ff8a80", stroke=OUT, sw=OW_IN),
            path("M 24 178 L 50 154 L 76 178 Z", fill="#e5675e", stroke=OUT, sw=OW_IN),
            rect(44, 189, 12, 18, 2, fill=OUT),
            ellipse(200, 40, 26, 12, fill=WHITE, stroke=OUT, sw=OW_IN),
            ellipse(186, 34, 14, 12, fill=WHITE), ellipse(206, 30, 14, 12, fill=WHITE)]
    return out


def make_picture_tiles():
    """Four quarters of the picture (top-left, top-right, bottom-left, bottom-right), each
    framed as a tile."""
    full = picture_full()
    for i, (dx, dy) in enumerate(((0, 0), (120, 0), (0, 120), (120, 120))):
        out = [group(full, transform=f"translate({-dx} {-dy})"),
               rect(2, 2, 116, 116, 6, stroke=CREAM_SHADE, sw=5),
               rect(2, 2, 116, 116, 6, stroke=OUT, sw=OW_IN)]
        save(f"Props/picture_{i}", 120, 120, out)
    frame = [rect(3, 3, 254, 254, 18, fill=WOOD_SHADE), rect(3, 3, 246, 246, 15, fill=WOOD),
             rect(12, 12, 236, 236, 6, fill=WOOD_DARK), rect(3, 3, 254, 254, 18, stroke=OUT, sw=OW)]
    save("Props/picture_frame", 260, 260, frame)


def make_bridge():
    """A plank bridge (nine-sliced along its length) and a broken one."""
    out = [line(4, 14, 396, 14, stroke=OUT, sw=7), line(4, 14, 396, 14, stroke=WOOD_DARK, sw=3)]
    for x in range(8, 392, 24):
        out.append(lit_rrect(x, 20, 22, 30, 5, WOOD, WOOD_SHADE, sw=OW_IN, hl=False))
    for x in (10, 390):
        out.append(rect(x - 6, 4, 12, 52, 4, fill=WOOD_SHADE, stroke=OUT, sw=OW_IN))
    save("Props/bridge", 400, 60, out, side={"pixelsPerUnit": 100, "border": [24, 0, 24, 0]})
    rnd = random.Random(54)
    out = [path("M 4 14 L 150 20 M 250 22 L 396 14", stroke=OUT, sw=7),
           path("M 4 14 L 150 20 M 250 22 L 396 14", stroke=WOOD_DARK, sw=3)]
    for x in range(8, 392, 24):
        if 140 < x < 250:
            continue
        tilt = rnd.uniform(-8, 8)
        out.append(group([lit_rrect(x, 20, 22, 30, 5, WOOD, WOOD_SHADE, sw=OW_IN, hl=False)],
                         transform=f"rotate({tilt:.1f} {x + 11} 35)"))
    out.append(path("M 150 20 L 160 40 M 250 22 L 240 44", stroke=WOOD_DARK, sw=3))
    for x in (10, 390):
        out.append(rect(x - 6, 4, 12, 52, 4, fill=WOOD_SHADE, stroke=OUT, sw=OW_IN))
    save("Props/bridge_broken", 400, 60, out)


def make_chain():
    """A short hanging chain of steel links, top at the top edge (for the padlock)."""
    out = []
    for i in range(5):
        y = 4 + i * 18
        if i % 2 == 0:
            out += [ellipse(15, y + 10, 8, 11, stroke=OUT, sw=7), ellipse(15, y + 10, 8, 11, stroke=GREY, sw=3.5)]
        else:
            out += [rect(12, y, 6, 22, 3, fill=GREY_SHADE, stroke=OUT, sw=OW_IN)]
    save("Props/chain", 30, 100, out)


def make_fireworks():
    """A firework burst (tinted) and a banner ribbon for the finale."""
    out = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r0, r1 = 26 if i % 2 else 18, 70 if i % 2 else 56
        out.append(line(80 + r0 * math.cos(a), 80 + r0 * math.sin(a), 80 + r1 * math.cos(a),
                        80 + r1 * math.sin(a), stroke=TINT, sw=7 if i % 2 else 5))
        out.append(circle(80 + (r1 + 6) * math.cos(a), 80 + (r1 + 6) * math.sin(a), 5 if i % 2 else 3.5, fill=TINT))
    out.append(circle(80, 80, 10, fill=TINT))
    save("Props/firework", 160, 160, out)
    out = [path("M 10 40 L 40 30 L 40 80 L 10 90 L 24 62 Z", fill="#e5675e", stroke=OUT, sw=OW),
           path("M 290 40 L 260 30 L 260 80 L 290 90 L 276 62 Z", fill="#e5675e", stroke=OUT, sw=OW),
           path("M 30 20 Q 150 0 270 20 L 270 76 Q 150 56 30 76 Z", fill="#ff8a80", stroke=OUT, sw=OW),
           path("M 44 30 Q 150 12 256 30", stroke=WHITE, sw=4, opacity=0.7)]
    for x in (70, 150, 230):
        out.append(path("M {0} 38 l 5 10 l 11 1 l -8 7 l 3 11 l -11 -6 l -11 6 l 3 -11 l -8 -7 l 11 -1 Z"
                        .format(x), fill=LEMON, stroke=OUT, sw=2.5))
    save("Props/banner", 300, 100, out)


def make_lv49_art():
    make_gems()
    make_paint_dots()
    make_picture_tiles()
    make_bridge()
    make_chain()
    make_fireworks()
    make_ice_drips()
    make_ice_wall()


def make_ice_drips():
    """Water drops running off a melting ice block (hung under its bottom edge)."""
    out = []
    for x, y, s in ((22, 10, 1.0), (52, 22, 1.3), (80, 8, 0.9)):
        out.append(path(f"M {x} {y} q {7 * s} {14 * s} 0 {20 * s} q {-7 * s} {-6 * s} 0 {-20 * s} Z",
                        fill=ICE_SHADE, stroke=OUT, sw=OW_IN))
        out.append(circle(x - 1.5 * s, y + 12 * s, 1.8 * s, fill=WHITE))
    save("Props/ice_drips", 100, 50, out)


def make_ice_wall():
    """A tall ice block, 2.2 x 3.4 units, drawn at its size so the outline stays 5 px."""
    w, h = 220, 340
    out = [rect(3, 3, w - 6, h - 6, 22, fill=ICE_SHADE, opacity=0.95),
           rect(3, 3, w - 16, h - 16, 18, fill=ICE, opacity=0.95),
           path("M 30 150 L 140 30", stroke=WHITE, sw=10, opacity=0.9),
           path("M 34 220 L 180 60", stroke=WHITE, sw=6, opacity=0.7),
           path("M 150 300 L 190 256", stroke=WHITE, sw=6, opacity=0.7),
           path("M 120 190 L 146 180 L 160 156 M 146 180 L 170 196", stroke="#8fcfe8", sw=3),
           rect(3, 3, w - 6, h - 6, 22, stroke=OUT, sw=OW)]
    save("Props/ice_wall", w, h, out)

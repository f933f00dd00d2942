#!/usr/bin/env python3
"""Writes every SVG sprite (and its .sprite.json side file) under assets/Art/.

    python3 tools/art/make_art.py            # writes into assets/Art/

Standard library only. Sizes are in pixels at 100 px per world unit; see
assets/Art/README.md for the palette and the rules every sprite follows.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_lv41  # noqa: E402
import character  # noqa: E402
from svgkit import (OUT, OW, OW_IN, WHITE, S, L, circle, document, drop_shadow_rrect, el, ellipse,  # noqa: E402
                    group, highlight, line, linear_gradient, lit_circle, lit_ellipse, lit_rrect, num, path, poly,
                    radial_gradient, rect, star_points, stroke_text, union)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Art")

# ---- palette (keep in step with assets/Art/README.md) ----------------------------
GRASS, GRASS_SHADE = "#9bdb8e", "#74c27a"
DIRT, DIRT_SHADE = "#eac49c", "#d2a57a"
EARTH, EARTH_SHADE = "#d9b08a", "#bf9068"
STONE, STONE_SHADE, STONE_LIGHT = "#cfc8ec", "#aba1d6", "#e8e4f8"
WOOD, WOOD_SHADE, WOOD_DARK = "#f2b880", "#d9975e", "#b8794a"
GOLD, GOLD_SHADE, GOLD_DARK = "#ffd66e", "#f0b440", "#d99a2b"
CORAL, CORAL_SHADE = "#ff8a80", "#e5675e"
PINK, PINK_SHADE = "#ffb3c7", "#f08fa8"
SKY, SKY_SHADE = "#8ec9ff", "#6aaef0"
MINT, MINT_SHADE = "#a8e6bd", "#7fcf9b"
LEMON, LEMON_SHADE = "#ffe066", "#ffc94a"
LILAC, LILAC_SHADE = "#c8b6ff", "#a993f0"
ICE, ICE_SHADE = "#d4f4ff", "#a6e0f5"
CREAM, CREAM_SHADE = "#fff8ec", "#f1e2c8"
GREY, GREY_SHADE = "#d6d2e6", "#b4aecb"
ROCK, ROCK_SHADE = "#b9b2d2", "#958cb8"

written = []


def save(rel, w, h, children, defs=(), side=None):
    full = os.path.join(ROOT, rel + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(document(w, h, children, defs))
    written.append(rel + ".svg")
    if side is not None:
        with open(os.path.join(ROOT, rel + ".sprite.json"), "w", encoding="utf-8") as f:
            json.dump(side, f)
            f.write("\n")
        written.append(rel + ".sprite.json")


# ---- character --------------------------------------------------------------------

def make_character():
    for name, pose in character.POSES.items():
        save(f"Character/{name}", 100, 120, character.draw(pose))
    for name, pose in character.MENU_POSES.items():
        k = 0.4  # 3x scale: outlines come out 6 px
        save(f"Menu/{name}", 300, 360, [group(character.draw(pose, k), transform="scale(3)")])


def make_title_backdrop():
    w, h = 1000, 320
    out = []
    # ribbon tails behind, folded
    for side in (-1, 1):
        cx = w / 2
        x0 = cx + side * 380
        x1 = cx + side * 490
        pts = [(x0, 130), (x1, 130), (x1 - side * 40, 185), (x1, 240), (x0, 240)]
        out.append(path(poly(pts), fill=CORAL, stroke=OUT, sw=6))
        out.append(path(poly([(x0, 240), (cx + side * 400, 262), (cx + side * 400, 232)]), fill=CORAL_SHADE,
                        stroke=OUT, sw=6))
    out.append(drop_shadow_rrect(90, 40, 820, 220, 70, dx=10, dy=12))
    out.append(lit_rrect(90, 40, 820, 220, 70, LEMON, LEMON_SHADE, sw=6, k=14, hl=False))
    out.append(rect(118, 66, 764, 168, 50, stroke=WHITE, sw=5, opacity=0.8))
    out.append(path("M 140 92 Q 142 78 160 78 H 420", stroke=WHITE, sw=9, opacity=0.85))
    for sx, sy, r in ((70, 50, 26), (945, 60, 20), (930, 275, 16), (60, 270, 14), (500, 22, 14)):
        out.append(path(poly(star_points(sx, sy, r, r * 0.42)), fill=LEMON, stroke=OUT, sw=5))
    save("Menu/title_backdrop", w, h, out)


# ---- props ----------------------------------------------------------------------------

def door_frame():
    # stone arch frame, 120 x 180, arch centred at (60, 62), sill at the bottom
    outer = "M 6 176 V 62 A 54 54 0 0 1 114 62 V 176 Z"
    return [path(outer, fill=STONE_SHADE),
            path("M 6 170 V 62 A 54 54 0 0 1 108 58 V 170 Z", fill=STONE),
            path("M 14 110 V 62 A 46 46 0 0 1 40 20", stroke=STONE_LIGHT, sw=5),
            path(outer, stroke=OUT, sw=OW)]


def make_doors():
    inner = "M 22 176 V 64 A 38 38 0 0 1 98 64 V 176 Z"
    closed = door_frame() + [
        path(inner, fill=WOOD_SHADE),
        path("M 22 176 V 64 A 38 38 0 0 1 92 60 V 176 Z", fill=WOOD),
        line(47, 34, 47, 176, stroke=WOOD_DARK, sw=3),
        line(73, 34, 73, 176, stroke=WOOD_DARK, sw=3),
        path(inner, stroke=OUT, sw=OW),
        lit_circle(60, 64, 12, "#cfeeff", "#a6d8f5", sw=OW_IN + 1),
        line(60, 52, 60, 76, stroke=OUT, sw=2.5), line(48, 64, 72, 64, stroke=OUT, sw=2.5),
        lit_circle(84, 122, 6.5, GOLD, GOLD_SHADE, sw=OW_IN + 1),
        rect(0, 170, 120, 9, 4, fill=STONE_SHADE, stroke=OUT, sw=OW_IN + 1),
    ]
    save("Props/door_closed", 120, 180, closed)
    opened = door_frame() + [
        path(inner, fill="#ffc98a"),
        # warm light, brightest low in the doorway: shrunken copies of the opening
        path(inner, fill="#ffdca6", transform="translate(62 130) scale(0.82) translate(-62 -130)"),
        path(inner, fill="#ffecc2", transform="translate(64 136) scale(0.6) translate(-64 -136)"),
        path(inner, fill="#fff8e2", transform="translate(66 142) scale(0.36) translate(-66 -142)"),
        rect(22, 168, 76, 6, fill="#ffc98a"),
        path(inner, stroke=OUT, sw=OW),
        # the leaf swung inwards, seen edge-on at the left jamb
        path("M 22 176 V 70 Q 24 44 36 36 V 168 Z", fill=WOOD_SHADE, stroke=OUT, sw=OW_IN + 1),
        circle(32, 118, 3, fill=GOLD, stroke=OUT, sw=2),
        path(poly(star_points(66, 84, 8, 3, n=4)), fill=WHITE, opacity=0.9),
        path(poly(star_points(80, 118, 5, 2, n=4)), fill=WHITE, opacity=0.8),
        path(poly(star_points(54, 132, 4, 1.6, n=4)), fill=WHITE, opacity=0.7),
        rect(0, 170, 120, 9, 4, fill=STONE_SHADE, stroke=OUT, sw=OW_IN + 1),
    ]
    save("Props/door_open", 120, 180, opened)


def floor_button(top, ceiling=False):
    """100 x 50. Base plate on the floor (or ceiling), a dome cap of height 46-top."""
    out = []
    if not ceiling:
        cap = f"M 18 40 V {num(top + 12)} Q 18 {num(top)} 50 {num(top)} Q 82 {num(top)} 82 {num(top + 12)} V 40 Z"
        out += [path(cap, fill=CORAL_SHADE),
                path(f"M 18 40 V {num(top + 12)} Q 18 {num(top)} 50 {num(top)} Q 76 {num(top)} 76 {num(top + 10)} "
                     f"V 36 H 18 Z", fill=CORAL),
                path(cap, stroke=OUT, sw=OW)]
        if 40 - top > 16:
            out.append(highlight(32, top + 7, 8, 3, angle=-15))
        out.append(lit_rrect(5, 37, 90, 10, 5, GREY, GREY_SHADE, hl=False, k=3))
    else:
        bottom = 50 - top  # cap hangs down to this y
        cap = (f"M 18 10 V {num(bottom - 12)} Q 18 {num(bottom)} 50 {num(bottom)} Q 82 {num(bottom)} 82 "
               f"{num(bottom - 12)} V 10 Z")
        out += [path(cap, fill=CORAL_SHADE),
                path(f"M 18 10 V {num(bottom - 14)} Q 18 {num(bottom - 4)} 50 {num(bottom - 4)} Q 76 {num(bottom - 4)} "
                     f"76 {num(bottom - 14)} V 10 Z", fill=CORAL),
                highlight(30, 18, 7, 3, angle=-15),
                path(cap, stroke=OUT, sw=OW),
                lit_rrect(5, 3, 90, 10, 5, GREY, GREY_SHADE, hl=False, k=3)]
    return [o for o in out if o]


def make_buttons():
    save("Props/floor_button_up", 100, 50, floor_button(12))
    save("Props/floor_button_down", 100, 50, floor_button(28))
    save("Props/ceiling_button", 100, 50, floor_button(12, ceiling=True))


def make_platform():
    # 100 x 100, nine-slice: borders keep the rounded corners and the grass band;
    # every stretched strip is uniform along its stretch direction.
    out = [rect(2.5, 2.5, 95, 95, 18, fill=DIRT_SHADE),
           rect(2.5, 2.5, 87, 87, 14, fill=DIRT),
           # grass band, 30 px
           path("M 2.5 32 V 20.5 A 18 18 0 0 1 20.5 2.5 H 79.5 A 18 18 0 0 1 97.5 20.5 V 32 Z", fill=GRASS_SHADE),
           path("M 2.5 26 V 20.5 A 18 18 0 0 1 20.5 2.5 H 79.5 A 18 18 0 0 1 97.5 20.5 V 26 Z", fill=GRASS),
           path("M 10 11 Q 12 8 20 8 H 80", stroke=WHITE, sw=3.5, opacity=0.7),
           line(2.5, 32, 97.5, 32, stroke=OUT, sw=OW_IN + 1),
           # pebbles in the corner cells only
           ellipse(13, 82, 3.5, 2.5, fill=DIRT_SHADE), ellipse(80, 84, 3, 2, fill=DIRT_SHADE),
           rect(2.5, 2.5, 95, 95, 18, stroke=OUT, sw=OW)]
    save("Props/platform", 100, 100, out, side={"pixelsPerUnit": 100, "border": [22, 22, 22, 40]})


def make_ground():
    out = [path("M 2.5 100 V 16.5 A 14 14 0 0 1 16.5 2.5 H 83.5 A 14 14 0 0 1 97.5 16.5 V 100 Z", fill=EARTH_SHADE),
           path("M 2.5 100 V 16.5 A 14 14 0 0 1 16.5 2.5 H 83.5 A 14 14 0 0 1 91.5 16.5 V 100 Z", fill=EARTH),
           path("M 2.5 24 V 16.5 A 14 14 0 0 1 16.5 2.5 H 83.5 A 14 14 0 0 1 97.5 16.5 V 24 Z", fill=GRASS_SHADE),
           path("M 2.5 19 V 16.5 A 14 14 0 0 1 16.5 2.5 H 83.5 A 14 14 0 0 1 97.5 16.5 V 19 Z", fill=GRASS),
           path("M 9 10 Q 11 7.5 18 7.5 H 82", stroke=WHITE, sw=3, opacity=0.7),
           line(2.5, 24, 97.5, 24, stroke=OUT, sw=OW_IN + 1),
           path("M 2.5 100 V 16.5 A 14 14 0 0 1 16.5 2.5 H 83.5 A 14 14 0 0 1 97.5 16.5 V 100", stroke=OUT, sw=OW)]
    save("Props/ground", 100, 100, out, side={"pixelsPerUnit": 100, "border": [20, 8, 20, 32]})


def make_wall():
    out = [rect(2.5, 2.5, 95, 95, 10, fill=STONE_SHADE),
           rect(2.5, 2.5, 87, 87, 8, fill=STONE),
           path("M 9 80 V 12 Q 9 9 12 9 H 80", stroke=STONE_LIGHT, sw=4),
           rect(2.5, 2.5, 95, 95, 10, stroke=OUT, sw=OW)]
    save("Props/wall", 100, 100, out, side={"pixelsPerUnit": 100, "border": [18, 18, 18, 18]})


CLOUD_PUFFS = [(52, 66, 30), (92, 48, 38), (140, 58, 32), (170, 76, 22), (30, 84, 20)]


def cloud_parts(dy=0):
    parts = [S("circle", cx=x, cy=y + dy, r=r) for x, y, r in CLOUD_PUFFS]
    parts.append(S("rect", x=18, y=62 + dy, width=166, height=36, rx=18, ry=18))
    return parts


def draw_cloud(shadowed):
    out = []
    if shadowed:
        out.append(ellipse(102, 116, 80, 10, fill=OUT, opacity=0.28))
    # outline pass, then shade pass, then the lit pass shifted up-left
    for p in cloud_parts():
        out.append(el(p[1], **p[2], fill=OUT, stroke=OUT, stroke_width=2 * OW))
    for p in cloud_parts():
        out.append(el(p[1], **p[2], fill="#dce9f8"))
    for x, y, r in CLOUD_PUFFS:
        out.append(circle(x - 0.08 * r, y - 0.1 * r, 0.86 * r, fill=WHITE))
    out.append(rect(22, 60, 150, 28, 14, fill=WHITE))
    out.append(highlight(78, 30, 14, 5, angle=-20, opacity=0.9))
    if shadowed:
        # solid clouds carry a darker belly line
        out.append(path("M 30 96 H 172", stroke="#b9cbe6", sw=4))
    return out


def make_clouds():
    save("Props/cloud", 200, 130, draw_cloud(False))
    save("Props/cloud_shadowed", 200, 130, draw_cloud(True))


def make_sun():
    out = []
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1, half = 52, 76, math.radians(9)
        pts = [(80 + r0 * math.cos(a - half), 80 + r0 * math.sin(a - half)),
               (80 + r1 * math.cos(a), 80 + r1 * math.sin(a)),
               (80 + r0 * math.cos(a + half), 80 + r0 * math.sin(a + half))]
        out.append(path(poly(pts), fill=LEMON_SHADE if i % 2 else "#ffb870", stroke=OUT, sw=OW))
    out.append(lit_circle(80, 80, 50, LEMON, LEMON_SHADE))
    out += [ellipse(66, 76, 4.5, 6.5, fill=OUT), ellipse(94, 76, 4.5, 6.5, fill=OUT),
            circle(64.5, 73.5, 1.8, fill=WHITE), circle(92.5, 73.5, 1.8, fill=WHITE),
            ellipse(56, 90, 6, 3.5, fill=PINK, opacity=0.9), ellipse(104, 90, 6, 3.5, fill=PINK, opacity=0.9),
            path("M 70 92 Q 80 101 90 92", stroke=OUT, sw=OW_IN + 0.5)]
    save("Props/sun", 160, 160, out)


def make_clock():
    out = [lit_circle(100, 100, 94, LILAC, LILAC_SHADE),
           circle(100, 100, 76, fill=CREAM, stroke=OUT, sw=OW_IN + 1),
           path("M 100 100 m -66 0 a 66 66 0 0 1 40 -60", stroke=WHITE, sw=5, opacity=0.8)]
    for i in range(12):
        a = math.radians(i * 30 - 90)
        big = i % 3 == 0
        r0 = 56 if big else 62
        out.append(line(100 + r0 * math.cos(a), 100 + r0 * math.sin(a), 100 + 68 * math.cos(a),
                        100 + 68 * math.sin(a), stroke=OUT, sw=6 if big else 3.5))
    out.append(circle(100, 100, 6, fill=OUT))
    save("Props/clock_face", 200, 200, out)
    # hands point up from their pivot; the side file puts the pivot on the hub
    for name, h, length, width, col in (("clock_hand_minute", 96, 76, 11, SKY), ("clock_hand_hour", 70, 50, 14,
                                                                                   CORAL)):
        py = h - 12
        tip = py - length
        d = (f"M {num(12 - width / 2)} {num(py)} L {num(12 - width / 2 + 1.5)} {num(tip + width / 2)} "
             f"Q 12 {num(tip - 2)} {num(12 + width / 2 - 1.5)} {num(tip + width / 2)} L {num(12 + width / 2)} {num(py)} Z")
        hand = [path(d, fill=col, stroke=OUT, sw=OW_IN + 1),
                line(12 - width / 2 + 3.5, py - 6, 12 - width / 2 + 4, tip + width, stroke=WHITE, sw=2.5,
                     opacity=0.7),
                lit_circle(12, py, 8, col, col, sw=OW_IN + 1, hl=False),
                circle(12, py, 2.5, fill=OUT)]
        save(f"Props/{name}", 24, h, hand, side={"pixelsPerUnit": 100, "pivot": [0.5, round(12 / h, 4)]})


def padlock(cx, top, scale=1.0, body=GOLD, body_shade=GOLD_SHADE):
    s = scale
    out = [path(f"M {num(cx - 20 * s)} {num(top + 42 * s)} V {num(top + 26 * s)} A {num(20 * s)} {num(20 * s)} 0 0 1 "
                f"{num(cx + 20 * s)} {num(top + 26 * s)} V {num(top + 42 * s)}", stroke=OUT, sw=(11 + 2 * OW) * s),
           path(f"M {num(cx - 20 * s)} {num(top + 42 * s)} V {num(top + 26 * s)} A {num(20 * s)} {num(20 * s)} 0 0 1 "
                f"{num(cx + 20 * s)} {num(top + 26 * s)} V {num(top + 42 * s)}", stroke=GREY, sw=11 * s),
           path(f"M {num(cx - 20 * s)} {num(top + 34 * s)} V {num(top + 26 * s)} A {num(20 * s)} {num(20 * s)} 0 0 1 "
                f"{num(cx - 6 * s)} {num(top + 7.5 * s)}", stroke=WHITE, sw=3 * s, opacity=0.8),
           lit_rrect(cx - 34 * s, top + 38 * s, 68 * s, 54 * s, 12 * s, body, body_shade, sw=OW * min(1, s + 0.3)),
           circle(cx, top + 60 * s, 7 * s, fill=OUT),
           path(poly([(cx - 4 * s, top + 62 * s), (cx + 4 * s, top + 62 * s), (cx + 2.5 * s, top + 78 * s),
                      (cx - 2.5 * s, top + 78 * s)]), fill=OUT, stroke=OUT, sw=2 * s)]
    return out


def make_locks():
    save("Props/padlock", 80, 100, padlock(40, 3))
    # a steel plate for the number and colour locks; the digits and buttons sit on top
    out = [rect(2.5, 2.5, 115, 115, 20, fill="#b9b2d6"),
           rect(2.5, 2.5, 107, 107, 16, fill="#dcd7f2"),
           rect(16, 16, 88, 88, 10, fill="#cbc4ea", stroke="#aea6d6", sw=3),
           path("M 10 70 V 16 Q 10 10 16 10 H 70", stroke=WHITE, sw=4, opacity=0.8),
           rect(2.5, 2.5, 115, 115, 20, stroke=OUT, sw=OW)]
    for x, y in ((14, 14), (106, 14), (14, 106), (106, 106)):
        out += [circle(x, y, 5, fill=GREY_SHADE, stroke=OUT, sw=2.5), line(x - 3, y - 3, x + 3, y + 3, sw=2)]
    save("Props/lock_panel", 120, 120, out, side={"pixelsPerUnit": 100, "border": [28, 28, 28, 28]})


def make_coin():
    out = [lit_circle(30, 30, 26, GOLD, GOLD_SHADE),
           circle(30, 30, 17, stroke=GOLD_DARK, sw=3),
           path(poly(star_points(30, 31, 10, 4.2)), fill=GOLD_DARK),
           path(poly(star_points(29, 30, 10, 4.2)), fill="#ffe9a6")]
    save("Props/coin", 60, 60, out)
    out = [lit_circle(30, 30, 26, "#ffe47a", GOLD_SHADE),
           path(poly(star_points(30, 32, 24, 10)), fill=GOLD, stroke=OUT, sw=OW),
           highlight(22, 20, 6, 3)]
    out = [path(poly(star_points(30, 32, 27, 11.5)), fill=GOLD_SHADE),
           path(poly(star_points(28.5, 30.5, 23, 9.8)), fill=LEMON),
           highlight(22, 22, 5, 2.5),
           path(poly(star_points(30, 32, 27, 11.5)), stroke=OUT, sw=OW)]
    save("Props/star", 60, 60, out)


def make_crate():
    out = [lit_rrect(3, 3, 94, 94, 8, WOOD, WOOD_SHADE, hl=False),
           rect(17, 17, 66, 66, 3, fill=WOOD_SHADE, stroke=WOOD_DARK, sw=3),
           path("M 22 74 L 74 22 L 80 28 L 28 80 Z", fill=WOOD, stroke=WOOD_DARK, sw=3),
           path("M 9 60 V 11 H 60", stroke=WHITE, sw=3.5, opacity=0.6),
           rect(3, 3, 94, 94, 8, stroke=OUT, sw=OW)]
    for x, y in ((10, 10), (90, 10), (10, 90), (90, 90)):
        out.append(circle(x, y, 2.5, fill=WOOD_DARK))
    save("Props/crate", 100, 100, out)


def make_poster():
    out = [path("M 8 6 H 92 V 118 L 76 134 H 8 Z", fill=CREAM_SHADE),
           path("M 8 6 H 88 V 116 L 74 130 H 8 Z", fill=CREAM),
           # a small picture: sky, sun, hill
           rect(18, 18, 64, 58, 6, fill="#d7efff", stroke=OUT, sw=OW_IN),
           circle(62, 36, 9, fill=LEMON, stroke=OUT, sw=2.5),
           path("M 19.5 74.5 V 62 Q 36 44 54 60 Q 66 52 80.5 62 V 74.5 Z", fill=GRASS, stroke=OUT, sw=2.5),
           line(20, 92, 80, 92, stroke=GREY_SHADE, sw=5), line(20, 106, 64, 106, stroke=GREY_SHADE, sw=5),
           path("M 92 118 L 76 118 L 76 134", fill=CREAM_SHADE, stroke=OUT, sw=OW_IN),
           path("M 8 6 H 92 V 118 L 76 134 H 8 Z", stroke=OUT, sw=OW),
           rect(0, 0, 26, 12, 2, fill=LEMON, opacity=0.75, transform="rotate(-20 13 6)"),
           rect(74, 0, 26, 12, 2, fill=LEMON, opacity=0.75, transform="rotate(20 87 6)")]
    save("Props/poster", 100, 140, out)


def make_ice():
    out = [rect(3, 3, 94, 94, 16, fill=ICE_SHADE, opacity=0.95),
           rect(3, 3, 86, 86, 13, fill=ICE, opacity=0.95),
           path("M 16 50 L 50 16", stroke=WHITE, sw=7, opacity=0.9),
           path("M 18 70 L 70 18", stroke=WHITE, sw=4, opacity=0.7),
           path("M 70 84 L 84 70", stroke=WHITE, sw=4, opacity=0.7),
           path("M 60 62 L 72 58 L 78 48", stroke="#8fcfe8", sw=2.5),
           rect(3, 3, 94, 94, 16, stroke=OUT, sw=OW)]
    save("Props/ice_block", 100, 100, out)


def make_boulder():
    rnd = random.Random(7)
    pts = []
    for i in range(14):
        a = math.radians(i * 360 / 14)
        r = 52 + rnd.uniform(-3, 3)
        pts.append((60 + r * math.cos(a), 60 + r * math.sin(a)))
    inner = [(x - 0.1 * (x - 60) - 4, y - 0.1 * (y - 60) - 4) for x, y in pts]
    out = [path(poly(pts), fill=ROCK_SHADE), path(poly(inner), fill=ROCK),
           highlight(38, 32, 13, 6, angle=-40, opacity=0.7),
           path("M 70 30 L 78 44 L 72 54", stroke=ROCK_SHADE, sw=3.5),
           path("M 34 76 L 46 82", stroke=ROCK_SHADE, sw=3.5),
           ellipse(82, 80, 6, 4, fill=ROCK_SHADE),
           path(poly(pts), stroke=OUT, sw=OW)]
    save("Props/boulder", 120, 120, out)


def make_tiles():
    base = lit_rrect(3, 3, 94, 94, 16, CREAM, CREAM_SHADE)
    x_mark = union([L("M 30 30 L 70 70", 12, CORAL), L("M 70 30 L 30 70", 12, CORAL)], sw=4)
    save("Props/tile_x", 100, 100, [base, x_mark])
    o_mark = union([L("M 50 26 A 24 24 0 1 1 49.9 26", 12, SKY)], sw=4)
    save("Props/tile_o", 100, 100, [base, o_mark])


def make_lights():
    for name, on in (("light_on", True), ("light_off", False)):
        out = []
        if on:
            out.append(circle(40, 40, 39, fill=LEMON, opacity=0.35))
            out.append(circle(40, 40, 33, fill=LEMON, opacity=0.45))
        out.append(circle(40, 40, 28, fill=GREY_SHADE, stroke=OUT, sw=OW))
        if on:
            out.append(lit_circle(40, 40, 21, "#fff3a0", LEMON_SHADE, sw=OW_IN))
            for a in range(0, 360, 45):
                r = math.radians(a)
                out.append(line(40 + 10 * math.cos(r), 40 + 10 * math.sin(r), 40 + 13 * math.cos(r),
                                40 + 13 * math.sin(r), stroke="#ffb870", sw=2.5))
        else:
            out.append(lit_circle(40, 40, 21, "#a9a3c2", "#8c85aa", sw=OW_IN))
        save(f"Props/{name}", 80, 80, out)


def make_balloon():
    out = [path("M 40 90 C 30 104 50 116 40 128 C 30 140 48 148 40 157", stroke=OUT, sw=3),
           path("M 34 92 L 46 92 L 40 82 Z", fill=PINK_SHADE, stroke=OUT, sw=OW_IN),
           lit_ellipse(40, 46, 32, 40, PINK, PINK_SHADE)]
    save("Props/balloon", 80, 160, out)


def make_tree():
    crown = [(150, 110, 78), (88, 150, 58), (212, 150, 58), (120, 200, 56), (185, 200, 56), (150, 72, 52)]
    out = [path("M 128 380 Q 134 300 138 230 H 162 Q 166 300 174 380 Z", fill=WOOD_SHADE),
           path("M 128 380 Q 134 300 138 230 H 156 Q 160 300 164 380 Z", fill=WOOD),
           path("M 150 300 Q 170 270 196 262", stroke=OUT, sw=10 + 2 * OW),
           path("M 150 300 Q 170 270 196 262", stroke=WOOD, sw=10),
           path("M 128 380 Q 134 300 138 230 H 162 Q 166 300 174 380 Z", stroke=OUT, sw=OW),
           rect(100, 376, 100, 10, 5, fill=GRASS_SHADE, stroke=OUT, sw=OW_IN)]
    for x, y, r in crown:
        out.append(circle(x, y, r, fill=OUT, stroke=OUT, sw=2 * OW))
    for x, y, r in crown:
        out.append(circle(x, y, r, fill=GRASS_SHADE))
    for x, y, r in crown:
        out.append(circle(x - 0.09 * r, y - 0.1 * r, 0.84 * r, fill=GRASS))
    out.append(highlight(112, 56, 22, 8, angle=-35, opacity=0.6))
    save("Props/tree", 300, 400, out)


def make_bird():
    out = [path("M 13 32 L 5 22 L 6 37 Z", fill=SKY_SHADE, stroke=OUT, sw=OW_IN + 1),
           lit_ellipse(36, 34, 26, 22, SKY, SKY_SHADE),
           path("M 22 36 Q 32 26 44 36 Q 34 46 22 36 Z", fill=SKY_SHADE, stroke=OUT, sw=OW_IN),
           path("M 60 30 L 76 35 L 60 40 Z", fill="#ffb870", stroke=OUT, sw=OW_IN + 1),
           circle(50, 28, 5, fill=WHITE, stroke=OUT, sw=2.5), circle(51.5, 28.5, 2.6, fill=OUT),
           ellipse(50, 40, 4, 2.5, fill=PINK, opacity=0.9),
           path("M 30 55 L 28 60 M 40 55 L 40 60", stroke=OUT, sw=3)]
    save("Props/bird", 80, 62, out)


def make_brick():
    out = [rect(3, 3, 94, 94, 8, fill="#e88f76"), rect(3, 3, 90, 90, 6, fill="#f4a98e")]
    for y in (26.5, 50, 73.5):
        out.append(line(4, y, 96, y, stroke="#c9735e", sw=3.5))
    rows = [(3, 26.5, (50,)), (26.5, 50, (27, 73)), (50, 73.5, (50,)), (73.5, 97, (27, 73))]
    for y0, y1, xs in rows:
        for x in xs:
            out.append(line(x, y0, x, y1, stroke="#c9735e", sw=3.5))
    out += [path("M 9 20 V 9 H 40", stroke=WHITE, sw=3, opacity=0.6),
            rect(3, 3, 94, 94, 8, stroke=OUT, sw=OW)]
    save("Props/brick", 100, 100, out)


def make_trapdoor():
    out = [lit_rrect(3, 6, 194, 28, 6, WOOD, WOOD_SHADE, hl=False, k=5),
           line(68, 8, 68, 32, stroke=WOOD_DARK, sw=3), line(132, 8, 132, 32, stroke=WOOD_DARK, sw=3),
           line(12, 12, 56, 12, stroke=WHITE, sw=3, opacity=0.6),
           rect(3, 6, 194, 28, 6, stroke=OUT, sw=OW)]
    for x in (14, 170):
        out += [rect(x, 12, 16, 16, 3, fill=GREY_SHADE, stroke=OUT, sw=2.5), circle(x + 8, 20, 2, fill=OUT)]
    save("Props/trapdoor", 200, 40, out)


def make_weight():
    body = "M 34 30 H 106 L 132 112 Q 134 117 128 117 H 12 Q 6 117 8 112 Z"
    out = [path("M 56 32 V 14 A 14 14 0 0 1 84 14 V 32", stroke=OUT, sw=10 + 2 * OW),
           path("M 56 32 V 14 A 14 14 0 0 1 84 14 V 32", stroke=GREY_SHADE, sw=10),
           path(body, fill="#7d7699"),
           path("M 34 30 H 100 L 124 108 H 14 Z", fill="#958eb4"),
           path("M 28 100 L 40 40", stroke=WHITE, sw=4, opacity=0.5),
           path(body, stroke=OUT, sw=OW)]
    text, width = stroke_text("1000", 0, 0, 22, w=3.6, sw=2.5)
    out.append(group([text], transform=f"translate({num(70 - width / 2)} 52)"))
    text2, width2 = stroke_text("KG", 0, 0, 16, w=3, sw=2.5)
    out.append(group([text2], transform=f"translate({num(70 - width2 / 2)} 84)"))
    save("Props/weight_1000kg", 140, 120, out)


def make_slot_machine():
    out = [drop_shadow_rrect(12, 40, 136, 154, 18, dx=4, dy=4),
           # lever on the right
           path("M 146 120 H 154 V 70", stroke=OUT, sw=7 + 2 * OW), path("M 146 120 H 154 V 70", stroke=GREY, sw=7),
           lit_circle(154, 62, 9, CORAL, CORAL_SHADE, sw=OW_IN + 1),
           lit_rrect(10, 38, 136, 154, 18, PINK, PINK_SHADE),
           # top cap with the coin slot
           lit_rrect(24, 12, 108, 34, 14, LILAC, LILAC_SHADE, hl=False),
           rect(54, 22, 48, 9, 4.5, fill=OUT),
           # display with three reels
           rect(26, 62, 104, 52, 10, fill=CREAM, stroke=OUT, sw=OW_IN + 1)]
    for i, (c, sh) in enumerate(((CORAL, CORAL_SHADE), (GOLD, GOLD_SHADE), (SKY, SKY_SHADE))):
        x = 43 + i * 35
        out.append(line(x + 17.5, 66, x + 17.5, 110, stroke=CREAM_SHADE, sw=2.5) if i < 2 else "")
        out.append(lit_circle(x, 88, 11, c, sh, sw=OW_IN))
    out += [rect(40, 128, 76, 16, 8, fill=LEMON, stroke=OUT, sw=OW_IN + 1),
            rect(48, 160, 60, 18, 6, fill=PINK_SHADE, stroke=OUT, sw=OW_IN + 1),
            rect(54, 166, 48, 6, 3, fill=OUT)]
    save("Props/slot_machine", 170, 200, [o for o in out if o])


def make_footprint():
    col = "#8a7fb0"
    out = [ellipse(20, 26, 9, 12, fill=col),
           circle(11, 10, 3.3, fill=col), circle(18, 7, 3.6, fill=col), circle(26, 8, 3.3, fill=col),
           circle(31.5, 13, 2.8, fill=col)]
    save("Props/footprint", 40, 40, out)


def make_sign():
    board = "M 12 24 H 88 L 108 46 L 88 68 H 12 Q 8 68 8 64 V 28 Q 8 24 12 24 Z"
    out = [rect(52, 60, 16, 56, 4, fill=WOOD_SHADE, stroke=OUT, sw=OW),
           path(board, fill=WOOD_SHADE),
           path("M 12 24 H 86 L 102 42 L 84 62 H 12 Q 8 62 8 58 V 28 Q 8 24 12 24 Z", fill=WOOD),
           line(14, 32, 50, 32, stroke=WHITE, sw=3, opacity=0.6),
           path(board, stroke=OUT, sw=OW),
           union([L("M 28 46 H 74", 7), L("M 62 36 L 76 46 L 62 56", 7)], fill=CREAM, sw=2.5),
           rect(36, 112, 48, 6, 3, fill=GRASS_SHADE, stroke=OUT, sw=OW_IN)]
    save("Props/sign", 120, 120, out)


# ---- backdrops -------------------------------------------------------------------------

def hills_path(w, h, base, amp, seed, phase=0.0):
    rnd = random.Random(seed)
    waves = [(rnd.uniform(0.7, 1.3) * f, rnd.uniform(0, 6.28)) for f in (1.5, 3.1, 5.3)]
    pts = []
    for i in range(0, 97):
        x = w * i / 96
        t = x / w * math.tau
        y = base - amp * sum(math.sin(f * t + p + phase) / (j + 1) for j, (f, p) in enumerate(waves))
        pts.append((x, y))
    return poly([(0, h)] + pts + [(w, h)])


def make_skies():
    w, h = 2400, 1350
    rnd = random.Random(42)
    specs = {
        "sky_day": ([(0, "#9fd6ff", 1), (0.65, "#d3eeff", 1), (1, "#f2fbff", 1)], "#fffbe0",
                    ["#cbe6f0", "#b5e3c4", "#9fd6a8"]),
        "sky_dusk": ([(0, "#8e7fd0", 1), (0.5, "#f4a6b0", 1), (1, "#ffdcae", 1)], "#ffd49a",
                     ["#c79ac0", "#a987b8", "#8a73a8"]),
        "sky_dark": ([(0, "#1d2146", 1), (0.7, "#343a6e", 1), (1, "#46508a", 1)], "#6a74b8",
                     ["#2f3566", "#272c58", "#20244a"]),
    }
    for name, (stops, glow, hills) in specs.items():
        defs = [linear_gradient("sky", stops, 0, 0, 0, h),
                radial_gradient("glow", [(0, glow, 0.85 if name != "sky_dark" else 0.25), (1, glow, 0)], cx=260,
                                cy=180, r=760)]
        out = [rect(0, 0, w, h, fill="url(#sky)"),
               circle(260, 180, 760, fill="url(#glow)")]
        if name == "sky_dark":
            for _ in range(90):
                x, y, r = rnd.uniform(0, w), rnd.uniform(0, h * 0.6), rnd.choice((2, 2.5, 3, 4))
                out.append(circle(round(x), round(y), r, fill="#fffbe6", opacity=round(rnd.uniform(0.4, 0.95), 2)))
        else:
            # faint distant clouds: flat, no outline, so they never read as platforms
            for cx, cy, s in ((520, 300, 1.0), (1500, 220, 1.3), (2050, 420, 0.8), (980, 520, 0.7)):
                # opaque, pre-blended colour: overlapping translucent puffs would show seams
                col = "#e4f3ff" if name == "sky_day" else "#f4bfd0"
                for dx, dy, r in ((0, 0, 60), (70, -30, 80), (150, 0, 60), (75, 20, 70)):
                    out.append(circle(cx + dx * s, cy + dy * s, r * s, fill=col))
        for i, (col, base, amp) in enumerate(zip(hills, (900, 1010, 1120), (70, 60, 45))):
            out.append(path(hills_path(w, h, base, amp, seed=10 + i, phase=i * 1.7), fill=col))
        save(f"Backdrop/{name}", w, h, out, defs)


# ---- UI ------------------------------------------------------------------------------

def make_panels():
    out = [drop_shadow_rrect(6, 6, 182, 182, 36, dx=6, dy=8),
           rect(6, 6, 182, 182, 36, fill=CREAM_SHADE),
           rect(6, 6, 176, 176, 33, fill=CREAM),
           path("M 16 120 V 40 Q 16 16 40 16 H 120", stroke=WHITE, sw=5, opacity=0.9),
           rect(6, 6, 182, 182, 36, stroke=OUT, sw=6)]
    save("UI/panel_frame", 200, 200, out, side={"pixelsPerUnit": 100, "border": [52, 52, 52, 52]})
    out = [circle(84, 86, 70, fill=OUT, opacity=0.22),
           lit_circle(78, 78, 70, SKY, SKY_SHADE, sw=6)]
    save("UI/button_round", 160, 160, out)
    out = [drop_shadow_rrect(6, 6, 300, 100, 50, dx=5, dy=7),
           rect(6, 6, 300, 100, 50, fill=MINT_SHADE),
           rect(6, 6, 294, 92, 46, fill=MINT),
           path("M 40 22 H 120", stroke=WHITE, sw=5, opacity=0.85),
           rect(6, 6, 300, 100, 50, stroke=OUT, sw=6)]
    save("UI/button_wide", 320, 120, out, side={"pixelsPerUnit": 100, "border": [58, 58, 58, 58]})

    def tile(fill, shade, extra=(), ring=None):
        o = [drop_shadow_rrect(8, 8, 140, 140, 30, dx=5, dy=7)]
        if ring:
            o.append(rect(3, 3, 150, 150, 36, fill=ring, opacity=0.7))
        o.append(lit_rrect(8, 8, 140, 140, 30, fill, shade, sw=6, k=10))
        return o + list(extra)
    save("UI/level_item_open", 160, 160, tile("#cfe9ff", "#a7d2f5"))
    save("UI/level_item_locked", 160, 160, tile(GREY, GREY_SHADE, padlock(78, 30, 0.95, GREY_SHADE, "#9d96b8")))
    check = union([L("M 110 122 L 120 132 L 138 110", 6, WHITE)], sw=3)
    save("UI/level_item_passed", 160, 160,
         tile("#c6efd2", "#98d9ad", [lit_circle(124, 122, 20, MINT_SHADE, "#5fb983", sw=4, hl=False), check]))
    badge = path(poly(star_points(128, 30, 20, 8.5)), fill=LEMON, stroke=OUT, sw=4)
    save("UI/level_item_current", 160, 160, tile(LEMON, LEMON_SHADE, [badge], ring="#ffb870"))


def icon(name, parts, extra=()):
    save(f"UI/icon_{name}", 100, 100, [union(parts)] + list(extra))


def make_icons():
    arrow = [(18, 50), (50, 20), (50, 37), (82, 37), (82, 63), (50, 63), (50, 80)]
    icon("left", [S("path", d=poly(arrow))])
    icon("right", [S("path", d=poly([(100 - x, y) for x, y in arrow]))])
    icon("jump", [S("path", d=poly([(y, x) for x, y in arrow]))])
    icon("pause", [S("rect", x=25, y=22, width=18, height=56, rx=6, ry=6),
                   S("rect", x=57, y=22, width=18, height=56, rx=6, ry=6)])
    icon("hint", [S("circle", cx=50, cy=42, r=24), S("rect", x=38, y=56, width=24, height=18, rx=4, ry=4),
                  S("rect", x=40, y=76, width=20, height=9, rx=4, ry=4)],
         [path("M 42 58 V 50 L 50 45 L 58 50 V 58", stroke=LEMON_SHADE, sw=3.5),
          line(38, 73, 62, 73, stroke=GREY_SHADE, sw=3)])
    speaker = S("path", d="M 14 39 H 28 L 48 22 V 78 L 28 61 H 14 Z")
    icon("sound_on", [speaker, L("M 58 38 A 16 16 0 0 1 58 62", 7), L("M 68 28 A 28 28 0 0 1 68 72", 7)])
    icon("sound_off", [speaker, L("M 60 38 L 84 62", 8), L("M 84 38 L 60 62", 8)])
    note = [S("ellipse", cx=34, cy=72, rx=12, ry=9), S("ellipse", cx=70, cy=64, rx=12, ry=9),
            S("path", d="M 41 72 V 26 L 77 18 V 64 H 71 V 32 L 47 37 V 72 Z")]
    icon("music_on", note)
    icon("music_off", note, [union([L("M 16 16 L 84 84", 7)], sw=4)])
    icon("home", [S("path", d="M 50 14 L 88 48 H 78 V 84 H 22 V 48 H 12 Z")],
         [rect(42, 58, 16, 26, 4, fill=OUT)])
    # clockwise arc from 4 o'clock round to 12 o'clock, arrowhead along the tangent
    c, r, start, end = (50.0, 54.0), 25.0, math.radians(25), math.radians(-95)
    ex, ey = c[0] + r * math.cos(end), c[1] + r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)
    nx, ny = math.cos(end), math.sin(end)
    head = [(ex + 13 * tx, ey + 13 * ty), (ex + 13 * nx - 2 * tx, ey + 13 * ny - 2 * ty),
            (ex - 13 * nx - 2 * tx, ey - 13 * ny - 2 * ty)]
    sx, sy = c[0] + r * math.cos(start), c[1] + r * math.sin(start)
    icon("restart", [L(f"M {num(sx)} {num(sy)} A {r} {r} 0 1 1 {num(ex)} {num(ey)}", 10), S("path", d=poly(head))])
    icon("next", [S("path", d="M 22 20 L 66 50 L 22 80 Z"), S("rect", x=66, y=20, width=14, height=60, rx=5, ry=5)])
    icon("levels", [S("rect", x=18, y=18, width=28, height=28, rx=7, ry=7),
                    S("rect", x=54, y=18, width=28, height=28, rx=7, ry=7),
                    S("rect", x=18, y=54, width=28, height=28, rx=7, ry=7),
                    S("rect", x=54, y=54, width=28, height=28, rx=7, ry=7)])
    icon("info", [S("circle", cx=50, cy=22, r=9), S("path", d="M 36 40 H 58 V 74 H 64 V 84 H 36 V 74 H 42 V 50 H 36 Z")])
    icon("lock", [L("M 34 46 V 34 A 16 16 0 0 1 66 34 V 46", 9),
                  S("rect", x=22, y=44, width=56, height=42, rx=10, ry=10)],
         [circle(50, 60, 6, fill=OUT), rect(47, 62, 6, 12, 2, fill=OUT)])
    icon("star", [S("path", d=poly(star_points(50, 53, 38, 16)))])
    # info screen: comfort settings (sliders), language (globe), the two documents
    icon("comfort", [L("M 14 20 H 86", 6), L("M 14 50 H 86", 6), L("M 14 80 H 86", 6),
                     S("circle", cx=34, cy=20, r=10), S("circle", cx=66, cy=50, r=10), S("circle", cx=44, cy=80, r=10)])
    icon("language", [S("circle", cx=50, cy=50, r=38)],
         [ellipse(50, 50, 16, 38, stroke=OUT, sw=3.5), line(12, 50, 88, 50, sw=3.5),
          path("M 18 32 Q 50 40 82 32", stroke=OUT, sw=3.5), path("M 18 68 Q 50 60 82 68", stroke=OUT, sw=3.5)])
    icon("agreement", [S("path", d="M 22 10 H 60 L 80 30 V 90 H 22 Z")],
         [path("M 60 10 V 30 H 80", stroke=OUT, sw=3.5), line(34, 46, 68, 46, sw=4), line(34, 60, 68, 60, sw=4),
          line(34, 74, 56, 74, sw=4)])
    icon("privacy", [S("path", d="M 50 8 L 84 20 V 46 Q 84 76 50 92 Q 16 76 16 46 V 20 Z")],
         [path("M 34 50 L 46 62 L 68 38", stroke=OUT, sw=7)])
    icon("close", [L("M 26 26 L 74 74", 14), L("M 74 26 L 26 74", 14)])
    icon("video", [S("rect", x=12, y=28, width=56, height=44, rx=10, ry=10),
                   S("path", d=poly([(66, 50), (88, 34), (88, 66)]))],
         [path(poly([(34, 40), (50, 50), (34, 60)]), fill=OUT, stroke=OUT, sw=3)])
    icon("group", [S("circle", cx=66, cy=34, r=13), S("path", d="M 44 76 Q 44 52 66 52 Q 88 52 88 76 Z"),
                   S("circle", cx=36, cy=40, r=15), S("path", d="M 10 84 Q 10 58 36 58 Q 62 58 62 84 Z")])
    icon("rate", [S("rect", x=12, y=46, width=16, height=38, rx=4, ry=4),
                  S("path", d="M 34 48 L 48 20 Q 60 18 58 32 L 56 44 H 80 Q 90 46 86 58 L 80 80 Q 78 86 70 86 H 34 Z")],
         [line(60, 58, 82, 58, sw=3), line(58, 70, 80, 70, sw=3)])
    heart = "M 50 84 C 20 62 12 48 14 34 C 16 20 30 14 40 18 C 46 20 49 25 50 28 C 51 25 54 20 60 18 C 70 14 84 20 86 34 C 88 48 80 62 50 84 Z"
    icon("support", [S("path", d=heart, fill=PINK)], [highlight(30, 32, 7, 4)])


def main():
    make_character()
    make_title_backdrop()
    make_doors()
    make_buttons()
    make_platform()
    make_ground()
    make_wall()
    make_clouds()
    make_sun()
    make_clock()
    make_locks()
    make_coin()
    make_crate()
    make_poster()
    make_ice()
    make_boulder()
    make_tiles()
    make_lights()
    make_balloon()
    make_tree()
    make_bird()
    make_brick()
    make_trapdoor()
    make_weight()
    make_slot_machine()
    make_footprint()
    make_sign()
    make_skies()
    make_panels()
    make_icons()
    __import__("art_11_18").make_all(save, globals())  # sprites of levels 11-18
    __import__("art_26_33").make_all()  # levels 26-33
    art_lv41.make_all(sys.modules[__name__])
    __import__("art_34_40").make_all(save, globals())
    __import__("art_lv49").make_lv49_art()
    __import__("art_cues").make_all(save, globals())  # cues added to levels after play tests
    __import__("art_promo").make_all()  # title icons and carousel pictures under assets/UI/Art
    print(f"wrote {len(written)} files under {os.path.normpath(ROOT)}")


if __name__ == "__main__":
    main()

"""Cross-promotion art: one app icon per title of the studio's catalogue
(assets/UI/Art/ICON/icon_<title>.svg, 160 x 160) and the carousel's full-screen
pictures (assets/UI/Art/AdsImage/Brimble.svg and QQ.svg, 1920 x 1080). Called from
make_art.py's main()."""
import math
import os
import random

from make_art import (CORAL, CORAL_SHADE, CREAM, CREAM_SHADE, GOLD, GOLD_SHADE, GRASS, GRASS_SHADE, GREY, ICE,
                      ICE_SHADE, LEMON, LEMON_SHADE, LILAC, LILAC_SHADE, MINT, MINT_SHADE, PINK, PINK_SHADE, ROCK,
                      SKY, SKY_SHADE, STONE, STONE_SHADE, WOOD, WOOD_DARK, WOOD_SHADE, written)
from svgkit import (OUT, WHITE, S, L, circle, document, drop_shadow_rrect, ellipse, group, highlight, linear_gradient,
                    lit_circle, lit_rrect, path, poly, radial_gradient, rect, star_points, union)

UI_ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "UI", "Art")


def save_ui(rel, w, h, children, defs=()):
    full = os.path.join(UI_ROOT, rel + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(document(w, h, children, defs))
    written.append("../../UI/Art/" + rel + ".svg")


def tile(base, shade, motif):
    """An app icon: a lit rounded tile with the title's motif on it."""
    return [drop_shadow_rrect(8, 8, 140, 140, 34, dx=5, dy=7),
            lit_rrect(8, 8, 140, 140, 34, base, shade, sw=6, k=10),
            union(motif, sw=5)]


def sticks(cx, cy, r, n, w, color=WHITE, rot=0.0):
    parts = []
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        parts.append(L(f"M {cx:.1f} {cy:.1f} L {cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}", w, color))
    return parts


# ---- one motif per title: a list of union parts on the 160 x 160 tile --------------

def m_trickpath():
    # our hero's round face with its sprout
    return [S("circle", LEMON, cx=78, cy=86, r=38), L("M 78 48 Q 76 34 84 26", 6, GRASS),
            S("ellipse", GRASS, cx=96, cy=28, rx=12, ry=7), S("circle", OUT, cx=66, cy=82, r=5),
            S("circle", OUT, cx=92, cy=82, r=5), L("M 66 100 Q 79 110 92 100", 5, OUT)]


def m_brimble():
    # a big golden key
    return [S("circle", GOLD, cx=54, cy=78, r=24), S("circle", GOLD_SHADE, cx=54, cy=78, r=9),
            L("M 76 78 L 124 78", 14, GOLD), L("M 108 78 L 108 98", 10, GOLD), L("M 122 78 L 122 94", 10, GOLD)]


def m_caskel():
    # a wooden barrel with hoops
    return [S("path", WOOD, d="M 50 40 Q 78 30 106 40 Q 118 78 106 116 Q 78 126 50 116 Q 38 78 50 40 Z"),
            L("M 44 60 Q 78 52 112 60", 6, WOOD_DARK), L("M 44 96 Q 78 104 112 96", 6, WOOD_DARK)]


def m_dorvin():
    # an owl at night
    return [S("ellipse", LILAC, cx=78, cy=86, rx=38, ry=42), S("path", LILAC, d="M 44 56 L 46 30 L 64 48 Z"),
            S("path", LILAC, d="M 112 56 L 110 30 L 92 48 Z"), S("circle", WHITE, cx=64, cy=76, r=14),
            S("circle", WHITE, cx=92, cy=76, r=14), S("circle", OUT, cx=64, cy=76, r=6),
            S("circle", OUT, cx=92, cy=76, r=6), S("path", GOLD, d="M 72 92 L 84 92 L 78 104 Z")]


def m_ambrel():
    # an umbrella carrying a little island
    return [S("path", CORAL, d="M 34 74 Q 78 14 122 74 Q 111 66 100 74 Q 89 66 78 74 Q 67 66 56 74 Q 45 66 34 74 Z"),
            L("M 78 74 L 78 118 Q 78 128 68 126", 6, WOOD_DARK), S("circle", WHITE, cx=78, cy=34, r=5)]


def m_quillon():
    # a quill drawing a dotted road
    return [S("path", WHITE, d="M 112 30 Q 82 40 62 92 L 70 96 Q 104 66 112 30 Z"),
            L("M 66 94 L 56 118", 5, OUT), L("M 36 124 L 46 124", 5, LEMON), L("M 60 126 L 70 126", 5, LEMON),
            L("M 84 124 L 94 124", 5, LEMON)]


def m_fennick():
    # a desert fox's face with big ears
    return [S("path", "#ffb870", d="M 36 44 L 66 64 L 48 92 Z"), S("path", "#ffb870", d="M 120 44 L 90 64 L 108 92 Z"),
            S("path", "#ffb870", d="M 44 78 Q 78 50 112 78 L 78 122 Z"), S("path", CREAM, d="M 62 96 L 78 122 L 94 96 Q 78 104 62 96 Z"),
            S("circle", OUT, cx=66, cy=84, r=5), S("circle", OUT, cx=90, cy=84, r=5), S("circle", OUT, cx=78, cy=118, r=5)]


def m_marrow():
    # a sprout growing from underground soil
    return [S("rect", WOOD_SHADE, x=30, y=96, width=96, height=28, rx=10, ry=10), L("M 78 98 L 78 62", 7, GRASS_SHADE),
            S("ellipse", GRASS, cx=60, cy=56, rx=20, ry=11, transform="rotate(-25 60 56)"),
            S("ellipse", GRASS, cx=96, cy=50, rx=20, ry=11, transform="rotate(25 96 50)")]


def m_tindle():
    # a lit lamp
    return sticks(78, 66, 48, 8, 5, LEMON, rot=22.5) + [
        S("circle", LEMON, cx=78, cy=66, r=28), S("rect", GREY, x=64, y=92, width=28, height=26, rx=6, ry=6),
        L("M 66 104 L 90 104", 4, OUT)]


def m_ossery():
    # a tower of bone blocks
    def bone(y, w):
        x0, x1 = 78 - w / 2, 78 + w / 2
        return [S("rect", CREAM, x=x0, y=y, width=w, height=20, rx=8, ry=8), S("circle", CREAM, cx=x0, cy=y + 4, r=8),
                S("circle", CREAM, cx=x0, cy=y + 16, r=8), S("circle", CREAM, cx=x1, cy=y + 4, r=8),
                S("circle", CREAM, cx=x1, cy=y + 16, r=8)]
    return bone(102, 72) + bone(70, 56) + bone(38, 40)


def m_pellin():
    # a marble in a maze
    return [L("M 36 36 L 36 120 L 120 120 L 120 60", 8, WHITE), L("M 60 36 L 120 36", 8, WHITE),
            L("M 60 60 L 60 96 L 96 96", 8, WHITE), S("circle", SKY, cx=96, cy=64, r=13)]


def m_rusk():
    # a loaf of bread
    return [S("path", WOOD, d="M 30 104 Q 26 52 78 50 Q 130 52 126 104 Z"), L("M 56 66 L 64 86", 5, WOOD_DARK),
            L("M 76 62 L 82 84", 5, WOOD_DARK), L("M 96 66 L 100 86", 5, WOOD_DARK)]


def m_sorrel():
    # a herb leaf in a little mortar
    return [S("path", GRASS, d="M 78 24 Q 112 50 84 86 Q 50 60 78 24 Z"), L("M 80 32 L 82 84", 4, GRASS_SHADE),
            S("path", STONE, d="M 40 84 L 116 84 Q 112 122 78 124 Q 44 122 40 84 Z")]


def m_thimble():
    # a thimble with its needle and thread
    return [S("path", GREY, d="M 46 120 L 54 62 Q 78 38 102 62 L 110 120 Z"), S("circle", OUT, cx=68, cy=84, r=3),
            S("circle", OUT, cx=86, cy=84, r=3), S("circle", OUT, cx=78, cy=100, r=3),
            L("M 112 30 L 86 56", 4, WHITE), L("M 112 30 Q 130 60 118 90", 4, CORAL)]


def m_umber():
    # a moon and its shadow
    return [S("circle", LEMON, cx=70, cy=76, r=36), S("circle", "#5d4f7e", cx=92, cy=64, r=30)]


def m_vantor():
    # a windmill
    return [S("path", WOOD, d="M 66 124 L 70 76 L 86 76 L 90 124 Z")] + sticks(78, 70, 44, 4, 12, WHITE, rot=45) + [
        S("circle", CORAL, cx=78, cy=70, r=8)]


def m_wicket():
    # a door behind a door
    return [S("rect", STONE, x=40, y=30, width=76, height=96, rx=30, ry=30),
            S("rect", WOOD, x=58, y=52, width=40, height=74, rx=18, ry=18), S("circle", GOLD, cx=88, cy=92, r=5)]


def m_yarrow():
    # a wildflower with a treasure sparkle
    petals = [S("ellipse", PINK, cx=78 + 20 * math.cos(math.radians(a)), cy=62 + 20 * math.sin(math.radians(a)),
                rx=14, ry=10, transform=f"rotate({a} {78 + 20 * math.cos(math.radians(a)):.1f} "
                                          f"{62 + 20 * math.sin(math.radians(a)):.1f})") for a in range(0, 360, 60)]
    return [L("M 78 80 L 78 126", 6, GRASS_SHADE)] + petals + [S("circle", LEMON, cx=78, cy=62, r=11)]


def m_zephel():
    # a paper plane on the breeze
    return [L("M 30 112 Q 60 100 72 110", 5, WHITE), S("path", WHITE, d="M 34 78 L 126 38 L 90 118 L 76 90 Z"),
            S("path", STONE, d="M 76 90 L 126 38 L 84 98 Z")]


def m_arlo():
    # a little robot
    return [L("M 78 40 L 78 26", 5, WHITE), S("circle", CORAL, cx=78, cy=24, r=7),
            S("rect", GREY, x=46, y=40, width=64, height=50, rx=14, ry=14), S("circle", SKY, cx=64, cy=64, r=8),
            S("circle", SKY, cx=92, cy=64, r=8), S("rect", GREY, x=54, y=96, width=48, height=28, rx=8, ry=8)]


def m_bexley():
    # an open book
    return [S("path", CREAM, d="M 78 52 Q 56 38 28 44 L 28 112 Q 56 106 78 120 Z"),
            S("path", CREAM, d="M 78 52 Q 100 38 128 44 L 128 112 Q 100 106 78 120 Z"),
            L("M 40 62 L 66 66", 4, STONE_SHADE), L("M 40 80 L 66 84", 4, STONE_SHADE),
            L("M 90 66 L 116 62", 4, STONE_SHADE), L("M 90 84 L 116 80", 4, STONE_SHADE)]


def m_cobble():
    # a crate on cobbles
    return [S("rect", WOOD, x=46, y=40, width=64, height=64, rx=6, ry=6), L("M 52 46 L 104 98", 6, WOOD_DARK),
            S("ellipse", ROCK, cx=46, cy=118, rx=16, ry=8), S("ellipse", ROCK, cx=80, cy=120, rx=16, ry=8),
            S("ellipse", ROCK, cx=112, cy=118, rx=14, ry=8)]


def m_dapple():
    # a dappled pony's head
    return [S("path", CREAM, d="M 56 124 L 60 70 Q 62 38 92 40 Q 120 46 118 76 L 104 84 L 92 124 Z"),
            S("path", WOOD_SHADE, d="M 62 64 Q 66 34 96 38 L 80 50 Z"), S("circle", WOOD, cx=72, cy=96, r=7),
            S("circle", WOOD, cx=86, cy=110, r=5), S("circle", OUT, cx=96, cy=60, r=5)]


def m_elkin():
    # a deer's head with antlers
    return [L("M 62 58 L 44 28 M 52 42 L 34 40", 6, WOOD_SHADE), L("M 94 58 L 112 28 M 104 42 L 122 40", 6, WOOD_SHADE),
            S("path", WOOD, d="M 54 60 Q 78 46 102 60 L 90 116 Q 78 124 66 116 Z"),
            S("circle", OUT, cx=68, cy=78, r=5), S("circle", OUT, cx=88, cy=78, r=5), S("circle", OUT, cx=78, cy=112, r=6)]


def m_fable():
    # a storybook page with a star
    return [S("path", CREAM, d="M 44 30 L 104 30 L 116 42 L 116 126 L 44 126 Z"),
            S("path", LEMON, d=poly(star_points(80, 74, 24, 10))), L("M 58 110 L 102 110", 4, STONE_SHADE)]


def m_gorse():
    # a fluffy sheep among thorns
    wool = [S("circle", WHITE, cx=78 + 26 * math.cos(math.radians(a)), cy=74 + 20 * math.sin(math.radians(a)), r=16)
            for a in range(0, 360, 45)]
    return wool + [S("circle", WHITE, cx=78, cy=74, r=24), S("ellipse", "#5d4f7e", cx=112, cy=70, rx=14, ry=12),
                   L("M 60 96 L 60 120 M 94 96 L 94 120", 6, "#5d4f7e")]


def m_hollin():
    # a snowman under holly
    return [S("circle", WHITE, cx=78, cy=100, r=26), S("circle", WHITE, cx=78, cy=58, r=18),
            S("path", "#ffb870", d="M 78 58 L 98 62 L 78 66 Z"), S("ellipse", GRASS, cx=50, cy=30, rx=16, ry=8),
            S("ellipse", GRASS, cx=76, cy=24, rx=16, ry=8), S("circle", CORAL, cx=62, cy=34, r=6)]


def m_ivel():
    # a river turned by a wall
    return [L("M 28 44 Q 70 44 72 78 Q 74 112 128 112", 20, SKY), S("rect", STONE, x=94, y=34, width=24, height=52, rx=5,
                                                                   ry=5)]


def m_juniper():
    # a letter with a berry seal
    return [S("rect", CREAM, x=30, y=46, width=96, height=66, rx=8, ry=8), L("M 34 52 L 78 86 L 122 52", 5, STONE_SHADE),
            S("circle", "#8c7ae6", cx=78, cy=88, r=11)]


def m_kestrel():
    # a kestrel in flight
    return [S("path", WOOD, d="M 20 70 Q 50 50 78 72 Q 106 50 136 70 Q 104 70 86 86 L 92 120 L 78 110 L 64 120 L 70 86 "
                               "Q 52 70 20 70 Z"), S("circle", WOOD, cx=78, cy=70, r=10), S("path", GOLD, d="M 74 74 L 82 74 L 78 82 Z")]


def m_lumen():
    # a prism splitting light
    return [L("M 20 90 L 66 80", 6, WHITE), S("path", ICE, d="M 78 36 L 116 110 L 40 110 Z"),
            L("M 96 76 L 136 62", 5, CORAL), L("M 98 84 L 138 84", 5, LEMON), L("M 96 92 L 136 106", 5, SKY)]


# (file name, base, shade, motif) in catalogue order; the file names are the catalogue's iconName.
ICONS = [
    ("trickpath", SKY, SKY_SHADE, m_trickpath),
    ("brimble", "#8c7ae6", "#6f5fcf", m_brimble),
    ("caskel", "#7fcf9b", "#5fb983", m_caskel),
    ("dorvin", "#46508a", "#343a6e", m_dorvin),
    ("ambrel", "#8ec9ff", "#6aaef0", m_ambrel),
    ("quillon", "#c79ac0", "#a987b8", m_quillon),
    ("fennick", LEMON, LEMON_SHADE, m_fennick),
    ("marrow", "#b9b2d2", "#958cb8", m_marrow),
    ("tindle", "#5d4f7e", "#463b63", m_tindle),
    ("ossery", CORAL, CORAL_SHADE, m_ossery),
    ("pellin", MINT, MINT_SHADE, m_pellin),
    ("rusk", PINK, PINK_SHADE, m_rusk),
    ("sorrel", LILAC, LILAC_SHADE, m_sorrel),
    ("thimble", PINK, PINK_SHADE, m_thimble),
    ("umber", "#8e7fd0", "#7566b8", m_umber),
    ("vantor", SKY, SKY_SHADE, m_vantor),
    ("wicket", GRASS, GRASS_SHADE, m_wicket),
    ("yarrow", MINT, MINT_SHADE, m_yarrow),
    ("zephel", "#8ec9ff", "#6aaef0", m_zephel),
    ("arlo", LEMON, LEMON_SHADE, m_arlo),
    ("bexley", CORAL, CORAL_SHADE, m_bexley),
    ("cobble", STONE, STONE_SHADE, m_cobble),
    ("dapple", GRASS, GRASS_SHADE, m_dapple),
    ("elkin", "#7fcf9b", "#5fb983", m_elkin),
    ("fable", "#8c7ae6", "#6f5fcf", m_fable),
    ("gorse", "#ffb870", "#f09a50", m_gorse),
    ("hollin", ICE_SHADE, "#80c8e6", m_hollin),
    ("ivel", GRASS, GRASS_SHADE, m_ivel),
    ("juniper", SKY, SKY_SHADE, m_juniper),
    ("kestrel", ICE, ICE_SHADE, m_kestrel),
    ("lumen", "#46508a", "#343a6e", m_lumen),
]


def make_icons():
    for name, base, shade, motif in ICONS:
        save_ui(f"ICON/icon_{name}", 160, 160, tile(base, shade, motif()))


# ---- carousel pictures ------------------------------------------------------------

def backdrop(w, h, stops, hills, seed):
    rnd = random.Random(seed)
    defs = [linear_gradient("sky", stops, 0, 0, 0, h),
            radial_gradient("glow", [(0, "#fffbe0", 0.8), (1, "#fffbe0", 0)], cx=300, cy=200, r=700)]
    out = [rect(0, 0, w, h, fill="url(#sky)"), circle(300, 200, 700, fill="url(#glow)")]
    for cx, cy, s in ((420, 260, 1.0), (1500, 200, 1.2), (1120, 430, 0.7)):
        for dx, dy, r in ((0, 0, 60), (70, -30, 80), (150, 0, 60), (75, 20, 70)):
            out.append(circle(cx + dx * s, cy + dy * s, r * s, fill="#eef7ff"))
    for i, (col, base, amp) in enumerate(zip(hills, (820, 900, 980), (60, 50, 40))):
        pts = [(0, h)]
        phase = rnd.uniform(0, 6)
        for x in range(0, w + 1, 80):
            pts.append((x, base + amp * math.sin(x / 260 + phase + i)))
        pts.append((w, h))
        out.append(path(poly(pts), fill=col))
    return out, defs


def make_brimble_picture():
    """Brimble's castle and the golden key it is about, for the carousel."""
    w, h = 1920, 1080
    out, defs = backdrop(w, h, [(0, "#b9a8ff", 1), (0.6, "#e2dcff", 1), (1, "#f6f3ff", 1)],
                         ["#cfc8ec", "#b5e3c4", "#9fd6a8"], seed=7)
    # The key and the castle keep to the middle 4:3 of the picture, clear of the
    # carousel's arrows on narrow screens.
    castle = [S("rect", STONE, x=1180, y=430, width=420, height=420, rx=10, ry=10),
              S("rect", STONE, x=1130, y=330, width=130, height=520, rx=10, ry=10),
              S("rect", STONE, x=1520, y=330, width=130, height=520, rx=10, ry=10),
              S("path", "#8c7ae6", d="M 1120 340 L 1195 220 L 1270 340 Z"),
              S("path", "#8c7ae6", d="M 1510 340 L 1585 220 L 1660 340 Z")]
    building = [union(castle, sw=8),
                rect(1600, 440, 40, 410, 0, fill=STONE_SHADE, opacity=0.8),  # shade down the right tower
                rect(1330, 660, 120, 190, 56, fill=WOOD, stroke=OUT, sw=7),
                rect(1342, 672, 96, 178, 48, fill=WOOD_SHADE, opacity=0.5),
                path("M 1195 220 L 1195 170 L 1240 185 L 1195 200", fill=CORAL, stroke=OUT, sw=6)]
    for x, y in ((1170, 420), (1560, 420), (1300, 500), (1430, 500)):
        building.append(rect(x, y, 50, 70, 24, fill=ICE, stroke=OUT, sw=6))
    out.append(group(building, transform="translate(-200 -90)"))
    # the key, big, over the left hills
    key = [S("circle", GOLD, cx=430, cy=560, r=170), S("circle", GOLD_SHADE, cx=430, cy=560, r=64),
           L("M 590 560 L 960 560", 90, GOLD), L("M 850 560 L 850 700", 70, GOLD), L("M 950 560 L 950 670", 70, GOLD)]
    out.append(group([union(key, sw=9), highlight(360, 470, 50, 24)], transform="translate(500 560) scale(0.8) "
                                                                               "translate(-500 -560) translate(190 -110)"))
    for x, y, s in ((760, 270, 34), (420, 230, 24), (640, 120, 22)):
        out.append(path(poly(star_points(x, y, s, s * 0.42)), fill=LEMON, stroke=OUT, sw=5))
    save_ui("AdsImage/Brimble", w, h, out, defs)


def make_group_picture():
    """Players chatting together: the picture of the player-group entry."""
    w, h = 1920, 1080
    out, defs = backdrop(w, h, [(0, "#9fd6ff", 1), (0.65, "#d3eeff", 1), (1, "#f2fbff", 1)],
                         ["#cbe6f0", "#b5e3c4", "#9fd6a8"], seed=11)
    faces = ((560, 720, 150, LEMON), (960, 660, 180, PINK), (1360, 720, 150, MINT))
    for cx, cy, r, col in faces:
        out.append(circle(cx + 10, cy + 14, r, fill=OUT, opacity=0.22))
        out.append(lit_circle(cx, cy, r, col, {LEMON: LEMON_SHADE, PINK: PINK_SHADE, MINT: MINT_SHADE}[col], sw=8))
        out += [circle(cx - r * 0.3, cy - r * 0.08, r * 0.09, fill=OUT), circle(cx + r * 0.3, cy - r * 0.08, r * 0.09, fill=OUT),
                ellipse(cx - r * 0.5, cy + r * 0.2, r * 0.14, r * 0.08, fill=CORAL, opacity=0.6),
                ellipse(cx + r * 0.5, cy + r * 0.2, r * 0.14, r * 0.08, fill=CORAL, opacity=0.6),
                path(f"M {cx - r * 0.25:.0f} {cy + r * 0.22:.0f} Q {cx:.0f} {cy + r * 0.45:.0f} {cx + r * 0.25:.0f} "
                     f"{cy + r * 0.22:.0f}", stroke=OUT, sw=8)]
    bubbles = ((400, 300, 260, 150, CREAM), (840, 200, 300, 170, WHITE), (1300, 300, 260, 150, CREAM))
    for i, (x, y, bw, bh, col) in enumerate(bubbles):
        tail = poly([(x + bw * 0.45, y + bh - 4), (x + bw * 0.55, y + bh + 60), (x + bw * 0.62, y + bh - 4)])
        out.append(union([S("rect", col, x=x, y=y, width=bw, height=bh, rx=60, ry=60), S("path", col, d=tail)], sw=7))
        for k in range(3):
            out.append(circle(x + bw * (0.3 + 0.2 * k), y + bh / 2, 16, fill=[SKY, CORAL, GRASS][(i + k) % 3]))
    save_ui("AdsImage/QQ", w, h, out, defs)


def make_tag():
    """The "Ad" badge pill of a promotion item (nine-slice, the caption comes from the game)."""
    out = [drop_shadow_rrect(4, 4, 92, 48, 24, dx=3, dy=4),
           lit_rrect(4, 4, 92, 48, 24, CORAL, CORAL_SHADE, sw=5, k=6, hl=False)]
    save_ui("tag_ad", 100, 60, out)
    with open(os.path.join(UI_ROOT, "tag_ad.sprite.json"), "w", encoding="utf-8") as f:
        f.write('{"pixelsPerUnit": 100, "border": [28, 28, 28, 28]}\n')
    written.append("../../UI/Art/tag_ad.sprite.json")


def make_all():
    make_tag()
    make_icons()
    make_brimble_picture()
    make_group_picture()

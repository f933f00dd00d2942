"""The player character: a round butter-yellow bean with big eyes, a coral scarf and a
leaf sprout, facing right. Drawn in a 100 x 120 box (1 x 1.2 world units at 100 px
per unit); the menu pose scales the same drawing up."""
from dataclasses import dataclass

from svgkit import OUT, OW, OW_IN, WHITE, circle, ellipse, highlight, num, path, star_points, poly

BODY = "#ffe59a"
BODY_SHADE = "#f5c86e"
SCARF = "#ff8c94"
SCARF_SHADE = "#e56b7a"
LEAF = "#8fd694"
LEAF_SHADE = "#6fbf7e"
CHEEK = "#ff9eae"


@dataclass
class Pose:
    dy: float = 0.0                  # body lift (negative = up)
    rx: float = 36.0
    ry: float = 38.0
    feet: tuple = ((36, 108), (64, 108))
    foot_ry: float = 7.0
    hands: tuple = ((15, 76), (85, 74))
    tail: tuple = (9, 99)            # end of the scarf tail
    eyes: str = "open"               # open | happy | wide
    look: tuple = (2.5, 1.5)         # pupil offset
    mouth: str = "smile"             # smile | o | grin
    sparkles: tuple = ()
    wave: bool = False               # right hand raised beside the face


def _body_half_width(p, y):
    cy = 64 + p.dy
    t = (y - cy) / p.ry
    return p.rx * max(0.0, 1 - t * t) ** 0.5


def draw(p: Pose, k: float = 1.0):
    """SVG fragments for pose p; k scales every line width (for scaled-up copies)."""
    sw, si = OW * k, OW_IN * k
    cx, cy = 50.0, 64.0 + p.dy
    out = []

    # scarf tail flies behind (left), drawn first so the body covers its root:
    # a ribbon that widens towards a notched end
    tx, ty = p.tail
    rx0, ry0 = 27.0, cy + 21
    dx, dy = tx - rx0, ty - ry0
    ln = max(1.0, (dx * dx + dy * dy) ** 0.5)
    nx, ny = -dy / ln, dx / ln          # normal of the ribbon
    bend = 7.0                           # sag of the ribbon's middle
    mx, my = rx0 + dx * 0.5 + nx * bend, ry0 + dy * 0.5 + ny * bend
    w0, w1 = 5.0, 8.0
    a1 = (rx0 + nx * w0, ry0 + ny * w0)
    a2 = (tx + nx * w1, ty + ny * w1)
    b1 = (rx0 - nx * w0, ry0 - ny * w0)
    b2 = (tx - nx * w1, ty - ny * w1)
    notch = (tx - dx / ln * 5, ty - dy / ln * 5)
    out.append(path(f"M {num(a1[0])} {num(a1[1])} Q {num(mx + nx * 6)} {num(my + ny * 6)} {num(a2[0])} {num(a2[1])} "
                    f"L {num(notch[0])} {num(notch[1])} L {num(b2[0])} {num(b2[1])} "
                    f"Q {num(mx - nx * 6)} {num(my - ny * 6)} {num(b1[0])} {num(b1[1])} Z",
                    fill=SCARF, stroke=OUT, sw=sw))
    out.append(path(f"M {num(rx0 + dx * 0.2)} {num(ry0 + dy * 0.2 + 1)} Q {num(mx)} {num(my)} "
                    f"{num(tx - dx / ln * 8)} {num(ty - dy / ln * 8)}", stroke=SCARF_SHADE, sw=2.5 * k))
    # arms: short stubs from behind the body out to the hands
    for i, (hx, hy) in enumerate(p.hands):
        side = -1 if i == 0 else 1
        sy = cy + 4
        sx = cx + side * (_body_half_width(p, sy) - 8)
        out.append(path(f"M {num(sx)} {num(sy)} L {num(hx)} {num(hy)}", stroke=OUT, sw=6 * k + 2 * sw * 0.8))
        out.append(path(f"M {num(sx)} {num(sy)} L {num(hx)} {num(hy)}", stroke=BODY_SHADE, sw=6 * k))
    # feet behind the body
    for fx, fy in p.feet:
        out.append(ellipse(fx, fy, 12, p.foot_ry, fill=SCARF_SHADE, stroke=OUT, sw=sw))
        out.append(ellipse(fx - 3, fy - 2, 5, 2, fill=WHITE, opacity=0.45))
    # sprout
    top = cy - p.ry
    out.append(path(f"M 50 {num(top + 3)} Q 49 {num(top - 4)} 51 {num(top - 9)}", stroke=OUT, sw=si + 1 * k))
    out.append(ellipse(44, top - 11, 7, 4, fill=LEAF, stroke=OUT, sw=si, transform=f"rotate(25 44 {num(top - 11)})"))
    out.append(ellipse(58, top - 12, 8, 4.5, fill=LEAF, stroke=OUT, sw=si, transform=f"rotate(-30 58 {num(top - 12)})"))
    # body: shade underneath, base shifted to the top-left, highlight, outline
    out.append(ellipse(cx, cy, p.rx, p.ry, fill=BODY_SHADE))
    out.append(ellipse(cx - 3.5, cy - 3.5, p.rx - 4, p.ry - 4.5, fill=BODY))
    out.append(highlight(cx - p.rx * 0.5, cy - p.ry * 0.55, p.rx * 0.2, p.ry * 0.1, angle=-40, opacity=0.8))
    out.append(ellipse(cx, cy, p.rx, p.ry, stroke=OUT, sw=sw))

    # scarf band round the lower body
    y1, y2 = cy + 15, cy + 27
    w1 = _body_half_width(p, y1) + 3
    w2 = _body_half_width(p, y2) + 3
    band = (f"M {num(cx - w1)} {num(y1)} Q {num(cx)} {num(y1 + 8)} {num(cx + w1)} {num(y1)} "
            f"L {num(cx + w2)} {num(y2)} Q {num(cx)} {num(y2 + 8)} {num(cx - w2)} {num(y2)} Z")
    out.append(path(band, fill=SCARF, stroke=OUT, sw=sw))
    out.append(path(f"M {num(cx - w1 + 4)} {num(y1 + 4)} Q {num(cx)} {num(y1 + 11)} {num(cx + w1 - 4)} {num(y1 + 4)}",
                    stroke=WHITE, sw=2.5 * k, opacity=0.55))
    out.append(path(f"M {num(cx - w2 + 3)} {num(y2 - 2)} Q {num(cx)} {num(y2 + 5)} {num(cx + w2 - 3)} {num(y2 - 2)}",
                    stroke=SCARF_SHADE, sw=3 * k))
    # knot at the back
    out.append(circle(cx - w1 + 4, (y1 + y2) / 2 + 2, 6, fill=SCARF, stroke=OUT, sw=si + 1 * k))

    # face, on the right half (facing right)
    ex = (57.0, 75.0)
    ey = cy - 5
    if p.eyes == "happy":
        for x in ex:
            out.append(path(f"M {num(x - 6)} {num(ey + 3)} Q {num(x)} {num(ey - 8)} {num(x + 6)} {num(ey + 3)}",
                            stroke=OUT, sw=4 * k))
    else:
        big = 1.12 if p.eyes == "wide" else 1.0
        for x in ex:
            out.append(ellipse(x, ey, 8.5 * big, 11 * big, fill=WHITE, stroke=OUT, sw=si))
            px, py = x + p.look[0], ey + p.look[1]
            out.append(ellipse(px, py, 5 * (0.85 if p.eyes == "wide" else 1), 7 * (0.85 if p.eyes == "wide" else 1),
                               fill=OUT))
            out.append(circle(px - 1.8, py - 3, 2.2, fill=WHITE))
    for x, w in ((ex[0] - 7, 5), (ex[1] + 8, 4)):
        out.append(ellipse(x, ey + 13, w, 3, fill=CHEEK, opacity=0.8))
    mx, my = 67.0, ey + 15
    if p.mouth == "smile":
        out.append(path(f"M {num(mx - 5)} {num(my)} Q {num(mx)} {num(my + 5)} {num(mx + 5)} {num(my)}",
                        stroke=OUT, sw=si))
    elif p.mouth == "o":
        out.append(ellipse(mx, my + 2, 3.5, 4.5, fill=OUT))
    else:  # grin
        out.append(path(f"M {num(mx - 7)} {num(my - 1)} Q {num(mx)} {num(my)} {num(mx + 7)} {num(my - 1)} "
                        f"Q {num(mx + 6)} {num(my + 9)} {num(mx)} {num(my + 9)} Q {num(mx - 6)} {num(my + 9)} "
                        f"{num(mx - 7)} {num(my - 1)} Z", fill=OUT, stroke=OUT, sw=2 * k))
        out.append(ellipse(mx, my + 6, 3.5, 2, fill=CHEEK))

    # hands in front
    for i, (hx, hy) in enumerate(p.hands):
        if p.wave and i == 1:
            continue
        out.append(circle(hx, hy, 7, fill=BODY, stroke=OUT, sw=sw * 0.9))
        out.append(circle(hx - 2, hy - 2.5, 2, fill=WHITE, opacity=0.7))
    if p.wave:
        hx, hy = p.hands[1]
        out.append(path(f"M {num(hx - 8)} {num(hy - 6)} Q {num(hx - 10)} {num(hy - 12)} {num(hx - 4)} {num(hy - 15)}",
                        stroke=OUT, sw=2.5 * k, opacity=0.6))
        out.append(path(f"M {num(hx + 9)} {num(hy - 6)} Q {num(hx + 11)} {num(hy - 12)} {num(hx + 5)} {num(hy - 15)}",
                        stroke=OUT, sw=2.5 * k, opacity=0.6))
        out.append(circle(hx, hy, 7.5, fill=BODY, stroke=OUT, sw=sw * 0.9))
        out.append(circle(hx - 2, hy - 2.5, 2, fill=WHITE, opacity=0.7))
    for sx, sy, r in p.sparkles:
        out.append(path(poly(star_points(sx, sy, r, r * 0.38, n=4)), fill="#ffe066", stroke=OUT, sw=2.5 * k))
    return out


POSES = {
    "idle_0": Pose(),
    "idle_1": Pose(dy=1.5, rx=37, ry=36.5, hands=((15, 78), (85, 76)), tail=(9, 101)),
    "walk_0": Pose(feet=((30, 108), (70, 106)), hands=((18, 78), (84, 70)), tail=(9, 97)),
    "walk_1": Pose(dy=-2, feet=((44, 104), (58, 109)), hands=((16, 74), (86, 73)), tail=(11, 93)),
    "walk_2": Pose(feet=((30, 106), (70, 108)), hands=((14, 70), (88, 78)), tail=(9, 99)),
    "walk_3": Pose(dy=-2, feet=((56, 104), (42, 109)), hands=((16, 73), (86, 74)), tail=(12, 95)),
    "jump_0": Pose(dy=-3, rx=33, ry=39, feet=((41, 104), (60, 103)), foot_ry=6, hands=((13, 52), (87, 50)),
                   tail=(16, 109), mouth="o", look=(2.5, -2)),
    "fall_0": Pose(dy=1, rx=37, ry=36, feet=((34, 109), (66, 109)), hands=((11, 42), (89, 41)), tail=(12, 62),
                   eyes="wide", mouth="o", look=(1.5, 3)),
    "win_0": Pose(hands=((13, 38), (87, 36)), eyes="happy", mouth="grin", tail=(9, 96)),
    "win_1": Pose(dy=-6, feet=((34, 102), (66, 102)), foot_ry=6.5, hands=((11, 30), (89, 29)), eyes="happy",
                  mouth="grin", tail=(10, 90), sparkles=((9, 12, 6), (90, 10, 7))),
}

MENU_POSES = {
    "menu_character": Pose(hands=((15, 78), (88, 36)), eyes="open", mouth="grin", wave=True, look=(2, 1)),
    "menu_character_1": Pose(dy=1, hands=((15, 79), (87, 44)), eyes="happy", mouth="grin", wave=True),
}

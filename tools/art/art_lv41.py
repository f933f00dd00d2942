"""Sprites of levels 41-48: the balloon basket, the camera switch, the lights grid,
the digit lock's buttons and the chalk outline where the lost paper goes.

Called once from make_art.py's main(); uses its palette and save().
"""
import math

from svgkit import OUT, OW, OW_IN, WHITE, circle, group, ellipse, highlight, line, lit_circle, lit_rrect, path, poly, rect


def make_basket(m):
    # a wicker basket 1.6 x 0.48 units; its rim top is 0.12 above the sprite centre
    out = [path("M 14 12 H 146 L 136 44 Q 134 46 130 46 H 30 Q 26 46 24 44 Z", fill=m.WOOD_SHADE),
           path("M 14 12 H 142 L 132 40 H 28 Z", fill=m.WOOD)]
    for x in (40, 62, 84, 106, 124):
        out.append(line(x, 16, x - 2, 42, stroke=m.WOOD_DARK, sw=2.5))
    out += [line(20, 28, 140, 28, stroke=m.WOOD_DARK, sw=2.5),
            path("M 14 12 H 146 L 136 44 Q 134 46 130 46 H 30 Q 26 46 24 44 Z", stroke=OUT, sw=OW),
            rect(8, 6, 144, 12, 6, fill=m.WOOD, stroke=OUT, sw=OW_IN + 1),
            line(16, 10, 60, 10, stroke=WHITE, sw=3, opacity=0.6)]
    m.save("Props/balloon_basket", 160, 52, [group(out, transform="translate(0 2)")])
    # the two ropes from the rim corners up to the balloon's string (1.6 x 1 units)
    out = [path("M 14 98 Q 40 40 80 4", stroke=OUT, sw=3), path("M 146 98 Q 120 40 80 4", stroke=OUT, sw=3),
           circle(80, 5, 4, fill=m.WOOD_SHADE, stroke=OUT, sw=2)]
    m.save("Props/balloon_ropes", 160, 104, [group(out, transform="translate(0 2)")])
    # the stake the basket is tied to, with its rope and knot (0.9 x 0.7 units): the
    # stake stands at the left, the rope leaves to the bottom right
    out = [rect(10, 16, 16, 52, 4, fill=m.WOOD_SHADE, stroke=OUT, sw=OW_IN + 1),
           rect(12, 18, 9, 48, 3, fill=m.WOOD),
           path("M 18 30 C 40 26 60 40 88 66", stroke=OUT, sw=7),
           path("M 18 30 C 40 26 60 40 88 66", stroke=m.CREAM_SHADE, sw=3.5),
           ellipse(18, 30, 11, 8, fill=m.CREAM_SHADE, stroke=OUT, sw=OW_IN),
           path("M 10 30 Q 18 22 26 30", stroke=OUT, sw=2)]
    m.save("Props/tether_stake", 96, 76, [group(out, transform="translate(2 2)")])
    free = out[:2] + [ellipse(18, 30, 9, 6, fill=m.CREAM_SHADE, stroke=OUT, sw=OW_IN)]
    m.save("Props/tether_stake_free", 96, 76, [group(free, transform="translate(2 2)")])


def make_camera_switch(m):
    # a round wall switch with a curved arrow: "turn the view back"
    for name, angle in (("camera_switch", -40), ("camera_switch_done", 0)):
        out = [circle(53, 55, 44, fill=OUT, opacity=0.22),
               lit_circle(50, 50, 44, m.LILAC, m.LILAC_SHADE),
               lit_circle(50, 50, 30, m.CREAM, m.CREAM_SHADE, sw=OW_IN)]
        arrow = []
        for i in range(0, 25):
            a = math.radians(200 + i * 11)
            arrow.append((50 + 18 * math.cos(a), 50 + 18 * math.sin(a)))
        d = "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in arrow)
        out.append(path(d, stroke=m.CORAL_SHADE, sw=6, transform=f"rotate({angle} 50 50)",
                        stroke_linecap="round"))
        end = arrow[-1]
        out.append(path(poly([(end[0] - 9, end[1] - 4), (end[0] + 7, end[1] - 8), (end[0] + 1, end[1] + 8)]),
                        fill=m.CORAL_SHADE, stroke=OUT, sw=2, transform=f"rotate({angle} 50 50)"))
        m.save(f"Props/{name}", 100, 100, out)
    # its post (0.4 x 2.6 units)
    out = [rect(9, 4, 26, 252, 8, fill=m.STONE_SHADE, stroke=OUT, sw=OW),
           rect(11.5, 6.5, 15, 247, 6, fill=m.STONE),
           line(16, 14, 16, 120, stroke=WHITE, sw=3, opacity=0.6),
           rect(2.5, 246, 39, 11.5, 5, fill=m.GRASS_SHADE, stroke=OUT, sw=OW_IN)]
    m.save("Props/switch_post", 44, 260, out)


def make_lamps(m):
    # The lights grid: a socket (fixed colours) and a white glass that the lock tints
    # (red when on, its normal colour when off).
    out = [circle(46, 46, 40, fill=OUT, opacity=0.22),
           lit_circle(42, 42, 38, m.GREY, m.GREY_SHADE),
           circle(42, 42, 27, fill=OUT)]
    for a in range(45, 360, 90):
        r = math.radians(a)
        out.append(circle(42 + 33 * math.cos(r), 42 + 33 * math.sin(r), 2.6, fill=m.GREY_SHADE, stroke=OUT, sw=1.5))
    m.save("Props/lamp_socket", 84, 84, out)
    out = [circle(26, 26, 24, fill="#e6e6e6"),
           circle(24, 24, 20, fill="#f4f4f4"),
           circle(26, 26, 24, stroke=OUT, sw=OW_IN)]
    m.save("Props/lamp_glass", 52, 52, out)
    # the shine over the glass (not tinted, so a lit lamp keeps its gleam)
    out = [ellipse(19, 17, 9, 5, fill=WHITE, opacity=0.85, transform="rotate(-35 19 17)"),
           circle(33, 36, 2.5, fill=WHITE, opacity=0.6)]
    m.save("Props/lamp_shine", 52, 52, out)


def make_digit_buttons(m):
    # the press button under each digit of the lock: a coral dome with a "+" on it
    out = [rect(8, 50, 84, 20, 8, fill=OUT, opacity=0.22),
           lit_rrect(4, 44, 92, 22, 8, m.GREY, m.GREY_SHADE, hl=False),
           path("M 14 50 Q 14 10 50 10 Q 86 10 86 50 Z", fill=m.CORAL_SHADE, stroke=OUT, sw=OW),
           path("M 18 48 Q 18 14 48 14 Q 78 14 78 46 Z", fill=m.CORAL),
           highlight(34, 22, 9, 4),
           path("M 14 50 Q 14 10 50 10 Q 86 10 86 50 Z", stroke=OUT, sw=OW),
           line(50, 22, 50, 42, stroke=WHITE, sw=6, stroke_linecap="round"),
           line(40, 32, 60, 32, stroke=WHITE, sw=6, stroke_linecap="round")]
    m.save("Props/digit_button", 100, 72, out)
    # the digit window: a dark screen the 3D text glows on
    out = [rect(6, 6, 88, 112, 14, fill=OUT, opacity=0.22),
           rect(2.5, 2.5, 88, 112, 14, fill="#4b4566", stroke=OUT, sw=OW),
           rect(10, 10, 72, 96, 9, fill="#5d567c"),
           path("M 14 60 V 20 Q 14 14 20 14 H 50", stroke=WHITE, sw=3, opacity=0.25)]
    m.save("Props/digit_window", 100, 124, [group(out, transform="translate(2 2)")])


def make_paper_spot(m):
    # the chalk outline of a door on the wall, where the paper belongs
    out = []
    for x0, y0, x1, y1 in ((10, 10, 90, 10), (90, 10, 90, 150), (90, 150, 10, 150), (10, 150, 10, 10)):
        n = int(math.hypot(x1 - x0, y1 - y0) // 16)
        for i in range(n):
            t0, t1 = i / n, (i + 0.55) / n
            out.append(line(x0 + (x1 - x0) * t0, y0 + (y1 - y0) * t0, x0 + (x1 - x0) * t1, y0 + (y1 - y0) * t1,
                            stroke=WHITE, sw=5, opacity=0.85, stroke_linecap="round"))
    out.append(ellipse(74, 84, 5, 5, fill=WHITE, opacity=0.85))
    m.save("Props/paper_spot", 100, 160, out)


def make_all(m):
    """m: the make_art module (palette and save)."""
    make_basket(m)
    make_camera_switch(m)
    make_lamps(m)
    make_digit_buttons(m)
    make_paper_spot(m)

"""Small cue sprites that let a level be read from its picture: the cracks of the
stomped trapdoor (L_NAdown), the up arrows that mark the three ways of L_Path3Up, the
runner's untied shoelace (L_First), the dozing hero's shut eyes (L_Tired), the dotted jump arc onto L_5Mao1's ledge, the clockwise arrow and the turn pips of
L_Clock, the boulder's dust (L_Run), the knocked wall's first hairline crack (L_KnockWall), the light from L_DragBg's door
out of view, the shake-the-phone sign of L_ShakePhone, the guard's
ear (L_TriggerBtn1_2), the finger lifting L_DragUnit's hero, the glint
and the coin-into-slot mark of L_5Mao5, the cracks of L_3Ice's held blocks, the coin
rims peeking out from L_5Mao2's covers, the tape beside L_NeedPaper's outline.

Called once from make_art.main(); uses its save() and palette.
"""
from svgkit import OUT, OW_IN, WHITE, circle, ellipse, linear_gradient, path, poly, rect


def make_trapdoor_cracks(save, pal):
    # 200 x 40 overlays for the 2 x 0.4 trapdoor: a first split in the middle board,
    # then splits through all three boards.
    def crack(points, w):
        return path(poly(points, closed=False), stroke=OUT, sw=w)
    first = [crack([(92, 6), (100, 17), (94, 24), (104, 34)], OW_IN + 0.5),
             crack([(100, 17), (114, 14)], OW_IN - 0.5)]
    save("Props/trapdoor_crack_1", 200, 40, first)
    second = first + [crack([(40, 6), (48, 20), (42, 34)], OW_IN + 0.5),
                      crack([(150, 6), (144, 18), (156, 27), (150, 34)], OW_IN + 0.5),
                      crack([(48, 20), (60, 24)], OW_IN - 0.5), crack([(144, 18), (132, 15)], OW_IN - 0.5)]
    save("Props/trapdoor_crack_2", 200, 40, second)


def make_way_arrow(save, pal):
    # 60 x 80: a soft chalk arrow pointing up, for marking a way up through a gap.
    shape = "M 30 6 L 54 34 H 40 V 74 H 20 V 34 H 6 Z"
    out = [path(shape, fill=WHITE, opacity=0.85), path(shape, stroke=OUT, sw=OW_IN, opacity=0.7)]
    save("Props/way_arrow", 60, 80, out)


def make_shoelace(save, pal):
    # 50 x 24: an untied lace trailing behind a shoe, for the runner of L_First.
    lace = "M 44 6 C 36 4 32 14 24 12 C 16 10 12 18 4 18"
    out = [path(lace, stroke=OUT, sw=OW_IN + 3), path(lace, stroke=WHITE, sw=OW_IN),
           path("M 44 6 C 40 12 46 18 40 22", stroke=OUT, sw=OW_IN + 3),
           path("M 44 6 C 40 12 46 18 40 22", stroke=WHITE, sw=OW_IN)]
    save("Props/shoelace", 50, 24, out)


def make_sleepy_eyes(save, pal):
    # 100 x 120, the character's canvas: its two eyes (at 57 / 75, 59) covered with
    # body colour and drawn shut, for the dozing hero of L_Tired.
    body = "#ffe59a"  # character.BODY
    out = []
    for x in (57, 75):
        out += [ellipse(x, 60, 13, 15.5, fill=body),
                path(f"M {x - 7} 60 Q {x} 66 {x + 7} 60", stroke=OUT, sw=OW_IN + 1)]
    save("Character/eyes_shut", 100, 120, out)


def make_jump_arc(save, pal):
    # 400 x 220: a dotted arc from the bottom left up and over onto the right end, the
    # way a jump goes (for showing the way onto a ledge).
    out = []
    for i in range(11):
        t = i / 10
        x = 12 + 376 * t
        y = 200 - 190 * (2.2 * t - 1.45 * t * t)
        out.append(circle(x, y, 7, fill=WHITE, stroke=OUT, sw=2.5, opacity=0.75))
    save("Props/jump_arc", 400, 220, out)


def make_turn_arrow(save, pal):
    # 420 x 420: a faint arc three quarters round, its head pointing clockwise, to
    # draw round a clock (radius 175 px: just outside a 1.3-scaled clock face).
    import math
    c, r = 210, 175
    pts = []
    for i in range(41):
        a = math.radians(-150 + 270 * i / 40)  # screen clockwise: SVG angles grow
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    d = "M " + " L ".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    end = math.radians(120)
    tip = (c + r * math.cos(end + 0.16), c + r * math.sin(end + 0.16))
    nx, ny = math.cos(end), math.sin(end)
    base = (c + r * math.cos(end), c + r * math.sin(end))
    wing1 = (base[0] + 26 * nx, base[1] + 26 * ny)
    wing2 = (base[0] - 26 * nx, base[1] - 26 * ny)
    head = f"M {wing1[0]:.1f} {wing1[1]:.1f} L {tip[0]:.1f} {tip[1]:.1f} L {wing2[0]:.1f} {wing2[1]:.1f} Z"
    out = [path(d, stroke=OUT, sw=16, opacity=0.35), path(d, stroke=WHITE, sw=9, opacity=0.9),
           path(head, fill=WHITE, stroke=OUT, sw=4, opacity=0.9)]
    save("Props/turn_arrow", 420, 420, out)


def make_turn_pip(save, pal):
    # 40 x 40: one mark per full turn, dim (pip_off) or lit (pip_on).
    save("Props/pip_off", 40, 40, [circle(20, 20, 14, fill=WHITE, stroke=OUT, sw=3, opacity=0.6)])
    save("Props/pip_on", 40, 40, [circle(20, 20, 14, fill=pal["GOLD"], stroke=OUT, sw=3)])


def make_dust(save, pal):
    # 80 x 50: a small puff of dust, as shed by the trembling boulder of L_Run.
    puffs = [(22, 34, 16), (42, 26, 20), (60, 34, 14)]
    out = [circle(x, y, r, fill=pal["EARTH_SHADE"], opacity=0.55) for x, y, r in puffs]
    out += [circle(x - 3, y - 3, r * 0.6, fill=pal["EARTH"], opacity=0.6) for x, y, r in puffs]
    save("Props/dust", 80, 50, out)


def make_hairline_crack(save, pal):
    # 200 x 300, the wall_crack_1 canvas: a thin start of its first crack, there from
    # the first frame on L_KnockWall's wall.
    out = [path(poly([(76, 24), (84, 52), (76, 84), (86, 112)], closed=False), stroke=OUT, sw=2.5, opacity=0.8),
           path(poly([(84, 52), (98, 60)], closed=False), stroke=OUT, sw=2, opacity=0.7)]
    save("Props/wall_crack_0", 200, 300, out)


def make_door_glow(save, pal):
    # 800 x 240: warm light spilling left from an open door along the ground, strongest
    # at the right end; L_DragBg lets its tail reach into the view at every aspect.
    grad = linear_gradient("glow", [(0, pal["LEMON"], 0.0), (0.25, pal["LEMON"], 0.45), (1, pal["LEMON"], 0.8)],
                           0, 0, 800, 0)
    out = [path("M 0 205 Q 400 180 800 110 V 240 H 0 Z", fill="url(#glow)")]
    save("Props/door_glow", 800, 240, out, defs=[grad])


def make_shake_sign(save, pal):
    # 120 x 100: a phone with motion lines either side, for L_ShakePhone's stack.
    out = [rect(38, 14, 44, 72, 9, fill=pal["GREY"], stroke=OUT, sw=OW_IN + 1),
           rect(44, 22, 32, 52, 4, fill=pal["SKY"]),
           circle(60, 80, 3, fill=OUT)]
    for side in (-1, 1):
        for i, r in enumerate((30, 42)):
            x = 60 + side * r
            out.append(path(f"M {x} {36 - 4 * i} Q {x + side * 6} 50 {x} {64 + 4 * i}", stroke=OUT, sw=OW_IN))
    save("Props/shake_sign", 120, 100, out)


def make_ear(save, pal):
    # 36 x 44: a round ear in the character's body colour, for L_TriggerBtn1_2's guard
    # (tinted like him); it twitches at the sounds he hears.
    body, shade = "#ffe59a", "#f5c86e"  # character.BODY, BODY_SHADE
    out = [ellipse(18, 22, 13, 18, fill=body, stroke=OUT, sw=OW_IN + 1),
           ellipse(19, 23, 6, 10, fill=shade)]
    save("Props/ear", 36, 44, out)


def make_finger(save, pal):
    # 70 x 100: a hand pointing down with its index finger, pressing on what is under
    # its tip (the bottom middle): L_DragUnit's first-second hint.
    skin, shade = "#ffd9c2", "#f0b89c"
    out = [rect(14, 4, 42, 30, 10, fill=skin, stroke=OUT, sw=OW_IN + 1),  # wrist and back of the hand
           circle(20, 46, 10, fill=skin, stroke=OUT, sw=OW_IN + 1),       # curled fingers
           circle(50, 46, 10, fill=skin, stroke=OUT, sw=OW_IN + 1),
           rect(12, 24, 46, 28, 12, fill=skin, stroke=OUT, sw=OW_IN + 1),
           rect(28, 40, 15, 54, 7, fill=skin, stroke=OUT, sw=OW_IN + 1),  # the index finger
           path("M 20 30 H 50", stroke=shade, sw=3),
           rect(30, 82, 11, 8, 4, fill=WHITE, opacity=0.8)]
    save("Props/finger", 70, 100, out)


def make_glint(save, pal):
    # 40 x 40: a four-pointed sparkle, a glint of gold at the edge of what hides a coin.
    d = "M 20 2 Q 23 17 38 20 Q 23 23 20 38 Q 17 23 2 20 Q 17 17 20 2 Z"
    save("Props/glint", 40, 40, [path(d, fill=pal["LEMON"], stroke=OUT, sw=2.5), circle(20, 20, 3, fill=WHITE)])


def make_coin_slot_mark(save, pal):
    # 60 x 90: a coin over a down arrow, for a slot that takes coins.
    out = [circle(30, 18, 14, fill=pal["GOLD"], stroke=OUT, sw=OW_IN), circle(30, 18, 7, stroke=pal["GOLD_DARK"], sw=2.5),
           path("M 30 38 V 70 M 18 58 L 30 72 L 42 58", stroke=OUT, sw=OW_IN + 4),
           path("M 30 38 V 70 M 18 58 L 30 72 L 42 58", stroke=WHITE, sw=OW_IN)]
    save("Props/coin_slot_mark", 60, 90, out)


def make_ice_cracks(save, pal):
    # 100 x 100 overlays for an ice block held under a finger: a first crack after one
    # second, more after two (scaled to the block they sit on).
    def crack(points, w):
        return path(poly(points, closed=False), stroke=WHITE, sw=w, opacity=0.95)
    first = [crack([(30, 12), (44, 38), (38, 56), (52, 80)], 3.5), crack([(44, 38), (62, 32)], 2.5)]
    save("Props/ice_crack_1", 100, 100, first)
    second = first + [crack([(78, 18), (64, 46), (72, 66), (60, 90)], 3.5), crack([(38, 56), (18, 64)], 2.5),
                      crack([(64, 46), (86, 52)], 2.5)]
    save("Props/ice_crack_2", 100, 100, second)


def make_coin_edge(save, pal):
    # 24 x 56: the rim of a coin peeking out beside what covers it (L_5Mao2).
    out = [ellipse(10, 28, 8, 24, fill=pal["GOLD"], stroke=OUT, sw=OW_IN),
           path("M 8 10 Q 5 28 8 46", stroke=WHITE, sw=2.5, opacity=0.8)]
    save("Props/coin_edge", 24, 56, out)


def make_tape(save, pal):
    # 60 x 22: a strip of sticky tape, its ends torn, waiting for a poster (L_NeedPaper).
    d = "M 3 4 L 8 2 L 12 5 L 50 3 L 54 1 L 57 5 L 57 18 L 52 20 L 48 17 L 10 19 L 6 21 L 3 18 Z"
    save("Props/tape", 60, 22, [path(d, fill=pal["CREAM"], stroke=OUT, sw=2, opacity=0.8)])


def make_all(save, pal):
    make_trapdoor_cracks(save, pal)
    make_way_arrow(save, pal)
    make_shoelace(save, pal)
    make_sleepy_eyes(save, pal)
    make_jump_arc(save, pal)
    make_turn_arrow(save, pal)
    make_turn_pip(save, pal)
    make_dust(save, pal)
    make_hairline_crack(save, pal)
    make_door_glow(save, pal)
    make_shake_sign(save, pal)
    make_ear(save, pal)
    make_finger(save, pal)
    make_glint(save, pal)
    make_coin_slot_mark(save, pal)
    make_ice_cracks(save, pal)
    make_coin_edge(save, pal)
    make_tape(save, pal)

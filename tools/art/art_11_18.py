"""Sprites of levels 11-18: the paper plank (L_NDragPaper), the door painted on the
wall (L_Back2) and the cracks of the knocked wall (L_KnockWall).

Called once from make_art.main(); uses its save() and palette.
"""
from svgkit import OUT, OW, OW_IN, WHITE, line, path, poly, rect


def make_paper_plank(save, pal):
    # 720 x 44: a long strip of stiff paper, ruled, its right end dog-eared.
    cream, shade = pal["CREAM"], pal["CREAM_SHADE"]
    body = "M 4 6 H 700 L 716 22 V 38 H 4 Z"
    out = [path(body, fill=shade),
           path("M 4 6 H 696 L 710 20 V 32 H 4 Z", fill=cream),
           line(14, 12, 160, 12, stroke=WHITE, sw=3, opacity=0.7)]
    for x in range(60, 700, 80):
        out.append(line(x, 10, x, 34, stroke=pal["SKY"], sw=2, opacity=0.6))
    out += [line(8, 26, 700, 26, stroke=pal["CORAL"], sw=2, opacity=0.5),
            path("M 700 6 V 22 H 716", fill=shade, stroke=OUT, sw=OW_IN),
            path(body, stroke=OUT, sw=OW)]
    save("Props/paper_plank", 720, 44, out)


def make_door_painted(save, pal):
    # 120 x 180, the size of a real door but flat: no depth, no light, the brush strokes
    # showing, a drip under the sill. It must read as a picture at a second look.
    outer = "M 8 174 V 62 A 52 52 0 0 1 112 62 V 174 Z"
    inner = "M 24 174 V 64 A 36 36 0 0 1 96 64 V 174 Z"
    out = [path(outer, fill=pal["STONE"], opacity=0.85),
           path(inner, fill=pal["WOOD"], opacity=0.9),
           path("M 30 168 V 70 M 46 170 V 44 M 62 170 V 40 M 78 170 V 46 M 90 168 V 72",
                stroke=pal["WOOD_SHADE"], sw=4, opacity=0.6),
           path("M 84 116 m -6 0 a 6 6 0 1 0 12 0 a 6 6 0 1 0 -12 0", fill=pal["GOLD"]),
           path(outer, stroke=OUT, sw=OW_IN, opacity=0.7, stroke_dasharray="18 6"),
           path(inner, stroke=OUT, sw=OW_IN, opacity=0.6),
           path("M 40 174 V 179 M 76 174 V 178", stroke=pal["WOOD_SHADE"], sw=4, opacity=0.7)]
    save("Props/door_painted", 120, 180, out)


def make_cracks(save, pal):
    # 200 x 300 overlays for a 2 x 3 wall: a first crack, then a wider web.
    def crack(points, w):
        return path(poly(points, closed=False), stroke=OUT, sw=w)
    first = [crack([(70, 0), (84, 52), (72, 96), (96, 150), (88, 196)], OW),
             crack([(84, 52), (116, 74)], OW_IN), crack([(96, 150), (128, 166)], OW_IN)]
    save("Props/wall_crack_1", 200, 300, first)
    second = first + [crack([(88, 196), (110, 246), (98, 300)], OW),
                      crack([(72, 96), (30, 120), (6, 112)], OW),
                      crack([(128, 166), (170, 150), (200, 172)], OW),
                      crack([(110, 246), (150, 262)], OW_IN), crack([(30, 120), (40, 160)], OW_IN)]
    save("Props/wall_crack_2", 200, 300, second)


def make_all(save, pal):
    make_paper_plank(save, pal)
    make_door_painted(save, pal)
    make_cracks(save, pal)

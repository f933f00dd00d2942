"""Sprites of levels 34-40: the drawn plank of L_NDrawLine and the two swapping
platform sets of L_JumpChangePlatform (solid and ghost outline). Called from
make_art.main()."""
from svgkit import OUT, OW, WHITE, lit_rrect, path, rect


def make_plank(save, wood, wood_shade, wood_dark):
    # 0.5 x 0.22 units; planks overlap along a stroke, so the ends are rounded
    out = [lit_rrect(2, 2, 46, 18, 7, wood, wood_shade, sw=3, hl=False),
           path("M 9 8 H 30", stroke=WHITE, sw=2.5, opacity=0.6),
           path("M 14 14 H 38", stroke=wood_dark, sw=2, opacity=0.7),
           rect(2, 2, 46, 18, 7, stroke=OUT, sw=3)]
    save("Props/plank", 50, 22, out)


def make_switch_blocks(save, sets):
    # nine-slice blocks, 1 x 0.5 units at their smallest; 'ghost' is the dashed
    # outline of a set that is away
    border = {"pixelsPerUnit": 100, "border": [18, 18, 18, 18]}
    for name, (base, shade) in sets.items():
        out = [lit_rrect(3, 3, 94, 44, 12, base, shade),
               path("M 14 14 H 50", stroke=WHITE, sw=4, opacity=0.55),
               rect(3, 3, 94, 44, 12, stroke=OUT, sw=OW)]
        save(f"Props/block_{name}", 100, 50, out, side=border)
        ghost = [rect(4, 4, 92, 42, 12, fill=base, opacity=0.18),
                 rect(4, 4, 92, 42, 12, stroke=shade, sw=4, stroke_dasharray="10 8")]
        save(f"Props/block_{name}_ghost", 100, 50, ghost, side=border)


def make_all(save, palette):
    make_plank(save, palette["WOOD"], palette["WOOD_SHADE"], palette["WOOD_DARK"])
    make_switch_blocks(save, {"sky": (palette["SKY"], palette["SKY_SHADE"]),
                              "coral": (palette["CORAL"], palette["CORAL_SHADE"])})

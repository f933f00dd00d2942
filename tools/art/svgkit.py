"""Small SVG writing kit shared by make_art.py (standard library only).

Everything is drawn for the SVG rasteriser in SDL2_image (nanosvg): plain shapes,
paths, groups, transforms and linear/radial gradients. No text, <use>, clip paths,
masks, filters or <style> blocks, because nanosvg ignores them.

House style: dark outline OW px, light from the top-left (highlights top-left,
shade bottom-right), drop shadows fall down-right.
"""
import math

OUT = "#3d3552"      # outline, pupils, dark details
OW = 5               # silhouette outline at 100 px per world unit
OW_IN = 3            # inner detail lines
WHITE = "#ffffff"
SHADOW = "#3d3552"   # drop shadows use the outline colour at low opacity


def num(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def attrs(a):
    parts = []
    for k, v in a.items():
        if v is None:
            continue
        parts.append(f'{k.rstrip("_").replace("_", "-")}="{num(v)}"')
    return " ".join(parts)


def el(tag, **a):
    return f"<{tag} {attrs(a)}/>"


def group(children, **a):
    inner = "\n".join(children)
    return f"<g {attrs(a)}>\n{inner}\n</g>" if a else f"<g>\n{inner}\n</g>"


def document(w, h, children, defs=()):
    d = ""
    if defs:
        d = "<defs>\n" + "\n".join(defs) + "\n</defs>\n"
    body = "\n".join(children)
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" '
            f'viewBox="0 0 {num(w)} {num(h)}">\n{d}'
            f'<g stroke-linejoin="round" stroke-linecap="round">\n{body}\n</g>\n</svg>\n')


def linear_gradient(gid, stops, x1, y1, x2, y2):
    s = "".join(f'<stop offset="{num(o)}" stop-color="{c}" stop-opacity="{num(a)}"/>' for o, c, a in stops)
    # user-space coordinates: nanosvg misreads unitless bounding-box fractions
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" y1="{num(y1)}" '
            f'x2="{num(x2)}" y2="{num(y2)}">{s}</linearGradient>')


def radial_gradient(gid, stops, cx, cy, r):
    s = "".join(f'<stop offset="{num(o)}" stop-color="{c}" stop-opacity="{num(a)}"/>' for o, c, a in stops)
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{num(cx)}" cy="{num(cy)}" '
            f'r="{num(r)}">{s}</radialGradient>')


# ---- primitives ---------------------------------------------------------------

def circle(cx, cy, r, fill="none", stroke=None, sw=None, **a):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, **a)


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, sw=None, **a):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, **a)


def rect(x, y, w, h, rx=0, fill="none", stroke=None, sw=None, **a):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None, ry=rx if rx else None,
              fill=fill, stroke=stroke, stroke_width=sw, **a)


def path(d, fill="none", stroke=None, sw=None, **a):
    return el("path", d=d, fill=fill, stroke=stroke, stroke_width=sw, **a)


def line(x1, y1, x2, y2, stroke=OUT, sw=OW_IN, **a):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, **a)


def poly(points, closed=True):
    d = "M " + " L ".join(f"{num(float(x))} {num(float(y))}" for x, y in points)
    return d + (" Z" if closed else "")


def rrect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M {num(x + r)} {num(y)} H {num(x + w - r)} A {num(r)} {num(r)} 0 0 1 {num(x + w)} {num(y + r)} "
            f"V {num(y + h - r)} A {num(r)} {num(r)} 0 0 1 {num(x + w - r)} {num(y + h)} H {num(x + r)} "
            f"A {num(r)} {num(r)} 0 0 1 {num(x)} {num(y + h - r)} V {num(y + r)} A {num(r)} {num(r)} 0 0 1 "
            f"{num(x + r)} {num(y)} Z")


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---- lit shapes: shade colour underneath, base colour shifted to the top-left ----

def highlight(cx, cy, rx, ry, angle=-35, opacity=0.75):
    return ellipse(cx, cy, rx, ry, fill=WHITE, opacity=opacity, transform=f"rotate({angle} {num(cx)} {num(cy)})")


def lit_circle(cx, cy, r, base, shade, sw=OW, hl=True, outline=OUT):
    out = [circle(cx, cy, r, fill=shade),
           circle(cx - 0.09 * r, cy - 0.09 * r, 0.86 * r, fill=base)]
    if hl:
        out.append(highlight(cx - 0.42 * r, cy - 0.45 * r, 0.24 * r, 0.13 * r))
    if sw:
        out.append(circle(cx, cy, r, stroke=outline, sw=sw))
    return "\n".join(out)


def lit_ellipse(cx, cy, rx, ry, base, shade, sw=OW, hl=True):
    out = [ellipse(cx, cy, rx, ry, fill=shade),
           ellipse(cx - 0.09 * rx, cy - 0.09 * ry, 0.86 * rx, 0.86 * ry, fill=base)]
    if hl:
        out.append(highlight(cx - 0.42 * rx, cy - 0.45 * ry, 0.24 * rx, 0.13 * ry))
    if sw:
        out.append(ellipse(cx, cy, rx, ry, stroke=OUT, sw=sw))
    return "\n".join(out)


def lit_rrect(x, y, w, h, r, base, shade, sw=OW, hl=True, k=None):
    """Shade band along the right and bottom edges, a short highlight streak top-left."""
    if k is None:
        k = max(4.0, min(10.0, min(w, h) * 0.12))
    out = [rect(x, y, w, h, r, fill=shade),
           rect(x, y, w - k, h - k, max(0, r - k / 3), fill=base)]
    if hl and w > 24 and h > 24:
        hx = x + max(r * 0.6, 8)
        hy = y + max(r * 0.45, 7)
        out.append(path(f"M {num(hx)} {num(hy + min(h * 0.25, 22))} L {num(hx)} {num(hy)} "
                        f"L {num(hx + min(w * 0.25, 26))} {num(hy)}",
                        stroke=WHITE, sw=max(3.0, min(w, h) * 0.06), opacity=0.7))
    if sw:
        out.append(rect(x, y, w, h, r, stroke=OUT, sw=sw))
    return "\n".join(out)


def drop_shadow_rrect(x, y, w, h, r, dx=6, dy=8, opacity=0.22):
    return rect(x + dx, y + dy, w, h, r, fill=SHADOW, opacity=opacity)


# ---- union outlines: every part's outline first, then every part's fill ----------

def union(parts, fill=WHITE, sw=OW, outline=OUT):
    """parts: ("shape", tag, attr-dict) filled shapes, or ("line", d, width) strokes.
    Drawing all outlines before all fills gives one clean outline round the union."""
    back, front = [], []
    for p in parts:
        if p[0] == "shape":
            tag, a = p[1], p[2]
            back.append(el(tag, **a, fill=outline, stroke=outline, stroke_width=2 * sw))
            front.append(el(tag, **a, fill=p[3] if len(p) > 3 else fill))
        else:
            _, d, w = p[:3]
            col = p[3] if len(p) > 3 else fill
            back.append(path(d, stroke=outline, sw=w + 2 * sw))
            front.append(path(d, stroke=col, sw=w))
    return "\n".join(back + front)


def S(tag, fill=None, **a):
    return ("shape", tag, a) if fill is None else ("shape", tag, a, fill)


def L(d, w, color=None):
    return ("line", d, w) if color is None else ("line", d, w, color)


# ---- a tiny stroke font for the few painted labels (nanosvg draws no text) ------

GLYPHS = {
    "0": "M 5 0 C 1.5 0 0 3.5 0 8 C 0 12.5 1.5 16 5 16 C 8.5 16 10 12.5 10 8 C 10 3.5 8.5 0 5 0 Z",
    "1": "M 2 3.5 L 6 0 L 6 16",
    "K": "M 0 0 L 0 16 M 9.5 0 L 0.5 9.5 M 3.5 6.5 L 10 16",
    "G": "M 9.5 3 C 8.5 1 7 0 5 0 C 1.5 0 0 3.5 0 8 C 0 12.5 1.5 16 5 16 C 8.5 16 10 13.5 10 10 L 10 9 L 5.5 9",
    "?": "M 1 4 C 1 1.5 3 0 5 0 C 7.5 0 9.5 1.5 9.5 4.5 C 9.5 8 5 8 5 11.5 M 5 16 L 5 16",
    "X": "M 0 0 L 10 16 M 10 0 L 0 16",
    "O": "M 5 0 C 1.5 0 0 3.5 0 8 C 0 12.5 1.5 16 5 16 C 8.5 16 10 12.5 10 8 C 10 3.5 8.5 0 5 0 Z",
    "Q": "M 5 0 C 1.5 0 0 3.5 0 8 C 0 12.5 1.5 16 5 16 C 8.5 16 10 12.5 10 8 C 10 3.5 8.5 0 5 0 Z M 6.5 11.5 L 10.5 16.5",
    "U": "M 0 0 L 0 10.5 C 0 14 2 16 5 16 C 8 16 10 14 10 10.5 L 10 0",
    "R": "M 0 16 L 0 0 L 5.5 0 C 8.5 0 10 1.8 10 4.5 C 10 7.2 8.5 9 5.5 9 L 0 9 M 5 9 L 10 16",
    "A": "M 0 16 L 5 0 L 10 16 M 1.8 10.5 L 8.2 10.5",
    "M": "M 0 16 L 0 0 L 5 9 L 10 0 L 10 16",
    "E": "M 10 0 L 0 0 L 0 16 L 10 16 M 0 8 L 7.5 8",
    "S": "M 9.5 2.5 C 8.5 0.8 7 0 5 0 C 2.2 0 0.5 1.6 0.5 4 C 0.5 9 9.5 7 9.5 12 C 9.5 14.5 7.6 16 5 16 C 2.8 16 1 15 0.2 13",
}


def stroke_text(text, x, y, height, color=WHITE, w=None, outline=OUT, sw=3, spacing=0.45):
    """Text from GLYPHS, top-left at (x, y); returns (svg, width)."""
    s = height / 16.0
    w = w if w is not None else max(2.5, height * 0.16)
    parts, cx = [], x
    for ch in text:
        if ch == " ":
            cx += 7 * s
            continue
        d = GLYPHS[ch]
        parts.append(L(d, w / s, color))
        parts_t = parts.pop()
        parts.append(("line", parts_t[1], parts_t[2], parts_t[3], f"translate({num(cx)} {num(y)}) scale({num(s)})"))
        cx += (10 + 10 * spacing) * s
    back, front = [], []
    for p in parts:
        _, d, ww, col, tr = p
        back.append(path(d, stroke=outline, sw=ww + 2 * sw / s, transform=tr))
        front.append(path(d, stroke=col, sw=ww, transform=tr))
    return "\n".join(back + front), cx - x - 10 * spacing * s

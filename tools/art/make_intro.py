#!/usr/bin/env python3
"""Draws the studio intro that the start-up scene plays: a clip in the engine's
frame-sequence format (assets/Video/Intro/f000.svg ... and assets/Video/Intro.json)
its sound (assets/Sound/Intro.wav) and the still logo (assets/Art/Studio/quor_logo.svg). Standard library only and deterministic.

    python3 tools/art/make_intro.py

The picture, in the game's outlined, softly lit style on a white stage: a round
walker drops in, hops twice along a dotted path and jumps into a ring whose tail
swings in to close the studio's "Q"; the letters QUOR GAMES pop up beneath it.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "sound"))
import svgkit as k  # noqa: E402
import make_sounds as snd  # noqa: E402

ASSETS = os.path.join(HERE, "..", "..", "assets")
FRAME_DIR = os.path.join(ASSETS, "Video", "Intro")
FPS = 24
SECONDS = 2.8
W, H = 960, 540
GROUND = 350                     # y of the dotted path
RING = (480, 205, 84)            # centre x, y and radius of the Q ring
START = (250, -60)
HOPS = [(250, GROUND), (370, GROUND), (480, 205)]  # landing points (centre of the walker's foot line)
BALL_R = 30
ORANGE, ORANGE_SHADE = "#ffb74d", "#f08c2e"
PATH_COL = "#c9c3d9"
RING_COL, RING_SHADE = "#7ec8ff", "#4b9ad6"
WORD = "QUOR GAMES"
WORD_H = 40
WORD_Y = 330
LANDINGS = (0.45, 0.9, 1.4)
SQUASH = 0.12                    # seconds a landing squashes the walker
TAIL_AT = 1.55
WORD_AT = 1.85


def ease_out(t):
    return 1 - (1 - t) ** 3


def ease_back(t):
    c = 1.9
    return 1 + (c + 1) * (t - 1) ** 3 + c * (t - 1) ** 2


def clamp01(t):
    return max(0.0, min(1.0, t))


def foot_position(t):
    """Where the walker's foot touches: a drop, two parabolic hops, the jump into the ring."""
    if t < LANDINGS[0]:
        u = clamp01(t / LANDINGS[0])
        return START[0], START[1] + (HOPS[0][1] - START[1]) * u * u
    # Each hop leaves once the landing's squash is over.
    legs = [(LANDINGS[0] + SQUASH, LANDINGS[1], HOPS[0], HOPS[1], 90),
            (LANDINGS[1] + SQUASH, LANDINGS[2], HOPS[1], HOPS[2], 150)]
    for i, (t0, t1, a, b, height) in enumerate(legs):
        if t < t0:
            return HOPS[i]
        if t < t1:
            u = clamp01((t - t0) / (t1 - t0))
            x = a[0] + (b[0] - a[0]) * u
            y = a[1] + (b[1] - a[1]) * u - height * 4 * u * (1 - u)
            return x, y
    return HOPS[2]


def squash(t):
    """Squash on each landing: (x scale, y scale)."""
    for land in LANDINGS:
        d = t - land
        if 0 <= d < SQUASH:
            s = math.sin(d / SQUASH * math.pi) * 0.26
            return 1 + s, 1 - s
    return 1.0, 1.0


def dotted_path(t):
    """Dots appear ahead of the walker and fade once it is in the ring."""
    grow = clamp01(t / 0.8)
    fade = 1 - clamp01((t - 1.5) / 0.4)
    if fade <= 0:
        return []
    dots = []
    for i in range(int(9 * grow)):
        dots.append(k.circle(200 + i * 30, GROUND + 12, 4.5, fill=PATH_COL, opacity=k.num(fade)))
    return dots


def ring(t):
    """The Q ring grows round the walker as it lands; its tail swings in last."""
    grow = ease_back(clamp01((t - 1.2) / 0.35)) if t > 1.2 else 0.0
    if grow <= 0:
        return []
    cx, cy, r = RING
    rr = r * grow
    parts = [k.circle(cx, cy, rr, fill="none", stroke=k.OUT, sw=28 * min(grow, 1.2)),
             k.circle(cx, cy, rr, fill="none", stroke=RING_COL, sw=18 * min(grow, 1.2)),
             k.path(f"M {k.num(cx - rr * 0.62)} {k.num(cy - rr * 0.45)} A {k.num(rr)} {k.num(rr)} 0 0 1 "
                    f"{k.num(cx - rr * 0.1)} {k.num(cy - rr * 0.77)}", stroke=k.WHITE, sw=5 * min(grow, 1.0),
                    opacity="0.8", **{"stroke-linecap": "round"})]
    tail = ease_back(clamp01((t - TAIL_AT) / 0.3)) if t > TAIL_AT else 0.0
    if tail > 0:
        angle = math.radians(45 + (1 - tail) * 100)
        x0, y0 = cx + rr * 0.62 * math.cos(angle), cy + rr * 0.62 * math.sin(angle)
        x1, y1 = cx + rr * 1.38 * math.cos(angle), cy + rr * 1.38 * math.sin(angle)
        parts.append(k.line(x0, y0, x1, y1, stroke=k.OUT, sw=30, **{"stroke-linecap": "round"}))
        parts.append(k.line(x0, y0, x1, y1, stroke=RING_SHADE, sw=20, **{"stroke-linecap": "round"}))
    return parts


def walker(t):
    fx, fy = foot_position(t)
    sx, sy = squash(t)
    in_ring = t >= LANDINGS[2]
    cy = fy if in_ring else fy - BALL_R * sy
    body = k.lit_ellipse(0, 0, BALL_R * sx, BALL_R * sy, ORANGE, ORANGE_SHADE)
    blink = 0.15 if 2.3 < t < 2.4 else 1.0
    eyes = [k.ellipse(-9, -6, 4.5, 4.5 * blink, fill=k.OUT), k.ellipse(9, -6, 4.5, 4.5 * blink, fill=k.OUT)]
    smile = k.path("M -8 6 Q 0 13 8 6", stroke=k.OUT, sw=3.5, **{"stroke-linecap": "round"}) if in_ring else None
    parts = []
    if not in_ring:
        lift = clamp01((GROUND - fy) / 150)
        parts.append(k.ellipse(fx, GROUND + 4, BALL_R * (1 - 0.5 * lift), 6 * (1 - 0.5 * lift), fill=k.SHADOW,
                               opacity=k.num(0.18 * (1 - lift))))
    face = [body] + eyes + ([smile] if smile else [])
    parts.append(k.group(face, transform=f"translate({k.num(fx)} {k.num(cy)})"))
    return parts


def wordmark(t):
    """QUOR GAMES, one letter after another, each popping up from below."""
    if t < WORD_AT:
        return []
    _, full = k.stroke_text(WORD, 0, 0, WORD_H)
    x0 = (W - full) / 2
    parts = []
    s = WORD_H / 16.0
    x = x0
    for i, ch in enumerate(WORD):
        if ch == " ":
            x += 7 * s
            continue
        u = clamp01((t - WORD_AT - i * 0.045) / 0.22)
        if u > 0:
            pop = ease_back(u)
            letter, _ = k.stroke_text(ch, 0, 0, WORD_H, color=RING_COL if i < 4 else ORANGE)
            cx, cy = x + 5 * s, WORD_Y + 8 * s
            parts.append(k.group([letter], transform=f"translate({k.num(cx)} {k.num(cy + (1 - pop) * 24)}) "
                                                   f"scale({k.num(max(pop, 0.01))}) translate({k.num(-5 * s)} {k.num(-8 * s)})"))
        x += (10 + 10 * 0.45) * s
    return parts


def frame(t):
    children = [k.rect(0, 0, W, H, fill=k.WHITE)]
    children += dotted_path(t)
    children += walker(t) if t < LANDINGS[2] else []
    children += ring(t)
    children += walker(t) if t >= LANDINGS[2] else []
    children += wordmark(t)
    return k.document(W, H, children)


def write_frames():
    os.makedirs(FRAME_DIR, exist_ok=True)
    for old in os.listdir(FRAME_DIR):
        if old.endswith(".svg"):
            os.remove(os.path.join(FRAME_DIR, old))
    count = int(round(FPS * SECONDS))
    for i in range(count):
        with open(os.path.join(FRAME_DIR, f"f{i:03d}.svg"), "w", encoding="utf-8") as f:
            f.write(frame(i / FPS))
    with open(os.path.join(ASSETS, "Video", "Intro.json"), "w", encoding="utf-8") as f:
        json.dump({"frameRate": FPS, "folder": "Video/Intro"}, f)
        f.write("\n")
    print(f"Intro         {count} frames at {FPS} fps")


def write_logo():
    """The intro's last picture as a still, for start-up scenes that show a logo."""
    logo_dir = os.path.join(ASSETS, "Art", "Studio")
    os.makedirs(logo_dir, exist_ok=True)
    with open(os.path.join(logo_dir, "quor_logo.svg"), "w", encoding="utf-8") as f:
        f.write(frame(SECONDS))
    print("Art/Studio/quor_logo")


def write_sound():
    """A pluck on each landing, a bell chord as the Q closes, a soft run for the letters."""
    out = snd.silence(SECONDS)
    for land, note in zip(LANDINGS, ("C5", "E5", "G5")):
        snd.mix_into(out, snd.pluck(snd.note_hz(note), 0.3), at=int(land * snd.SR), g=0.7)
    for note in ("C5", "E5", "G5", "C6"):
        snd.mix_into(out, snd.bell(snd.note_hz(note), 0.9), at=int(TAIL_AT * snd.SR), g=0.3)
    for i, note in enumerate(("G5", "A5", "C6", "D6", "E6", "G6")):
        snd.mix_into(out, snd.pluck(snd.note_hz(note), 0.2, bright=0.5), at=int((WORD_AT + i * 0.08) * snd.SR), g=0.25)
    snd.write("Intro", out)


if __name__ == "__main__":
    write_frames()
    write_logo()
    write_sound()

#!/usr/bin/env python3
"""Draws the studio intro that the start-up scene plays: a clip in the engine's
frame-sequence format (assets/Video/Intro/f000.svg ... and assets/Video/Intro.json)
and its sound (assets/Sound/Intro.wav). Standard library only and deterministic.

    python3 tools/art/make_intro.py

The picture: on a white stage a round walker drops in, hops twice along a dotted
path and lands in a ring, whose tail swings in to close the studio's "Q" mark.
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
SECONDS = 2.5
W, H = 960, 540
RING = (600, 250, 92)          # centre x, y and radius of the Q ring
START = (260, -60)
HOPS = [(260, 330), (420, 330), (600, 250)]  # landing points
BALL_R = 34
ORANGE, ORANGE_SHADE = "#ffb74d", "#f08c2e"
PATH_COL = "#c9c3d9"
RING_COL, RING_SHADE = "#7ec8ff", "#4b9ad6"


def ease_out(t):
    return 1 - (1 - t) ** 3


def clamp01(t):
    return max(0.0, min(1.0, t))


def ball_position(t):
    """The walker's centre at time t (seconds): a drop, then two parabolic hops."""
    if t < 0.5:
        u = clamp01(t / 0.5)
        return START[0], START[1] + (HOPS[0][1] - START[1]) * u * u
    legs = [(0.5, 1.0, HOPS[0], HOPS[1], 120), (1.0, 1.55, HOPS[1], HOPS[2], 150)]
    for t0, t1, a, b, height in legs:
        if t < t1:
            u = clamp01((t - t0) / (t1 - t0))
            x = a[0] + (b[0] - a[0]) * u
            y = a[1] + (b[1] - a[1]) * u - height * 4 * u * (1 - u)
            return x, y
    return HOPS[2]


def squash(t):
    """Squash on each landing: (x scale, y scale)."""
    for land in (0.5, 1.0, 1.55):
        d = t - land
        if 0 <= d < 0.12:
            s = math.sin(d / 0.12 * math.pi) * 0.28
            return 1 + s, 1 - s
    return 1.0, 1.0


def dotted_path(progress):
    dots = []
    n = 14
    for i in range(int(n * progress)):
        x = 200 + i * 32
        dots.append(k.circle(x, 372, 5, fill=PATH_COL))
    return dots


def ring(t):
    """The Q ring grows in after the second hop; its tail swings in last."""
    grow = ease_out(clamp01((t - 1.3) / 0.4))
    if grow <= 0:
        return []
    cx, cy, r = RING
    rr = r * grow
    parts = [k.circle(cx, cy, rr, fill="none", stroke=k.OUT, sw=30 * grow),
             k.circle(cx, cy, rr, fill="none", stroke=RING_COL, sw=20 * grow)]
    tail = ease_out(clamp01((t - 1.7) / 0.35))
    if tail > 0:
        angle = math.radians(45 + (1 - tail) * 90)
        x0, y0 = cx + rr * 0.55 * math.cos(angle), cy + rr * 0.55 * math.sin(angle)
        x1, y1 = cx + rr * 1.35 * math.cos(angle), cy + rr * 1.35 * math.sin(angle)
        parts.append(k.line(x0, y0, x1, y1, stroke=k.OUT, sw=32))
        parts.append(k.line(x0, y0, x1, y1, stroke=RING_SHADE, sw=22))
    return parts


def walker(t):
    x, y = ball_position(t)
    sx, sy = squash(t)
    body = k.lit_ellipse(0, 0, BALL_R * sx, BALL_R * sy, ORANGE, ORANGE_SHADE)
    eyes = [k.circle(-10, -8, 5, fill=k.OUT), k.circle(10, -8, 5, fill=k.OUT)]
    shadow = k.ellipse(x, 372, BALL_R * 0.9, 8, fill=k.SHADOW, opacity="0.18")
    return [shadow, k.group([body] + eyes, transform=f"translate({k.num(x)} {k.num(y + BALL_R * (1 - sy))})")]


def frame(t):
    children = [k.rect(0, 0, W, H, fill=k.WHITE)]
    children += dotted_path(clamp01(t / 1.2))
    children += ring(t)
    children += walker(t)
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


def write_sound():
    """A soft drop, two hop plucks and a bell chord as the Q closes."""
    out = snd.silence(SECONDS)
    snd.mix_into(out, snd.pluck(snd.note_hz("C5"), 0.3), at=int(0.5 * snd.SR), g=0.7)
    snd.mix_into(out, snd.pluck(snd.note_hz("E5"), 0.3), at=int(1.0 * snd.SR), g=0.7)
    snd.mix_into(out, snd.pluck(snd.note_hz("G5"), 0.3), at=int(1.55 * snd.SR), g=0.7)
    for note in ("C5", "E5", "G5", "C6"):
        snd.mix_into(out, snd.bell(snd.note_hz(note), 0.8), at=int(1.75 * snd.SR), g=0.35)
    snd.write("Intro", out)


if __name__ == "__main__":
    write_frames()
    write_sound()

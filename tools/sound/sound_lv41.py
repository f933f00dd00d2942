"""Sounds of levels 41-48: the view swinging upright (CameraTurn) and the digit lock's
click (DigitClick). Called once from make_sounds.py's main(); uses its building blocks.
"""
import math
import random


def make_camera_turn(m):
    # a soft whoosh that swells and settles, with a low swing under it (about 1.6 s)
    rnd = random.Random(41)
    dur = 1.6
    n = int(dur * m.SR)
    air = m.noise(n, rnd)
    air = m.resonator(air, lambda t: 500 + 1300 * math.sin(math.pi * min(1.0, t / dur)), 600)
    swing = m.osc(lambda t: 110 + 70 * math.sin(math.pi * t / dur), dur, "tri")
    out = [a * 0.5 + b * 0.25 for a, b in zip(air, swing)]
    env = [math.sin(math.pi * min(1.0, i / n)) ** 1.5 for i in range(n)]
    m.write("CameraTurn", m.fade(m.mul(out, env)))


def make_digit_click(m):
    # a short mechanical tick: a click of noise over a tiny bell
    rnd = random.Random(48)
    out = m.silence(0.16)
    k = int(0.03 * m.SR)
    m.mix_into(out, m.mul(m.highpass(m.noise(k, rnd), 2000), m.env_perc(k, 0.0005, 0.012)), 0, 0.9)
    m.mix_into(out, m.bell(1320, 0.14, decay=0.05), 0, 0.35)
    m.write("DigitClick", out)


def make_all(m):
    """m: the make_sounds module (building blocks and write)."""
    make_camera_turn(m)
    make_digit_click(m)

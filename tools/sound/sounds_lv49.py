"""Sounds of levels 49-55: a tile turning on its pin (the rotation puzzle), a whoosh
(the finale's fleeing door) and a short fanfare for the last door. Called from
make_sounds.py's main()."""
import random

from make_sounds import (SR, bell, const, env_adsr, env_perc, glide, highpass, lowpass, mix_into, mul, noise, note_hz,
                         osc, pluck, silence, write)


def make_tile_turn():
    rnd = random.Random(52)
    out = silence(0.25)
    n = int(0.2 * SR)
    scrape = mul(lowpass(highpass(noise(n, rnd), 600), 2400), env_adsr(n, 0.01, 0.05, 0.5, 0.08))
    mix_into(out, scrape, 0, 0.35)
    clack = mul(osc(const(700), 0.08), env_perc(int(0.08 * SR), 0.0008, 0.02))
    mix_into(out, clack, int(0.12 * SR), 0.8)
    mix_into(out, mul(osc(const(1400), 0.05), env_perc(int(0.05 * SR), 0.0005, 0.008)), int(0.12 * SR), 0.3)
    write("TileTurn", out)


def make_whoosh():
    rnd = random.Random(55)
    n = int(0.6 * SR)
    air = mul(lowpass(noise(n, rnd), 1800), env_adsr(n, 0.18, 0.1, 0.7, 0.25))
    tone = mul(osc(glide(300, 900, 0.6), 0.6), env_adsr(n, 0.2, 0.1, 0.5, 0.25))
    out = [a + 0.15 * b for a, b in zip(air, tone)]
    write("Whoosh", out)


def make_fanfare():
    out = silence(2.2)
    steps = (("C5", 0.0, 0.25), ("E5", 0.14, 0.25), ("G5", 0.28, 0.25), ("C6", 0.45, 1.4))
    for name, at, length in steps:
        f = note_hz(name)
        mix_into(out, pluck(f, length + 0.3, decay=length, bright=0.5), int(at * SR), 0.5)
        mix_into(out, bell(f * 2, length + 0.4, decay=length * 0.6), int(at * SR), 0.12)
    for name in ("C5", "E5", "G5"):
        mix_into(out, pluck(note_hz(name) / 2, 1.6, decay=1.2, bright=0.3), int(0.45 * SR), 0.25)
    write("Fanfare", out)


def make_lv49_sounds():
    make_tile_turn()
    make_whoosh()
    make_fanfare()

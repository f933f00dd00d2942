"""Sound clips of levels 26-33, written by make_sounds.py's main():

    Warp   a bright rising swish: something vanishes here and appears there
    Snore  a slow, soft snore: the tired hero dozes off
    Plank  a hollow wooden knock: a plank of the hidden bridge shows
"""
import math
import random

from make_sounds import TAU, SR, env_adsr, env_perc, glide, lowpass, mix_into, mul, noise, osc, silence, write


def make_warp():
    rnd = random.Random(2633)
    dur = 0.42
    out = silence(dur)
    sweep = osc(glide(320, 1500, dur, 0.7), dur, "tri")
    wobble = [1 + 0.35 * math.sin(TAU * 22 * i / SR) for i in range(len(sweep))]
    mix_into(out, mul(mul(sweep, wobble), env_adsr(len(sweep), 0.02, 0.1, 0.7, 0.18)), 0, 0.7)
    air = lowpass(noise(len(out), rnd), 3000)
    mix_into(out, mul(air, env_perc(len(out), 0.05, 0.12)), 0, 0.35)
    sparkle = osc(lambda t: 2200.0, 0.12, "sine")
    mix_into(out, mul(sparkle, env_perc(len(sparkle), 0.003, 0.04)), int(0.28 * SR), 0.3)
    write("Warp", out)


def make_snore():
    rnd = random.Random(2631)
    out = silence(1.3)
    breath_in = 0.55
    rumble = osc(lambda t: 62 + 6 * math.sin(TAU * 2.2 * t), breath_in, "saw")
    rumble = lowpass(rumble, 700)
    rasp = lowpass(noise(len(rumble), rnd), 900)
    body = [a * 0.8 + b * 0.5 for a, b in zip(rumble, rasp)]
    mix_into(out, mul(body, env_adsr(len(body), 0.2, 0.1, 0.8, 0.2)), 0, 0.9)
    sigh = lowpass(noise(int(0.5 * SR), rnd), 500)
    mix_into(out, mul(sigh, env_adsr(len(sigh), 0.15, 0.1, 0.5, 0.25)), int(0.7 * SR), 0.5)
    write("Snore", out)


def make_plank():
    rnd = random.Random(2630)
    out = silence(0.3)
    for f, g in ((210, 0.8), (430, 0.35), (690, 0.18)):
        tone = osc(glide(f * 1.08, f, 0.05), 0.28, "sine")
        mix_into(out, mul(tone, env_perc(len(tone), 0.002, 0.05)), 0, g)
    click = lowpass(noise(int(0.02 * SR), rnd), 2500)
    mix_into(out, mul(click, env_perc(len(click), 0.001, 0.006)), 0, 0.5)
    write("Plank", out)


def make_all():
    make_warp()
    make_snore()
    make_plank()

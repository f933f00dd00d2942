"""Clips of levels 34-40: Draw (a pencil scratch as each drawn plank is laid,
L_NDrawLine) and Swap (the platform sets trading places, L_JumpChangePlatform).
Called from make_sounds.main() with its building blocks."""
import random


def make_draw(k):
    rnd = random.Random(3401)
    n = int(0.07 * k["SR"])
    scratch = k["resonator"](k["highpass"](k["noise"](n, rnd), 1800), k["const"](3200), 900)
    out = k["mul"](scratch, k["env_perc"](n, 0.004, 0.02))
    k["write"]("Draw", out)


def make_swap(k):
    sr = k["SR"]
    n = int(0.16 * sr)
    up = k["mul"](k["osc"](k["glide"](520, 1040, 0.12), 0.16, "tri"), k["env_perc"](n, 0.005, 0.05))
    out = [0.0] * n
    k["mix_into"](out, up)
    k["mix_into"](out, k["mul"](k["osc"](k["const"](1560), 0.08), k["env_perc"](int(0.08 * sr), 0.002, 0.02)),
                  int(0.06 * sr), 0.35)
    k["write"]("Swap", out)


def make_all(k):
    make_draw(k)
    make_swap(k)

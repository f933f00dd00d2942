#!/usr/bin/env python3
"""Synthesises every sound clip the game plays into assets/Sound/ (16-bit mono WAV,
22050 Hz, peaks normalised to -3 dBFS). Standard library only and deterministic:
each clip draws its noise from its own fixed seed, so a rerun writes identical files.

    python3 tools/sound/make_sounds.py

Clip names are the names the game loads ("Sound/" + name): the sound-effect types
(OpenDoor, ManO, Woman, TriggerButton, CountDown, HitWall, BrickBroken, Jump, Coin,
Balloon, IceItem) and the literal clips bgm1, button, Hei, Success and Failed. Level
modules beside this file add the clips their levels play by name (sounds_26_33.py,
sounds_34_40.py, sound_lv41.py).
"""
import math
import os
import random
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sound_lv41  # noqa: E402

SR = 22050
PEAK = 10 ** (-3 / 20)  # -3 dBFS
OUT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Sound")
TAU = 2 * math.pi


# ---- building blocks ---------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(round(seconds * SR))


def note_hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + (int(rest) - 4) * 12) / 12)


def osc(freq_fn, seconds, shape="sine", phase=0.0):
    """An oscillator whose frequency may change over time (freq_fn(t) in Hz)."""
    n = int(round(seconds * SR))
    out = [0.0] * n
    ph = phase
    for i in range(n):
        f = freq_fn(i / SR)
        dt = f / SR
        if shape == "sine":
            v = math.sin(TAU * ph)
        elif shape == "tri":
            x = ph % 1.0
            v = 4 * x - 1 if x < 0.5 else 3 - 4 * x
        elif shape == "saw":  # polyBLEP sawtooth
            x = ph % 1.0
            v = 2 * x - 1
            if x < dt:
                t = x / dt
                v -= t + t - t * t - 1
            elif x > 1 - dt:
                t = (x - 1) / dt
                v -= t * t + t + t + 1
        elif shape == "square":  # soft square from three odd harmonics
            v = (math.sin(TAU * ph) + math.sin(3 * TAU * ph) / 3 + math.sin(5 * TAU * ph) / 5) * 0.8
        else:
            raise ValueError(shape)
        out[i] = v
        ph += dt
    return out


def const(f):
    return lambda t: f


def glide(f0, f1, seconds, curve=1.0):
    return lambda t: f0 + (f1 - f0) * min(1.0, t / seconds) ** curve


def env_adsr(n, a, d, s, r, sustain_level=0.7):
    """Attack/decay/release in seconds; the sustain fills the rest of n samples."""
    a_n, d_n, r_n = int(a * SR), int(d * SR), int(r * SR)
    out = [0.0] * n
    for i in range(n):
        if i < a_n:
            v = i / max(1, a_n)
        elif i < a_n + d_n:
            v = 1 - (1 - sustain_level) * (i - a_n) / max(1, d_n)
        else:
            v = sustain_level
        tail = n - i
        if tail < r_n:
            v *= tail / max(1, r_n)
        out[i] = v
    return out


def env_perc(n, attack, decay):
    """Quick attack, exponential decay with time constant `decay` seconds."""
    a_n = max(1, int(attack * SR))
    return [(i / a_n) if i < a_n else math.exp(-(i - a_n) / (decay * SR)) for i in range(n)]


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def gain(a, g):
    return [x * g for x in a]


def mix_into(dst, src, at=0, g=1.0, wrap=False):
    n = len(dst)
    for i, v in enumerate(src):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * g


def noise(n, rnd):
    return [rnd.uniform(-1, 1) for _ in range(n)]


def lowpass(a, cutoff):
    k = 1 - math.exp(-TAU * cutoff / SR)
    y, out = 0.0, []
    for x in a:
        y += k * (x - y)
        out.append(y)
    return out


def highpass(a, cutoff):
    low = lowpass(a, cutoff)
    return [x - l for x, l in zip(a, low)]


def resonator(a, freq_fn, bw):
    """Band-pass (0 dB at the peak) whose centre follows freq_fn(t); bw in Hz."""
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for i, x in enumerate(a):
        f = freq_fn(i / SR)
        w = TAU * f / SR
        alpha = math.sin(w) * bw / (2 * f)
        a0 = 1 + alpha
        y = (alpha * x - alpha * x2 + 2 * math.cos(w) * y1 - (1 - alpha) * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def pluck(freq, seconds, decay=0.3, bright=0.3):
    n = int(seconds * SR)
    tone = osc(const(freq), seconds)
    over = osc(const(freq * 2), seconds)
    third = osc(const(freq * 3), seconds)
    env = env_perc(n, 0.004, decay)
    env_hi = env_perc(n, 0.002, decay * 0.35)
    return [(t + bright * o * eh + 0.12 * th * eh) * e for t, o, th, e, eh in zip(tone, over, third, env, env_hi)]


def bell(freq, seconds, decay=0.6):
    n = int(seconds * SR)
    out = [0.0] * n
    for ratio, amp, dmul in ((1, 1.0, 1.0), (2.76, 0.35, 0.5), (5.4, 0.18, 0.3), (8.9, 0.08, 0.2)):
        part = mul(osc(const(freq * ratio), seconds), env_perc(n, 0.002, decay * dmul))
        mix_into(out, part, g=amp)
    return out


def voice(f0_fn, formants_fn, seconds, breath=0.0, rnd=None, aspiration=None):
    """Formant voice: a sawtooth glottal source (plus optional breath noise) through
    three resonators. formants_fn(t) -> ((F1, B1, g1), (F2, B2, g2), (F3, B3, g3))."""
    n = int(seconds * SR)
    src = osc(lambda t: f0_fn(t) * (1 + 0.012 * math.sin(TAU * 5.5 * t)), seconds, "saw")
    src = lowpass(src, 3500)
    if rnd is not None:
        nz = noise(n, rnd)
        asp = aspiration or (lambda t: breath)
        src = [s * (1 - asp(i / SR)) + z * asp(i / SR) * 1.6 for i, (s, z) in enumerate(zip(src, nz))]
    out = [0.0] * n
    for k in range(3):
        band = resonator(src, lambda t, k=k: formants_fn(t)[k][0], formants_fn(0)[k][1])
        g = formants_fn(0)[k][2]
        mix_into(out, band, g=g)
    return out


def lerp_formants(fa, fb, t0, t1):
    def f(t):
        u = 0.0 if t <= t0 else 1.0 if t >= t1 else (t - t0) / (t1 - t0)
        u = u * u * (3 - 2 * u)
        return tuple((a[0] + (b[0] - a[0]) * u, a[1], a[2]) for a, b in zip(fa, fb))
    return f


def fade(a, fade_in=0.002, fade_out=0.01):
    n = len(a)
    fi, fo = int(fade_in * SR), int(fade_out * SR)
    out = list(a)
    for i in range(min(fi, n)):
        out[i] *= i / fi
    for i in range(min(fo, n)):
        out[n - 1 - i] *= i / fo
    return out


def normalise(a, peak=PEAK):
    m = max(1e-9, max(abs(x) for x in a))
    return [x * peak / m for x in a]


def remove_dc(a):
    mean = sum(a) / max(1, len(a))
    return [x - mean for x in a]


def write(name, samples, loop=False):
    # fade before normalising, so a percussive first peak still reaches -3 dBFS
    data = normalise(remove_dc(samples)) if loop else normalise(fade(remove_dc(samples)))
    path = os.path.join(OUT_DIR, name + ".wav")
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767))))) for x in data)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(frames)
    print(f"{name:14s} {len(data) / SR:6.2f} s  {os.path.getsize(path) / 1024:7.1f} KiB")


# ---- the tune --------------------------------------------------------------------

BPM = 110
BEAT = 60 / BPM
BARS = [  # chord root (bass), triad, melody (note, beats); "R" rests
    ("C3", ("C4", "E4", "G4"), [("E5", .5), ("G5", .5), ("C6", 1), ("G5", .5), ("E5", .5), ("G5", 1)]),
    ("G2", ("B3", "D4", "G4"), [("D5", .5), ("G5", .5), ("B5", 1), ("A5", .5), ("G5", .5), ("D5", 1)]),
    ("A2", ("C4", "E4", "A4"), [("C5", .5), ("E5", .5), ("A5", 1), ("G5", .5), ("E5", .5), ("C5", 1)]),
    ("F2", ("C4", "F4", "A4"), [("F5", .5), ("A5", .5), ("C6", .5), ("A5", .5), ("G5", 2)]),
    ("C3", ("C4", "E4", "G4"), [("E5", .5), ("G5", .5), ("C6", 1), ("D6", .5), ("C6", .5), ("G5", 1)]),
    ("G2", ("B3", "D4", "G4"), [("B5", .5), ("A5", .5), ("G5", 1), ("D5", .5), ("E5", .5), ("G5", 1)]),
    ("F2", ("C4", "F4", "A4"), [("A5", .5), ("G5", .5), ("F5", .5), ("A5", .5), ("G5", .5), ("F5", .5),
                                ("E5", .5), ("D5", .5)]),
    ("G2", ("B3", "D4", "G4"), [("D5", 1), ("G5", .5), ("F5", .5), ("D5", 1), ("R", 1)]),
]


def make_bgm():
    rnd = random.Random(1001)
    beats_total = 4 * len(BARS)
    n = int(round(beats_total * BEAT * SR))
    mix = [0.0] * n

    def at(beat):
        return int(round(beat * BEAT * SR))

    # prepared percussion hits
    kick = mul(osc(glide(120, 45, 0.12, 0.5), 0.3), env_perc(int(0.3 * SR), 0.002, 0.09))
    snap = mul(highpass(lowpass(noise(int(0.18 * SR), rnd), 5000), 900), env_perc(int(0.18 * SR), 0.001, 0.045))
    hat = mul(highpass(noise(int(0.06 * SR), rnd), 6000), env_perc(int(0.06 * SR), 0.001, 0.012))

    for bar, (root, triad, melody) in enumerate(BARS):
        b0 = bar * 4
        # bass: root on the beat, octave on the off-beat
        rf = note_hz(root)
        for k in range(8):
            f = rf if k % 2 == 0 else rf * 2
            tone = osc(const(f), BEAT * 0.5, "tri")
            tone = mul(tone, env_perc(len(tone), 0.005, 0.16))
            mix_into(mix, tone, at(b0 + k * 0.5), 0.32, wrap=True)
        # chord stabs on the off-beats, like a ukulele strum
        for k in (0.5, 1.5, 2.5, 3.5):
            for j, nn in enumerate(triad):
                mix_into(mix, pluck(note_hz(nn), 0.35, decay=0.09, bright=0.5), at(b0 + k) + j * 90, 0.07, wrap=True)
        # melody
        pos = b0
        for nn, beats in melody:
            if nn != "R":
                tone = pluck(note_hz(nn), beats * BEAT + 0.35, decay=0.22 + 0.1 * beats, bright=0.35)
                mix_into(mix, tone, at(pos), 0.30, wrap=True)
                # a quiet echo an eighth later gives the tune some air
                mix_into(mix, tone, at(pos + 0.75), 0.08, wrap=True)
            pos += beats
        # drums
        for k in range(4):
            if k in (0, 2):
                mix_into(mix, kick, at(b0 + k), 0.45, wrap=True)
            else:
                mix_into(mix, snap, at(b0 + k), 0.16, wrap=True)
        for k in range(8):
            mix_into(mix, hat, at(b0 + k * 0.5), 0.05 if k % 2 else 0.03, wrap=True)
    # a soft final fill on the last beat of the loop leads back to the start
    for k in range(4):
        mix_into(mix, pluck(note_hz(("G4", "B4", "D5", "F5")[k]), 0.3, decay=0.08), at(beats_total - 1 + k * 0.25),
                 0.1, wrap=True)
    write("bgm1", mix, loop=True)


# ---- effects ---------------------------------------------------------------------

def make_button():
    rnd = random.Random(2)
    n = int(0.07 * SR)
    blip = mul(osc(glide(1400, 700, 0.03), 0.07), env_perc(n, 0.001, 0.014))
    tick = mul(highpass(noise(n, rnd), 3000), env_perc(n, 0.0005, 0.003))
    out = [0.0] * n
    mix_into(out, blip, g=1.0)
    mix_into(out, tick, g=0.35)
    write("button", out)


# vowel formants (Hz, bandwidth, gain)
VOW_E = ((560, 80, 1.0), (1900, 110, 0.8), (2600, 160, 0.5))
VOW_I = ((320, 70, 1.0), (2350, 110, 0.75), (3050, 170, 0.5))
VOW_O = ((480, 80, 1.0), (860, 90, 0.8), (2450, 160, 0.3))
VOW_U = ((360, 70, 1.0), (760, 90, 0.6), (2350, 160, 0.2))
VOW_A = ((850, 100, 1.0), (1250, 110, 0.8), (2850, 170, 0.5))


def scaled(v, k):
    return tuple((f * k, b * k, g) for f, b, g in v)


def make_hei():
    # "hey!": breathy h, then e gliding to i, pitch rising then falling (cheerful)
    rnd = random.Random(3)
    dur = 0.46
    k = 1.18  # a small, bright voice
    f0 = lambda t: 290 + 120 * min(1, t / 0.12) - 150 * max(0, t - 0.2) / 0.26
    form = lerp_formants(scaled(VOW_E, k), scaled(VOW_I, k), 0.12, 0.34)
    asp = lambda t: 0.9 if t < 0.05 else max(0.04, 0.9 - (t - 0.05) * 18)
    v = voice(f0, form, dur, rnd=rnd, aspiration=asp)
    env = env_adsr(len(v), 0.03, 0.12, 0.75, 0.16)
    write("Hei", mul(v, env))


def make_man_o():
    # a man's surprised "oh": low, falling pitch, o gliding towards u
    rnd = random.Random(4)
    dur = 0.55
    f0 = lambda t: 150 - 45 * min(1, t / dur) ** 0.8
    v = voice(f0, lerp_formants(VOW_O, VOW_U, 0.2, 0.5), dur, breath=0.05, rnd=rnd)
    write("ManO", mul(v, env_adsr(len(v), 0.04, 0.15, 0.8, 0.2)))


def make_woman():
    # a woman's "ah!": bright, pitch jumps up and falls away
    rnd = random.Random(5)
    dur = 0.55
    k = 1.15
    f0 = lambda t: 250 + 130 * min(1, t / 0.08) - 120 * max(0, t - 0.18) / 0.37
    v = voice(f0, lerp_formants(scaled(VOW_A, k), scaled(VOW_E, k), 0.3, 0.55), dur, breath=0.06, rnd=rnd)
    write("Woman", mul(v, env_adsr(len(v), 0.02, 0.12, 0.75, 0.2)))


def make_success():
    out = silence(1.5)
    notes = ["C5", "E5", "G5", "C6"]
    for i, nn in enumerate(notes):
        f = note_hz(nn)
        seconds = 0.5 if i < 3 else 1.2
        tone = osc(const(f), seconds, "saw")
        tone = lowpass(tone, 2600)
        env = env_adsr(len(tone), 0.01, 0.08, 0.6, 0.25 if i < 3 else 0.8)
        mix_into(out, mul(tone, env), int(i * 0.11 * SR), 0.35)
        mix_into(out, pluck(f * 2, seconds, decay=0.25), int(i * 0.11 * SR), 0.25)
    # final chord under the top note
    for nn in ("E5", "G5"):
        tone = lowpass(osc(const(note_hz(nn)), 1.1, "saw"), 2200)
        mix_into(out, mul(tone, env_adsr(len(tone), 0.02, 0.1, 0.5, 0.8)), int(0.33 * SR), 0.2)
    for i, f in enumerate((2093, 2637, 3136)):
        mix_into(out, bell(f, 0.6, decay=0.3), int((0.4 + i * 0.07) * SR), 0.12)
    write("Success", out)


def make_failed():
    # "womp womp": three sagging trombone notes, the last one long and wobbly
    out = silence(1.7)
    plan = [("G3", 0.0, 0.32, 0), ("F#3", 0.36, 0.32, 0), ("F3", 0.72, 0.9, 1)]
    for nn, start, seconds, wobble in plan:
        f = note_hz(nn)
        fn = (lambda t, f=f: f * (1 - 0.03 * t / 0.32)) if not wobble else \
             (lambda t, f=f: f * (1 - 0.06 * min(1, t / 0.9)) * (1 + 0.025 * math.sin(TAU * 6 * t) * min(1, t / 0.2)))
        tone = lowpass(osc(fn, seconds, "saw"), 1100)
        env = env_adsr(len(tone), 0.03, 0.1, 0.75, 0.12 if not wobble else 0.4)
        mix_into(out, mul(tone, env), int(start * SR))
    write("Failed", out)


def make_open_door():
    rnd = random.Random(6)
    out = silence(0.9)
    # soft whoosh swelling and falling
    n = int(0.6 * SR)
    whoosh = lowpass(noise(n, rnd), 1200)
    whoosh = resonator(whoosh, lambda t: 500 + 900 * math.sin(math.pi * min(1, t / 0.6)), 400)
    mix_into(out, mul(whoosh, env_adsr(n, 0.25, 0.1, 0.6, 0.25)), 0, 6.0)
    # two rising chime notes
    for i, nn in enumerate(("G5", "C6", "E6")):
        mix_into(out, bell(note_hz(nn), 0.7, decay=0.35), int((0.05 + i * 0.09) * SR), 0.3)
    write("OpenDoor", out)


def make_trigger_button():
    rnd = random.Random(7)
    out = silence(0.22)
    n = int(0.12 * SR)
    thunk = mul(osc(glide(220, 90, 0.05), 0.12), env_perc(n, 0.001, 0.03))
    click = mul(highpass(noise(n, rnd), 2500), env_perc(n, 0.0005, 0.004))
    mix_into(out, thunk, 0, 0.9)
    mix_into(out, click, 0, 0.5)
    blip = mul(osc(const(880), 0.12, "square"), env_perc(int(0.12 * SR), 0.003, 0.04))
    mix_into(out, blip, int(0.03 * SR), 0.3)
    write("TriggerButton", out)


def make_count_down():
    rnd = random.Random(8)
    n = int(0.12 * SR)
    wood = mul(osc(const(1150), 0.12), env_perc(n, 0.0008, 0.018))
    wood2 = mul(osc(const(1900), 0.12), env_perc(n, 0.0008, 0.008))
    click = mul(highpass(noise(n, rnd), 4000), env_perc(n, 0.0003, 0.002))
    out = [a + 0.4 * b + 0.3 * c for a, b, c in zip(wood, wood2, click)]
    write("CountDown", out)


def make_hit_wall():
    rnd = random.Random(9)
    n = int(0.3 * SR)
    thud = mul(osc(glide(110, 45, 0.15, 0.6), 0.3), env_perc(n, 0.002, 0.07))
    body = mul(lowpass(noise(n, rnd), 700), env_perc(n, 0.001, 0.03))
    out = [a + 1.5 * b for a, b in zip(thud, body)]
    write("HitWall", out)


def make_brick_broken():
    rnd = random.Random(10)
    out = silence(0.8)
    n = int(0.5 * SR)
    crash = mul(lowpass(noise(n, rnd), 2500), env_perc(n, 0.002, 0.12))
    mix_into(out, crash, 0, 1.0)
    mix_into(out, mul(osc(glide(90, 40, 0.2), 0.3), env_perc(int(0.3 * SR), 0.002, 0.08)), 0, 0.8)
    # falling bits
    for _ in range(14):
        at = rnd.uniform(0.05, 0.65)
        m = int(0.04 * SR)
        bit = mul(resonator(noise(m, rnd), const(rnd.uniform(900, 2600)), 300), env_perc(m, 0.0005, 0.008))
        mix_into(out, bit, int(at * SR), rnd.uniform(3, 7) * (1 - at))
    write("BrickBroken", out)


def make_jump():
    n = int(0.2 * SR)
    sweep = osc(glide(260, 720, 0.16, 0.7), 0.2, "square")
    env = env_adsr(n, 0.005, 0.05, 0.7, 0.08)
    write("Jump", mul(lowpass(sweep, 3000), env))


def make_coin():
    out = silence(0.45)
    for f, start, seconds in ((988, 0.0, 0.08), (1319, 0.07, 0.38)):
        n = int(seconds * SR)
        tone = osc(const(f), seconds, "square")
        env = env_perc(n, 0.002, 0.12) if seconds > 0.1 else env_adsr(n, 0.002, 0.02, 0.8, 0.01)
        mix_into(out, mul(tone, env), int(start * SR), 0.6)
        mix_into(out, bell(f * 2, seconds, decay=0.1), int(start * SR), 0.15)
    write("Coin", out)


def make_balloon():
    # rubbery squeak rising as the balloon lifts
    rnd = random.Random(11)
    dur = 0.6
    f = lambda t: (380 + 520 * (t / dur) ** 1.3) * (1 + 0.04 * math.sin(TAU * 13 * t))
    tone = osc(f, dur, "saw")
    tone = resonator(tone, lambda t: 900 + 900 * t / dur, 500)
    tone = lowpass(tone, 2500)
    n = len(tone)
    air = mul(lowpass(noise(n, rnd), 1500), [0.15] * n)
    out = [a * 4 + b for a, b in zip(tone, air)]
    write("Balloon", mul(out, env_adsr(n, 0.03, 0.1, 0.8, 0.15)))


def make_ice_item():
    rnd = random.Random(12)
    out = silence(0.75)
    n = int(0.25 * SR)
    crack = mul(highpass(noise(n, rnd), 2500), env_perc(n, 0.0005, 0.03))
    mix_into(out, crack, 0, 0.8)
    for i in range(7):
        f = rnd.uniform(1800, 4200)
        mix_into(out, bell(f, 0.5, decay=0.18), int((0.02 + i * 0.05 + rnd.uniform(0, 0.02)) * SR),
                 0.22 * (1 - i / 9))
    write("IceItem", out)


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    make_bgm()
    make_button()
    make_hei()
    make_success()
    make_failed()
    make_open_door()
    make_man_o()
    make_woman()
    make_trigger_button()
    make_count_down()
    make_hit_wall()
    make_brick_broken()
    make_jump()
    make_coin()
    make_balloon()
    make_ice_item()
    __import__("sounds_26_33").make_all()  # levels 26-33
    sound_lv41.make_all(sys.modules[__name__])
    __import__("sounds_34_40").make_all(globals())
    __import__("sounds_lv49").make_lv49_sounds()


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Small synthesiser for the game's sounds: renders the effect and music recipes of
assets/audio/sounds.json to mono 16-bit WAV files with the standard library only.

Usage: synth.py --list | synth.py NAME OUT.wav"""

import argparse
import json
import math
import os
import random
import sys
import wave
from array import array

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RECIPES = os.path.join(ROOT, "assets", "audio", "sounds.json")
NOTE_INDEX = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7,
              "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7)}


def freq(note):
    if isinstance(note, (int, float)):
        return float(note)
    name, octave = note[:-1], int(note[-1])
    return 440.0 * 2 ** ((NOTE_INDEX[name] + 12 * (octave + 1) - 69) / 12)


def envelope(kind, i, n, rate):
    t = i / rate
    dur = n / rate
    if kind == "hit":
        return math.exp(-t * 60) * min(1.0, t * 2000)
    if kind == "pluck":
        return math.exp(-t * 9 / max(dur, 0.05)) * min(1.0, t * 800)
    if kind == "swell":
        return math.sin(math.pi * i / n) ** 2
    # pad: soft attack, hold, soft release
    a = min(1.0, t / 0.03)
    r = min(1.0, (dur - t) / 0.12)
    return max(0.0, min(a, r)) * 0.9


def oscillator(wave_kind, phase, rng):
    p = phase % 1.0
    if wave_kind == "sine":
        return math.sin(2 * math.pi * p)
    if wave_kind == "triangle":
        return 4 * abs(p - 0.5) - 1
    if wave_kind == "square":
        return 0.6 if p < 0.5 else -0.6
    if wave_kind == "saw":
        return 2 * p - 1
    return rng.uniform(-1, 1)


def render_note(buf, rate, note, loop=False, rng=None):
    """Adds one note into buf; with loop set, a tail past the end wraps to the start (seamless loops)."""
    rng = rng or random.Random(1)
    start = int(note["t"] * rate)
    n = max(1, int(note["d"] * rate))
    f0 = freq(note["f"])
    f1 = freq(note.get("to", note["f"]))
    vol = note.get("v", 0.5)
    kind = note.get("wave", "sine")
    env = note.get("env", "pluck")
    phase = 0.0
    length = len(buf)
    last = 0.0
    for i in range(n):
        k = start + i
        if k >= length:
            if not loop:
                break
            k %= length
        fr = f0 + (f1 - f0) * i / n
        phase += fr / rate
        s = oscillator(kind, phase, rng)
        if kind == "noise":   # a one-pole filter; its cutoff follows the note's pitch
            a = min(1.0, f0 / rate * 2 * math.pi)
            last += a * (s - last)
            s = last
        buf[k] += s * vol * envelope(env, i, n, rate)


def effect(rate, notes):
    end = max(n["t"] + n["d"] for n in notes)
    buf = [0.0] * int(end * rate + rate * 0.02)
    rng = random.Random(7)
    for note in notes:
        render_note(buf, rate, note, rng=rng)
    return buf


def chord_notes(name, octave):
    quality = "m" if name.endswith("m") else ""
    root = name[:-1] if quality else name
    base = NOTE_INDEX[root] + 12 * (octave + 1)
    return [440.0 * 2 ** ((base + iv - 69) / 12) for iv in CHORDS[quality]]


def music(rate, tune):
    beat = 60.0 / tune["bpm"]
    bars = len(tune["chords"])
    total = bars * 4 * beat
    buf = [0.0] * int(total * rate)
    rng = random.Random(3)
    for b, ch in enumerate(tune["chords"]):
        t0 = b * 4 * beat
        for fr in chord_notes(ch, 4):            # soft pad chord on every half bar
            for half in (0, 2):
                render_note(buf, rate, {"t": t0 + half * beat, "d": 2 * beat, "f": fr, "wave": "triangle",
                                        "v": 0.07, "env": "pad"}, loop=True, rng=rng)
        root = chord_notes(ch, 2)[0]
        for k, step in enumerate((0, 1.5, 2, 3)):  # bass on a light bouncy rhythm
            render_note(buf, rate, {"t": t0 + step * beat, "d": 0.45 * beat, "f": root * (2 if k == 2 else 1),
                                    "wave": "sine", "v": 0.28, "env": "pluck"}, loop=True, rng=rng)
        for k in range(8):                        # hats on the eighths, a soft kick on the beats
            render_note(buf, rate, {"t": t0 + k * beat / 2, "d": 0.05, "f": 5000, "wave": "noise",
                                    "v": 0.05 if k % 2 else 0.03, "env": "hit"}, loop=True, rng=rng)
            if k % 2 == 0:
                render_note(buf, rate, {"t": t0 + k * beat / 2, "d": 0.12, "f": 110, "to": 45, "wave": "sine",
                                        "v": 0.3, "env": "hit"}, loop=True, rng=rng)
    steps = tune["melody"].replace("|", " ").split()
    i = 0
    while i < len(steps):
        tok = steps[i]
        j = i + 1
        while j < len(steps) and steps[j] == "-":
            j += 1
        if tok not in ("-", "."):
            render_note(buf, rate, {"t": i * beat / 2, "d": (j - i) * beat / 2 * 0.95, "f": tok,
                                    "wave": tune.get("lead", "triangle"), "v": 0.22, "env": "pluck"},
                        loop=True, rng=rng)
            render_note(buf, rate, {"t": i * beat / 2, "d": (j - i) * beat / 2 * 0.95, "f": freq(tok) * 2,
                                    "wave": "sine", "v": 0.05, "env": "pluck"}, loop=True, rng=rng)
        i = j
    return buf


def write_wav(path, rate, buf):
    peak = max(1e-6, max(abs(s) for s in buf))
    gain = min(1.0, 0.85 / peak) * 32767
    data = array("h", (int(max(-32767, min(32767, s * gain))) for s in buf))
    if sys.byteorder != "little":
        data.byteswap()
    tmp = path + ".tmp"
    with wave.open(tmp, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data.tobytes())
    os.replace(tmp, path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--list", action="store_true", help="print the sound names, one a line")
    ap.add_argument("name", nargs="?")
    ap.add_argument("out", nargs="?")
    args = ap.parse_args()
    with open(RECIPES, encoding="utf-8") as fh:
        data = json.load(fh)
    if args.list:
        print("\n".join(list(data["effects"]) + list(data["music"])))
        return
    if not args.name or not args.out:
        ap.error("give a sound name and an output file")
    rate = data["rate"]
    if args.name in data["effects"]:
        buf = effect(rate, data["effects"][args.name])
    elif args.name in data["music"]:
        buf = music(rate, data["music"][args.name])
    else:
        raise SystemExit("synth: no recipe named %s" % args.name)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    write_wav(args.out, rate, buf)


if __name__ == "__main__":
    main()

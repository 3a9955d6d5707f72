#!/usr/bin/python3
"""Prints a table of the built sounds, one row each: class, duration, loudness (the measure the build normalises
by), RMS and peak in dBFS, and the top of the sound's real energy in kHz (sound.highest_hz); then each class's
spread, so that an effect that stands out can be found by ear.

Usage: /usr/bin/python3 assets/soundsheet.py RES [--only PREFIX] [--pictures DIR]
With --pictures it also draws a waveform and a spectrogram of each listed sound into DIR (PNG, via SoX).
Exits 1 when a sound the manifests name is missing or cannot be decoded.
"""
import argparse
import os
import sys
import tempfile
from pathlib import Path

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import driver  # noqa: E402
from lib.audio import sound  # noqa: E402

CLASSES = {"music": "music", "effect": "effect", "voice": "voice"}


def sound_entries(only=None):
    """(name, class) of every sound the manifests build, in name order."""
    rows = [(e.name, CLASSES[e.kind]) for e in driver.load() if e.kind in CLASSES]
    return sorted(r for r in rows if not only or r[0].startswith(only))


def measure(path, work):
    samples, rate = sound.decode(path, work)
    rms = 10 * np.log10(max(float((samples**2).mean()), 1e-12))
    top = sound.highest_hz(samples, rate) / 1000
    return samples.shape[1] / rate, sound.loudness_db(samples, rate), rms, sound.peak_db(samples), top


def spread(values):
    return min(values), max(values), max(values) - min(values)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("res", help="the built resource folder")
    parser.add_argument("--only", help="only sounds whose name starts with this")
    parser.add_argument("--pictures", help="also draw a spectrogram of each sound into this folder")
    args = parser.parse_args(argv)
    res = Path(args.res)
    if args.pictures:
        Path(args.pictures).mkdir(parents=True, exist_ok=True)
    by_class, problems = {}, []
    print(f"{'sound':60} {'class':6} {'sec':>6} {'loud':>6} {'rms':>6} {'peak':>6} {'top':>5}")
    with tempfile.TemporaryDirectory(prefix="hall-soundsheet-") as work:
        for name, role in sound_entries(args.only):
            path = res / name
            if not path.is_file():
                problems.append(f"{name}: missing")
                continue
            try:
                seconds, loud, rms, peak, top = measure(path, work)
            except RuntimeError as error:
                problems.append(f"{name}: {error}")
                continue
            by_class.setdefault(role, []).append((loud, peak, top))
            print(f"{name:60} {role:6} {seconds:6.2f} {loud:6.1f} {rms:6.1f} {peak:6.1f} {top:5.1f}")
            if args.pictures:
                sound.run(["sox", path, "-n", "remix", "-", "spectrogram", "-x", 640, "-y", 200, "-t", name,
                           "-o", Path(args.pictures) / (name.replace("/", "_") + ".png")])
    print()
    for role, rows in sorted(by_class.items()):
        low, high, width = spread([loud for loud, _, _ in rows])
        tops = sorted(top for _, _, top in rows)
        print(f"{role:6} {len(rows):4} sounds: loudness {low:.1f} .. {high:.1f} dB (spread {width:.1f} dB), "
              f"highest peak {max(p for _, p, _ in rows):.1f} dBFS, top {tops[0]:.1f} .. {tops[-1]:.1f} kHz "
              f"(median {tops[len(tops) // 2]:.1f})")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

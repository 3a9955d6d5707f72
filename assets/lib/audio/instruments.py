"""The synthesised sound sources that effects build their objects from, each a function from pitch and length to a
mono signal: a small bronze ring (a bowl, a blade, a button's glint), a hollow knock and a dull membrane thump.
The music and the effects that are instruments use the sampled band (sampled.py) instead."""
import numpy as np

from .synth import RATE, band, exp_decay, noise, seconds, sine, tail_fade


def bell(freq, duration, rng, decay=1.2):
    """A small bronze bell: inharmonic partials with long decays."""
    n = seconds(duration)
    out = np.zeros(n)
    for ratio, amp, dk in ((1.0, 1.0, 1.0), (2.76, 0.5, 0.6), (5.4, 0.25, 0.35), (8.93, 0.12, 0.2), (0.5, 0.2, 1.4)):
        if freq * ratio < RATE * 0.45:
            out += amp * sine(freq * ratio, n, rng.uniform(0, 6.283)) * exp_decay(n, decay * dk)
    attack = min(n, seconds(0.002))
    out[:attack] *= np.linspace(0, 1, attack)
    return tail_fade(out)


def woodblock(freq, duration, rng):
    """A hollow knock: a damped pair of modes and a click."""
    n = seconds(duration)
    out = sine(freq, n) * exp_decay(n, 0.025) + 0.5 * sine(freq * 2.3, n) * exp_decay(n, 0.012)
    click = band(noise(min(n, seconds(0.004)), rng), 2000, 10000) * 0.4
    out[: len(click)] += click
    return out


def drum(freq, duration, rng, snap=0.3):
    """A small barrel drum: a pitch-dropping membrane and a little skin noise."""
    n = seconds(duration)
    t = np.arange(n) / RATE
    f = freq * (1 + 0.6 * np.exp(-t / 0.02))
    body = sine(f, n) * exp_decay(n, 0.12)
    skin = band(noise(n, rng), 300, 3000) * exp_decay(n, 0.03) * snap
    return tail_fade(body + skin)

"""The instruments of the hall's music and effects, each a function from pitch and length to a mono signal:
plucked zither and lute, a bamboo flute, a soft pad, bells, wood blocks and small drums."""
import numpy as np

from .synth import RATE, adsr, band, exp_decay, noise, seconds, sine, tail_fade


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def pluck(freq, duration, rng, brightness=1.0, decay=0.9, body=0.35):
    """A zither string: partials that die faster the higher they are, a slight stretch, a pick noise and a
    pitch that settles from a touch sharp (the bend of a pressed string)."""
    n = seconds(duration)
    t = np.arange(n) / RATE
    # Every partial bends alike, so one running phase serves them all: partial f is at 2 pi f * bent_time.
    bent_time = np.cumsum(1.0 + 0.004 * np.exp(-t / 0.04)) / RATE
    out = np.zeros(n)
    for k in range(1, 13):
        f = freq * k * (1 + 0.0006 * k * k)
        if f > RATE * 0.45:
            break
        amp = (brightness ** (k - 1)) / k ** 1.1 * (1.0 if k % 2 else 0.8)
        time_constant = decay / (1 + 0.55 * (k - 1))
        m = min(n, int(7 * time_constant * RATE))  # a partial is computed until it is 60 dB down
        phase = rng.uniform(0, 6.283)
        out[:m] += amp * np.sin(2 * np.pi * f * bent_time[:m] + phase) * exp_decay(m, time_constant)
    pick = band(noise(min(n, seconds(0.012)), rng), 1500, 9000) * 0.25
    out[: len(pick)] += pick * np.linspace(1, 0, len(pick))
    if body:
        out += body * band(out, 150, 900)
    attack = min(n, seconds(0.003))
    out[:attack] *= np.linspace(0, 1, attack)
    return tail_fade(out)


def pipa(freq, duration, rng):
    """A lute: brighter and shorter than the zither, with a fast tremolo for long notes."""
    x = pluck(freq, duration, rng, brightness=0.85, decay=0.45, body=0.5)
    if duration > 0.5:
        t = np.arange(len(x)) / RATE
        x *= 0.75 + 0.25 * np.abs(np.sin(2 * np.pi * 7.5 * t))
    return x


def flute(freq, duration, rng, vibrato=5.2):
    """A bamboo flute: a breathy sine with a few soft partials and a delayed vibrato."""
    n = seconds(duration)
    t = np.arange(n) / RATE
    depth = 0.006 * np.clip((t - 0.18) / 0.3, 0, 1)
    f = freq * (1 + depth * np.sin(2 * np.pi * vibrato * t))
    tone = sine(f, n) + 0.25 * sine(2 * f, n) + 0.08 * sine(3 * f, n)
    breath = band(noise(n, rng), freq * 0.8, freq * 4) * 0.12
    return (tone + breath) * adsr(n, attack=0.06, decay=0.15, sustain=0.75, release=min(0.25, duration / 3))


def pad(freqs, duration, rng):
    """A soft string pad on a chord: detuned sines with slow swells."""
    n = seconds(duration)
    t = np.arange(n) / RATE
    out = np.zeros(n)
    for f in freqs:
        for detune in (-0.0025, 0.0, 0.0025):
            ff = f * (1 + detune)
            out += (sine(ff, n, rng.uniform(0, 6.283)) + 0.3 * sine(2 * ff, n) + 0.1 * sine(3 * ff, n)) / 3
    swell = 0.85 + 0.15 * np.sin(2 * np.pi * t / max(duration, 0.5))
    return out / max(1, len(freqs)) * swell * adsr(n, attack=min(0.6, duration / 3), decay=0.2, sustain=0.9,
                                                     release=min(0.8, duration / 3))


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


def cymbal(duration, rng, decay=0.5, low=4000):
    """A small cymbal or shaker: bright noise with a decay."""
    n = seconds(duration)
    return tail_fade(band(noise(n, rng), low, 14000) * exp_decay(n, decay))

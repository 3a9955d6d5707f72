"""Signal building blocks on numpy float arrays at one sample rate: decays, oscillators, noise, FFT filters, mixing
at an offset (with wrap-around for loops) and a short room reverb."""
import numpy as np

RATE = 44100


def seconds(n):
    return int(round(n * RATE))


def exp_decay(n, time_constant):
    return np.exp(-np.arange(n) / (RATE * max(time_constant, 1e-4)))


def fade_edges(x, fade=0.004):
    """Short fades at both ends so a cut never clicks."""
    k = min(seconds(fade), len(x) // 2)
    if k > 0:
        ramp = np.linspace(0, 1, k)
        x[:k] *= ramp
        x[-k:] *= ramp[::-1]
    return x


def tail_fade(x, fraction=0.3):
    """Fades the last part of a sound to nothing, so a ringing note cut at its length ends without a step."""
    k = int(len(x) * fraction)
    if k > 1:
        x[-k:] *= np.linspace(1, 0, k) ** 2
    return x


def sine(freq, n, phase=0.0):
    """A sine of a fixed or per-sample frequency."""
    if np.ndim(freq) == 0:
        return np.sin(2 * np.pi * freq * np.arange(n) / RATE + phase)
    return np.sin(2 * np.pi * np.cumsum(freq[:n]) / RATE + phase)


def noise(n, rng):
    return rng.uniform(-1.0, 1.0, n)


def band(x, low=None, high=None, order=2):
    """Keeps the band low..high Hz (either may be None) with Butterworth-shaped FFT shoulders: fine offline."""
    if len(x) == 0:
        return x
    size = 1 << int(np.ceil(np.log2(len(x) + 1)))
    spectrum = np.fft.rfft(x, size)
    freqs = np.fft.rfftfreq(size, 1.0 / RATE)
    gain = np.ones_like(freqs)
    if low is not None:
        gain /= np.sqrt(1.0 + (low / np.maximum(freqs, 1e-3)) ** (2 * order))
    if high is not None:
        gain /= np.sqrt(1.0 + (freqs / high) ** (2 * order))
    return np.fft.irfft(spectrum * gain, size)[: len(x)]


def place(out, x, at, wrap=False):
    """Adds x into out starting at sample `at`; with wrap, what runs past the end comes back at the start."""
    at = int(at)
    if wrap:
        at %= len(out)
        while len(x):
            k = min(len(x), len(out) - at)
            out[at : at + k] += x[:k]
            x, at = x[k:], 0
        return out
    end = min(len(out), at + len(x))
    if end > at >= 0:
        out[at:end] += x[: end - at]
    return out


def reverb(x, rng, size=0.35, mix=0.22, tail=1.4):
    """A small room: a decaying noise impulse response, convolved by FFT. Deterministic for a given rng."""
    n = seconds(tail * max(size, 0.05) * 2.5)
    impulse = noise(n, rng) * exp_decay(n, tail * size / 3.0)
    impulse = band(impulse, 200, 6000)
    impulse /= np.sqrt(np.sum(impulse**2)) + 1e-9
    size_fft = 1 << int(np.ceil(np.log2(len(x) + n)))
    wet = np.fft.irfft(np.fft.rfft(x, size_fft) * np.fft.rfft(impulse, size_fft), size_fft)[: len(x) + n]
    dry = np.concatenate([x, np.zeros(n)])
    return dry * (1 - mix) + wet * mix


def loop_reverb(x, rng, **kw):
    """Reverb for a loop: the tail that falls past the end is folded onto the start, so the loop stays seamless."""
    wet = reverb(x, rng, **kw)
    out = wet[: len(x)].copy()
    rest = wet[len(x):]
    while len(rest):
        k = min(len(rest), len(out))
        out[:k] += rest[:k]
        rest = rest[k:]
    return out

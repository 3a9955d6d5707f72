"""Writing, measuring and encoding sounds. Every sound is brought to a target loudness by one measure, the mean
power of its loud part (50 ms windows within 20 dB of the loudest, after a high-pass that discounts rumble the ear
hardly hears), and its peaks are kept below -3 dBFS, since Vorbis and MP3 overshoot a little. The encoders run with
fixed serial numbers and no tags, so the same samples give the same bytes."""
import subprocess
import wave
from pathlib import Path

import numpy as np

from .synth import RATE, band

PEAK_LIMIT_DB = -3.0
MAX_LIMITING_DB = 8.0
WINDOW = 0.05
GATE_DB = 20.0


def as_2d(x):
    return x[np.newaxis, :] if x.ndim == 1 else x


def loudness_db(x, rate=RATE):
    """The loudness measure above, in dB relative to full scale (a full-scale sine measures -3 dB)."""
    x = as_2d(np.asarray(x, dtype=float))
    mono = x.mean(axis=0)
    weighted = band(mono, low=120, order=1) if rate == RATE else mono
    n = max(1, int(rate * WINDOW))
    frames = len(weighted) // n
    if frames == 0:
        return -120.0
    power = np.mean(weighted[: frames * n].reshape(frames, n) ** 2, axis=1)
    loudest = power.max()
    if loudest <= 1e-12:
        return -120.0
    kept = power[power >= loudest * 10 ** (-GATE_DB / 10)]
    return 10 * np.log10(kept.mean())


def highest_hz(x, rate=RATE, within_db=40.0, band_hz=250.0, size=4096):
    """The top of a sound's real energy: the upper edge of the highest band_hz-wide band of its long-term spectrum
    (Hann windows of `size`, half overlapped) that comes within `within_db` of the loudest band. A codec's noise
    floor and the faint last partials lie further down and do not count."""
    mono = as_2d(np.asarray(x, dtype=float)).mean(axis=0)
    if len(mono) < size:
        mono = np.concatenate([mono, np.zeros(size - len(mono))])
    window = np.hanning(size)
    starts = range(0, len(mono) - size + 1, size // 2)
    power = np.mean([np.abs(np.fft.rfft(mono[i : i + size] * window)) ** 2 for i in starts], axis=0)
    freqs = np.fft.rfftfreq(size, 1.0 / rate)
    edges = np.arange(0.0, rate / 2, band_hz)
    level = np.array([power[(freqs >= low) & (freqs < low + band_hz)].mean() for low in edges])
    if level.max() <= 0:
        return 0.0
    kept = np.nonzero(level >= level.max() * 10 ** (-within_db / 10))[0]
    return float(edges[kept[-1]] + band_hz)


def peak_db(x):
    peak = np.max(np.abs(x)) if np.size(x) else 0.0
    return 20 * np.log10(peak) if peak > 0 else -120.0


def soft_limit(x, ceiling_db=PEAK_LIMIT_DB):
    """Leaves the body alone and rounds off only what would pass the ceiling."""
    ceiling = 10 ** (ceiling_db / 20)
    knee = ceiling * 0.7
    y = x.copy()
    over = np.abs(y) > knee
    y[over] = np.sign(y[over]) * (knee + (ceiling - knee) * np.tanh((np.abs(y[over]) - knee) / (ceiling - knee)))
    return y


def normalise(x, target_db, passes=4, ceiling_db=PEAK_LIMIT_DB):
    """Scales to the target loudness and limits the peaks to the ceiling. Limiting a sharp sound takes loudness away,
    so the gain is measured again after it, a few times; but the limiter never takes more than MAX_LIMITING_DB off a
    peak, so a sound of bare clicks ends quieter rather than crushed."""
    x = np.asarray(x, dtype=float)
    if loudness_db(x) <= -120.0:
        return x.copy()
    most = 10 ** ((ceiling_db + MAX_LIMITING_DB - peak_db(x)) / 20)
    gain, out = 1.0, x
    for _ in range(passes):
        gain = min(most, gain * 10 ** ((target_db - loudness_db(out)) / 20))
        out = soft_limit(x * gain, ceiling_db)
        if gain == most or abs(loudness_db(out) - target_db) < 0.1:
            break
    return out


def write_wav(path, x, rate=RATE):
    x = as_2d(x)
    pcm = (np.clip(x, -1, 1) * 32767).round().astype("<i2").T.copy()
    with wave.open(str(path), "wb") as out:
        out.setnchannels(x.shape[0])
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(pcm.tobytes())


def read_wav(path):
    """Samples as a (channels, n) float array and the rate."""
    with wave.open(str(path), "rb") as src:
        channels, rate = src.getnchannels(), src.getframerate()
        pcm = np.frombuffer(src.readframes(src.getnframes()), dtype="<i2")
    return pcm.reshape(-1, channels).T.astype(float) / 32768.0, rate


def run(args):
    result = subprocess.run([str(a) for a in args], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{args[0]} failed: {result.stderr.strip()[-400:]}")
    return result


def encode_ogg(wav, out, quality=3):
    """Vorbis at a modest quality; the fixed serial number is what keeps two runs byte-equal."""
    run(["oggenc", "--quiet", "-q", quality, "--serial", 1, "-o", out, wav])


def encode_mp3(wav, out, bitrate=128):
    """Constant bitrate with no ID3 tag and no replay-gain analysis (LAME writes no time or random data), kept at the
    input's rate (at low bitrates LAME would drop to 32 kHz). The Info frame LAME writes first carries the encoder's
    delay and padding, so a gapless decoder gives back exactly the samples put in and a loop stays seamless."""
    run(["lame", "--quiet", "--noreplaygain", "--resample", "44.1", "-b", bitrate, "-q", 2, wav, out])


def decode(path, work):
    """Any file sox reads (ogg, mp3, wav) to samples, through a temporary wav in `work`."""
    temp = Path(work) / (Path(path).stem + ".decoded.wav")
    run(["sox", "-R", "-D", path, "-b", "16", temp])
    try:
        return read_wav(temp)
    finally:
        temp.unlink(missing_ok=True)

"""Spoken Mandarin lines: espeak-ng's Mandarin voice in a boy's and a girl's setting, then SoX to trim the silence,
take off the rumble, lift the presence a little and resample, so the lines sit beside the effects."""
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from . import sound
from .synth import fade_edges

# The two players' voices: the boy's a male variant with a bright, fairly high pitch; the girl's a female variant,
# higher and a little quicker. Variants of one line differ in speed and pitch so repeated lines do not sound copied.
# The pinyin-reading Mandarin voice: the plain one reads the tone digits of its own dictionary aloud as English
# numbers ("yi1" as "yi one").
VOICES = {
    "boy": {"voice": "cmn-latn-pinyin+m3", "pitch": 62, "speed": 150},
    "girl": {"voice": "cmn-latn-pinyin+f4", "pitch": 70, "speed": 160},
}
VARIANT_STEPS = [(0, 0), (8, 6), (-6, -4), (12, 10), (-10, 3)]  # (speed change, pitch change) by variant number
RATE = 44100


def espeak(text, voice, work, variant=0, speed=0, pitch=0):
    setting = VOICES[voice]
    d_speed, d_pitch = VARIANT_STEPS[variant % len(VARIANT_STEPS)]
    raw = Path(work) / "raw.wav"
    sound.run(["espeak-ng", "-v", setting["voice"], "-p", setting["pitch"] + d_pitch + pitch,
               "-s", setting["speed"] + d_speed + speed, "-w", raw, text])
    return raw


def polish(raw, work):
    """Trim the silence at both ends, high-pass, a presence lift, a little room, 44.1 kHz mono."""
    out = Path(work) / "polished.wav"
    # -R -D: SoX's dither is random noise; without it (the signal is 16-bit already) the same line gives the same bytes.
    sound.run(["sox", "-R", "-D", raw, "-b", "16", out,
               "silence", "1", "0.02", "0.5%", "reverse", "silence", "1", "0.02", "0.5%", "reverse",
               "highpass", "90", "equalizer", "3200", "1.2q", "+3", "bass", "+2", "200",
               "reverb", "12", "50", "30", "pad", "0.02", "0.06", "rate", "-v", RATE, "channels", "1"])
    return out


def say(text, voice, variant=0, speed=0, pitch=0):
    """The line as float samples (1, n) at RATE."""
    with tempfile.TemporaryDirectory(prefix="hall-voice-") as work:
        samples, rate = sound.read_wav(polish(espeak(text, voice, work, variant, speed, pitch), work))
    if rate != RATE:
        raise RuntimeError(f"sox gave {rate} Hz, not {RATE}")
    # The trim cuts where the voice falls under its threshold: fade both cuts so neither clicks.
    return np.stack([fade_edges(channel, 0.008) for channel in samples])


def check_tools():
    for tool in ("espeak-ng", "sox"):
        if subprocess.run(["which", tool], capture_output=True).returncode != 0:
            return tool
    return None

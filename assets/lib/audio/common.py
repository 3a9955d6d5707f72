"""What the sound kinds share: a numpy seed from the entry's name, the loudness targets, the files a sound depends
on, and writing a finished signal through a temporary wav to its encoded file."""
import hashlib
import shutil
import tempfile
from pathlib import Path

import numpy as np

from . import sound

AUDIO_DIR = Path(__file__).resolve().parent
# Loudness by role, in the measure of sound.loudness_db: effects and voices sit together, music under them.
TARGET_DB = {"effect": -18.0, "voice": -18.0, "music": -22.0}
# The highest peak an encoded sound may have, decoded.
ENCODED_PEAK_DB = -1.0


def rng_for(name, salt=""):
    digest = hashlib.sha256(f"{name}{salt}".encode("utf-8")).digest()
    return np.random.default_rng(int.from_bytes(digest[:8], "big"))


# What every sound is made with: this module, the measure and encoders, and the signal blocks they use.
SHARED = ("__init__", "common", "sound", "synth")


def sources(*modules):
    """The files a sound depends on: the shared ones and the named modules of this folder, so that a change to the
    effects does not rebuild the spoken lines."""
    return sorted(str(AUDIO_DIR / f"{name}.py") for name in SHARED + modules)


def encoder_for(name):
    if name.endswith(".ogg"):
        return sound.encode_ogg
    if name.endswith(".mp3"):
        return sound.encode_mp3
    return None


def check_name(entry, ctx, folder, suffixes):
    name = entry["name"]
    if not name.startswith(folder) or not name.endswith(tuple(suffixes)):
        ctx.fail(f"'{name}' should lie under {folder} and end in {' or '.join(suffixes)}")


def write(ctx, signal, role, rate=sound.RATE, loudness=None, **encoder_args):
    """Normalises to the role's loudness (or the entry's own) and encodes to the entry's name. The encoded sound is
    decoded again: where the codec's ringing lifts a peak past ENCODED_PEAK_DB (low rumbles and noise do), the
    sound is limited that much lower and encoded again, at the same loudness (or, past what the limiter may take,
    made that much softer), so that no speaker clips on it."""
    target = TARGET_DB[role] if loudness is None else float(loudness)
    ceiling, softer = sound.PEAK_LIMIT_DB, 1.0
    out = ctx.output()
    with tempfile.TemporaryDirectory(prefix="hall-sound-") as work:
        wav, temp = Path(work) / "sound.wav", Path(work) / ("encoded" + out.suffix)
        for attempt in range(5):
            sound.write_wav(wav, sound.normalise(signal, target, ceiling_db=ceiling) * softer, rate)
            encoder_for(out.name)(wav, temp, **encoder_args)
            over = sound.peak_db(sound.decode(temp, work)[0]) - ENCODED_PEAK_DB
            if over <= 0:
                break
            if attempt < 2:
                ceiling -= over + 0.3
            else:  # limited as far as it goes: the last resort is a softer sound
                softer *= 10 ** (-(over + 0.3) / 20)
        shutil.move(str(temp), str(out))

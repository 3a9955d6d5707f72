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
TARGET_DB = {"effect": -17.0, "voice": -17.0, "music": -21.0}


def rng_for(name, salt=""):
    digest = hashlib.sha256(f"{name}{salt}".encode("utf-8")).digest()
    return np.random.default_rng(int.from_bytes(digest[:8], "big"))


def sources():
    return sorted(str(p) for p in AUDIO_DIR.glob("*.py"))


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
    """Normalises to the role's loudness (or the entry's own) and encodes to the entry's name."""
    target = TARGET_DB[role] if loudness is None else float(loudness)
    signal = sound.normalise(signal, target)
    out = ctx.output()
    with tempfile.TemporaryDirectory(prefix="hall-sound-") as work:
        wav = Path(work) / "sound.wav"
        sound.write_wav(wav, signal, rate)
        temp = Path(work) / ("encoded" + out.suffix)
        encoder_for(out.name)(wav, temp, **encoder_args)
        shutil.move(str(temp), str(out))

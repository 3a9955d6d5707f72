"""[[music]]: a looping background piece, written as a score (assets/lib/audio/tune.py) and played by the sampled
band, written as MP3.

    [[music]]
    name = "audio/music/homebg.mp3"
    tune = "sounds/tunes/homebg.tune"   # the score, under assets/
    loudness = -21.0                    # optional: this piece's own target instead of the music's common one

The loop is rendered with a tail, and what rings past its end (the last notes' release, the room) is laid back
over its start, so that the loop repeats without a seam."""
import numpy as np

from ..audio import common, midi, sampled, tune
from ..audio.synth import band, loop_reverb, seconds

KEYS = {"name", "tune", "bitrate", "loudness", "index"}
MIN_SECONDS, MAX_SECONDS = 30.0, 60.0
TAIL_SECONDS = 6.0
# The room around the band: a little larger than an effect's, each side its own so the room is wide.
ROOM = {"size": 0.55, "mix": 0.2}
# The sound font's samples are a little dull on top: a gentle shelf lifts what lies above AIR_HZ by about 4 dB, the
# shimmer of cymbals and the bite of plucked strings.
AIR_HZ, AIR_GAIN = 8000, 0.6


def score_path(entry, ctx):
    return ctx.assets_dir / entry.get("tune", "")


def read(entry, ctx):
    try:
        return tune.load(score_path(entry, ctx))
    except tune.TuneError as error:
        ctx.fail(str(error))


def validate(entry, ctx):
    common.check_name(entry, ctx, "audio/music/", [".mp3"])
    for key in entry:
        if key not in KEYS:
            ctx.fail(f"music takes no parameter '{key}'")
    if "tune" not in entry or not score_path(entry, ctx).is_file():
        ctx.fail(f"'{entry['name']}' needs tune = \"<file under assets/>\" naming its score")
    length = read(entry, ctx).seconds
    if not MIN_SECONDS <= length <= MAX_SECONDS:
        ctx.fail(f"the loop lasts {length:.1f} s; its score should give {MIN_SECONDS:.0f} to {MAX_SECONDS:.0f} s")


def inputs(entry, ctx):
    return [str(score_path(entry, ctx)), str(sampled.SOUND_FONT)]


def sources(entry, ctx):
    return common.sources("midi", "sampled", "tune")


def air(x):
    """The shelf above AIR_HZ, on each channel."""
    return np.stack([ch + AIR_GAIN * band(ch, low=AIR_HZ) for ch in x])


def fold(x, n):
    """The first n samples, with everything past them added back from the start, as often as it runs over."""
    out = x[:, :n].copy()
    rest = x[:, n:]
    while rest.shape[1]:
        k = min(rest.shape[1], n)
        out[:, :k] += rest[:, :k]
        rest = rest[:, k:]
    return out


def dry_loop(score):
    """The band's loop of a score, with the shelf, before the room: (2, n) floats."""
    beat = midi.beat_seconds(score.tempo)
    played = score.band().render(score.length_beats, TAIL_SECONDS / beat)
    return fold(air(played), seconds(score.length_beats * beat))


def render(score):
    """The stereo loop (2 x n float array) of a score, in its room: the reverb wraps round the loop too."""
    loop = dry_loop(score)
    return np.stack([loop_reverb(ch, np.random.default_rng(7 + i), **ROOM) for i, ch in enumerate(loop)])


def build(entry, ctx):
    signal = render(read(entry, ctx))
    common.write(ctx, signal, "music", loudness=entry.get("loudness"), bitrate=int(entry.get("bitrate", 128)))

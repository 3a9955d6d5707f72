"""[[music]]: a looping background piece composed from a short description (assets/lib/audio/compose.py) and
written as MP3.

    [[music]]
    name = "audio/music/homebg.mp3"
    tempo = 76            # beats a minute; the loop is 4 bars a letter of `form`
    key = 62              # the MIDI note of the mode's tonic
    mode = "zhi"          # gong, shang, jue, zhi or yu
    lead = "flute"        # zither, pipa or flute
    energy = 0.4          # 0..1: busier rhythms, more bass
    pad = 0.6             # level of the string pad (0 for none)
    percussion = "light"  # none, light or drive
    form = "AABA"         # sections: A and C are home, B goes up
"""
from ..audio import common, compose

KEYS = {"name", "tempo", "key", "mode", "lead", "energy", "pad", "percussion", "form", "bitrate", "loudness"}
MIN_SECONDS, MAX_SECONDS = 30.0, 60.0


def validate(entry, ctx):
    common.check_name(entry, ctx, "audio/music/", [".mp3"])
    for key in entry:
        if key not in KEYS and key != "index":
            ctx.fail(f"music takes no parameter '{key}'")
    if entry.get("mode", "gong") not in compose.MODES:
        ctx.fail(f"unknown mode '{entry['mode']}' (one of {', '.join(compose.MODES)})")
    if entry.get("lead", "zither") not in compose.LEADS:
        ctx.fail(f"unknown lead '{entry['lead']}' (one of {', '.join(compose.LEADS)})")
    if set(entry.get("form", "AABA")) - set(compose.PROGRESSIONS):
        ctx.fail(f"form '{entry['form']}' uses a section other than {', '.join(compose.PROGRESSIONS)}")
    length = len(entry.get("form", "AABA")) * 16 * 60.0 / float(entry.get("tempo", 84))
    if not MIN_SECONDS <= length <= MAX_SECONDS:
        ctx.fail(f"the loop lasts {length:.1f} s; tempo and form should give {MIN_SECONDS:.0f} to {MAX_SECONDS:.0f} s")


def inputs(entry, ctx):
    return []


def sources(entry, ctx):
    return common.sources("compose", "instruments")


def build(entry, ctx):
    signal = compose.compose(entry, seed=int(common.rng_for(entry["name"]).integers(1 << 31)))
    common.write(ctx, signal, "music", loudness=entry.get("loudness"), bitrate=int(entry.get("bitrate", 128)))

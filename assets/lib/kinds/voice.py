"""[[voice]]: a spoken line in the boy's or the girl's voice, written as Ogg Vorbis; or, under practice/, as a
voice message's clip: 16-bit mono WAV at 16 kHz, the only form the voice layer records, uploads and plays.

    [[voice]]
    name = "audio/effect/game_boy_op_peng.ogg"
    voice = "boy"                 # boy or girl
    say = "碰"                    # the words; or a table from `index` to words for a pattern entry
    variant = 1                   # optional: another delivery of the same words (speed and pitch shifted);
                                  # a pattern of several numbers takes its last number as the variant

    [[voice]]                     # several lines of one voice: each copy its own words
    pattern = "audio/effect/xlch/xlch_boy_%s_%d.ogg"
    voice = "boy"
    values = [["peng", 0], ["peng", 1], ["gang_ming", 0]]
    each.say = ["碰", "碰了", "杠"]

    [[voice]]                     # a quick-chat phrase reads the same text the chat bubble shows
    pattern = "audio/effect/game_girl_chat_%d.ogg"
    range = [1, 9]
    voice = "girl"
    text_key = "game_girl_chat_txt_%d"   # filled with `index`, looked up in assets/text/strings.xml
"""
import tempfile
from pathlib import Path

from ..audio import common, sound, speech
from . import strings

# A voice message's clip: its folder, suffix and rate.
CLIP_FOLDER, CLIP_SUFFIX, CLIP_RATE = "practice/", ".wav", 16000

KEYS = {"name", "index", "voice", "say", "text_key", "variant", "speed", "pitch", "loudness"}


def words(entry, ctx):
    if "text_key" in entry:
        key = entry["text_key"] % entry["index"] if "%" in entry["text_key"] else entry["text_key"]
        text = strings.table(ctx).get(key)
        if not text:
            ctx.fail(f"text key '{key}' is not in {strings.SOURCE}")
        return text.replace("\\n", "，")
    said = entry.get("say")
    if isinstance(said, dict):
        said = said.get(str(entry.get("index")))
    if not isinstance(said, str) or not said.strip():
        ctx.fail(f"'{entry['name']}' has nothing to say (give say = \"...\", a table by index, or text_key)")
    return said


def variant(entry):
    if "variant" in entry:
        return int(entry["variant"])
    index = entry.get("index")
    return index[-1] if isinstance(index, list) and isinstance(index[-1], int) else 0


def validate(entry, ctx):
    if entry["name"].startswith(CLIP_FOLDER):
        common.check_name(entry, ctx, CLIP_FOLDER, [CLIP_SUFFIX])
    else:
        common.check_name(entry, ctx, "audio/effect/", [".ogg"])
    for key in entry:
        if key not in KEYS:
            ctx.fail(f"a voice line takes no parameter '{key}'")
    if entry.get("voice") not in speech.VOICES:
        ctx.fail(f"voice should be one of {', '.join(speech.VOICES)}, not {entry.get('voice')!r}")
    words(entry, ctx)


def inputs(entry, ctx):
    return [str(strings.source_path(ctx))] if "text_key" in entry else []


def sources(entry, ctx):
    return common.sources("speech") + [strings.__file__]


def build(entry, ctx):
    samples = speech.say(words(entry, ctx), entry["voice"], variant(entry),
                         int(entry.get("speed", 0)), int(entry.get("pitch", 0)))
    if entry["name"].startswith(CLIP_FOLDER):
        return write_clip(ctx, samples, entry.get("loudness"))
    common.write(ctx, samples, "voice", rate=speech.RATE, loudness=entry.get("loudness"))


def write_clip(ctx, samples, loudness):
    """A voice message's clip: brought to the voices' loudness, then resampled by SoX to the clip's rate."""
    target = common.TARGET_DB["voice"] if loudness is None else float(loudness)
    with tempfile.TemporaryDirectory(prefix="hall-clip-") as work:
        full = Path(work) / "full.wav"
        sound.write_wav(full, sound.normalise(samples, target), speech.RATE)
        sound.run(["sox", "-R", "-D", full, "-b", "16", ctx.output(), "rate", "-v", CLIP_RATE, "channels", "1"])

"""Sampled instruments: note lists played by Debian's fluidsynth on the General MIDI sound font, rendered offline
to float samples at the hall's rate. The synthesiser's own reverb and chorus are off (the room is added in numpy,
the same way every time) and the output is 32-bit float, so no dither is added: the same notes give the same
samples on every run. The instruments are named here by the Chinese instrument each General MIDI program stands in
for, so that a score reads as the band it is written for."""
import shutil
import tempfile
from pathlib import Path

import numpy as np

from . import midi, sound
from .synth import RATE, seconds

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
PACKAGES = "fluidsynth fluid-soundfont-gm"
# The synthesiser's master gain: low enough that a full band stays far from float overload before normalising.
GAIN = 0.4

# name: (bank, program, lowest key, highest key) of the sound font's melodic presets; the keys are the compass the
# instrument really has, which a score keeps to.
INSTRUMENTS = {
    "dizi": (0, 73, 55, 98),  # bamboo flute: the flute
    "xiao": (0, 75, 55, 91),  # end-blown flute: the pan flute's breath
    "zheng": (0, 107, 36, 96),  # zither: the koto
    "zheng2": (8, 107, 36, 96),  # a brighter zither, for a second part beside the first
    "pipa": (0, 106, 45, 93),  # lute: the shamisen's bright pluck
    "ruan": (0, 24, 40, 84),  # moon lute: the nylon-string guitar, for the middle of the band
    "yangqin": (0, 15, 40, 96),  # hammered dulcimer
    "erhu": (0, 110, 55, 93),  # two-string fiddle: the fiddle's reedy bow
    "suona": (0, 111, 58, 93),  # the festive shawm: the shehnai
    "strings": (0, 48, 28, 100),  # the string section, as a soft bed
    "pizz": (0, 45, 28, 96),  # plucked strings, for basses and ostinatos
    "harp": (0, 46, 24, 103),
    "bass": (0, 32, 28, 67),  # the acoustic bass under the band
    "bells": (0, 14, 60, 84),  # tubular bells
    "temple_bell": (8, 14, 36, 84),  # a large church bell
    "glock": (0, 9, 72, 108),  # glockenspiel: small bright bells
    "celesta": (0, 8, 60, 108),
    "music_box": (0, 10, 60, 108),
    "timpani": (0, 47, 36, 60),
    "taiko": (0, 116, 24, 72),  # the big barrel drum
    "woodblock": (0, 115, 48, 96),
}
# Percussion keys of the drum channel's kits, by the Chinese percussion they stand in for.
DRUMS = {
    "big": 36,  # the big drum's stroke: the kick
    "deep": 35,
    "floor": 41,  # the barrel drum's low head: a floor tom
    "tom": 45,
    "high_tom": 48,
    "rim": 37,  # the drum's edge: a side stick
    "clap": 39,
    "cymbal": 52,  # the Chinese cymbal
    "splash": 55,
    "crash": 49,
    "bell": 53,  # the ride's bell: a small hand gong's ping
    "tambourine": 54,
    "shaker": 70,  # maracas
    "block": 76,  # the high wood block
    "low_block": 77,
    "claves": 75,  # the clappers
    "triangle": 81,
    "muted_triangle": 80,
    "cowbell": 56,
}
KITS = {"standard": 0, "room": 8, "orchestra": 48}


def missing():
    """What the renderer lacks on this machine, as the packages to install, or None."""
    if shutil.which("fluidsynth") is None or not SOUND_FONT.is_file():
        return PACKAGES
    return None


def render(channels, notes, length, bends=(), tail=0.0, tempo=60.0):
    """The notes played through the sound font: a (2, n) float array of `length` + `tail` seconds (the tempo turns
    the notes' beats into seconds). What rings past that is cut, so the tail should cover the last release."""
    if missing():
        raise RuntimeError(f"sampled instruments need {missing()} installed")
    total = seconds(length + tail)
    song = midi.song(channels, notes, bends, tempo=tempo, end=(length + tail) / midi.beat_seconds(tempo))
    with tempfile.TemporaryDirectory(prefix="hall-sampled-") as work:
        score, raw = Path(work) / "score.mid", Path(work) / "out.raw"
        score.write_bytes(song)
        sound.run(["fluidsynth", "-q", "-n", "-i", "-R", "0", "-C", "0", "-g", GAIN, "-r", RATE,
                   "-o", "synth.dynamic-sample-loading=1", "-o", "synth.polyphony=512", "-o", "synth.cpu-cores=1",
                   "-o", "player.timing-source=sample", "-T", "raw", "-O", "float", "-E", "little",
                   "-F", raw, SOUND_FONT, score])
        samples = np.fromfile(raw, dtype="<f4").astype(float)
    stereo = samples[: len(samples) // 2 * 2].reshape(-1, 2).T
    out = np.zeros((2, total))
    k = min(total, stereo.shape[1])
    out[:, :k] = stereo[:, :k]
    return out


class Band:
    """A small score being written: instruments on channels of their own, the kit on the drum channel, notes and
    bends on them, timed in beats; render() plays it."""

    def __init__(self, tempo=60.0):
        self.tempo = tempo
        self.channels, self.notes, self.bends = [], [], []

    def instrument(self, name, volume=100, pan=64):
        """A channel playing the named instrument; its number, for note()."""
        if name not in INSTRUMENTS:
            raise KeyError(f"unknown instrument '{name}' (one of {', '.join(sorted(INSTRUMENTS))})")
        free = [n for n in range(midi.CHANNELS) if n != midi.DRUM_CHANNEL and n not in self.used()]
        if not free:
            raise RuntimeError("a band has at most 15 instruments")
        bank, program, _, _ = INSTRUMENTS[name]
        self.channels.append(midi.Channel(free[0], bank, program, volume, pan))
        return free[0]

    def kit(self, name="standard", volume=100, pan=64):
        """The drum channel with the named kit, once for a band."""
        if name not in KITS:
            raise KeyError(f"unknown kit '{name}' (one of {', '.join(KITS)})")
        if midi.DRUM_CHANNEL in self.used():
            raise RuntimeError("a band has one kit")
        self.channels.append(midi.Channel(midi.DRUM_CHANNEL, 128, KITS[name], volume, pan))
        return midi.DRUM_CHANNEL

    def used(self):
        return {c.number for c in self.channels}

    def note(self, channel, start, key, velocity, length):
        self.notes.append(midi.Note(start, length, int(key), int(velocity), channel))

    def hit(self, start, drum, velocity, length=0.25):
        self.note(midi.DRUM_CHANNEL, start, DRUMS[drum], velocity, length)

    def bend(self, channel, start, semitones):
        self.bends.append(midi.Bend(start, semitones, channel))

    def render(self, length, tail=0.0):
        """Length and tail in beats of the band's tempo."""
        beat = midi.beat_seconds(self.tempo)
        return render(self.channels, self.notes, length * beat, self.bends, tail * beat, self.tempo)

"""A small composer of looping background pieces on the Chinese pentatonic scale: a sung melody over a plucked
accompaniment, a soft pad and light percussion, laid out in sections (A A' B A'') from a seed, so that one manifest
entry (tempo, key, mode, instruments, mood) gives one piece and the same entry gives the same notes."""
import numpy as np

from . import instruments as ins
from .synth import RATE, loop_reverb, pan, place, seconds

# The five modes, as semitone steps above the mode's own tonic (gong, shang, jue, zhi, yu).
MODES = {
    "gong": [0, 2, 4, 7, 9],
    "shang": [0, 2, 5, 7, 10],
    "jue": [0, 3, 5, 8, 10],
    "zhi": [0, 2, 5, 7, 9],
    "yu": [0, 3, 5, 7, 10],
}
# Melody rhythms of one 4/4 bar, in beats.
RHYTHMS = [[1, 1, 2], [0.5, 0.5, 1, 2], [1.5, 0.5, 1, 1], [1, 0.5, 0.5, 2], [2, 1, 1], [0.5, 0.5, 0.5, 0.5, 2],
           [1, 1, 1, 1], [3, 1]]
BUSY_RHYTHMS = [[0.5, 0.5, 1, 0.5, 0.5, 1], [0.5, 0.5, 0.5, 0.5, 1, 1], [1, 0.5, 0.5, 1, 1], [0.5] * 8]
# Bass degrees (indices into the mode, negative = below) per bar of each four-bar section.
PROGRESSIONS = {"A": [0, 3, 4, 0], "B": [3, 4, 2, 4], "C": [0, 2, 3, 0]}
LEADS = {"zither": ins.pluck, "pipa": ins.pipa, "flute": ins.flute}


class Piece:
    def __init__(self, spec, seed):
        self.rng = np.random.default_rng(seed)
        self.tempo = float(spec.get("tempo", 84))
        self.beat = 60.0 / self.tempo
        self.key = int(spec.get("key", 62))
        self.mode = MODES[spec.get("mode", "gong")]
        self.lead = spec.get("lead", "zither")
        self.energy = float(spec.get("energy", 0.5))
        self.pad_level = float(spec.get("pad", 0.5))
        self.percussion = spec.get("percussion", "light")
        self.form = spec.get("form", "AABA")
        self.bars = 4 * len(self.form)
        self.length = seconds(self.bars * 4 * self.beat)
        self.out = np.zeros((2, self.length))
        self.plucks = {}

    def pitch(self, degree, octave=0):
        """The MIDI note of a scale degree (any integer: 5 is the tonic an octave up)."""
        steps = len(self.mode)
        return self.key + 12 * (octave + degree // steps) + self.mode[degree % steps]

    def pluck(self, hz, duration, **shape):
        """An accompaniment string, from a few takes per pitch and shape: a loop repeats its chords, and the same
        take heard again is as good as a new one, at a fraction of the cost."""
        key = (round(hz, 3), duration, tuple(sorted(shape.items())), int(self.rng.integers(3)))
        if key not in self.plucks:
            self.plucks[key] = ins.pluck(hz, duration, self.rng, **shape)
        return self.plucks[key]

    def add(self, signal, beat_time, gain, position):
        at = int(round(beat_time * self.beat * RATE))
        stereo = pan(signal * gain, position)
        for ch in range(2):
            place(self.out[ch], stereo[ch], at, wrap=True)

    # --- the parts -------------------------------------------------------------------------------------------

    # The melody's range of scale degrees (0 is the tonic an octave above the accompaniment) by section: B rises.
    RANGES = {"B": (2, 8)}
    HOME_RANGE = (-1, 6)

    def nearest(self, candidates, previous, low, high):
        """Of the degrees congruent to the candidates (mod the scale), the one in range closest to previous."""
        steps = len(self.mode)
        options = [c + steps * octave for c in candidates for octave in range(-3, 4)]
        options = [d for d in options if low <= d <= high] or options
        return min(options, key=lambda d: (abs(d - previous), d))

    def cadence_degree(self, final):
        """Where a phrase comes to rest: the tonic at the end of a piece or a period, else the mode's fifth."""
        if final:
            return 0
        fifth = [i for i, step in enumerate(self.mode) if step == 7] or [i for i, s in enumerate(self.mode) if s == 5]
        return fifth[0]

    def melody_bar(self, bar, section, previous, phrase_end, final):
        pool = BUSY_RHYTHMS + RHYTHMS if self.energy > 0.65 else RHYTHMS
        rhythm = pool[self.rng.integers(len(pool))]
        low, high = self.RANGES.get(section, self.HOME_RANGE)
        chord_root = PROGRESSIONS.get(section, PROGRESSIONS["A"])[bar % 4]
        notes, degree = [], previous
        for i, length in enumerate(rhythm):
            if i == len(rhythm) - 1 and phrase_end:  # rest on the tonic or the fifth, in the nearest octave
                degree = self.nearest([self.cadence_degree(final)], degree, low, high)
            else:
                step = self.rng.choice([-2, -1, -1, 1, 1, 2, 0, 3, -3], p=[.08, .22, .1, .22, .1, .08, .1, .05, .05])
                degree += step if low <= degree + step <= high else -step  # turn back at the range's edge
                degree = int(np.clip(degree, low, high))
                if i == 0:  # a strong beat leans to the chord: its root or the tones two steps up
                    degree = self.nearest([chord_root, chord_root + 2], degree, low, high)
            notes.append((length, degree))
        return notes, degree

    def phrase(self, section, start_bar, degree, final, heard):
        """Four bars of a section. A section heard before comes back with its first three bars and a new close,
        so the piece has a tune to recognise."""
        bars = []
        for k in range(4):
            bar = start_bar + k
            if section in heard and k < 3:
                notes = heard[section][k]
                degree = notes[-1][1]
            else:
                notes, degree = self.melody_bar(bar, section, degree, phrase_end=k == 3,
                                                final=final or (bar % 8 == 7))
            bars.append(notes)
        heard.setdefault(section, bars)
        return bars, degree

    def melody(self):
        degree, t = 2, 0.0
        lead = LEADS[self.lead]
        heard, bars = {}, []
        for index, section in enumerate(self.form):
            phrase, degree = self.phrase(section, 4 * index, degree, index == len(self.form) - 1, heard)
            bars.extend(phrase)
        for bar, notes in enumerate(bars):
            for length, d in notes:
                if self.rng.random() < 0.07 and length <= 1 and not bar % 4 == 3:
                    t += length  # a breath
                    continue
                hold = length * self.beat * (1.6 if self.lead != "flute" else 0.95)
                sound = lead(ins.midi_hz(self.pitch(d, 1)), max(0.2, hold + 0.4), self.rng)
                self.add(sound, t, 0.32 if self.lead == "flute" else 0.38, -0.15)
                t += length

    def accompaniment(self):
        """Plucked broken chords on eighths: root, fifth, octave, the tenth, with a touch of swing in the velocity."""
        pattern = [0, 2, 5, 2, 7, 2, 5, 2] if self.energy > 0.4 else [0, 2, 5, 2]
        step = 4.0 / len(pattern)
        for bar in range(self.bars):
            root = PROGRESSIONS.get(self.form[bar // 4], PROGRESSIONS["A"])[bar % 4]
            for i, offset in enumerate(pattern):
                note = self.pitch(root + offset, -1)
                vel = 0.2 if i == 0 else 0.13 + 0.03 * (i % 2 == 0)
                self.add(self.pluck(ins.midi_hz(note), 1.4, brightness=0.75, decay=0.6), bar * 4 + i * step, vel, 0.3)

    def pad(self):
        if self.pad_level <= 0:
            return
        for bar in range(0, self.bars, 2):
            root = PROGRESSIONS.get(self.form[bar // 4], PROGRESSIONS["A"])[bar % 4]
            chord = [ins.midi_hz(self.pitch(root + d, -1)) for d in (0, 2, 5)]
            self.add(ins.pad(chord, 8 * self.beat + 0.6, self.rng), bar * 4, 0.09 * self.pad_level, 0.0)

    def bass(self):
        for bar in range(self.bars):
            root = PROGRESSIONS.get(self.form[bar // 4], PROGRESSIONS["A"])[bar % 4]
            hz = ins.midi_hz(self.pitch(root, -2))
            self.add(self.pluck(hz, 2.5, brightness=0.5, decay=1.0, body=0.8), bar * 4, 0.22, 0.0)
            if self.energy > 0.55:
                self.add(self.pluck(hz, 1.2, brightness=0.5, decay=0.6), bar * 4 + 2.5, 0.14, 0.0)

    def drums(self):
        if self.percussion == "none":
            return
        drive = self.percussion == "drive"
        for bar in range(self.bars):
            base = bar * 4
            self.add(ins.drum(95, 0.5, self.rng), base, 0.3 if drive else 0.2, 0.0)
            if drive:
                self.add(ins.drum(120, 0.4, self.rng), base + 2, 0.22, 0.1)
                self.add(ins.drum(140, 0.3, self.rng), base + 3.5, 0.15, -0.1)
            for beat in (1, 3):
                self.add(ins.woodblock(900, 0.12, self.rng), base + beat, 0.16, 0.45)
            for eighth in range(8):
                level = 0.05 if eighth % 2 else 0.035
                self.add(ins.cymbal(0.08, self.rng, decay=0.03), base + eighth / 2, level * (1.6 if drive else 1), -0.4)
            if bar % 4 == 3:
                self.add(ins.cymbal(1.2, self.rng, decay=0.35, low=2500), base + 4, 0.08 if drive else 0.05, 0.2)
            if bar % 8 == 0:
                self.add(ins.bell(ins.midi_hz(self.pitch(0, 2)), 2.0, self.rng), base, 0.05, -0.5)

    def render(self):
        self.pad()
        self.bass()
        self.accompaniment()
        self.melody()
        self.drums()
        return np.stack([loop_reverb(ch, np.random.default_rng(7), size=0.5, mix=0.25) for ch in self.out])


def compose(spec, seed):
    """The stereo loop (2 x n float array) for a piece description."""
    return Piece(spec, seed).render()

"""Scores of the hall's music, read from the small text format of assets/sounds/tunes/*.tune, in numbered
notation (1 to 7 the degrees of the key, as Chinese scores write them), and laid out on the sampled band.

    # a comment
    tempo 96                     # beats a minute
    beats 4                      # beats a bar
    key 1=D                      # the key: 1 is D4 ("1=bE", "1=F#", "1=A3" for another octave)
    mode zhi                     # gong, shang, jue, zhi or yu: the tune comes home to 1, 2, 3, 5 or 6
    part dizi  dizi volume 100 pan -20 octave 1 hold 0.9 velocity 90
    part drum  kit room          # the drum channel, with a kit: standard, room or orchestra (every kit part
                                 # plays the same kit; each its own line and volume)
    figure roll  1,_ 5,_ 1_ 2_ 3_ 2_ 1_ 5,_
    form A A B A

    [A]                          # a section: one line (or several, joined) for each part that plays in it
    dizi  5_ 6_ 1' 2' | 3' - 2'_ 1'_ 6 | 5 - - - |
    zheng roll@1 | roll@6, | roll@2 | roll@5, |
    drum  big+cymbal block_ block_ tom block | % | ...

A note is a degree 1..7 (0 a rest), with ' for each octave up and , for each octave down, # or b before it for a
sharp or a flat; it lasts a beat, _ halves it (twice for a quarter beat), a trailing . makes it half as long again,
and a following - holds it a beat more. Notes joined by + sound together (1,+5,+3). ! after a note accents it;
pp p mp mf f ff set the loudness of what follows. | closes a bar, which must hold `beats` beats; % repeats the
bar before. A figure is named once and played by its name: `roll@6,` moves it along the five tones so that its
first note lands on 6, (its notes must lie on the five tones); `roll*2` plays it twice. A kit part writes drums by name
(big, tom, rim, cymbal, block, ...: sampled.DRUMS) in the same rhythm signs.

Every part holds its notes `hold` times their written length (a plucked string rings on past the next note);
`octave` moves the part, `volume` and `pan` (-64..63) set its channel, `velocity` its loudness at mf. The strong
beats of a bar are played a little louder, the off-beats softer, as a player would."""
import re
from dataclasses import dataclass, field
from pathlib import Path

from . import midi, sampled

MAJOR = [0, 2, 4, 5, 7, 9, 11]
PENTATONIC = [1, 2, 3, 5, 6]
# The tonic degree of each of the five modes.
MODES = {"gong": 1, "shang": 2, "jue": 3, "zhi": 5, "yu": 6}
DYNAMICS = {"pp": 0.45, "p": 0.6, "mp": 0.8, "mf": 1.0, "f": 1.15, "ff": 1.3}
ACCENT = 18
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
PART_OPTIONS = {"volume": int, "pan": int, "octave": int, "hold": float, "velocity": int}
PITCH = re.compile(r"^([#b]?)([0-7])([',]*)$")
DURATION = re.compile(r"^(.*?)(_*)(\.?)(!?)$")
KEY = re.compile(r"^1=([#b]?)([A-G])(\d?)$")
# A comment starts at a # that is not a sharp before a degree.
COMMENT = re.compile(r"#(?![0-7])")


class TuneError(Exception):
    """A fault in a score; the message starts with "file:line: "."""


@dataclass(frozen=True)
class Pitch:
    degree: int  # 1..7
    octave: int = 0
    accidental: int = 0

    def moved(self, steps):
        """The pitch `steps` places along the five tones (a figure played on another degree)."""
        if self.degree not in PENTATONIC or self.accidental:
            raise ValueError(f"degree {self.degree} is not one of the five tones and cannot be moved along them")
        place = PENTATONIC.index(self.degree) + 5 * self.octave + steps
        return Pitch(PENTATONIC[place % 5], place // 5)

    def semitones(self):
        return MAJOR[self.degree - 1] + self.accidental + 12 * self.octave

    def place(self):
        return PENTATONIC.index(self.degree) + 5 * self.octave


@dataclass
class Event:
    """A note, chord, drum stroke or rest of a part, in beats from the start of its section."""

    start: float
    length: float
    sounds: tuple  # Pitch values, or drum names in a kit part; empty for a rest
    level: float = 1.0
    accent: bool = False
    line: int = 0


@dataclass
class Part:
    name: str
    instrument: str  # a name of sampled.INSTRUMENTS, or "kit"
    kit: str = "standard"
    volume: int = 100
    pan: int = 0
    octave: int = 0
    hold: float = 1.0
    velocity: int = 84

    @property
    def drums(self):
        return self.instrument == "kit"


@dataclass
class Tune:
    path: str
    tempo: float = 90.0
    beats: int = 4
    key: int = 62
    mode: str = "gong"
    parts: dict = field(default_factory=dict)
    figures: dict = field(default_factory=dict)  # name: (tokens, line)
    sections: dict = field(default_factory=dict)  # letter: {part: [Event]}
    section_beats: dict = field(default_factory=dict)
    form: list = field(default_factory=list)
    form_line: int = 0

    def fail(self, line, message):
        raise TuneError(f"{self.path}:{line}: {message}")

    @property
    def length_beats(self):
        return sum(self.section_beats[s] for s in self.form)

    @property
    def seconds(self):
        return self.length_beats * midi.beat_seconds(self.tempo)

    def events(self, part):
        """(start beat in the whole loop, event) of one part across the form."""
        at = 0.0
        for letter in self.form:
            for event in self.sections[letter].get(part, []):
                yield at + event.start, event
            at += self.section_beats[letter]

    def melody(self):
        """What a listener follows: in each section of the form the top note of the part written first there, as
        (beat, Pitch)."""
        out, at = [], 0.0
        for letter in self.form:
            lead = next((n for n in self.sections[letter] if not self.parts[n].drums), None)
            for event in self.sections[letter].get(lead, []):
                if event.sounds:
                    out.append((at + event.start, max(event.sounds, key=Pitch.semitones)))
            at += self.section_beats[letter]
        return out

    def key_of(self, part, pitch):
        return self.key + 12 * part.octave + pitch.semitones()

    def velocity(self, part, start, event):
        """The part's loudness at this dynamic, lifted on the bar's strong beats and lowered off the beat."""
        in_bar = start % self.beats
        if abs(in_bar) < 1e-6:
            lift = 6
        elif abs(in_bar % 1) < 1e-6:
            lift = 3 if self.beats % 2 == 0 and abs(in_bar - self.beats / 2) < 1e-6 else 0
        elif abs(in_bar % 0.5) < 1e-6:
            lift = -5
        else:
            lift = -9
        return part.velocity * event.level + lift + (ACCENT if event.accent else 0)

    def band(self):
        """The arrangement on the sampled band, ready to render."""
        band = sampled.Band(self.tempo)
        for name, part in self.parts.items():
            if part.drums:  # the kit parts share the drum channel, set up by the first
                channel = midi.DRUM_CHANNEL if midi.DRUM_CHANNEL in band.used() else band.kit(part.kit)
            else:
                channel = band.instrument(part.instrument, volume=part.volume, pan=64 + part.pan)
            for start, event in self.events(name):
                velocity = self.velocity(part, start, event)
                for sound in event.sounds:
                    if part.drums:  # a kit part's volume scales its strokes: the kit shares one channel volume
                        band.hit(start, sound, velocity * part.volume / 100, event.length * part.hold)
                    else:
                        band.note(channel, start, self.key_of(part, sound), velocity, event.length * part.hold)
        return band


# --- reading ----------------------------------------------------------------------------------------------------


def parse_pitch(text):
    match = PITCH.match(text)
    if not match:
        return None
    accidental = {"#": 1, "b": -1, "": 0}[match.group(1)]
    marks = match.group(3)
    return Pitch(int(match.group(2)), marks.count("'") - marks.count(","), accidental)


class LineReader:
    """Reads the tokens of one part in one section into events, keeping the bar count."""

    def __init__(self, tune, part, events, line):
        self.tune, self.part, self.events, self.line = tune, part, events, line
        self.level = 1.0
        self.bar_start = sum(e.length for e in events)
        self.bars = []  # the events of each closed bar, for %

    @property
    def now(self):
        return sum(e.length for e in self.events)

    def fail(self, message):
        self.tune.fail(self.line, f"part '{self.part.name}': {message}")

    def token(self, token, depth=0):
        if token == "|":
            return self.bar_line()
        if token in DYNAMICS:
            self.level = DYNAMICS[token]
            return
        if token == "-":
            if not self.events:
                self.fail("'-' holds the note before it, and there is none")
            self.events[-1].length += 1
            return
        if token == "%":
            if not self.bars:
                self.fail("'%' repeats the bar before it, and there is none")
            for event in self.bars[-1]:
                self.events.append(Event(0, event.length, event.sounds, event.level, event.accent, self.line))
            return
        body, underline, dot, accent = DURATION.match(token).groups()
        if not underline and not dot and not accent and self.figure(body, depth):
            return
        length = 0.5 ** len(underline) * (1.5 if dot else 1.0)
        sounds = self.sounds(body)
        self.events.append(Event(0, length, sounds, self.level, bool(accent), self.line))

    def sounds(self, body):
        if body == "0":
            return ()
        out = []
        for piece in body.split("+"):
            if self.part.drums:
                if piece not in sampled.DRUMS:
                    self.fail(f"unknown drum '{piece}' (one of {', '.join(sampled.DRUMS)})")
                out.append(piece)
            else:
                pitch = parse_pitch(piece)
                if pitch is None or pitch.degree == 0:
                    self.fail(f"'{body}' is not a note (a degree 1..7 with ' or , marks)")
                out.append(pitch)
        return tuple(out)

    def figure(self, body, depth):
        """Plays a named figure (moved and repeated as written); False when the token names none."""
        match = re.match(r"^([A-Za-z][\w]*)(?:@([^*]+))?(?:\*(\d+))?$", body)
        if not match or match.group(1) not in self.tune.figures:
            return False
        name, target, times = match.group(1), match.group(2), int(match.group(3) or 1)
        if depth > 4:
            self.fail(f"figure '{name}' plays itself")
        tokens, _ = self.tune.figures[name]
        goal = None
        if target:
            goal = parse_pitch(target)
            if self.part.drums or goal is None or goal.degree not in PENTATONIC or goal.accidental:
                self.fail(f"'{body}': a figure moves only to one of the five tones (1 2 3 5 6, with octave marks)")
        for _ in range(times):
            first = len(self.events)
            for token in tokens:
                self.token(token, depth + 1)
            if goal:
                self.move(self.events[first:], goal)
        return True

    def move(self, events, goal):
        """Moves a figure's notes along the five tones so that its first (lowest) sounding note lands on goal."""
        start = next((min(e.sounds, key=Pitch.semitones) for e in events if e.sounds), None)
        try:
            steps = goal.place() - start.place() if start else 0
            for event in events:
                event.sounds = tuple(p.moved(steps) for p in event.sounds)
        except ValueError as error:
            self.fail(str(error))

    def bar_line(self):
        length = self.now - self.bar_start
        if abs(length - self.tune.beats) > 1e-6:
            bar = len(self.bars) + 1
            self.fail(f"bar {bar} holds {length:g} beats, not {self.tune.beats}")
        closed, total = [], 0.0
        for event in reversed(self.events):
            if total >= length - 1e-6:
                break
            closed.insert(0, event)
            total += event.length
        self.bars.append(closed)
        self.bar_start = self.now


def place_events(events):
    at = 0.0
    for event in events:
        event.start = at
        at += event.length


def read_key(tune, text, line):
    match = KEY.match(text)
    if not match:
        tune.fail(line, f"key '{text}' should read like 1=D, 1=bE or 1=F#3")
    accidental = {"#": 1, "b": -1, "": 0}[match.group(1)]
    octave = int(match.group(3) or 4)
    return 12 * (octave + 1) + NOTE_NAMES[match.group(2)] + accidental


def read_part(tune, words, line):
    if len(words) < 3:
        tune.fail(line, "a part reads: part NAME INSTRUMENT [option value]...")
    name, instrument, rest = words[1], words[2], words[3:]
    if name in tune.parts:
        tune.fail(line, f"part '{name}' is declared twice")
    part = Part(name, instrument)
    if instrument == "kit":
        first = next((p.kit for p in tune.parts.values() if p.drums), None)
        named = rest[0] if rest and rest[0] in sampled.KITS else None
        part.kit, rest = named or first or "standard", rest[1:] if named else rest
        if first and part.kit != first:
            tune.fail(line, f"every kit part plays the one kit of the drum channel, here '{first}'")
    elif instrument not in sampled.INSTRUMENTS:
        tune.fail(line, f"unknown instrument '{instrument}' (one of {', '.join(sorted(sampled.INSTRUMENTS))})")
    if len(rest) % 2:
        tune.fail(line, "part options come in pairs: option value")
    for option, value in zip(rest[::2], rest[1::2]):
        if option not in PART_OPTIONS:
            tune.fail(line, f"unknown part option '{option}' (one of {', '.join(PART_OPTIONS)})")
        try:
            setattr(part, option, PART_OPTIONS[option](value))
        except ValueError:
            tune.fail(line, f"'{option}' takes a number, not '{value}'")
    tune.parts[name] = part


def read_header(tune, words, line):
    keyword = words[0]
    if keyword == "tempo" and len(words) == 2:
        tune.tempo = float(words[1])
    elif keyword == "beats" and len(words) == 2:
        tune.beats = int(words[1])
    elif keyword == "key" and len(words) == 2:
        tune.key = read_key(tune, words[1], line)
    elif keyword == "mode" and len(words) == 2:
        if words[1] not in MODES:
            tune.fail(line, f"unknown mode '{words[1]}' (one of {', '.join(MODES)})")
        tune.mode = words[1]
    elif keyword == "part":
        read_part(tune, words, line)
    elif keyword == "figure" and len(words) >= 3:
        tune.figures[words[1]] = (words[2:], line)
    elif keyword == "form" and len(words) >= 2:
        tune.form, tune.form_line = words[1:], line
    else:
        return False
    return True


def read(text, path="tune"):
    tune = Tune(str(path))
    section, lines = None, {}
    for number, raw in enumerate(text.splitlines(), start=1):
        words = COMMENT.split(raw, 1)[0].split()
        if not words:
            continue
        header = re.fullmatch(r"\[(\w+)\]", words[0])
        if header and len(words) == 1:
            section = header.group(1)
            if section in tune.sections:
                tune.fail(number, f"section [{section}] is written twice")
            tune.sections[section] = {}
            continue
        if section is None:
            try:
                known = read_header(tune, words, number)
            except ValueError:
                tune.fail(number, f"'{words[0]}' takes a number")
            if not known:
                tune.fail(number, f"unknown line '{words[0]}' (tempo, beats, key, mode, part, figure, form, [section])")
            continue
        if words[0] not in tune.parts:
            tune.fail(number, f"unknown part '{words[0]}' (declare it with: part NAME INSTRUMENT)")
        reader = lines.get((section, words[0]))
        if reader is None:
            events = tune.sections[section].setdefault(words[0], [])
            reader = lines[(section, words[0])] = LineReader(tune, tune.parts[words[0]], events, number)
        reader.line = number
        for token in words[1:]:
            reader.token(token)
    finish(tune, lines)
    return tune


def finish(tune, lines):
    if not tune.parts:
        tune.fail(1, "a tune needs at least one part")
    if not tune.form:
        tune.fail(1, "a tune needs a form (form A A B A)")
    for letter in tune.form:
        if letter not in tune.sections:
            tune.fail(tune.form_line, f"the form plays section [{letter}], which is not written")
    for (section, name), reader in lines.items():
        if abs(reader.now - reader.bar_start) > 1e-6:
            reader.fail(f"section [{section}] ends inside a bar (close it with |)")
    for letter, parts in tune.sections.items():
        for name, events in parts.items():
            check_compass(tune, tune.parts[name], events)
        lengths = {name: sum(e.length for e in events) for name, events in parts.items()}
        if not lengths:
            tune.fail(tune.form_line, f"section [{letter}] has no parts")
        longest = max(lengths.values())
        for name, length in lengths.items():
            if abs(length - longest) > 1e-6:
                lines[(letter, name)].fail(f"[{letter}] lasts {length:g} beats here and {longest:g} in another part")
            place_events(parts[name])
        tune.section_beats[letter] = longest


def check_compass(tune, part, events):
    """Stops at the first note its instrument cannot play: a score written for the band keeps to its compass."""
    if part.drums:
        return
    low, high = sampled.INSTRUMENTS[part.instrument][2:]
    for event in events:
        for pitch in event.sounds:
            key = tune.key_of(part, pitch)
            if not low <= key <= high:
                tune.fail(event.line, f"part '{part.name}': key {key} lies outside the {part.instrument}'s "
                          f"compass, {low}..{high}")


def load(path):
    path = Path(path)
    return read(path.read_text(encoding="utf-8"), path)

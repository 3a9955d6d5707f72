"""Standard MIDI files written from plain note lists, for the sampled instruments to play: one track of every
channel's set-up and notes, timed in beats at one tempo. Only what the renderer needs is written: bank and program,
volume, pan, the pitch-bend range, pitch bends and notes."""
import struct
from dataclasses import dataclass

TICKS_PER_BEAT = 960
DRUM_CHANNEL = 9
CHANNELS = 16
# Semitones a full pitch bend moves, on every channel: two octaves either way.
BEND_RANGE = 24


@dataclass(frozen=True)
class Note:
    """One note: when it starts and how long it sounds, in beats; its key and velocity (1..127)."""

    start: float
    length: float
    key: int
    velocity: int
    channel: int


@dataclass(frozen=True)
class Bend:
    """A pitch bend, in semitones within the channel's range, from the given beat on."""

    start: float
    semitones: float
    channel: int


@dataclass(frozen=True)
class Channel:
    """What a channel plays with: a sound font bank and program (on the drum channel the program is the kit), its
    volume and pan (0..127, 64 the middle)."""

    number: int
    bank: int = 0
    program: int = 0
    volume: int = 100
    pan: int = 64


def vlq(value):
    """A MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def tempo_micros(tempo):
    """The tempo as the file holds it: whole microseconds a beat."""
    return int(round(60_000_000 / tempo))


def beat_seconds(tempo):
    """A beat's length as the file plays it, which a loop's length must match to the sample."""
    return tempo_micros(tempo) / 1_000_000


def ticks(beats):
    return int(round(beats * TICKS_PER_BEAT))


def clamp7(value):
    return max(0, min(127, int(value)))


def setup_events(channel):
    c = channel.number
    control = lambda number, value: bytes([0xB0 | c, number, clamp7(value)])  # noqa: E731
    events = [control(0, channel.bank >> 7), control(32, channel.bank & 0x7F), bytes([0xC0 | c, channel.program])]
    events += [control(7, channel.volume), control(10, channel.pan), control(91, 0), control(93, 0)]
    # The pitch-bend range through its registered parameter, then the parameter closed again.
    events += [control(101, 0), control(100, 0), control(6, BEND_RANGE), control(38, 0),
               control(101, 127), control(100, 127)]
    return events


def bend_event(bend):
    value = 8192 + int(round(bend.semitones * 8192 / BEND_RANGE))
    value = max(0, min(16383, value))
    return bytes([0xE0 | bend.channel, value & 0x7F, value >> 7])


def song(channels, notes, bends=(), tempo=60.0, end=None):
    """The bytes of a format-0 MIDI file. `end` (beats) is where the track ends, past the last note's release;
    events at one tick keep their order: set-up, bends, note-offs, note-ons."""
    timed = [(0, 0, i, e) for i, ch in enumerate(channels) for e in setup_events(ch)]
    timed += [(ticks(b.start), 1, i, bend_event(b)) for i, b in enumerate(bends)]
    for i, note in enumerate(notes):
        on, off = ticks(note.start), max(ticks(note.start) + 1, ticks(note.start + note.length))
        timed.append((on, 3, i, bytes([0x90 | note.channel, clamp7(note.key), max(1, clamp7(note.velocity))])))
        timed.append((off, 2, i, bytes([0x80 | note.channel, clamp7(note.key), 0])))
    timed.sort(key=lambda t: t[:3])
    track = b"\x00\xff\x51\x03" + tempo_micros(tempo).to_bytes(3, "big")
    now = 0
    for tick, _, _, message in timed:
        track += vlq(tick - now) + message
        now = tick
    last = ticks(end) if end is not None else now
    track += vlq(max(0, last - now)) + b"\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT)
    return header + b"MTrk" + struct.pack(">I", len(track)) + track

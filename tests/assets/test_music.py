"""Tests of the music's making: the MIDI files written for the sampled band, the score format and its faults, the
hall's own scores, and the band's renders (repeatable, bright, seamless as loops)."""
import sys
import unittest
from pathlib import Path

import numpy as np

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "assets"))

from lib.audio import effects, midi, sampled, sound, tune  # noqa: E402
from lib.audio.synth import RATE  # noqa: E402
from lib.kinds import music  # noqa: E402

TUNES = REPO / "assets" / "sounds" / "tunes"


def score(body, header="tempo 120\nbeats 4\nkey 1=C\n"):
    return tune.read(header + body, "t.tune")


def keys(tune_, part):
    """(start beat, key, velocity, length) of a part's notes as the band will get them."""
    band_ = tune_.band()
    channel = {c.number: c for c in band_.channels}
    wanted = [n for n in band_.notes if n.channel == list(channel)[list(tune_.parts).index(part)]]
    return [(n.start, n.key, n.velocity, n.length) for n in wanted]


def envelope_error(x, reference, window=0.01):
    """How far a signal's loudness, window by window, strays from a reference's: the mean relative difference of
    their RMS over the reference's audible windows."""
    n = int(window * RATE)
    frames = reference.shape[1] // n

    def rms(y):
        return np.sqrt(np.mean(y[:, : frames * n].reshape(2, frames, n) ** 2, axis=(0, 2)))

    a, b = rms(x), rms(reference)
    audible = b > b.max() * 0.01
    return float(np.mean(np.abs(a[audible] - b[audible]) / b[audible]))


class MidiTest(unittest.TestCase):
    def test_a_song_is_written_byte_for_byte_with_its_setup_first_and_offs_before_ons(self):
        song = midi.song([midi.Channel(0, bank=8, program=107, volume=90, pan=40)],
                         [midi.Note(0, 1, 62, 100, 0), midi.Note(1, 0.5, 64, 80, 0)],
                         [midi.Bend(0.5, -12, 0)], tempo=120, end=2)
        setup = bytes([0x00, 0xB0, 0, 0, 0x00, 0xB0, 32, 8, 0x00, 0xC0, 107, 0x00, 0xB0, 7, 90, 0x00, 0xB0, 10, 40,
                       0x00, 0xB0, 91, 0, 0x00, 0xB0, 93, 0, 0x00, 0xB0, 101, 0, 0x00, 0xB0, 100, 0,
                       0x00, 0xB0, 6, 24, 0x00, 0xB0, 38, 0, 0x00, 0xB0, 101, 127, 0x00, 0xB0, 100, 127])
        notes = bytes([0x00, 0x90, 62, 100,  # the first note at once
                       0x83, 0x60, 0xE0, 0x00, 0x20,  # 480 ticks on: half a bend down (-12 of 24 semitones)
                       0x83, 0x60, 0x80, 62, 0,  # at beat 1 the first note ends before the second starts
                       0x00, 0x90, 64, 80,
                       0x83, 0x60, 0x80, 64, 0,
                       0x83, 0x60, 0xFF, 0x2F, 0x00])  # the track ends at beat 2
        track = b"\x00\xff\x51\x03" + (500000).to_bytes(3, "big") + setup + notes
        header = b"MThd" + bytes([0, 0, 0, 6, 0, 0, 0, 1, 0x03, 0xC0])
        self.assertEqual(song, header + b"MTrk" + len(track).to_bytes(4, "big") + track)

    def test_lengths_are_variable_length_quantities(self):
        for value, encoded in ((0, b"\x00"), (127, b"\x7f"), (128, b"\x81\x00"), (0x3FFF, b"\xff\x7f"),
                               (0x200000, b"\x81\x80\x80\x00")):
            with self.subTest(value):
                self.assertEqual(midi.vlq(value), encoded)


class ScoreReadingTest(unittest.TestCase):
    def test_notes_take_their_octave_marks_durations_holds_and_the_key(self):
        t = score("part a zheng hold 2 octave -1\nform A\n[A]\na 1 5,_ 6,_ 2'. 3'_ | #4_ b7_ 1+5 - - |\n")
        got = [(start, key, length) for start, key, _, length in keys(t, "a")]
        self.assertEqual(got, [(0, 48, 2), (1, 43, 1), (1.5, 45, 1), (2, 62, 3), (3.5, 64, 1),
                               (4, 54, 1), (4.5, 58, 1), (5, 48, 6), (5, 55, 6)])

    def test_a_figure_moves_along_the_five_tones_to_its_first_note_and_repeats(self):
        t = score("part a zheng\nfigure up 1_ 2_ 3_ 5_\nfigure hold 1+5 -\nform A\n"
                  "[A]\na up@6, up*1 | hold@2 hold@5, |\n")
        got = [key for _, key, _, _ in keys(t, "a")]
        # 6, 1 2 3 | 1 2 3 5 | 2+6 | 5,+2 (the five tones of C: C D E G A)
        self.assertEqual(got, [57, 60, 62, 64, 60, 62, 64, 67, 62, 69, 55, 62])

    def test_percent_repeats_the_bar_and_a_kit_part_names_its_drums(self):
        t = score("part d kit room volume 50\nform A\n[A]\nd big+cymbal block_ block_ rim 0 | % |\n")
        got = [(start, key) for start, key, _, _ in keys(t, "d")]
        strokes = [(0, 36), (0, 52), (1, 76), (1.5, 76), (2, 37)]
        self.assertEqual(got, strokes + [(s + 4, k) for s, k in strokes])
        self.assertEqual(t.band().channels[0].number, midi.DRUM_CHANNEL)
        self.assertEqual(t.band().channels[0].program, sampled.KITS["room"])

    def test_strong_beats_are_louder_than_off_beats_and_dynamics_and_accents_count(self):
        t = score("part a dizi velocity 80\nform A\n[A]\na 1_ 1_ 1 1! p 1 |\n")
        velocities = [v for _, _, v, _ in keys(t, "a")]
        self.assertGreater(velocities[0], velocities[1])  # the downbeat over the off-beat eighth
        self.assertGreater(velocities[3], velocities[2] + 10)  # the accent
        self.assertLess(velocities[4], velocities[2] - 10)  # p

    def test_sections_play_in_the_forms_order_and_give_the_loops_length(self):
        t = score("tempo 90\npart a dizi\nform A B A\n[A]\na 1 - - - |\n[B]\na 5 - - - | 6 - - - |\n",
                  header="")
        self.assertEqual([(at, p.degree) for at, p in t.melody()], [(0, 1), (4, 5), (8, 6), (12, 1)])
        self.assertEqual(t.length_beats, 16)
        self.assertAlmostEqual(t.seconds, 16 * 60 / 90, places=4)  # the file's tempo is in whole microseconds

    FAULTS = {
        "a bar too long": ("part a dizi\nform A\n[A]\na 1 2 3 4 5 |\n", 7, "bar 1 holds 5 beats, not 4"),
        "a section that stops inside a bar": ("part a dizi\nform A\n[A]\na 1 2 3 5 | 1\n", 7, "ends inside a bar"),
        "parts of unequal length": ("part a dizi\npart b zheng\nform A\n[A]\na 1 - - - |\nb 1 - - - | 2 - - - |\n",
                                    8, "lasts 4 beats here and 8"),
        "an unknown instrument": ("part a kazoo\nform A\n", 4, "kazoo"),
        "an unknown drum": ("part d kit\nform A\n[A]\nd big snare - - |\n", 7, "unknown drum 'snare'"),
        "a figure moved off the five tones": ("part a dizi\nfigure f 1 4 - -\nform A\n[A]\na f@2 |\n", 8,
                                              "degree 4 is not one of the five tones"),
        "a note that is no note": ("part a dizi\nform A\n[A]\na 1 8 - - |\n", 7, "'8' is not a note"),
        "a hold with nothing to hold": ("part a dizi\nform A\n[A]\na - 1 - - |\n", 7, "'-' holds"),
        "a form playing an unwritten section": ("part a dizi\nform A B\n[A]\na 1 - - - |\n", 5, "[B]"),
        "two kits": ("part d kit room\npart e kit orchestra\n", 5, "one kit"),
        "an unknown mode": ("mode minor\n", 4, "unknown mode"),
        "a bad key": ("key D\n", 4, "1=D"),
        "an undeclared part": ("part a dizi\nform A\n[A]\nb 1 - - - |\n", 7, "unknown part 'b'"),
        "a note below its instrument": ("part a dizi\nform A\n[A]\na 1 - - - |\na 1,, - - - |\n", 8,
                                        "key 36 lies outside the dizi's compass"),
    }

    def test_each_fault_names_its_file_and_line(self):
        for label, (body, line, words) in self.FAULTS.items():
            with self.subTest(label):
                with self.assertRaises(tune.TuneError) as caught:
                    score(body)
                self.assertIn(f"t.tune:{line}:", str(caught.exception))
                self.assertIn(words, str(caught.exception))


class HallScoresTest(unittest.TestCase):
    """The hall's own scores (each read, so kept to its instruments' compass): each a loop of the right length on the
    five tones that comes home to its mode."""

    @classmethod
    def setUpClass(cls):
        cls.scores = {path.stem: tune.load(path) for path in sorted(TUNES.glob("*.tune"))}

    def test_every_piece_of_music_has_its_score(self):
        self.assertEqual(set(self.scores), {"homebg", "gamebg", "game_ting", "match_bm", "match_play", "match_ting",
                                            "ttz_bg", "benz_bg", "ybao_bg", "xlch_bg"})

    def test_every_score_is_pentatonic_loops_in_time_and_ends_on_its_modes_tonic(self):
        for name, t in self.scores.items():
            with self.subTest(name):
                self.assertTrue(music.MIN_SECONDS <= t.seconds <= music.MAX_SECONDS, t.seconds)
                for part in t.parts.values():
                    if part.drums:
                        continue
                    pitches = [p for _, e in t.events(part.name) for p in e.sounds]
                    off = {(p.degree, p.accidental) for p in pitches} - {(d, 0) for d in tune.PENTATONIC}
                    self.assertEqual(off, set(), f"part {part.name}")
                self.assertEqual(t.melody()[-1][1].degree, tune.MODES[t.mode])


class SampledTest(unittest.TestCase):
    def test_the_same_notes_give_the_same_samples(self):
        def play():
            b = sampled.Band(100)
            strings = b.instrument("zheng")
            b.kit("room")
            for i, key in enumerate((62, 64, 67, 69, 74)):
                b.note(strings, i * 0.5, key, 100, 1)
            b.hit(0, "cymbal", 110)
            b.bend(strings, 1, -0.5)
            return b.render(3, 1)

        first, again = play(), play()
        self.assertEqual(first.shape, (2, int(round(4 * midi.beat_seconds(100) * RATE))))
        self.assertGreater(np.max(np.abs(first)), 0.01)
        self.assertTrue(np.array_equal(first, again))

    def test_cymbals_and_bells_carry_real_energy_well_above_eleven_and_a_half_kilohertz(self):
        for recipe, params in (("chime", {}), ("timeout", {}), ("sparkle", {}), ("fanfare", {"size": 3})):
            with self.subTest(recipe):
                signal = effects.render(recipe, np.random.default_rng(1), params)
                self.assertGreater(sound.highest_hz(signal), 13000)

    def test_a_loop_starts_with_what_rang_past_its_end_as_a_second_time_through_would(self):
        # The loop opens on a beat's rest, into which the last bar's crash, strings and zither ring on.
        t = score("part a zheng hold 4\npart b strings octave -1\npart d kit\nform A\n[A]\n"
                  "a 0 1_ 5_ 1'_ 3'_ 5' | 6 5 3 1' |\nb 0 1+5 - - | 6,+3 - - - |\nd 0 big cymbal - | crash - - - |\n")
        n = int(round(t.seconds * RATE))
        loop = music.dry_loop(t)
        self.assertEqual(loop.shape, (2, n))
        # The same notes played twice in a row: the second time through is what the loop should sound like.
        twice = t.band()
        twice.notes += [midi.Note(x.start + t.length_beats, x.length, x.key, x.velocity, x.channel)
                        for x in twice.notes]
        second = music.air(twice.render(2 * t.length_beats)[:, n : 2 * n])
        unfolded = music.air(t.band().render(t.length_beats))
        # The synthesiser starts notes on 64-sample blocks, so the two agree in their loudness, 10 ms by 10 ms,
        # rather than sample by sample; without the fold the start would lack the crash's ring and the held strings.
        head = int(0.5 * RATE)
        self.assertLess(envelope_error(loop, second), 0.1)
        self.assertLess(envelope_error(loop[:, :head], second[:, :head]), 0.1)
        self.assertGreater(envelope_error(unfolded[:, :head], second[:, :head]), 0.9)

    def test_the_air_shelf_lifts_only_the_top(self):
        t = np.arange(RATE) / RATE
        low, high = np.sin(2 * np.pi * 500 * t), np.sin(2 * np.pi * 14000 * t)
        for signal, lift in ((low, 0.0), (high, 20 * np.log10(1 + music.AIR_GAIN))):
            shelved = music.air(signal[np.newaxis, :])[0]
            gain = 20 * np.log10(np.sqrt(np.mean(shelved**2)) / np.sqrt(np.mean(signal**2)))
            self.assertAlmostEqual(gain, lift, delta=0.6)


if __name__ == "__main__":
    unittest.main()

"""Tests of the sound, font, atlas, particle and text making: loudness and encoding, the spoken lines, loops, the
written file formats, builds that repeat byte for byte, the manifest errors that stop the build, and the text table
check. The scores and the sampled band have their own tests (test_music.py)."""
import base64
import ctypes
import gzip
import os
import plistlib
import shutil
import struct
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

import numpy as np

REPO = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPO / "assets"))

from lib.audio import common, effects, sound, speech  # noqa: E402
from lib.audio.synth import RATE  # noqa: E402
from lib.kinds import font as font_kind  # noqa: E402
from lib.kinds import particle as particle_kind  # noqa: E402

PYTHON = "/usr/bin/python3"
BUILD = REPO / "assets" / "build.py"
TEXTS = ('<?xml version="1.0" encoding="UTF-8"?>\n'
         '<resources>\n  <string name="chat_1">快点出牌吧</string>\n</resources>\n')


# A 32-second loop: sixteen bars at 120 beats a minute, a plucked line over a bass and a kit.
LOOP_TUNE = """\
tempo 120
key 1=D
mode gong
part zheng zheng hold 2
part bass  pizz octave -2
part drum  kit
figure roll 1_ 5_ 1'_ 5_ 3'_ 5_ 1'_ 5_
form A A B A
[A]
zheng roll | roll@6, | roll@2 | roll@5, |
bass  1 - 5, - | 6, - 3, - | 2 - 6, - | 5, - 2, - |
drum  big block rim block | % | % | % |
[B]
zheng roll@1 | roll@2 | roll@6, | roll |
bass  1 - - - | 2 - - - | 6, - - - | 1 - - - |
drum  big block rim block | % | % | % |
"""


def make_assets(root, manifests, texts=TEXTS):
    """A fixture assets folder: one manifest per area, and a text table for the voice lines."""
    for area, body in manifests.items():
        (root / area).mkdir(parents=True, exist_ok=True)
        (root / area / "manifest.toml").write_text(textwrap.dedent(body), encoding="utf-8")
    (root / "text").mkdir(exist_ok=True)
    (root / "text" / "strings.xml").write_text(texts, encoding="utf-8")
    (root / "text" / "formats.toml").write_text("[formats]\n", encoding="utf-8")


def run_build(assets, out):
    return subprocess.run([PYTHON, str(BUILD), "--assets", str(assets), "--out", str(out), "--jobs", "1", "--quiet"],
                          capture_output=True, text=True, cwd=REPO)


def fundamental(samples, low=70, high=500):
    """The median pitch of the loud 40 ms frames, in Hz: each frame's shortest lag whose autocorrelation comes
    near the best (so that a period twice as long does not win)."""
    frame, lags = int(0.04 * RATE), np.arange(int(RATE / high), int(RATE / low))
    level = np.sqrt(np.mean(samples**2))
    pitches = []
    for start in range(0, len(samples) - frame, frame):
        x = samples[start : start + frame] - samples[start : start + frame].mean()
        if np.sqrt(np.mean(x**2)) < level:
            continue
        corr = np.array([np.dot(x[:-lag], x[lag:]) for lag in lags])
        best = corr.max()
        pitches.append(RATE / lags[np.nonzero(corr >= 0.85 * best)[0][0]])
    return float(np.median(pitches))


class LoudnessTest(unittest.TestCase):
    def test_signals_of_every_shape_reach_the_target_with_their_peaks_held(self):
        rng = np.random.default_rng(1)
        t = np.arange(RATE) / RATE
        cases = {
            "sine": 0.2 * np.sin(2 * np.pi * 1000 * t),
            "noise burst": rng.uniform(-1, 1, RATE // 4),
            "tile click": effects.render("tile_click", rng, {}),
            "dice": effects.render("dice", rng, {}),
            "fanfare": effects.render("fanfare", rng, {"size": 3}),
        }
        for label, signal in cases.items():
            with self.subTest(label):
                out = sound.normalise(signal, -17.0)
                self.assertAlmostEqual(sound.loudness_db(out), -17.0, delta=1.0)
                self.assertLessEqual(sound.peak_db(out), sound.PEAK_LIMIT_DB + 0.01)

    def test_bare_clicks_are_limited_only_so_far_and_end_quieter_not_crushed(self):
        clicks = np.zeros(RATE)
        clicks[:: RATE // 8] = 1.0
        signal = np.convolve(clicks, np.exp(-np.arange(400) / 40.0))[:RATE] * 0.1
        out = sound.normalise(signal, -17.0)
        self.assertLess(sound.loudness_db(out), -18.0)
        self.assertGreater(sound.peak_db(out), sound.PEAK_LIMIT_DB - 1.0)  # as loud as the limiter allows

    def test_silence_around_a_sound_does_not_change_its_loudness(self):
        tone = 0.3 * np.sin(2 * np.pi * 440 * np.arange(RATE // 2) / RATE)
        padded = np.concatenate([np.zeros(RATE), tone, np.zeros(2 * RATE)])
        self.assertAlmostEqual(sound.loudness_db(padded), sound.loudness_db(tone), delta=0.3)

    def test_an_empty_or_silent_sound_measures_as_silence_not_an_error(self):
        self.assertEqual(sound.loudness_db(np.zeros(10)), -120.0)
        self.assertEqual(sound.loudness_db(np.zeros(RATE)), -120.0)


class EncodingTest(unittest.TestCase):
    def test_the_same_samples_give_the_same_bytes_and_decode_to_their_length(self):
        signal = sound.normalise(effects.render("coin", np.random.default_rng(2), {}), -17.0)
        with tempfile.TemporaryDirectory() as work:
            work = Path(work)
            sound.write_wav(work / "in.wav", signal)
            for suffix, encode in ((".ogg", sound.encode_ogg), (".mp3", sound.encode_mp3)):
                with self.subTest(suffix):
                    encode(work / "in.wav", work / f"a{suffix}")
                    encode(work / "in.wav", work / f"b{suffix}")
                    self.assertEqual((work / f"a{suffix}").read_bytes(), (work / f"b{suffix}").read_bytes())
                    decoded, rate = sound.decode(work / f"a{suffix}", work)
                    self.assertAlmostEqual(decoded.shape[1] / rate, len(signal) / RATE, delta=0.06)


def mpg123_decode(path):
    """Decodes an MP3 with libmpg123, the decoder the hall's music plays through: (channels x n int16, rate)."""
    lib = ctypes.CDLL("libmpg123.so.0")
    lib.mpg123_new.restype = ctypes.c_void_p
    lib.mpg123_new.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.c_int)]
    lib.mpg123_open.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    lib.mpg123_getformat.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 3
    lib.mpg123_read.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t, ctypes.POINTER(ctypes.c_size_t)]
    lib.mpg123_close.argtypes = lib.mpg123_delete.argtypes = [ctypes.c_void_p]
    lib.mpg123_init()
    handle = lib.mpg123_new(None, None)
    if lib.mpg123_open(handle, str(path).encode()) != 0:
        raise OSError(f"mpg123 cannot open {path}")
    rate, channels, encoding = ctypes.c_long(), ctypes.c_int(), ctypes.c_int()
    lib.mpg123_getformat(handle, ctypes.byref(rate), ctypes.byref(channels), ctypes.byref(encoding))
    chunk, got, data = ctypes.create_string_buffer(1 << 16), ctypes.c_size_t(), bytearray()
    while lib.mpg123_read(handle, chunk, len(chunk), ctypes.byref(got)) == 0 or got.value:
        data += chunk.raw[: got.value]
    lib.mpg123_close(handle)
    lib.mpg123_delete(handle)
    return np.frombuffer(bytes(data), dtype="<i2").reshape(-1, channels.value).T, rate.value


class GaplessMusicTest(unittest.TestCase):
    def test_an_encoded_loop_decodes_to_exactly_its_samples_at_their_rate(self):
        t = np.arange(3 * RATE) / RATE
        loop = np.stack([0.3 * np.sin(2 * np.pi * 330 * t), 0.3 * np.sin(2 * np.pi * 440 * t)])
        with tempfile.TemporaryDirectory() as work:
            sound.write_wav(Path(work) / "loop.wav", loop)
            sound.encode_mp3(Path(work) / "loop.wav", Path(work) / "loop.mp3")
            decoded, rate = mpg123_decode(Path(work) / "loop.mp3")
        self.assertEqual(rate, RATE)
        self.assertEqual(decoded.shape, loop.shape)  # no encoder delay or padding left to click at the seam
        self.assertGreater(np.corrcoef(decoded[1] / 32768.0, loop[1])[0, 1], 0.99)  # and not shifted


class SpeechTest(unittest.TestCase):
    def test_a_tile_name_is_said_as_two_syllables_not_with_its_tone_digits_read_aloud(self):
        # The plain Mandarin voice reads its dictionary's tone digits as English numbers ("yi one wan four").
        for voice in speech.VOICES:
            with self.subTest(voice):
                samples = speech.say("一万", voice)[0]
                self.assertGreater(len(samples) / RATE, 0.3)
                self.assertLess(len(samples) / RATE, 0.8)

    def test_the_girl_speaks_higher_than_the_boy(self):
        boy = fundamental(speech.say("发财", "boy")[0])
        girl = fundamental(speech.say("发财", "girl")[0])
        self.assertGreater(girl, boy * 1.1)

    def test_the_same_line_gives_the_same_samples(self):
        self.assertTrue(np.array_equal(speech.say("自摸", "boy"), speech.say("自摸", "boy")))

    def test_lines_start_and_end_trimmed_to_the_voice(self):
        samples = speech.say("碰", "girl")[0]
        edge = int(0.02 * RATE)
        loud = np.sqrt(np.mean(samples**2))
        for part in (samples[:edge], samples[-edge:]):
            self.assertLess(np.sqrt(np.mean(part**2)), loud * 0.5)


def read_fnt(path):
    common, chars = {}, {}
    for line in path.read_text(encoding="utf-8").splitlines():
        tag, _, rest = line.partition(" ")
        values = dict(field.split("=", 1) for field in rest.split() if "=" in field)
        if tag == "common":
            common = values
        elif tag == "char":
            chars[int(values["id"])] = {k: int(v) for k, v in values.items()}
    return common, chars


def png_size(path):
    width, height = struct.unpack(">II", path.read_bytes()[16:24])
    return width, height


def alpha_columns(path, cell_width, count):
    """For each cell of an atlas: (has ink, ink touches the cell's outer columns)."""
    import cairo

    surf = cairo.ImageSurface.create_from_png(str(path))
    data = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(surf.get_height(), surf.get_stride() // 4, 4)
    alpha = data[:, : surf.get_width(), 3]
    out = []
    for i in range(count):
        cell = alpha[:, i * cell_width : (i + 1) * cell_width]
        out.append((cell.max() > 128, max(cell[:, 0].max(), cell[:, -1].max()) > 64))
    return out


class BuiltFilesTest(unittest.TestCase):
    """One small fixture manifest built through the real driver; the files checked as the engine reads them."""

    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix="media-test-"))
        make_assets(cls.work / "assets", {"media": """
            [[font]]
            name = "f/gold.fnt"
            size = 24

            [[font]]
            name = "f/value.fnt"
            size = 24
            chars = "0123456789Y元"
            drawn_as = { Y = "元" }

            [[atlas]]
            name = "f/sign.png"
            cell = [20, 29]
            first = "/"
            count = 11
            show = "+"
            style = "yellow"

            [[particle]]
            name = "p/burst.plist"
            preset = "gold_burst"
            speed = 300

            [[effect]]
            name = "audio/effect/click.ogg"
            recipe = "tile_click"

            [[effect]]  # a low rumble: the codec lifts its peaks most
            name = "audio/effect/thunder.ogg"
            recipe = "thunder"
            distance = 0.2

            [[effect]]  # played by the sampled band
            name = "audio/effect/gong.ogg"
            recipe = "gong"

            [[music]]
            name = "audio/music/loop.mp3"
            tune = "media/loop.tune"

            [[voice]]
            pattern = "audio/effect/chat_%d.ogg"
            range = [1, 1]
            voice = "boy"
            text_key = "chat_%d"
        """})
        (cls.work / "assets" / "media" / "loop.tune").write_text(LOOP_TUNE, encoding="utf-8")
        cls.res = cls.work / "res"
        cls.result = run_build(cls.work / "assets", cls.res)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_the_build_ran_and_a_second_run_builds_nothing(self):
        self.assertEqual(self.result.returncode, 0, self.result.stderr)
        again = subprocess.run([PYTHON, str(BUILD), "--assets", str(self.work / "assets"), "--out", str(self.res),
                                "--jobs", "1"], capture_output=True, text=True, cwd=REPO)
        self.assertIn("0 built", again.stdout)

    def test_a_fresh_build_gives_every_file_byte_for_byte_again(self):
        again = self.work / "again"
        self.assertEqual(run_build(self.work / "assets", again).returncode, 0)
        built = sorted(p.relative_to(self.res) for p in self.res.rglob("*") if p.is_file() and p.name[0] != ".")
        self.assertIn(Path("audio/music/loop.mp3"), built)
        self.assertIn(Path("audio/effect/gong.ogg"), built)
        for path in built:
            with self.subTest(str(path)):
                self.assertEqual((self.res / path).read_bytes(), (again / path).read_bytes())

    def test_a_bitmap_font_holds_every_character_inside_its_page_on_one_base_line(self):
        common, chars = read_fnt(self.res / "f/gold.fnt")
        width, height = png_size(self.res / "f/gold.png")
        self.assertEqual((int(common["scaleW"]), int(common["scaleH"])), (width, height))
        self.assertEqual(set(chars), {ord(c) for c in font_kind.DEFAULT_CHARS} | {32})
        boxes = []
        for glyph in chars.values():
            self.assertLessEqual(glyph["x"] + glyph["width"], width)
            self.assertLessEqual(glyph["y"] + glyph["height"], height)
            self.assertGreater(glyph["xadvance"], 0)
            boxes.append((glyph["x"], glyph["y"], glyph["x"] + glyph["width"], glyph["y"] + glyph["height"]))
        boxes = [b for b in boxes if b[2] > b[0]]
        for i, a in enumerate(boxes):  # no two glyphs share page pixels
            for b in boxes[i + 1 :]:
                self.assertFalse(a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3], (a, b))
        bottom = {ch: chars[ord(ch)]["yoffset"] + chars[ord(ch)]["height"] for ch in "0123456789万亿"}
        digits = [bottom[d] for d in "0123456789"]
        self.assertLessEqual(max(digits) - min(digits), 1)
        for unit in "万亿":  # the CJK units come from another face but stand on the digits' line
            self.assertLessEqual(abs(bottom[unit] - min(digits)), 3)

    def glyph(self, font, ch):
        """The metrics and the page pixels of one glyph."""
        import cairo

        _, chars = read_fnt(self.res / f"f/{font}.fnt")
        g = chars[ord(ch)]
        surf = cairo.ImageSurface.create_from_png(str(self.res / f"f/{font}.png"))
        data = np.frombuffer(surf.get_data(), dtype=np.uint8).reshape(surf.get_height(), surf.get_stride() // 4, 4)
        pixels = data[g["y"] : g["y"] + g["height"], g["x"] : g["x"] + g["width"]].tobytes()
        return (g["width"], g["height"], g["xoffset"], g["yoffset"], g["xadvance"]), pixels

    def test_unit_letters_show_their_characters_and_a_font_may_give_a_letter_its_own(self):
        for letter, sign in (("W", "万"), ("w", "万"), ("y", "亿")):
            with self.subTest(letter=letter):
                self.assertEqual(self.glyph("gold", letter), self.glyph("gold", sign))
        self.assertNotEqual(self.glyph("gold", "Y"), self.glyph("gold", "万"))  # the yuan sign of a price
        self.assertEqual(self.glyph("value", "Y"), self.glyph("value", "元"))

    def test_an_atlas_has_equal_cells_each_inked_and_none_spilling_into_the_next(self):
        path = self.res / "f/sign.png"
        self.assertEqual(png_size(path), (20 * 11, 29))
        for index, (inked, touches_edge) in enumerate(alpha_columns(path, 20, 11)):
            with self.subTest(cell=index):
                self.assertTrue(inked)
                self.assertFalse(touches_edge)

    def test_a_particle_file_has_the_emitter_keys_and_its_texture_both_ways(self):
        with open(self.res / "p/burst.plist", "rb") as handle:
            system = plistlib.load(handle)
        for key in ("maxParticles", "duration", "particleLifespan", "speed", "gravityx", "gravityy", "emitterType",
                    "startColorRed", "finishColorAlpha", "blendFuncSource", "blendFuncDestination",
                    "startParticleSize", "emissionRate"):
            self.assertIn(key, system)
        self.assertEqual(system["speed"], 300.0)
        # A burst preset emits its whole burst within its short duration: max is raised to make the rate.
        emitted = system["emissionRate"] * system["duration"]
        self.assertAlmostEqual(emitted, particle_kind.PRESETS["gold_burst"]["burst"], delta=1.0)
        self.assertAlmostEqual(system["emissionRate"], system["maxParticles"] / system["particleLifespan"], delta=0.1)
        self.assertEqual((system["blendFuncSource"], system["blendFuncDestination"]), (770, 771))
        texture = self.res / "p" / system["textureFileName"]
        self.assertEqual(gzip.decompress(base64.b64decode(system["textureImageData"])), texture.read_bytes())
        self.assertEqual(texture.read_bytes()[:8], b"\x89PNG\r\n\x1a\n")

    def test_sounds_are_written_at_their_class_loudness_with_their_encoded_peaks_held(self):
        with tempfile.TemporaryDirectory() as work:
            for name, role in (("click", "effect"), ("thunder", "effect"), ("gong", "effect"), ("chat_1", "voice")):
                with self.subTest(name):
                    samples, rate = sound.decode(self.res / f"audio/effect/{name}.ogg", work)
                    self.assertAlmostEqual(sound.loudness_db(samples, rate), common.TARGET_DB[role], delta=1.5)
                    self.assertLessEqual(sound.peak_db(samples), common.ENCODED_PEAK_DB + 0.05)


    def test_the_halls_mixer_plays_the_music_for_exactly_its_loop_and_loads_the_effects(self):
        mixer = SdlMixer()
        try:
            self.assertAlmostEqual(mixer.music_seconds(self.res / "audio/music/loop.mp3"), 32.0, delta=0.001)
            with tempfile.TemporaryDirectory() as work:
                for name in ("click", "thunder", "gong", "chat_1"):
                    with self.subTest(name):
                        path = self.res / f"audio/effect/{name}.ogg"
                        samples, rate = sound.decode(path, work)
                        # 16-bit stereo at 44.1 kHz, as the mixer was opened
                        seconds = mixer.effect_bytes(path) / (2 * 2 * 44100)
                        self.assertAlmostEqual(seconds, samples.shape[1] / rate, delta=0.01)
        finally:
            mixer.close()


class MixChunk(ctypes.Structure):
    """The head of SDL_mixer's Mix_Chunk: the decoded samples' buffer and its length in bytes."""

    _fields_ = [("allocated", ctypes.c_int), ("abuf", ctypes.c_void_p), ("alen", ctypes.c_uint32)]


class SdlMixer:
    """SDL_mixer, which the hall plays its sounds with, on SDL's silent driver."""

    def __init__(self):
        os.environ["SDL_AUDIODRIVER"] = "dummy"
        self.sdl, self.mix = ctypes.CDLL("libSDL2-2.0.so.0"), ctypes.CDLL("libSDL2_mixer-2.0.so.0")
        self.sdl.SDL_RWFromFile.restype = ctypes.c_void_p
        self.sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.mix.Mix_LoadMUS.restype = self.mix.Mix_LoadWAV_RW.restype = ctypes.c_void_p
        self.mix.Mix_LoadMUS.argtypes = [ctypes.c_char_p]
        self.mix.Mix_LoadWAV_RW.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.mix.Mix_MusicDuration.restype = ctypes.c_double
        self.mix.Mix_MusicDuration.argtypes = self.mix.Mix_FreeMusic.argtypes = [ctypes.c_void_p]
        self.mix.Mix_FreeChunk.argtypes = [ctypes.c_void_p]
        if self.sdl.SDL_Init(0x10) != 0 or self.mix.Mix_OpenAudio(44100, 0x8010, 2, 1024) != 0:
            raise unittest.SkipTest("no SDL audio")

    def music_seconds(self, path):
        music = self.mix.Mix_LoadMUS(str(path).encode())
        if not music:
            raise AssertionError(f"SDL_mixer cannot open {path}")
        seconds = self.mix.Mix_MusicDuration(music)
        self.mix.Mix_FreeMusic(music)
        return seconds

    def effect_bytes(self, path):
        chunk = self.mix.Mix_LoadWAV_RW(self.sdl.SDL_RWFromFile(str(path).encode(), b"rb"), 1)
        if not chunk:
            raise AssertionError(f"SDL_mixer cannot open {path}")
        length = ctypes.cast(chunk, ctypes.POINTER(MixChunk)).contents.alen
        self.mix.Mix_FreeChunk(chunk)
        return length

    def close(self):
        self.mix.Mix_CloseAudio()
        self.sdl.SDL_Quit()


class ManifestErrorsTest(unittest.TestCase):
    CASES = {
        "unknown effect recipe": ('[[effect]]\nname = "audio/effect/a.ogg"\nrecipe = "kazoo"\n', 1, "kazoo"),
        "unknown recipe parameter": ('\n[[effect]]\nname = "audio/effect/a.ogg"\nrecipe = "coin"\nloud = 2\n', 2,
                                     "loud"),
        "effect outside its folder": ('[[effect]]\nname = "a.ogg"\nrecipe = "coin"\n', 1, "audio/effect/"),
        "unknown voice": ('[[voice]]\nname = "audio/effect/a.ogg"\nvoice = "man"\nsay = "碰"\n', 1, "voice"),
        "missing text key": ('[[voice]]\nname = "audio/effect/a.ogg"\nvoice = "boy"\ntext_key = "nope"\n', 1,
                             "nope"),
        "music without a score": ('[[music]]\nname = "audio/music/a.mp3"\n', 1, "tune"),
        "music's score not there": ('[[music]]\nname = "audio/music/a.mp3"\ntune = "media/none.tune"\n', 1, "tune"),
        "music's old parameters": ('[[music]]\nname = "audio/music/a.mp3"\ntempo = 40\n', 1, "tempo"),
        "unknown particle preset": ('[[particle]]\nname = "a.plist"\npreset = "confetti"\n', 1, "confetti"),
        "particle list of the wrong length": ('[[particle]]\nname = "a.plist"\npreset = "smoke"\ngravity = [1]\n', 1,
                                              "gravity"),
        "unknown font style": ('[[font]]\nname = "a.fnt"\nstyle = "neon"\n', 1, "neon"),
        "atlas without cells": ('[[atlas]]\nname = "a.png"\n', 1, "cell"),
        "duplicate name": ('[[font]]\nname = "a.fnt"\n\n[[atlas]]\nname = "a.png"\ncell = [8, 8]\n', 4, "a.png"),
    }

    def test_a_bad_entry_stops_the_build_at_its_manifest_line(self):
        for label, (body, line, word) in self.CASES.items():
            with self.subTest(label), tempfile.TemporaryDirectory() as work:
                make_assets(Path(work) / "assets", {"media": body})
                result = run_build(Path(work) / "assets", Path(work) / "res")
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"assets/media/manifest.toml:{line}:", result.stderr)
                self.assertIn(word, result.stderr)


class StringsCheckTest(unittest.TestCase):
    FORMATS = '[formats]\ngold_tip = ["%lld"]\nbuy_tip = ["%d", "%s"]\n'
    GOOD = {
        "gold_tip": "至少需要%lld金币",
        "buy_tip": "购买%d个%s成功",
        "chat_1": "你好",
        "chat_2": "再见",
        "rate": "胜率100%%",
    }

    def check(self, texts, source="", formats=FORMATS):
        with tempfile.TemporaryDirectory() as repo:
            repo = Path(repo)
            body = "".join(f'  <string name="{k}">{v}</string>\n' for k, v in texts)
            (repo / "assets/text").mkdir(parents=True)
            (repo / "assets/text/strings.xml").write_text(f"<resources>\n{body}</resources>\n", encoding="utf-8")
            (repo / "assets/text/formats.toml").write_text(formats, encoding="utf-8")
            (repo / "Classes").mkdir()
            (repo / "Classes/View.cpp").write_text(source, encoding="utf-8")
            result = subprocess.run([PYTHON, str(REPO / "tools/check_strings.py"), "--src", str(repo)],
                                    capture_output=True, text=True)
            return result.returncode, result.stderr

    def test_a_table_that_agrees_with_its_callers_passes(self):
        source = ('auto a = textFor("chat_1");\nauto b = textFor("chat_%d");\n'
                  'auto c = format(textFor("buy_tip").c_str(), count, name.c_str());\n'
                  'constexpr const char* kGreetingText = "chat_2";\nconstexpr const char* kGameKey = "game_key";\n')
        self.assertEqual(self.check(self.GOOD.items(), source), (0, ""))

    def test_each_fault_is_reported_with_its_file_and_line(self):
        good = list(self.GOOD.items())
        changed = lambda key, text: [(k, text if k == key else v) for k, v in good]  # noqa: E731
        cases = {
            "duplicate key": (good + [("chat_1", "又一个")], "", "strings.xml:7: duplicate key 'chat_1'"),
            "conversion of the wrong type": (changed("gold_tip", "需要%d金币"), "",
                                             "'gold_tip' holds ['%d'] but its callers pass ['%lld']"),
            "conversion its callers do not fill": (good + [("x", "共%d局")], "", "'x' holds ['%d']"),
            "stray percent": (good + [("y", "打九折10%")], "", "'y' has a '%' that is no conversion"),
            "empty text": (good + [("z", "")], "", "'z' has an empty text"),
            "missing key": (good, 'int x;\nshow(textFor("lobby_title"));\n',
                            "Classes/View.cpp:2: text key 'lobby_title'"),
            "no key of a numbered form": (good, 'textFor("tip_%d")', "no text key of the form 'tip_%d'"),
            "missing named key": (good, 'constexpr const char* kTitleText = "lobby_title";',
                                  "Classes/View.cpp:1: text key 'lobby_title'"),
            "too few values": (good, '\n\nformat(textFor("buy_tip").c_str(), count)',
                               "Classes/View.cpp:3: 'buy_tip' takes 2 value(s)"),
        }
        for label, (texts, source, message) in cases.items():
            with self.subTest(label):
                code, errors = self.check(texts, source)
                self.assertEqual(code, 1)
                self.assertIn(message, errors)


if __name__ == "__main__":
    unittest.main()

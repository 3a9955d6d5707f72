"""The recipes of the sound effects, registered by name: tiles, chips and coins, dice, clocks, the wheel, jingles
for winning and losing, interface clicks, and weather for the Sichuan kongs. A recipe takes a seeded numpy random
generator and the manifest entry's parameters and returns a mono or a stereo signal; the kind normalises it.
What is an instrument (gongs, drums, bells, chimes, wood blocks, plucked strings and flutes) is played by the
sampled band; tiles, chips, coins, weather and the interface's clicks are synthesised here."""
import numpy as np

from . import instruments as ins
from .sampled import Band
from .synth import RATE, band, exp_decay, fade_edges, noise, place, reverb, seconds, sine, tail_fade

RECIPES = {}
PENTA = [0, 2, 4, 7, 9]


def effect(name):
    def register(fn):
        if name in RECIPES:
            raise RuntimeError(f"effect recipe '{name}' registered twice")
        RECIPES[name] = fn
        return fn

    return register


def canvas(duration):
    return np.zeros(seconds(duration))


def penta_note(root, step):
    """The MIDI note `step` pentatonic steps above root."""
    return root + 12 * (step // 5) + PENTA[step % 5]


def stereo(x):
    return x if x.ndim == 2 else np.stack([x, x])


def mix(*parts):
    """Signals (mono or stereo) laid over each other from the start, as stereo as long as the longest."""
    parts = [stereo(np.asarray(p, dtype=float)) for p in parts]
    out = np.zeros((2, max(p.shape[1] for p in parts)))
    for p in parts:
        out[:, : p.shape[1]] += p
    return out


def semitones(pitch):
    """A frequency ratio as the semitones a pitch bend moves."""
    return 12 * np.log2(pitch)


def velocity(level):
    """A 0..1 strength as a note velocity: a soft stroke is also a darker one."""
    return int(np.clip(round(30 + 97 * level), 1, 127))


# --- tiles ---------------------------------------------------------------------------------------------------


def clack(rng, pitch=1.0, hardness=1.0, length=0.09):
    """Two ivory tiles meeting: a few high, fast-dying modes and a click of noise."""
    n = seconds(length)
    out = np.zeros(n)
    for f, amp, dk in ((2300, 1.0, 0.012), (3900, 0.6, 0.008), (5600, 0.35, 0.005), (1250, 0.4, 0.02)):
        out += amp * sine(f * pitch * rng.uniform(0.97, 1.03), n, rng.uniform(0, 6)) * exp_decay(n, dk * hardness)
    click = band(noise(seconds(0.003), rng), 3000, 12000)
    out[: len(click)] += click * 0.8
    return tail_fade(out)


def thud(rng, freq=140, length=0.12):
    """A tile landing on felt over wood."""
    n = seconds(length)
    body = sine(freq * (1 + 0.5 * np.exp(-np.arange(n) / RATE / 0.01)), n) * exp_decay(n, 0.025)
    return tail_fade(body + band(noise(n, rng), 200, 1500) * exp_decay(n, 0.01) * 0.5)


@effect("tile_click")
def tile_click(rng, pitch=1.0):
    out = canvas(0.16)
    place(out, clack(rng, pitch), 0)
    place(out, clack(rng, pitch * 1.08, 0.7) * 0.45, seconds(0.028))
    return out


@effect("tile_drop")
def tile_drop(rng, pitch=1.0, weight=1.0):
    out = canvas(0.25)
    place(out, thud(rng) * 0.9 * weight, 0)
    place(out, clack(rng, pitch * 0.9, 1.3) * 0.8, seconds(0.004))
    place(out, clack(rng, pitch * 0.95, 0.6) * 0.25, seconds(0.05))
    return out


@effect("tile_run")
def tile_run(rng, count=6, gap=0.045, pitch=1.0, slide=0.0):
    """Tiles laid down or dealt one after another; `slide` adds the hiss of tiles pushed over the felt."""
    out = canvas(count * gap + 0.3)
    for i in range(count):
        at = seconds(i * gap * rng.uniform(0.85, 1.15))
        place(out, clack(rng, pitch * rng.uniform(0.92, 1.08), 0.9) * rng.uniform(0.5, 0.9), at)
    if slide:
        n = seconds(count * gap + 0.1)
        hiss = band(noise(n, rng), 1500, 7000) * np.sin(np.linspace(0, np.pi, n)) * slide * 0.25
        place(out, hiss, 0)
    return out


@effect("shuffle")
def shuffle(rng, duration=1.6, density=60):
    """The wall washed by hand: many clacks at random under a rumble of tiles."""
    out = canvas(duration + 0.2)
    for _ in range(int(duration * density)):
        at = seconds(rng.uniform(0, duration))
        place(out, clack(rng, rng.uniform(0.8, 1.2), 0.7) * rng.uniform(0.15, 0.5), at)
    n = seconds(duration)
    place(out, band(noise(n, rng), 300, 3000) * np.sin(np.linspace(0, np.pi, n)) * 0.12, 0)
    return out


# --- chips, coins ----------------------------------------------------------------------------------------------


def chip_hit(rng, pitch=1.0):
    """A clay chip on a stack: a bright tick with a short ceramic ring."""
    n = seconds(0.12)
    out = np.zeros(n)
    for f, amp, dk in ((3100, 1.0, 0.02), (4700, 0.5, 0.012), (6900, 0.3, 0.008)):
        out += amp * sine(f * pitch, n, rng.uniform(0, 6)) * exp_decay(n, dk)
    out[: seconds(0.002)] += band(noise(seconds(0.002), rng), 4000, 12000)
    return tail_fade(out)


@effect("chip")
def chip(rng, count=2, pitch=1.0):
    out = canvas(0.3)
    for i in range(count):
        place(out, chip_hit(rng, pitch * rng.uniform(0.95, 1.05)) * (0.9 - 0.35 * i), seconds(i * 0.035))
    return out


@effect("chips")
def chips(rng, count=12, duration=0.5, pitch=1.0):
    out = canvas(duration + 0.2)
    for i in range(count):
        at = seconds(duration * (i / count) ** 0.8 + rng.uniform(0, 0.02))
        place(out, chip_hit(rng, pitch * rng.uniform(0.85, 1.15)) * rng.uniform(0.3, 0.8), at)
    return out


def coin_ring(rng, pitch=1.0, length=0.6):
    """A gold coin: a bright, long, slightly beating ring."""
    n = seconds(length)
    out = np.zeros(n)
    base = 2600 * pitch
    for ratio, amp, dk in ((1.0, 1.0, 0.25), (1.007, 0.6, 0.25), (2.41, 0.45, 0.12), (3.9, 0.25, 0.07)):
        out += amp * sine(base * ratio, n, rng.uniform(0, 6)) * exp_decay(n, dk)
    out[: seconds(0.002)] += band(noise(seconds(0.002), rng), 3000, 12000)
    return tail_fade(out)


@effect("coin")
def coin(rng, count=1, pitch=1.0):
    out = canvas(0.8 + 0.06 * count)
    for i in range(count):
        place(out, coin_ring(rng, pitch * rng.uniform(0.96, 1.04)) * (1 - 0.2 * i), seconds(0.06 * i))
    return out


@effect("coins")
def coins(rng, duration=1.2, count=24, pitch=1.0, rise=0.0):
    """A shower of coins; `rise` bends the pitch upward over the shower (a win counting up)."""
    out = canvas(duration + 0.7)
    for i in range(count):
        t = rng.uniform(0, duration)
        p = pitch * rng.uniform(0.85, 1.2) * (1 + rise * t / duration)
        place(out, coin_ring(rng, p, 0.45) * rng.uniform(0.25, 0.6), seconds(t))
    return out


# --- dice, cups ---------------------------------------------------------------------------------------------


@effect("dice")
def dice(rng, duration=1.0, hits=14, bowl=0.5):
    """Dice rattling in a bowl and settling: hits that come faster then stop, each a bone click with a bowl ring."""
    out = canvas(duration + 0.4)
    times = np.sort(rng.uniform(0, 1, hits) ** 0.7) * duration
    for i, t in enumerate(times):
        level = 0.9 - 0.5 * (i / hits)
        hit = clack(rng, rng.uniform(0.6, 0.8), 0.8, 0.06) * level
        place(out, hit, seconds(t))
        if bowl:
            place(out, ins.bell(rng.uniform(1400, 1700), 0.25, rng, decay=0.1) * bowl * 0.15 * level, seconds(t))
    return out


@effect("cup_open")
def cup_open(rng, brightness=1.0):
    """A cup lifted off the dice: a short woody scrape and an airy swish, then a small bell."""
    out = canvas(1.0)
    n = seconds(0.35)
    swish = band(noise(n, rng), 800, 5000) * np.sin(np.linspace(0, np.pi, n)) ** 2 * 0.5
    place(out, swish, 0)
    place(out, ins.woodblock(420, 0.1, rng) * 0.6, 0)
    bells = Band()
    bells.note(bells.instrument("glock"), 0.25, 88, velocity(0.35 * brightness), 0.6)
    return mix(out, bells.render(1.0, 0.6) * 0.9)


# --- clocks, the wheel -------------------------------------------------------------------------------------------


@effect("tick")
def tick(rng, pitch=1.0, tock=False):
    """A clock's wood block; `tock` answers it on the lower block."""
    clock = Band()
    clock.bend(clock.kit(), 0, semitones(pitch))
    clock.hit(0, "block", 96)  # harder strokes are all click: too sharp to stand beside the other effects
    if tock:
        clock.hit(0.09, "low_block", 84)
    return clock.render(0.2, 0.15)


@effect("timeout")
def timeout(rng, pitch=1.0):
    """Time is up: two falling bell strokes, the tubular bells under small bells."""
    bells = Band()
    tubes, small = bells.instrument("bells"), bells.instrument("glock", volume=70)
    for channel in (tubes, small):
        bells.bend(channel, 0, semitones(pitch))
    for i, (at, key) in enumerate(((0, 72), (0.18, 67))):
        bells.note(tubes, at, key, 112 - 10 * i, 0.9)
        bells.note(small, at, key + 12, 96 - 10 * i, 0.6)
    return bells.render(1.2, 0.6)


@effect("wheel_run")
def wheel_run(rng, duration=2.5, start_rate=6.0, top_rate=22.0, end_rate=4.0, pitch=1.0):
    """The wheel's pointer over its pegs: the tick rate climbs, holds, then runs down."""
    out = canvas(duration + 0.2)
    t = 0.0
    while t < duration:
        phase = t / duration
        rate = np.interp(phase, [0, 0.25, 0.7, 1.0], [start_rate, top_rate, top_rate, end_rate])
        place(out, ins.woodblock(1900 * pitch * rng.uniform(0.97, 1.03), 0.05, rng) * 0.7, seconds(t))
        t += 1.0 / rate
    return out


# --- jingles ------------------------------------------------------------------------------------------------------


# The instruments a jingle may name, as the sampled band's.
JINGLE_INSTRUMENTS = {"zither": "zheng", "pipa": "pipa", "flute": "dizi", "bell": "glock"}


def phrase(notes, step, instrument="zither", gain=0.6, root=74, band=None):
    """A melody of (pentatonic step, beats) pairs on a root (MIDI 74 by default) on the sampled band (a new one, or
    the band given, to play more over it), by a jingle's instrument or any of the band's; returns the band and the
    time of the last note."""
    band = band or Band()
    channel = band.instrument(JINGLE_INSTRUMENTS.get(instrument, instrument))
    t, last = 0.0, 0.0
    for s, beats in notes:
        if s is not None:
            band.note(channel, t, penta_note(root, s), velocity(gain + 0.2), beats * step + 0.5)
            last = t
        t += beats * step
    return band, last


@effect("fanfare")
def fanfare(rng, size=1, step=0.12):
    """A win: a rising pentatonic run on the lute over the zither an octave down that lands on a chord of bells with
    the big drum and a cymbal; size 2 and 3 are longer and brighter."""
    runs = {1: [(0, 1), (2, 1), (4, 1), (5, 3)],
            2: [(0, 1), (1, 1), (2, 1), (4, 1), (5, 1), (7, 1), (9, 1), (10, 4)],
            3: [(0, 1), (2, 1), (4, 1), (5, 1), (4, 1), (5, 1), (7, 1), (9, 1), (10, 2), (12, 5)]}
    notes = runs[int(size)]
    band, end = phrase(notes, step, "pipa", 0.7)
    phrase(notes, step, "zither", 0.45, root=62, band=band)
    bells, tubes = band.instrument("glock", volume=80), band.instrument("bells", volume=72)
    for s in (0, 2, 5):
        band.note(bells, end, penta_note(86, s), 100, 1.2)
    band.note(tubes, end, penta_note(74, 0), 104, 1.6)
    band.kit("room")
    band.hit(end, "big", 110)
    band.hit(end, "cymbal" if size < 3 else "crash", 70 + 15 * int(size))
    if size >= 2:
        band.hit(end, "floor", 100)
    return band.render(end + 1.8, 0.8)


@effect("lose")
def lose(rng, step=0.2):
    """A loss: a soft falling phrase on the end-blown flute over a low zither string."""
    band, _ = phrase([(5, 1), (4, 1), (2, 1), (1, 1), (0, 3)], step, "xiao", 0.5)
    band.note(band.instrument("zheng"), 4 * step, 50, 84, 1.5)
    return band.render(7 * step + 1.2, 0.8)


@effect("jingle")
def jingle(rng, notes=((0, 1), (2, 1), (4, 2)), step=0.1, instrument="zither", gain=0.6):
    band, end = phrase([tuple(n) for n in notes], step, instrument, gain)
    return band.render(end + step * notes[-1][1] + 1.0, 0.6)


@effect("gong")
def gong(rng, pitch=1.0, length=2.5):
    """A gong: a large bell's low stroke inside the wash of a Chinese cymbal and a splash sunk an octave, on a
    timpani's thump; a higher pitch is a smaller gong."""
    band = Band()
    shift = semitones(pitch)
    bell, timpani = band.instrument("temple_bell"), band.instrument("timpani", volume=90)
    band.bend(bell, 0, shift)
    band.note(bell, 0, 54, 118, length)
    band.note(timpani, 0, 41 + round(shift), 104, 0.6)
    band.bend(band.kit(), 0, shift - 12)
    band.hit(0, "cymbal", 118, length)
    band.hit(0, "splash", 90, length)
    return band.render(length, 0.5)


@effect("drumroll")
def drumroll(rng, duration=0.8, hits=16, finish=True):
    """A roll on the small drum that swells; `finish` lands it on the big drum and a cymbal."""
    band = Band()
    band.kit("room")
    for i in range(hits):
        at = duration * i / hits + rng.uniform(0, 0.006)
        band.hit(at, "tom" if i % 2 else "high_tom", 50 + 60 * i / hits)
    if finish:
        band.hit(duration, "big", 90)  # the landing carries the roll's loudness: harder, the roll would sink
        band.hit(duration, "floor", 82)
        band.hit(duration, "cymbal", 100, 0.8)
    return band.render(duration + 0.8, 0.6)


# --- interface ----------------------------------------------------------------------------------------------------


@effect("button")
def button(rng, pitch=1.0):
    """A lacquered button pressed: a soft wooden knock with a high glint."""
    out = canvas(0.18)
    place(out, ins.woodblock(700 * pitch, 0.1, rng) * 0.8, 0)
    place(out, ins.bell(2600 * pitch, 0.12, rng, decay=0.05) * 0.2, 0)
    return out


@effect("pop")
def pop(rng, pitch=1.0):
    """A panel appearing: a quick rising bloop."""
    n = seconds(0.14)
    f = np.linspace(500, 1100, n) * pitch
    return sine(f, n) * np.sin(np.linspace(0, np.pi, n)) ** 2


@effect("whoosh")
def whoosh(rng, duration=0.4, low=600, high=4000, rise=True):
    n = seconds(duration)
    env = np.sin(np.linspace(0, np.pi, n)) ** 2
    shaped = band(noise(n, rng), low, high)
    sweep = np.linspace(0.6, 1.2, n) if rise else np.linspace(1.2, 0.6, n)
    return shaped * env * sweep * 0.8


@effect("chime")
def chime(rng, steps=(0, 2, 4, 7), gap=0.07, root=84, decay=0.6):
    """A sparkle of small bells up the scale: a notice, a light, a reward. The glockenspiel rings over the
    celesta an octave down."""
    band = Band()
    bells, celesta = band.instrument("glock"), band.instrument("celesta", volume=76)
    for i, s in enumerate(steps):
        key = penta_note(root, s)
        band.note(bells, i * gap, key, 108 - 6 * i, decay * 1.6)
        band.note(celesta, i * gap, key - 12, 90 - 6 * i, decay * 1.6)
    return band.render(len(steps) * gap + 0.6 + decay, 0.6)


@effect("sparkle")
def sparkle(rng, duration=1.2, count=18, root=88):
    """Glitter: small bells at random up the scale over a high, airy sweep."""
    band = Band()
    bells, celesta = band.instrument("glock"), band.instrument("celesta", volume=80)
    for i in range(count):
        t = duration * i / count + rng.uniform(0, 0.03)
        note = penta_note(root, int(rng.integers(0, 8)))
        band.note(bells if i % 3 else celesta, t, note - (12 if i % 3 == 0 else 0), rng.integers(70, 110), 0.4)
    return mix(band.render(duration + 0.6, 0.4), whoosh(rng, duration, 3000, 10000) * 0.2)


@effect("stamp")
def stamp(rng, pitch=1.0):
    """A seal pressed on paper: a dull thump and a papery slap."""
    out = canvas(0.4)
    place(out, ins.drum(85 * pitch, 0.3, rng, snap=0.8) * 0.9, 0)
    place(out, band(noise(seconds(0.05), rng), 800, 5000) * exp_decay(seconds(0.05), 0.012) * 0.6, 0)
    return out


@effect("explosion")
def explosion(rng, duration=1.2):
    n = seconds(duration)
    t = np.arange(n) / RATE
    boom = sine(60 * (1 + 1.5 * np.exp(-t / 0.05)), n) * exp_decay(n, 0.25)
    blast = band(noise(n, rng), 80, 3000) * exp_decay(n, 0.3)
    crackle = band(noise(n, rng), 2000, 9000) * exp_decay(n, 0.12) * (rng.random(n) > 0.97)
    return boom * 0.9 + blast * 0.8 + crackle * 0.6


@effect("firecrackers")
def firecrackers(rng, duration=1.5, count=30):
    out = canvas(duration + 0.3)
    for _ in range(count):
        pop_ = band(noise(seconds(0.03), rng), 500, 8000) * exp_decay(seconds(0.03), 0.006)
        place(out, pop_ * rng.uniform(0.4, 1.0), seconds(rng.uniform(0, duration)))
    return out


@effect("splat")
def splat(rng):
    """An egg thrown at a player: a whistle in and a wet crack."""
    out = canvas(0.8)
    n = seconds(0.3)
    place(out, sine(np.linspace(1800, 900, n), n) * np.linspace(0.1, 0.4, n), 0)
    crack = band(noise(seconds(0.15), rng), 300, 4000) * exp_decay(seconds(0.15), 0.03)
    place(out, crack * 0.9, n)
    place(out, ins.drum(180, 0.2, rng) * 0.4, n)
    return out


@effect("wind")
def wind(rng, duration=2.0, strength=1.0):
    """A gust of wind: slowly moving band noise."""
    n = seconds(duration)
    t = np.arange(n) / RATE
    gust = band(noise(n, rng), 200, 1800) * (0.5 + 0.5 * np.sin(2 * np.pi * t / duration * 1.5 - 1.2))
    return gust * np.sin(np.linspace(0, np.pi, n)) * strength


@effect("rain")
def rain(rng, duration=2.0, strength=1.0):
    """A shower: a hiss with many small drops."""
    n = seconds(duration)
    out = band(noise(n, rng), 2000, 9000) * 0.25 * strength
    drops = int(80 * duration * strength)
    for _ in range(drops):
        k = seconds(0.01)
        drop = sine(rng.uniform(1500, 4000), k) * exp_decay(k, 0.003)
        place(out, drop * rng.uniform(0.1, 0.4), int(rng.uniform(0, n - k)))
    return out * np.minimum(1, np.sin(np.linspace(0, np.pi, n)) * 3)


@effect("thunder")
def thunder(rng, duration=2.0, distance=0.5):
    """A thunderclap: a sharp crack that rolls into a low rumble; a farther one is softer and duller."""
    n = seconds(duration)
    t = np.arange(n) / RATE
    crack = band(noise(n, rng), 1500, 9000) * exp_decay(n, 0.05) * (1 - distance)
    swell = (1 - np.exp(-t / 0.08)) * exp_decay(n, duration / 3)
    rumble = band(noise(n, rng), 30, 400) * swell * (0.5 + 0.5 * np.sin(2 * np.pi * 3.1 * t) ** 2)
    return crack * 0.8 + rumble * 2.2


@effect("slash")
def slash(rng, pitch=1.0):
    """A blade stroke: a fast rising swish that ends in a bright metallic hit."""
    out = canvas(0.7)
    n = seconds(0.16)
    swish = band(noise(n, rng), 2000, 10000) * np.linspace(0, 1, n) ** 2
    place(out, swish * 0.7, 0)
    place(out, ins.bell(1900 * pitch, 0.5, rng, decay=0.15) * 0.35, n)
    place(out, ins.drum(120, 0.25, rng, snap=0.9) * 0.6, n)
    return out


@effect("seat")
def seat(rng):
    """A player sits down: a chair settling and two welcome notes on the zither."""
    out = canvas(0.8)
    place(out, ins.woodblock(300, 0.15, rng) * 0.6, 0)
    band = Band()
    zheng = band.instrument("zheng")
    band.note(zheng, 0.05, 79, 96, 0.7)
    band.note(zheng, 0.12, 86, 88, 0.6)
    return mix(out, band.render(0.8, 0.4) * 1.4)


def render(recipe, rng, params):
    """Runs a recipe and gives it a touch of room, so no effect sounds pasted on; a stereo result keeps its two
    sides, each in the same room."""
    out = RECIPES[recipe](rng, **params)
    channels = out if out.ndim == 2 else out[np.newaxis, :]
    wet = [reverb(tail_fade(ch.copy(), 0.1), np.random.default_rng(3), size=0.2, mix=0.12, tail=0.8) for ch in channels]
    trimmed = trim_tail(np.stack(wet))
    result = np.stack([fade_edges(ch) for ch in trimmed])
    return result if out.ndim == 2 else result[0]


def trim_tail(x, floor_db=-60.0):
    """Cuts the silent end (of every channel alike), keeping 30 ms past the last sample above the floor."""
    level = np.max(np.abs(x), axis=0) if x.ndim == 2 else np.abs(x)
    loud = np.nonzero(level > 10 ** (floor_db / 20) * max(np.max(level), 1e-9))[0]
    end = min(level.shape[0], (loud[-1] if len(loud) else 0) + seconds(0.03))
    return x[..., : max(end, seconds(0.02))].copy()

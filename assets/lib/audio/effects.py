"""The recipes of the sound effects, registered by name: tiles, chips and coins, dice, clocks, the wheel, jingles
for winning and losing, interface clicks, and weather for the Sichuan kongs. A recipe takes a seeded numpy random
generator and the manifest entry's parameters and returns a mono or stereo signal; the kind normalises it."""
import numpy as np

from . import instruments as ins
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
    place(out, ins.bell(ins.midi_hz(88), 0.8, rng, decay=0.5) * 0.3 * brightness, seconds(0.25))
    return out


# --- clocks, the wheel -------------------------------------------------------------------------------------------


@effect("tick")
def tick(rng, pitch=1.0, tock=False):
    out = canvas(0.2)
    place(out, ins.woodblock(1600 * pitch, 0.08, rng), 0)
    if tock:
        place(out, ins.woodblock(1100 * pitch, 0.08, rng) * 0.6, seconds(0.09))
    return out


@effect("timeout")
def timeout(rng, pitch=1.0):
    """Time is up: two falling bell strokes."""
    out = canvas(1.2)
    place(out, ins.bell(ins.midi_hz(84) * pitch, 1.0, rng, decay=0.35), 0)
    place(out, ins.bell(ins.midi_hz(79) * pitch, 1.0, rng, decay=0.4) * 0.9, seconds(0.18))
    return out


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


def phrase(rng, notes, step, instrument="zither", gain=0.6):
    """A melody of (pentatonic step, beats) pairs on a root of MIDI 74."""
    lead = {"zither": ins.pluck, "pipa": ins.pipa, "flute": ins.flute, "bell": ins.bell}[instrument]
    total = sum(b for _, b in notes) * step + 1.6
    out = canvas(total)
    t = 0.0
    for s, beats in notes:
        if s is not None:
            place(out, lead(ins.midi_hz(penta_note(74, s)), beats * step + 0.9, rng) * gain, seconds(t))
        t += beats * step
    return out


@effect("fanfare")
def fanfare(rng, size=1, step=0.12):
    """A win: a rising pentatonic run that lands on a bell chord; size 2 and 3 are longer and brighter."""
    runs = {1: [(0, 1), (2, 1), (4, 1), (5, 3)],
            2: [(0, 1), (1, 1), (2, 1), (4, 1), (5, 1), (7, 1), (9, 1), (10, 4)],
            3: [(0, 1), (2, 1), (4, 1), (5, 1), (4, 1), (5, 1), (7, 1), (9, 1), (10, 2), (12, 5)]}
    notes = runs[int(size)]
    out = phrase(rng, notes, step, "pipa", 0.55)
    end = seconds(sum(b for _, b in notes[:-1]) * step)
    for s in (0, 2, 5):
        place(out, ins.bell(ins.midi_hz(penta_note(86, s)), 1.4, rng, decay=0.6) * 0.25, end)
    place(out, ins.cymbal(1.2, rng, decay=0.4, low=3000) * 0.12 * size, end)
    place(out, ins.drum(110, 0.5, rng) * 0.5, end)
    return out


@effect("lose")
def lose(rng, step=0.2):
    """A loss: a soft falling phrase on the flute over a low pluck."""
    out = phrase(rng, [(5, 1), (4, 1), (2, 1), (1, 1), (0, 3)], step, "flute", 0.5)
    place(out, ins.pluck(ins.midi_hz(50), 1.5, rng, brightness=0.5, decay=0.8) * 0.35, seconds(4 * step))
    return out


@effect("jingle")
def jingle(rng, notes=((0, 1), (2, 1), (4, 2)), step=0.1, instrument="zither", gain=0.6):
    return phrase(rng, [tuple(n) for n in notes], step, instrument, gain)


@effect("gong")
def gong(rng, pitch=1.0, length=2.5):
    """A small gong: a low inharmonic stroke with a shimmering swell."""
    n = seconds(length)
    t = np.arange(n) / RATE
    base = 180 * pitch
    out = np.zeros(n)
    for ratio, amp, dk in ((1.0, 1.0, 0.9), (1.52, 0.6, 0.7), (2.03, 0.5, 0.6), (2.74, 0.35, 0.45), (3.6, 0.2, 0.3)):
        out += amp * sine(base * ratio * (1 - 0.02 * np.exp(-t / 0.3)), n, rng.uniform(0, 6)) * exp_decay(n, dk)
    out += band(noise(n, rng), 1500, 6000) * exp_decay(n, 0.25) * 0.15 * (1 - np.exp(-t / 0.05))
    out[: seconds(0.004)] *= np.linspace(0, 1, seconds(0.004))
    return out


@effect("drumroll")
def drumroll(rng, duration=0.8, hits=16, finish=True):
    out = canvas(duration + 0.8)
    for i in range(hits):
        place(out, ins.drum(160 + 20 * rng.random(), 0.2, rng, snap=0.6) * (0.3 + 0.5 * i / hits),
              seconds(duration * i / hits))
    if finish:
        place(out, ins.drum(100, 0.6, rng) * 0.9, seconds(duration))
        place(out, ins.cymbal(0.8, rng, decay=0.3, low=3000) * 0.3, seconds(duration))
    return out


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
    """A sparkle of small bells up the scale: a notice, a light, a reward."""
    out = canvas(len(steps) * gap + 1.2)
    for i, s in enumerate(steps):
        place(out, ins.bell(ins.midi_hz(penta_note(root, s)), 1.0, rng, decay=decay) * (0.5 - 0.04 * i),
              seconds(i * gap))
    return out


@effect("sparkle")
def sparkle(rng, duration=1.2, count=18, root=88):
    out = canvas(duration + 0.8)
    for i in range(count):
        t = duration * i / count + rng.uniform(0, 0.03)
        note = penta_note(root, int(rng.integers(0, 8)))
        place(out, ins.bell(ins.midi_hz(note), 0.5, rng, decay=0.2) * rng.uniform(0.15, 0.35), seconds(t))
    place(out, whoosh(rng, duration, 3000, 10000) * 0.2, 0)
    return out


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
    """A player sits down: a chair settling and a soft welcome note."""
    out = canvas(0.8)
    place(out, ins.woodblock(300, 0.15, rng) * 0.6, 0)
    place(out, ins.pluck(ins.midi_hz(79), 0.7, rng) * 0.4, seconds(0.05))
    place(out, ins.pluck(ins.midi_hz(86), 0.6, rng) * 0.3, seconds(0.12))
    return out


def render(recipe, rng, params):
    """Runs a recipe; a stereo-free result gets a touch of room so no effect sounds pasted on."""
    out = tail_fade(RECIPES[recipe](rng, **params), 0.1)
    wet = reverb(out, np.random.default_rng(3), size=0.2, mix=0.12, tail=0.8)
    return fade_edges(trim_tail(wet))


def trim_tail(x, floor_db=-60.0):
    """Cuts the silent end, keeping 30 ms past the last sample above the floor."""
    level = 10 ** (floor_db / 20) * max(np.max(np.abs(x)), 1e-9)
    loud = np.nonzero(np.abs(x) > level)[0]
    end = min(len(x), (loud[-1] if len(loud) else 0) + seconds(0.03))
    return x[: max(end, seconds(0.02))].copy()

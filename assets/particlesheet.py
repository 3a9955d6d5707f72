#!/usr/bin/python3
"""Renders a contact sheet of the built particle systems: each one is run from its .plist the way an emitter runs
(gravity or radius mode, lifetimes, sizes, spins and colours with their variances) and drawn with its own texture
and blending at a moment of its show, on the table's felt with its file name.

Usage: /usr/bin/python3 assets/particlesheet.py RES OUT.png [--only PREFIX] [--at SECONDS]
Exits 1 when a particle file the manifests name is missing or unreadable.
"""
import argparse
import math
import os
import plistlib
import sys
from pathlib import Path

import cairo
import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import draw, driver  # noqa: E402

CELL, COLUMNS, STEP = 260, 5, 1 / 60.0


def variance(rng, base, spread, n):
    return base + spread * rng.uniform(-1, 1, n)


class Emitter:
    """The usual particle model, enough to see a system's shape: emission by rate, forces, and the linear change of
    size, spin and colour from birth to death."""

    def __init__(self, system, rng):
        self.s, self.rng = system, rng
        self.particles = []
        self.elapsed, self.debt = 0.0, 0.0

    def color(self, prefix, n):
        s = self.s
        base = np.array([s[f"{prefix}Color{c}"] for c in ("Red", "Green", "Blue", "Alpha")])
        spread = np.array([s[f"{prefix}ColorVariance{c}"] for c in ("Red", "Green", "Blue", "Alpha")])
        return np.clip(base + spread * self.rng.uniform(-1, 1, (n, 4)), 0, 1)

    def emit(self, n):
        s, rng = self.s, self.rng
        life = np.maximum(variance(rng, s["particleLifespan"], s["particleLifespanVariance"], n), 0.05)
        angle = np.radians(variance(rng, s["angle"], s["angleVariance"], n))
        speed = variance(rng, s["speed"], s["speedVariance"], n)
        size0 = np.maximum(variance(rng, s["startParticleSize"], s["startParticleSizeVariance"], n), 0)
        size1 = size0 if s["finishParticleSize"] == -1 else np.maximum(
            variance(rng, s["finishParticleSize"], s["finishParticleSizeVariance"], n), 0)
        born = {
            "age": np.zeros(n), "life": life,
            "pos": np.stack([variance(rng, 0, s["sourcePositionVariancex"], n),
                             variance(rng, 0, s["sourcePositionVariancey"], n)], axis=1),
            "vel": np.stack([np.cos(angle) * speed, np.sin(angle) * speed], axis=1),
            "radial": variance(rng, s["radialAcceleration"], s["radialAccelVariance"], n),
            "tangential": variance(rng, s["tangentialAcceleration"], s["tangentialAccelVariance"], n),
            "size0": size0, "size1": size1,
            "spin0": variance(rng, s["rotationStart"], s["rotationStartVariance"], n),
            "spin1": variance(rng, s["rotationEnd"], s["rotationEndVariance"], n),
            "color0": self.color("start", n), "color1": self.color("finish", n),
            "theta": angle,
            "radius": variance(rng, s["maxRadius"], s["maxRadiusVariance"], n),
            "turn": np.radians(variance(rng, s["rotatePerSecond"], s["rotatePerSecondVariance"], n)),
        }
        self.particles.append(born)

    def alive(self):
        return sum(len(p["age"]) for p in self.particles)

    def step(self, dt):
        s = self.s
        emitting = s["duration"] < 0 or self.elapsed < s["duration"]
        if emitting:
            self.debt += s["emissionRate"] * dt
            n = min(int(self.debt), int(s["maxParticles"]) - self.alive())
            if n > 0:
                self.emit(n)
                self.debt -= n
        self.elapsed += dt
        for p in self.particles:
            p["age"] += dt
            if s["emitterType"] == 1:
                p["theta"] += p["turn"] * dt
                t = np.clip(p["age"] / p["life"], 0, 1)
                r = p["radius"] + (s["minRadius"] - p["radius"]) * t
                p["pos"] = np.stack([np.cos(p["theta"]) * r, np.sin(p["theta"]) * r], axis=1)
                continue
            norm = np.linalg.norm(p["pos"], axis=1, keepdims=True)
            radial = np.divide(p["pos"], norm, out=np.zeros_like(p["pos"]), where=norm > 0)
            tangential = np.stack([-radial[:, 1], radial[:, 0]], axis=1)
            accel = (radial * p["radial"][:, None] + tangential * p["tangential"][:, None]
                     + np.array([s["gravityx"], s["gravityy"]]))
            p["vel"] += accel * dt
            p["pos"] += p["vel"] * dt
        for p in self.particles:
            keep = p["age"] < p["life"]
            for key in p:
                p[key] = p[key][keep]

    def draw(self, cr, texture, additive):
        cr.save()
        cr.set_operator(cairo.OPERATOR_ADD if additive else cairo.OPERATOR_OVER)
        w = texture.get_width()
        for p in self.particles:
            t = np.clip(p["age"] / p["life"], 0, 1)
            for i in range(len(t)):
                size = p["size0"][i] + (p["size1"][i] - p["size0"][i]) * t[i]
                spin = p["spin0"][i] + (p["spin1"][i] - p["spin0"][i]) * t[i]
                r, g, b, a = p["color0"][i] + (p["color1"][i] - p["color0"][i]) * t[i]
                if size <= 0.5 or a <= 0.01:
                    continue
                cr.save()
                cr.translate(p["pos"][i, 0], -p["pos"][i, 1])
                cr.rotate(math.radians(spin))
                cr.scale(size / w, size / w)
                # The texture multiplied by the particle's colour, then laid on at the particle's opacity.
                cr.push_group()
                cr.set_source_surface(texture, -w / 2, -w / 2)
                cr.paint()
                cr.set_operator(cairo.OPERATOR_MULTIPLY)
                cr.set_source_rgb(r, g, b)
                cr.paint()
                cr.set_operator(cairo.OPERATOR_DEST_IN)
                cr.set_source_surface(texture, -w / 2, -w / 2)
                cr.paint()
                cr.pop_group_to_source()
                cr.paint_with_alpha(a)
                cr.restore()
        cr.restore()


def particle_entries(only):
    return [e for e in driver.load() if e.kind == "particle" and (not only or e.name.startswith(only))]


def show_time(system, at):
    """A moment when the system is in full show: into its burst, or past the fill-up of an endless one."""
    if at is not None:
        return at
    if system["duration"] < 0:
        return min(system["particleLifespan"] * 1.2, 6.0)
    return system["duration"] + system["particleLifespan"] * 0.35


def render(cr, path, at, seed):
    with open(path, "rb") as handle:
        system = plistlib.load(handle)
    texture = cairo.ImageSurface.create_from_png(str(path.parent / system["textureFileName"]))
    emitter = Emitter(system, np.random.default_rng(seed))
    for _ in range(int(show_time(system, at) / STEP)):
        emitter.step(STEP)
    # Scaled to hold where most particles are (a screen-wide emitter is shown in part, not as dust).
    places = np.concatenate([p["pos"] for p in emitter.particles] or [np.zeros((1, 2))])
    reach = max(40.0, float(np.percentile(np.abs(places), 60)) * 1.6)
    scale = min(1.0, (CELL / 2 - 20) / reach)
    cr.save()
    cr.translate(CELL / 2, CELL / 2 + 10)
    cr.scale(scale, scale)
    emitter.draw(cr, texture, system["blendFuncDestination"] == 1)
    cr.restore()
    return scale


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("res")
    parser.add_argument("out")
    parser.add_argument("--only")
    parser.add_argument("--at", type=float, help="draw every system this many seconds after it starts")
    args = parser.parse_args(argv)
    entries, problems = particle_entries(args.only), []
    rows = (len(entries) + COLUMNS - 1) // COLUMNS
    sheet = draw.surface(CELL * COLUMNS, CELL * max(rows, 1))
    cr = cairo.Context(sheet)
    draw.set_color(cr, "jade_dark")
    cr.paint()
    for index, entry in enumerate(entries):
        x, y = (index % COLUMNS) * CELL, (index // COLUMNS) * CELL
        cr.save()
        cr.translate(x, y)
        cr.rectangle(0, 0, CELL, CELL)
        cr.clip()
        draw.set_color(cr, "jade_deep" if (index + index // COLUMNS) % 2 else "jade_dark")
        cr.paint()
        try:
            scale = render(cr, Path(args.res) / entry.name, args.at, index)
            label = entry.name.rsplit("/", 1)[-1] + ("" if scale == 1 else f"  x{scale:.2f}")
        except (OSError, KeyError, ValueError, cairo.Error) as error:
            problems.append(f"{entry.name}: {error}")
            label = "unreadable"
        draw.plain_text(cr, label, CELL / 2, 12, 12, family="body", fill="cream", max_w=CELL - 10)
        cr.restore()
    draw.write_png(sheet, args.out)
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"particlesheet: {len(entries)} particle systems drawn into {args.out}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""Backgrounds of whole screens (the felt table, the lobby, the login) and frame sequences of light and coins."""
import math

from .. import draw, palette
from . import recipe
from .objects import coin_disc, sparkle_star


def felt(cr, w, h, ctx, base="jade"):
    """Jade felt: a radial light in the middle, a fine deterministic grain, darker corners."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.radial(w / 2, h * 0.45, 0, max(w, h) * 0.7,
                                   [(0, palette.lighter(base, 0.12)), (0.6, base), (1, "jade_deep")]))
    rng = ctx.random
    for _ in range(int(w * h / 60)):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        cr.rectangle(x, y, 1, 1)
        cr.set_source_rgba(1, 1, 1, 0.025) if rng.random() < 0.5 else cr.set_source_rgba(0, 0, 0, 0.04)
        cr.fill()


def wood_grain(cr, w, h, ctx, alpha=0.12):
    """Long soft streaks across lacquered wood, from the entry's own seeded random source."""
    rng = ctx.random
    for _ in range(int(h / 3)):
        y = rng.uniform(0, h)
        cr.move_to(0, y)
        for x in range(0, int(w) + 40, 40):
            cr.line_to(x, y + rng.uniform(-1.2, 1.2))
        dark = rng.random() < 0.6
        draw.stroke_path(cr, "wood_deep" if dark else "wood_light", rng.uniform(0.6, 1.8), alpha=alpha)


def inner_shadow(cr, x, y, w, h, r, depth, alpha=0.45):
    """A shadow falling inward from the edges of a rounded area, as felt sunk below a rim."""
    for k in range(depth):
        draw.rounded_rect(cr, x + k, y + k, w - 2 * k, h - 2 * k, max(2, r - k))
        draw.stroke_path(cr, "black", 1.2, alpha=alpha * (1 - k / depth) ** 2)


def wind_rose(cr, cx, cy, r, color="gold_light", alpha=0.10):
    """The faint emblem printed in the middle of a table's felt: two rings and eight points."""
    cr.save()
    for radius, width in ((r, 2.0), (r * 0.82, 1.0)):
        draw.ellipse(cr, cx, cy, radius, radius)
        draw.stroke_path(cr, color, width, alpha=alpha)
    for k in range(8):
        a = k * math.pi / 4
        long = r * (0.7 if k % 2 == 0 else 0.45)
        cr.move_to(cx + math.cos(a) * long, cy + math.sin(a) * long)
        cr.line_to(cx + math.cos(a + 0.25) * r * 0.12, cy + math.sin(a + 0.25) * r * 0.12)
        cr.line_to(cx + math.cos(a - 0.25) * r * 0.12, cy + math.sin(a - 0.25) * r * 0.12)
        cr.close_path()
    draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color(color), alpha))
    cr.restore()


@recipe("felt_table")
def felt_table(cr, w, h, ctx, base="jade", rim=26):
    """A mahjong table seen from above: jade felt sunk inside a dark lacquered rim with a gold inlay, the
    table's emblem printed faintly in the middle."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.vertical(0, h, "wood_light", "wood_deep"))
    wood_grain(cr, w, h, ctx)
    cr.rectangle(0, 0, w, 2)  # the rim's lit outer edge
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.15))
    cr.save()
    draw.rounded_rect(cr, rim, rim, w - 2 * rim, h - 2 * rim, 24)
    cr.clip()
    felt(cr, w, h, ctx, base)
    wind_rose(cr, w / 2, h / 2, min(w, h) * 0.3)
    inner_shadow(cr, rim, rim, w - 2 * rim, h - 2 * rim, 24, 14)
    cr.restore()
    draw.rounded_rect(cr, rim, rim, w - 2 * rim, h - 2 * rim, 24)
    draw.stroke_path(cr, "gold", 3)
    draw.rounded_rect(cr, rim - 6, rim - 6, w - 2 * rim + 12, h - 2 * rim + 12, 28)
    draw.stroke_path(cr, "gold_dark", 1.2)


def lattice(cr, w, h, step, color, alpha):
    """The window lattice of a tea house, drawn faintly behind the lobby."""
    cr.save()
    for x in range(0, int(w) + step, step):
        cr.move_to(x, 0)
        cr.line_to(x, h)
    for y in range(0, int(h) + step, step):
        cr.move_to(0, y)
        cr.line_to(w, y)
    draw.stroke_path(cr, color, 2, alpha=alpha)
    for x in range(0, int(w) + step, step):
        for y in range(0, int(h) + step, step):
            cr.rectangle(x - step * 0.18, y - step * 0.18, step * 0.36, step * 0.36)
    draw.stroke_path(cr, color, 1.5, alpha=alpha)
    cr.restore()


def lantern(cr, cx, cy, s):
    cr.move_to(cx, cy - s * 1.1)
    cr.line_to(cx, cy - s * 0.75)
    draw.stroke_path(cr, "gold_dark", 1.5)
    draw.ellipse(cr, cx, cy, s * 0.8, s * 0.72)
    draw.fill_path(cr, draw.radial(cx - s * 0.2, cy - s * 0.2, 0, s, [(0, "red_light"), (1, "red_dark")]))
    for k in (-0.4, 0, 0.4):
        cr.move_to(cx + k * s, cy - s * 0.68)
        cr.curve_to(cx + k * s * 1.6, cy, cx + k * s * 1.6, cy, cx + k * s, cy + s * 0.68)
    draw.stroke_path(cr, "red_deep", 1, alpha=0.6)
    for y in (cy - s * 0.72, cy + s * 0.66):
        cr.rectangle(cx - s * 0.35, y - s * 0.06, s * 0.7, s * 0.12)
        draw.fill_path(cr, "gold")
    cr.move_to(cx, cy + s * 0.78)
    cr.line_to(cx, cy + s * 1.25)
    draw.stroke_path(cr, "gold", 2)


def cloud(cr, cx, cy, s, color, alpha):
    """An auspicious cloud: three curls on a long tail, drawn as a line."""
    cr.save()
    cr.translate(cx, cy)
    cr.new_path()
    cr.arc(-s * 0.55, 0, s * 0.35, math.pi * 0.1, math.pi * 1.9)
    cr.new_sub_path()
    cr.arc(0, -s * 0.25, s * 0.45, math.pi * 0.9, math.pi * 2.15)
    cr.new_sub_path()
    cr.arc(s * 0.6, 0, s * 0.3, math.pi * 1.1, math.pi * 2.9)
    cr.move_to(-s * 1.3, s * 0.35)
    cr.curve_to(-s * 0.5, s * 0.35, s * 0.4, s * 0.32, s * 1.4, s * 0.3)
    draw.stroke_path(cr, color, max(1.5, s * 0.08), alpha=alpha)
    cr.restore()


@recipe("lobby_ground")
def lobby_ground(cr, w, h, ctx):
    """The lobby: a warm lacquered hall with a faint lattice, red lanterns at the top, a gold rail and a jade
    floor with faint clouds under a soft light."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.vertical(0, h, "wood_dark", "wood_deep"))
    wood_grain(cr, w, h * 0.7, ctx, alpha=0.06)
    lattice(cr, w, h * 0.7, 46, "gold_dark", 0.14)
    cr.rectangle(0, h * 0.7, w, h * 0.3)
    draw.fill_path(cr, draw.vertical(h * 0.7, h, "jade_dark", "jade_deep"))
    for x, y, size in ((0.15, 0.82, 0.09), (0.45, 0.9, 0.07), (0.72, 0.8, 0.1), (0.95, 0.93, 0.06)):
        cloud(cr, w * x, h * y, h * size, "jade_light", 0.25)
    cr.rectangle(0, h * 0.7 - 4, w, 5)  # the rail between wall and floor
    draw.fill_path(cr, draw.vertical(h * 0.7 - 4, h * 0.7 + 1, "gold_light", "gold_dark"))
    cr.rectangle(0, h * 0.7 + 1, w, 6)
    draw.fill_path(cr, draw.vertical(h * 0.7 + 1, h * 0.7 + 7, (0, 0, 0), "jade_dark"))
    for x in (0.12, 0.88):
        lantern(cr, w * x, h * 0.14, h * 0.07)
    cr.set_source(draw.radial(w / 2, h * 0.5, 0, w * 0.5, [(0, "gold_light", 0.12), (1, "gold", 0)]))
    cr.paint()


@recipe("login_ground")
def login_ground(cr, w, h, ctx, text="欢乐麻将"):
    """The login screen: felt below, lacquer above, lanterns, a fan of tiles and the hall's name in gold."""
    felt(cr, w, h, ctx)
    cr.rectangle(0, 0, w, h * 0.42)
    draw.fill_path(cr, draw.vertical(0, h * 0.42, "wood_dark", "wood"))
    cr.rectangle(0, h * 0.42, w, 4)
    draw.fill_path(cr, "gold")
    for x in (0.08, 0.92):
        lantern(cr, w * x, h * 0.15, h * 0.08)
    from .tiles import tile_fan
    tile_fan(cr, w / 2, h * 0.62, ("red", "green", "wan8", "dot1", "bam1"), 64, 8, 9, (52, 78), (3, 14), (46, 60))
    draw.lettering(cr, text, w / 2, h * 0.25, h * 0.16, family="title", gradient=["gold_light", "gold", "gold_dark"],
                   outline="red_deep", glow="gold_light", max_w=w * 0.7)


@recipe("sparkle_frames")
def sparkle_frames(cr, w, h, ctx, frame=0, frames=8, color="gold_light"):
    """Frame of a twinkle: a star that swells, turns and fades."""
    t = math.sin(math.pi * (frame + 0.5) / frames)
    cr.set_source(draw.radial(w / 2, h / 2, 0, min(w, h) / 2 * (0.4 + 0.6 * t),
                              [(0, "white", 0.8 * t), (0.4, color, 0.4 * t), (1, color, 0)]))
    cr.paint()
    cr.translate(w / 2, h / 2)
    cr.rotate(math.radians(20 * frame / frames))
    sparkle_star(cr, 0, 0, min(w, h) / 2 * (0.3 + 0.7 * t), "white", t)


@recipe("coin_spin")
def coin_spin(cr, w, h, ctx, frame=0, frames=8):
    """Frame of a coin turning about its upright axis: the disc narrows to its rim and widens again."""
    s = abs(math.cos(math.pi * frame / frames))
    cr.translate(w / 2, 0)
    cr.scale(max(s, 0.08), 1)
    cr.translate(-w / 2, 0)
    coin_disc(cr, w / 2, h / 2 - 1, min(w, h) / 2 * 0.9)


@recipe("light_sweep")
def light_sweep(cr, w, h, ctx, frame=0, frames=10, color="white", angle=20):
    """Frame of a shine sweeping across a button or a banner: a slanted soft band moving left to right."""
    band = w * 0.18
    lean = h * math.tan(math.radians(angle))
    # the first frame shows the band's leading edge coming in, the last its trailing edge going out
    x = lean / 2 - band * 0.6 + (w + band * 1.2) * frame / max(1, frames - 1)
    cr.save()
    cr.translate(x, 0)
    cr.transform(draw.cairo.Matrix(1, 0, -math.tan(math.radians(angle)), 1, 0, 0))
    cr.rectangle(-band, -h, band * 2, h * 3)
    cr.set_source(draw.linear(-band, 0, band, 0, [(0, color, 0), (0.5, color, 0.7), (1, color, 0)]))
    cr.fill()
    cr.restore()

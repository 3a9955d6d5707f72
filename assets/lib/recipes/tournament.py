"""The tournament's own pictures: its table and hall grounds, the plates that the grade and count numbers are
written on, the fan summary's crest, the start banner's band, the hall's title crest, wings, board, floating tiles,
lightning, flag pole and waving flags, the pairing screen's "VS" emblem, flames and sparks, and the chip bag.

Positions given to a recipe (`texts`, `slots`) are in the picture's own coordinates as the table lays numbers on
it: x from the left, y from the bottom (the engine's way), so a manifest can copy them from where the table writes
its numbers.
"""
import math

from .. import draw, palette
from . import get, recipe
from .backgrounds import felt_table, inner_shadow, wood_grain
from .frames import STYLES, body, corner_knot
from .objects import coin_disc, sparkle_star
from .sichuan import bolt_path
from .tiles import FACES, bands_for, draw_face, tile_block


def up(h, y):
    """A y measured from the bottom (the engine's) as Cairo's y from the top."""
    return h - y


def check_style(ctx, style):
    if style not in STYLES:
        ctx.fail(f"unknown plate style '{style}' (known: {', '.join(sorted(STYLES))})")


# ---- grounds ---------------------------------------------------------------------------------------------------


def laurel(cr, cx, cy, r, color="gold_light", alpha=0.08, leaves=11):
    """Two laurel branches curving up round a point, tips meeting at the top: the tournament's mark."""
    cr.save()
    for side in (-1, 1):
        for k in range(leaves):
            a = math.pi / 2 + side * (0.35 + k * 2.4 / leaves)
            x, y = cx + math.cos(a) * r, cy + math.sin(a) * r
            cr.save()
            cr.translate(x, y)
            cr.rotate(a + side * 0.9)
            draw.ellipse(cr, 0, 0, r * 0.11, r * 0.045)
            draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color(color), alpha))
            cr.restore()
        start, end = sorted((math.pi / 2 + side * 0.3, math.pi / 2 + side * 2.75))
        cr.new_path()
        cr.arc(cx, cy, r, start, end)
        draw.stroke_path(cr, color, 1.5, alpha=alpha)
    cr.restore()


@recipe("match_table")
def match_table(cr, w, h, ctx):
    """The tournament table: the hall's felt table with a laurel round its middle and vermilion-and-gold corner
    brackets on the rim, the look of a match table."""
    felt_table(cr, w, h, ctx, base="jade", rim=26)
    laurel(cr, w / 2, h / 2, min(w, h) * 0.36)
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        cr.save()
        cr.translate(w if sx else 0, h if sy else 0)
        cr.scale(-1 if sx else 1, -1 if sy else 1)
        cr.move_to(4, 4)
        cr.line_to(70, 4)
        cr.line_to(58, 16)
        cr.line_to(16, 16)
        cr.line_to(16, 58)
        cr.line_to(4, 70)
        cr.close_path()
        draw.fill_path(cr, draw.linear(0, 0, 40, 40, [(0, "red_light"), (1, "red_dark")]), preserve=True)
        draw.stroke_path(cr, "gold", 1.6)
        corner_knot(cr, 10, 10, 6, "gold")
        cr.restore()


@recipe("hall_ground")
def hall_ground(cr, w, h, ctx):
    """The registration hall at dusk before a storm: a deep sky with heavy clouds, a palace hall across the back
    with red pillars and lit lanterns, stone steps and a red carpet rising to the middle where the grade panel
    stands."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.vertical(0, h * 0.7, "#101a33", "#3a2a4a"))
    rng = ctx.random
    for _ in range(26):  # cloud banks
        x, y, r = rng.uniform(-40, w + 40), rng.uniform(0, h * 0.35), rng.uniform(40, 110)
        draw.ellipse(cr, x, y, r * 1.6, r * 0.5)
        draw.fill_path(cr, draw.cairo.SolidPattern(0.55, 0.55, 0.7, rng.uniform(0.05, 0.12)))
    horizon = h * 0.62
    # the palace: a long roof with upturned eaves, a hall of pillars under it
    roof_y = h * 0.33
    cr.move_to(-10, roof_y + 36)
    cr.curve_to(w * 0.1, roof_y + 18, w * 0.2, roof_y + 8, w * 0.3, roof_y)
    cr.line_to(w * 0.7, roof_y)
    cr.curve_to(w * 0.8, roof_y + 8, w * 0.9, roof_y + 18, w + 10, roof_y + 36)
    cr.line_to(w + 10, roof_y + 54)
    cr.line_to(-10, roof_y + 54)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(roof_y, roof_y + 54, "#2a1410", "#12070a"))
    cr.rectangle(0, roof_y + 50, w, 4)
    draw.fill_path(cr, "gold_dark")
    cr.rectangle(0, roof_y + 54, w, horizon - roof_y - 54)
    draw.fill_path(cr, draw.vertical(roof_y + 54, horizon, "#3d1510", "#220a08"))
    for k in range(11):  # pillars
        x = w * (k + 0.5) / 11
        cr.rectangle(x - 7, roof_y + 54, 14, horizon - roof_y - 54)
        draw.fill_path(cr, draw.linear(x - 7, 0, x + 7, 0, [(0, "red_dark"), (0.4, "red"), (1, "red_deep")]))
    for k in range(10):  # lanterns between the pillars
        x, y = w * (k + 1) / 11, roof_y + 76
        cr.move_to(x, roof_y + 54)
        cr.line_to(x, y - 12)
        draw.stroke_path(cr, "gold_dark", 1)
        cr.set_source(draw.radial(x, y, 0, 34, [(0, "orange_light", 0.35), (1, "orange", 0)]))
        cr.paint()
        draw.ellipse(cr, x, y, 10, 12)
        draw.fill_path(cr, draw.radial(x - 3, y - 4, 0, 14, [(0, "orange_light"), (0.5, "red"), (1, "red_dark")]))
        cr.rectangle(x - 5, y - 14, 10, 3)
        cr.rectangle(x - 5, y + 11, 10, 3)
        draw.fill_path(cr, "gold")
    # the square and its steps, and the red carpet up the middle
    cr.rectangle(0, horizon, w, h - horizon)
    draw.fill_path(cr, draw.vertical(horizon, h, "#5a5048", "#2a221c"))
    for k in range(6):
        y = horizon + (h - horizon) * k / 6
        cr.rectangle(0, y, w, 1.2)
        draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.35))
    cr.move_to(w / 2 - 110, horizon)
    cr.line_to(w / 2 + 110, horizon)
    cr.line_to(w / 2 + 190, h)
    cr.line_to(w / 2 - 190, h)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(horizon, h, "red_dark", "red"), preserve=True)
    draw.stroke_path(cr, "gold", 2)
    cr.set_source(draw.radial(w / 2, h * 0.5, 0, w * 0.55, [(0, "gold_light", 0.16), (1, "gold", 0)]))
    cr.paint()
    cr.rectangle(0, 0, w, h)  # darker edges
    cr.set_source(draw.radial(w / 2, h / 2, h * 0.45, w * 0.7, [(0, "black", 0), (1, "black", 0.5)]))
    cr.fill()


@recipe("result_ground")
def result_ground(cr, w, h, ctx):
    """The ground of the match result: deep lacquer red with soft gold rays from the middle and dark edges, so
    the banners and awards laid on it stand out."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.radial(w / 2, h * 0.45, 0, w * 0.7, [(0, "#5a1a12"), (0.6, "#2a0b08"), (1, "#120403")]))
    cx, cy, r = w / 2, h * 0.45, w * 0.75
    for k in range(24):
        a = k * 2 * math.pi / 24
        cr.move_to(cx, cy)
        cr.arc(cx, cy, r, a - 0.05, a + 0.05)
        cr.close_path()
    draw.fill_path(cr, draw.radial(cx, cy, 0, r, [(0, "gold_light", 0.18), (1, "gold", 0)]))
    wood_grain(cr, w, h, ctx, alpha=0.04)


# ---- plates with numbers laid on them --------------------------------------------------------------------------


def slot(cr, h, cx, cy, sw, sh, ground="dark"):
    """A sunk inset a number is written on: dark lacquer, or a light ground for dark digits."""
    x, y = cx - sw / 2, up(h, cy) - sh / 2
    draw.rounded_rect(cr, x, y, sw, sh, min(6, sh / 2))
    stops = [(0, "#1a0a05"), (1, "#3a1a0c")] if ground == "dark" else [(0, "parchment_dark"), (1, "cream")]
    draw.fill_path(cr, draw.vertical(y, y + sh, *[s[1] for s in stops]), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.2)
    cr.rectangle(x + 3, y + sh - 2, sw - 6, 1)
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.15))


def words(cr, h, text, cx, cy, size, fill="gold_light", outline="wood_deep", family="label"):
    draw.outlined_text(cr, text, cx, up(h, cy), size, family=family, fill=fill, outline=outline,
                       width=max(1.5, size * 0.16))


@recipe("label_plate")
def label_plate(cr, w, h, ctx, texts=(), slots=(), style="lacquer", text_size=None, fill="gold_light", rim=True,
                ground="dark", round_slot=False):
    """A plate with words at fixed places and sunk slots where the table writes its numbers: `texts` lists
    [text, centre x] (or [text, centre x, centre y]), `slots` lists [centre x, centre y, width, height]."""
    check_style(ctx, style)
    if rim:
        body(cr, w, h, style, min(10, h / 2 - 1), 2, 4 if h >= 26 else 0)
    size = text_size or h * 0.5
    for cx, cy, sw, sh in slots:
        if round_slot:
            r = min(sw, sh) / 2
            draw.ellipse(cr, cx, up(h, cy), r + 3, r + 3)
            draw.fill_path(cr, draw.vertical(up(h, cy) - r, up(h, cy) + r, "gold_light", "gold_dark"))
            draw.ellipse(cr, cx, up(h, cy), r, r)
            draw.fill_path(cr, draw.radial(cx, up(h, cy) - r * 0.3, 0, r * 1.2, [(0, "red_dark"), (1, "red_deep")]))
        else:
            slot(cr, h, cx, cy, sw, sh, ground)
    for entry in texts:
        text, cx = entry[0], entry[1]
        cy = entry[2] if len(entry) > 2 else h / 2
        words(cr, h, text, cx, cy, size, fill=fill)


@recipe("cup_plate")
def cup_plate(cr, w, h, ctx, text="比赛场", style="lacquer"):
    """The table's name plate: a small gold cup at its left, then the name."""
    check_style(ctx, style)
    body(cr, w, h, style, min(10, h / 2 - 1), 2, 4)
    cup_w = h * 0.7
    cr.save()
    cr.translate(8, h * 0.14)
    get("trophy_cup")(cr, cup_w, h * 0.72, ctx)
    cr.restore()
    size = draw.fit_size(cr, text, "label", h * 0.55, w - cup_w - 22, h * 0.62)
    draw.outlined_text(cr, text, (cup_w + 12 + w - 6) / 2, h / 2, size, fill="gold_light")


@recipe("grade_panel")
def grade_panel(cr, w, h, ctx):
    """The table's grade panel: a lacquer board whose head holds the grade's medallion between "第" and "轮",
    then the gold at stake ("奖池", a coin after the amount) and a foot line of the grades left and the
    champion's prize ("剩 N 轮", "N 元"). The numbers are the table's; the places follow where it writes them."""
    body(cr, w, h, "lacquer", 12, 2, 5)
    # head band
    draw.rounded_rect(cr, 8, 6, w - 16, up(h, 66) - 6, 8)
    draw.fill_path(cr, draw.vertical(6, up(h, 66), "red", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 1.2)
    words(cr, h, "第", 47, 88, 18, fill="gold_light", outline="red_deep", family="title")
    words(cr, h, "轮", 123, 88, 18, fill="gold_light", outline="red_deep", family="title")
    # the pot line: the amount ends at x 126
    words(cr, h, "奖池", 30, 48, 13)
    slot(cr, h, 96, 48, 64, 18)
    coin_disc(cr, 140, up(h, 48), 8)
    # the foot line: grades left at 57, the prize ends at 110
    draw.rounded_rect(cr, 10, up(h, 34), w - 20, 24, 6)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.3))
    words(cr, h, "剩", 40, 22, 13)
    words(cr, h, "轮", 71, 22, 13)
    words(cr, h, "元", 118, 22, 13)
    words(cr, h, "话费", 145, 22, 11, fill="cream")


@recipe("grade_medallion")
def grade_medallion(cr, w, h, ctx, color="red"):
    """A round gold-ringed medallion with a lacquer heart: the grade's digit is written on it."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1
    draw.ellipse(cr, cx, cy + 1, r, r)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.35))
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    for k in range(16):  # a beaded ring
        a = k * math.pi / 8
        draw.ellipse(cr, cx + math.cos(a) * (r - 3), cy + math.sin(a) * (r - 3), 1.3, 1.3)
        draw.fill_path(cr, "gold_deep")
    draw.ellipse(cr, cx, cy, r - 6, r - 6)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.3, 0, r, [(0, palette.darker(color, 0.2)),
                                                          (1, palette.darker(color, 0.65))]))


@recipe("tip_plate")
def tip_plate(cr, w, h, ctx, text, glow=False):
    """A jade plate with a short tip; with `glow` only its lit rim, blinked over the plate."""
    if glow:
        for k, a in ((4, 0.15), (3, 0.25), (2, 0.45), (1, 0.9)):
            draw.rounded_rect(cr, 5 - k, 5 - k, w - 10 + 2 * k, h - 10 + 2 * k, h / 2 - 5 + k)
            draw.stroke_path(cr, "gold_light" if k == 1 else "gold", 1.5, alpha=a)
        return
    draw.rounded_rect(cr, 5, 5, w - 10, h - 10, h / 2 - 5)
    draw.fill_path(cr, draw.vertical(5, h - 5, "jade_light", "jade_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 1.5)
    size = draw.fit_size(cr, text, "label", h * 0.5, w - h - 8, h * 0.55)
    draw.outlined_text(cr, text, w / 2, h / 2, size, fill="cream", outline="jade_deep")


# ---- banners ---------------------------------------------------------------------------------------------------


@recipe("banner_half")
def banner_half(cr, w, h, ctx, color="red_dark"):
    """The left half of a band across the table, fading out to the left and whole at its right edge, where its
    mirrored copy continues it: a dark translucent body between two gold rules."""
    fade = [(0, "black", 0), (0.35, "black", 0.6), (1, "black", 0.75)]
    cr.rectangle(0, h * 0.12, w, h * 0.76)
    draw.fill_path(cr, draw.linear(0, 0, w, 0, fade))
    cr.rectangle(0, h * 0.12, w, h * 0.76)
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, color, 0), (0.5, color, 0.35), (1, color, 0.55)]))
    for y in (h * 0.12, h * 0.88 - 3):
        cr.rectangle(0, y, w, 3)
        draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, "gold", 0), (0.4, "gold", 0.8), (1, "gold_light", 1)]))
    for y in (h * 0.06, h * 0.92):
        cr.rectangle(0, y, w, 1.2)
        draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, "gold", 0), (1, "gold", 0.6)]))


def crest_half_path(cr, w, h):
    """The left half of the fan summary's crest, its middle at the right edge: a plaque with a pointed top and
    foot, and a wing swept out to the left."""
    cx = w
    cr.move_to(cx, h * 0.12)
    cr.curve_to(cx - w * 0.2, h * 0.14, cx - w * 0.42, h * 0.2, cx - w * 0.5, h * 0.3)
    cr.line_to(cx - w * 0.62, h * 0.37)
    cr.line_to(cx - w * 0.62, h * 0.63)
    cr.line_to(cx - w * 0.5, h * 0.7)
    cr.curve_to(cx - w * 0.42, h * 0.8, cx - w * 0.2, h * 0.86, cx, h * 0.88)
    cr.close_path()


def seamless_stroke(cr, w, h, color, width):
    """Strokes the current path but not along the picture's right edge, where the mirrored half joins."""
    path = cr.copy_path()
    cr.new_path()
    cr.save()
    cr.rectangle(0, 0, w - width, h)
    cr.clip()
    cr.append_path(path)
    draw.stroke_path(cr, color, width)
    cr.restore()


@recipe("fan_crest_half")
def fan_crest_half(cr, w, h, ctx, won=True):
    """The left half of the crest the fan name is shown on (the table lays it and its mirror side by side):
    feathered gold wings, a lacquer plaque with a gold rim, a crown's half on top and a laurel below; in grey
    steel when the local player lost."""
    light, main, dark = ("gold_light", "gold", "gold_dark") if won else ("#e4e8ee", "#9aa4b0", "#4a525c")
    plaque = ("red", "red_deep") if won else ("#3a4450", "#161c24")
    cr.save()  # wing feathers fanning out to the left
    for k in range(7):
        a = math.radians(200 - k * 12)
        length = w * (0.95 - k * 0.07)
        cx, cy = w * 0.78, h * 0.5
        cr.save()
        cr.translate(cx, cy)
        cr.rotate(a)
        cr.move_to(0, -h * 0.035)
        cr.curve_to(length * 0.4, -h * 0.06, length * 0.8, -h * 0.04, length, 0)
        cr.curve_to(length * 0.8, h * 0.04, length * 0.4, h * 0.06, 0, h * 0.035)
        cr.close_path()
        draw.fill_path(cr, draw.linear(0, 0, length, 0, [(0, main), (0.7, light), (1, dark)]), preserve=True)
        draw.stroke_path(cr, dark, 1.2)
        cr.restore()
    cr.restore()
    crest_half_path(cr, w, h)
    draw.fill_path(cr, draw.vertical(h * 0.12, h * 0.88, light, dark), preserve=True)
    seamless_stroke(cr, w, h, palette.darker(dark, 0.4), 2)
    cr.save()
    cr.translate(w, h / 2)
    cr.scale(0.9, 0.86)
    cr.translate(-w, -h / 2)
    crest_half_path(cr, w, h)
    cr.restore()
    draw.fill_path(cr, draw.radial(w, h / 2, 0, w * 0.8, [(0, plaque[0]), (1, plaque[1])]))
    # the crown's half on top
    base = h * 0.12
    cr.move_to(w, base - h * 0.1)
    cr.line_to(w - w * 0.1, base - h * 0.03)
    cr.line_to(w - w * 0.2, base - h * 0.09)
    cr.line_to(w - w * 0.26, base + 2)
    cr.line_to(w, base + 2)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(base - h * 0.1, base, light, main), preserve=True)
    seamless_stroke(cr, w, h, dark, 1.2)
    for x, y in ((w, base - h * 0.1), (w - w * 0.2, base - h * 0.09)):
        draw.ellipse(cr, x, y, 4, 4)
        draw.fill_path(cr, "red_light" if won else "#c9d2dc")
    # the laurel's half below
    for k in range(6):
        x, y = w - w * 0.07 - k * w * 0.075, h * 0.93 - k * h * 0.012
        cr.save()
        cr.translate(x, y)
        cr.rotate(-0.5)
        draw.ellipse(cr, 0, 0, w * 0.035, h * 0.014)
        draw.fill_path(cr, main)
        cr.restore()


@recipe("glow_half")
def glow_half(cr, w, h, ctx, color="gold_light"):
    """The left half of an oval glow whose middle is the picture's right edge: laid with its mirror."""
    cr.save()
    cr.translate(w, h / 2)
    cr.scale(w, h / 2)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.set_source(draw.radial(0, 0, 0, 1, [(0, "white", 0.9), (0.3, color, 0.6), (1, color, 0)]))
    cr.fill()
    cr.restore()


@recipe("chip_bag")
def chip_bag(cr, w, h, ctx):
    """A red cloth bag of chips tied with gold cord, coins spilling at its mouth."""
    cx = w / 2
    cr.move_to(cx - w * 0.16, h * 0.3)
    cr.curve_to(cx - w * 0.5, h * 0.45, cx - w * 0.46, h * 0.95, cx, h * 0.95)
    cr.curve_to(cx + w * 0.46, h * 0.95, cx + w * 0.5, h * 0.45, cx + w * 0.16, h * 0.3)
    cr.close_path()
    draw.fill_path(cr, draw.radial(cx - w * 0.1, h * 0.55, 0, w * 0.5, [(0, "red_light"), (1, "red_dark")]),
                   preserve=True)
    draw.stroke_path(cr, "red_deep", 1.4)
    cr.move_to(cx - w * 0.16, h * 0.3)  # the gathered neck
    cr.line_to(cx - w * 0.26, h * 0.12)
    cr.line_to(cx + w * 0.26, h * 0.12)
    cr.line_to(cx + w * 0.16, h * 0.3)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(h * 0.12, h * 0.3, "red", "red_dark"), preserve=True)
    draw.stroke_path(cr, "red_deep", 1.2)
    draw.rounded_rect(cr, cx - w * 0.2, h * 0.27, w * 0.4, h * 0.07, 2)
    draw.fill_path(cr, draw.vertical(h * 0.27, h * 0.34, "gold_light", "gold_dark"))
    for dx, dy in ((-0.12, 0.1), (0.04, 0.06), (0.16, 0.11)):
        coin_disc(cr, cx + dx * w, h * dy + 4, w * 0.09, squash=0.6)
    draw.ellipse(cr, cx, h * 0.63, w * 0.17, w * 0.17)
    draw.fill_path(cr, draw.vertical(h * 0.5, h * 0.76, "gold_light", "gold_dark"))
    draw.outlined_text(cr, "赛", cx, h * 0.63, w * 0.2, family="title", fill="red_dark", outline="gold_light",
                       width=1)


# ---- the hall -------------------------------------------------------------------------------------------------


@recipe("title_crest")
def title_crest(cr, w, h, ctx, text="比赛场"):
    """The hall's title: a vermilion plaque with an arched top, gold rim and corner knots, gold lettering. Its
    foot stays a fifth of the picture above the bottom edge: the grade board hangs from behind it there."""
    top, foot = h * 0.08, h * 0.8
    cr.move_to(w * 0.08, h * 0.3)
    cr.curve_to(w * 0.25, top, w * 0.75, top, w * 0.92, h * 0.3)
    cr.line_to(w * 0.98, h * 0.55)
    cr.line_to(w * 0.92, foot)
    cr.line_to(w * 0.08, foot)
    cr.line_to(w * 0.02, h * 0.55)
    cr.close_path()
    path = cr.copy_path()
    draw.soft_shadow(cr, lambda grow: cr.append_path(path), alpha=0.5)
    cr.append_path(path)
    draw.fill_path(cr, draw.vertical(top, foot, "gold_light", "gold_dark"), preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.5)
    cr.save()
    cr.translate(w / 2, h * 0.5)
    cr.scale(0.93, 0.82)
    cr.translate(-w / 2, -h * 0.5)
    cr.append_path(path)
    cr.restore()
    draw.fill_path(cr, draw.vertical(top, foot, "red_light", "red_dark"))
    for x in (w * 0.12, w * 0.88):
        corner_knot(cr, x, h * 0.52, 6, "gold")
    cr.save()
    cr.translate(w * 0.18, h * 0.17)
    get("title")(cr, w * 0.64, h * 0.6, ctx, text)
    cr.restore()


@recipe("crest_wing")
def crest_wing(cr, w, h, ctx):
    """A gold wing reaching to the right from its base at the left edge (mirrored for the left side): the
    hall's title spreads two of them."""
    for k in range(5):
        y0 = h * (0.25 + k * 0.14)
        length = w * (0.98 - k * 0.14)
        cr.move_to(0, y0)
        cr.curve_to(length * 0.5, y0 - h * 0.22 + k * 3, length * 0.85, y0 - h * 0.12, length, y0 - h * 0.02)
        cr.curve_to(length * 0.8, y0 + h * 0.08, length * 0.4, y0 + h * 0.12, 0, y0 + h * 0.14)
        cr.close_path()
        draw.fill_path(cr, draw.linear(0, 0, length, 0, [(0, "gold_dark"), (0.5, "gold"), (0.9, "gold_light"),
                                                         (1, "gold")]), preserve=True)
        draw.stroke_path(cr, "wood_deep", 1.2)


@recipe("hanging_board")
def hanging_board(cr, w, h, ctx):
    """The grade board hung under the hall's title: two cords, a lacquer board with "第" and "轮" and a light
    slot between them for the grade's digit (written at 38 from its foot). The cords stay short, so that the
    board's body still holds the slot on a board little taller than the slot's height above the digit."""
    top = 6
    for x in (w * 0.3, w * 0.7):
        cr.move_to(x, 0)
        cr.line_to(x, top + 4)
        draw.stroke_path(cr, "gold_dark", 2)
    draw.rounded_rect(cr, 1, top, w - 2, h - top - 1, 8)
    draw.fill_path(cr, draw.vertical(top, h, "wood_light", "wood_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 2)
    cy = 38
    slot(cr, h, w / 2, cy, 28, 28, "light")
    words(cr, h, "第", w * 0.17, cy, 15, fill="gold_light", family="title")
    words(cr, h, "轮", w * 0.83, cy, 15, fill="gold_light", family="title")


@recipe("floating_tile")
def floating_tile(cr, w, h, ctx, face=1, tilt=0.0):
    """A large standing tile of the hall's decoration, its face shown (`face`, by the two-player faces' number),
    tilted and with a soft glow round it."""
    number, face = face, FACES["two_player"].get(face)
    if face is None:
        ctx.fail(f"no tile face {number}")
    cr.set_source(draw.radial(w / 2, h / 2, 0, max(w, h) / 2, [(0, "gold_light", 0.35), (1, "gold", 0)]))
    cr.paint()
    bw, bh = w * 0.62, h * 0.7
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.rotate(math.radians(tilt))
    cr.translate(-bw / 2, -bh / 2)
    tile_block(cr, bw, bh, bands_for("stand_face", bh))
    fw, fh = bw * 0.86, bh * 0.76
    cr.translate((bw - fw) / 2, bh - fh - bh * 0.05)
    draw_face(cr, fw, fh, face)
    cr.restore()


@recipe("lightning_bolt")
def lightning_bolt(cr, w, h, ctx, seed=1, across=False, branches=2):
    """A bolt of lightning with its glow and side branches: from the top down, or (`across`) from the top left
    to the bottom right."""
    x0, y0 = (w * 0.1, 2) if across else (w / 2, 2)
    x1, y1 = (w * 0.9, h - 2) if across else (w * 0.45, h - 2)
    cr.save()
    cr.set_line_join(draw.cairo.LINE_JOIN_ROUND)
    for width, col, alpha in ((14, "blue_light", 0.15), (7, "blue_light", 0.45), (3.2, "white", 1.0)):
        cr.new_path()
        bolt_path(cr, x0, y0, x1, y1, seed, segments=9)
        for b in range(branches):
            f = 0.3 + 0.3 * b
            bx, by = x0 + (x1 - x0) * f, y0 + (y1 - y0) * f
            ex = bx + (w * 0.3 if b % 2 == 0 else -w * 0.3)
            bolt_path(cr, bx, by, ex, by + h * 0.25, seed + b + 3, segments=4)
        draw.stroke_path(cr, col, width * (0.6 if width < 4 else 1), alpha=alpha)
    cr.restore()


@recipe("flag_pole")
def flag_pole(cr, w, h, ctx):
    """A lacquer flag pole with a gold finial: the flag hangs from it (the pole stands at the picture's left
    half, so that a flag laid from its left edge covers the pole's hoist)."""
    px = w * 0.5
    draw.ellipse(cr, px, 7, 6, 6)
    draw.fill_path(cr, draw.radial(px - 2, 5, 0, 7, [(0, "gold_light"), (1, "gold_dark")]))
    cr.rectangle(px - 3, 12, 6, h - 12)
    draw.fill_path(cr, draw.linear(px - 3, 0, px + 3, 0, [(0, "wood_dark"), (0.4, "wood_light"), (1, "wood_deep")]))
    cr.rectangle(px - 4, 12, 8, 3)
    draw.fill_path(cr, "gold")


@recipe("flag_frames")
def flag_frames(cr, w, h, ctx, frame=0, frames=8, side="right"):
    """A frame of the hall's banner flag waving: vermilion cloth with a gold border and a gold cup, its hoist at
    the pole (the left edge when it flies to the right, the right edge when it flies to the left)."""
    if side not in ("left", "right"):
        ctx.fail(f"a flag flies to the left or the right, not '{side}'")
    if side == "left":
        cr.translate(w, 0)
        cr.scale(-1, 1)
    phase = 2 * math.pi * frame / frames
    top, bottom = h * 0.06, h * 0.94

    def wave(x):
        f = x / w
        return math.sin(phase - f * 2 * math.pi * 1.2) * h * 0.08 * f

    steps = 24
    cr.move_to(0, top)
    for i in range(1, steps + 1):
        x = w * i / steps
        cr.line_to(x, top + wave(x) + h * 0.04 * x / w)
    for i in range(steps, -1, -1):
        x = w * i / steps
        cr.line_to(x, bottom + wave(x) - h * 0.04 * x / w)
    cr.close_path()
    path = cr.copy_path()
    draw.fill_path(cr, draw.vertical(top, bottom, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 2.5)
    folds = draw.cairo.LinearGradient(0, 0, w, 0)  # light and shade across the cloth with the wave
    for i in range(steps + 1):
        shade = math.cos(phase - i / steps * 2 * math.pi * 1.2) * 0.2 * i / steps
        folds.add_color_stop_rgba(i / steps, *((1, 1, 1, shade) if shade > 0 else (0, 0, 0, -shade)))
    cr.append_path(path)
    cr.set_source(folds)
    cr.fill()
    cx = w * 0.55
    cy = h / 2 + wave(cx)
    cr.save()
    cr.translate(cx - h * 0.22, cy - h * 0.26)
    get("trophy_cup")(cr, h * 0.44, h * 0.52, ctx)
    cr.restore()
    cr.rectangle(0, top - 1, 5, bottom - top + 2)  # the hoist's sleeve
    draw.fill_path(cr, draw.vertical(top, bottom, "gold_light", "gold_dark"))


@recipe("shine_bar")
def shine_bar(cr, w, h, ctx):
    """A slanted bar of white light swept across a button."""
    cr.move_to(w * 0.45, 0)
    cr.line_to(w, 0)
    cr.line_to(w * 0.55, h)
    cr.line_to(0, h)
    cr.close_path()
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, "white", 0), (0.5, "white", 0.7), (1, "white", 0)]))


# ---- the pairing screen -----------------------------------------------------------------------------------------


@recipe("grade_title")
def grade_title(cr, w, h, ctx, slot_at=(157, 46)):
    """The pairing screen's title hanging from the top: a vermilion banner with gold rims, "第" and "轮"
    either side of a medallion on which the grade's digit is written."""
    cx, cy = slot_at
    cr.move_to(w * 0.04, 0)
    cr.line_to(w * 0.96, 0)
    cr.line_to(w * 0.9, h * 0.55)
    cr.curve_to(w * 0.75, h * 0.78, w * 0.6, h * 0.8, w / 2, h * 0.98)
    cr.curve_to(w * 0.4, h * 0.8, w * 0.25, h * 0.78, w * 0.1, h * 0.55)
    cr.close_path()
    path = cr.copy_path()
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    cr.save()
    cr.translate(w / 2, 0)
    cr.scale(0.94, 0.92)
    cr.translate(-w / 2, 0)
    cr.append_path(path)
    cr.restore()
    draw.fill_path(cr, draw.vertical(0, h, "red", "red_deep"))
    r = 24
    draw.ellipse(cr, cx, up(h, cy), r + 4, r + 4)
    draw.fill_path(cr, draw.vertical(up(h, cy) - r, up(h, cy) + r, "gold_light", "gold_dark"))
    draw.ellipse(cr, cx, up(h, cy), r, r)
    draw.fill_path(cr, draw.radial(cx, up(h, cy) - 6, 0, r * 1.2, [(0, "#3a1a0c"), (1, "#120602")]))
    words(cr, h, "第", cx - 62, cy, 30, fill="gold_light", outline="red_deep", family="title")
    words(cr, h, "轮", cx + 62, cy, 30, fill="gold_light", outline="red_deep", family="title")


def shield(cr, w, h, inset):
    """A six-sided shield, pointed top and foot, `inset` pixels inside the picture's edge."""
    cr.move_to(w / 2, 2 + inset)
    cr.line_to(w - 10 - inset, h * 0.2 + inset * 0.5)
    cr.line_to(w - 18 - inset, h * 0.72 - inset * 0.4)
    cr.line_to(w / 2, h - 2 - inset)
    cr.line_to(18 + inset, h * 0.72 - inset * 0.4)
    cr.line_to(10 + inset, h * 0.2 + inset * 0.5)
    cr.close_path()


@recipe("vs_emblem")
def vs_emblem(cr, w, h, ctx):
    """The "VS" between the two players: a lacquer shield crossed by a gold bolt, with big gold letters."""
    cx, cy = w / 2, h / 2
    shield(cr, w, h, 0)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"), preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.5)
    shield(cr, w, h, 7)
    draw.fill_path(cr, draw.vertical(0, h, "red", "red_deep"))
    cr.move_to(cx + 10, 10)  # the bolt behind the letters
    cr.line_to(cx - 12, cy + 4)
    cr.line_to(cx + 4, cy + 4)
    cr.line_to(cx - 10, h - 10)
    cr.line_to(cx + 16, cy - 6)
    cr.line_to(cx, cy - 6)
    cr.close_path()
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 0.85, 0.4, 0.55))
    draw.lettering(cr, "VS", cx, cy, h * 0.55, family="latin", gradient=["gold_light", "gold", "orange"],
                   outline="red_deep", max_w=w * 0.7, max_h=h * 0.6)


@recipe("spark_streak")
def spark_streak(cr, w, h, ctx, color="orange_light"):
    """A flying spark: a bright head at the top with a tail fading down behind it."""
    cx = w / 2
    cr.move_to(cx, 0)
    cr.curve_to(cx + w * 0.5, h * 0.1, cx + w * 0.12, h * 0.7, cx, h)
    cr.curve_to(cx - w * 0.12, h * 0.7, cx - w * 0.5, h * 0.1, cx, 0)
    draw.fill_path(cr, draw.linear(0, 0, 0, h, [(0, "white", 1), (0.2, color, 0.9), (1, color, 0)]))
    draw.ellipse(cr, cx, w * 0.45, w * 0.42, w * 0.42)
    draw.fill_path(cr, draw.radial(cx, w * 0.45, 0, w * 0.45, [(0, "white", 1), (1, color, 0)]))


def flame_path(cr, w, h, lean, sway):
    cx = w / 2
    cr.move_to(cx - w * 0.45, h)
    cr.curve_to(cx - w * 0.55, h * 0.6, cx - w * 0.1 + sway, h * 0.45, cx + lean, 0)
    cr.curve_to(cx + w * 0.15 + sway, h * 0.35, cx + w * 0.6, h * 0.55, cx + w * 0.45, h)
    cr.close_path()


@recipe("flame")
def flame(cr, w, h, ctx, lean=0.0, sway=0.0):
    """A tongue of fire rising from its foot, for the pairing screen's row of flames: deep red outside, orange,
    then a yellow-white heart (bright on dark ground, and fit for additive laying)."""
    lean, sway = lean * w, sway * w
    for scale, stops in ((1.0, [(0, "red", 0.0), (0.5, "red", 0.55), (1, "red_dark", 0.85)]),
                         (0.72, [(0, "orange", 0.0), (0.4, "orange", 0.8), (1, "orange", 0.95)]),
                         (0.42, [(0, "gold_light", 0.1), (0.4, "gold_light", 0.9), (1, "white", 1.0)])):
        cr.save()
        cr.translate(w / 2, h)
        cr.scale(scale, scale)
        cr.translate(-w / 2, -h)
        flame_path(cr, w, h, lean, sway)
        cr.restore()
        draw.fill_path(cr, draw.linear(0, 0, 0, h, stops))


@recipe("flame_band")
def flame_band(cr, w, h, ctx):
    """A low band of fire along the foot of the screen, rising higher towards the picture's left end, laid twice
    (the second mirrored) across the screen's foot."""
    rng = ctx.random
    cr.rectangle(0, h * 0.55, w, h * 0.45)
    draw.fill_path(cr, draw.vertical(h * 0.55, h, (0.55, 0.08, 0.02), "red_dark"))
    for k in range(16):
        fw = rng.uniform(40, 80)
        fh = h * rng.uniform(0.55, 1.0) * (1.0 - 0.3 * k / 16)
        x = k * w / 16 - fw / 4
        cr.save()
        cr.translate(x, h - fh)
        flame(cr, fw, fh, ctx, lean=rng.uniform(-0.15, 0.15), sway=rng.uniform(-0.1, 0.1))
        cr.restore()


@recipe("award_band")
def award_band(cr, w, h, ctx):
    """The strip the winner's awards are written on, stretched across: dark, with a gold rule top and foot."""
    cr.rectangle(0, 3, w, h - 6)
    draw.fill_path(cr, draw.vertical(3, h - 3, (0.1, 0.03, 0.02), (0.25, 0.07, 0.03)))
    cr.rectangle(0, 2, w, 2)
    cr.rectangle(0, h - 4, w, 2)
    draw.fill_path(cr, "gold")
    cr.rectangle(0, 6, w, 1)
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 0.9, 0.6, 0.3))


@recipe("scroll_ornament")
def scroll_ornament(cr, w, h, ctx):
    """A gold line ending in a curl at the left, with a lozenge near its right end (laid beside a caption, and
    mirrored on its other side)."""
    cy = h / 2
    cr.move_to(w - 2, cy)
    cr.line_to(h * 0.9, cy)
    cr.curve_to(h * 0.2, cy, h * 0.1, cy - h * 0.4, h * 0.45, cy - h * 0.4)
    cr.curve_to(h * 0.75, cy - h * 0.4, h * 0.75, cy - h * 0.05, h * 0.5, cy - h * 0.05)
    draw.stroke_path(cr, "gold", 2.2)
    cr.move_to(w - 2, cy + 4)
    cr.line_to(h, cy + 4)
    draw.stroke_path(cr, "gold_dark", 1.2)
    corner_knot(cr, w - 14, cy, 6, "gold")


@recipe("wealth_token")
def wealth_token(cr, w, h, ctx):
    """The God of Wealth on a round red token with a gold rim: the prize draw as an award."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    draw.ellipse(cr, cx, cy, r - 3, r - 3)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.3, 0, r, [(0, "red_light"), (1, "red_dark")]))
    cr.save()
    draw.ellipse(cr, cx, cy, r - 3, r - 3)
    cr.clip()
    cr.translate(cx - r * 0.8, cy - r * 0.72)
    get("god_of_wealth")(cr, r * 1.6, r * 1.75, ctx)
    cr.restore()


# ---- the match result ------------------------------------------------------------------------------------------


@recipe("smoke_band")
def smoke_band(cr, w, h, ctx, color="grey"):
    """Low grey smoke rolling along the screen's foot after a lost grade, thickest at the picture's left end."""
    rng = ctx.random
    for k in range(22):
        x = rng.uniform(-20, w + 20)
        r = rng.uniform(30, 70) * (1.2 - 0.5 * x / w)
        y = h - rng.uniform(0, h * 0.5)
        draw.ellipse(cr, x, y, r * 1.4, r * 0.8)
        draw.fill_path(cr, draw.radial(x, y, 0, r * 1.4, [(0, color, 0.55), (1, color, 0)]))
    cr.rectangle(0, h * 0.7, w, h * 0.3)
    draw.fill_path(cr, draw.vertical(h * 0.7, h, (0.2, 0.22, 0.26), (0.08, 0.09, 0.11)))


@recipe("mist_column")
def mist_column(cr, w, h, ctx):
    """A column of cold mist and rain standing at the screen's right edge (mirrored for the left one)."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, "blue_dark", 0), (0.6, "blue_dark", 0.35), (1, "grey_dark", 0.7)]))
    rng = ctx.random
    for _ in range(40):
        x, y, length = rng.uniform(w * 0.2, w), rng.uniform(0, h), rng.uniform(20, 50)
        cr.move_to(x, y)
        cr.line_to(x - length * 0.2, y + length)
        draw.stroke_path(cr, "blue_light", 1.2, alpha=rng.uniform(0.2, 0.5))


@recipe("cracked_seal")
def cracked_seal(cr, w, h, ctx, text="淘汰", color="grey", cracked=False):
    """The lost grade's seal: a grey ink seal, and (`cracked`) the same seal split by cracks as it breaks."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 3
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.3, 0, r, [(0, "grey_dark", 0.75), (1, "black", 0.85)]))
    cr.save()
    get("seal_stamp")(cr, w, h, ctx, text=text, color=color)
    cr.restore()
    if cracked:
        cr.save()
        cr.set_line_join(draw.cairo.LINE_JOIN_MITER)
        for seed, (x1, y1) in enumerate(((cx + r, cy - r * 0.4), (cx - r, cy + r * 0.5), (cx + r * 0.2, cy + r))):
            cr.new_path()
            bolt_path(cr, cx, cy - r * 0.95, x1, y1, seed + 2, segments=6, jag=0.12)
            draw.stroke_path(cr, "black", 3.2)
            cr.new_path()
            bolt_path(cr, cx, cy - r * 0.95, x1, y1, seed + 2, segments=6, jag=0.12)
            draw.stroke_path(cr, "grey_light", 1, alpha=0.7)
        cr.restore()


@recipe("ribbon_half")
def ribbon_half(cr, w, h, ctx):
    """The left half of the victory banner flung across the screen (its mirror the right half): a vermilion
    band with gold edges, rising to the right edge where the halves meet, its left end frayed into light."""
    cr.move_to(0, h * 0.45)
    cr.curve_to(w * 0.4, h * 0.35, w * 0.75, h * 0.15, w, h * 0.1)
    cr.line_to(w, h * 0.9)
    cr.curve_to(w * 0.75, h * 0.85, w * 0.4, h * 0.7, 0, h * 0.62)
    cr.close_path()
    path = cr.copy_path()
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, "red", 0), (0.3, "red", 0.85), (1, "red_dark", 1)]))
    cr.append_path(path)
    seamless_stroke(cr, w, h, draw.linear(0, 0, w, 0, [(0, "gold", 0), (0.3, "gold", 1), (1, "gold_light", 1)]), 3)
    for k in range(9):  # light fraying off the left end
        y = h * (0.42 + k * 0.025)
        cr.move_to(w * 0.25, y)
        cr.line_to(0, y + (k - 4) * 3)
        draw.stroke_path(cr, "gold_light", 1, alpha=0.4)


@recipe("sparkle_cluster")
def sparkle_cluster(cr, w, h, ctx, count=9):
    """A scatter of twinkles of many sizes, thrown over the winner's emblem."""
    rng = ctx.random
    for _ in range(count):
        x, y, r = rng.uniform(w * 0.1, w * 0.9), rng.uniform(h * 0.1, h * 0.9), rng.uniform(6, 22)
        cr.set_source(draw.radial(x, y, 0, r, [(0, "white", 0.5), (1, "gold_light", 0)]))
        cr.paint()
        sparkle_star(cr, x, y, r, "white")


@recipe("victory_medal")
def victory_medal(cr, w, h, ctx, text="胜"):
    """The winner's medal: a gold disc with a beaded ring, a red heart and a big gold character, ribbons under."""
    cx, cy, r = w / 2, h * 0.45, min(w, h * 0.9) / 2 - 4
    for side in (-1, 1):  # the ribbons hanging below
        cr.move_to(cx + side * r * 0.15, cy + r * 0.5)
        cr.line_to(cx + side * r * 0.75, h - 2)
        cr.line_to(cx + side * r * 0.45, h - 12)
        cr.line_to(cx + side * r * 0.2, h - 2)
        cr.close_path()
        draw.fill_path(cr, draw.vertical(cy, h, "red", "red_dark"), preserve=True)
        draw.stroke_path(cr, "gold", 1.5)
    cr.save()
    cr.translate(cx - r, cy - r)
    grade_medallion(cr, 2 * r, 2 * r, ctx)
    cr.restore()
    draw.lettering(cr, text, cx, cy, r * 1.0, family="title", gradient=["gold_light", "gold", "gold_dark"],
                   outline="red_deep", max_w=r * 1.2, max_h=r * 1.2)


@recipe("champion_emblem")
def champion_emblem(cr, w, h, ctx, text="冠军", glow=False):
    """The champion's emblem: a gold cup between two laurel wings over a ribbon, with the word below; with
    `glow`, its light only (laid additively over it)."""
    if glow:
        cr.set_source(draw.radial(w / 2, h / 2, 0, w / 2, [(0, "white", 0.9), (0.4, "gold_light", 0.5),
                                                         (1, "gold", 0)]))
        cr.save()
        cr.translate(w / 2, h / 2)
        cr.scale(1, h / w)
        cr.arc(0, 0, w / 2, 0, 2 * math.pi)
        cr.restore()
        cr.fill()
        return
    cx = w / 2
    laurel(cr, cx, h * 0.4, h * 0.4, color="gold", alpha=0.95, leaves=10)
    cr.save()
    cr.translate(cx - h * 0.3, h * 0.02)
    get("trophy_cup")(cr, h * 0.6, h * 0.66, ctx)
    cr.restore()
    cr.save()
    cr.translate(w * 0.04, h * 0.52)
    get("ribbon")(cr, w * 0.92, h * 0.48, ctx, text=text)
    cr.restore()


@recipe("revive_button")
def revive_button(cr, w, h, ctx, text="复活", cost_at=(62, 49)):
    """The revive button: a red button with a dark slot at `cost_at` where the table writes the cost (an icon
    and its amount), "重赛本轮" under the slot and the button's word at its right."""
    get("button")(cr, w, h, ctx, style="red")
    cx, cy = cost_at
    slot(cr, h, cx, cy, 116, 28)
    words(cr, h, "重赛本轮", cx, cy - 27, 13, fill="cream", outline="red_deep")
    size = draw.fit_size(cr, text, "title", h * 0.5, w - cx - 64, h * 0.6)
    draw.lettering(cr, text, (cx + 58 + w) / 2, up(h, cy - 6), size, family="title",
                   gradient=["white", "cream", "gold_light"], outline="red_deep", shadow=False)

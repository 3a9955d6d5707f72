"""The betting tables' own look: the banker table's felt with its three areas and the banker's dais, the chips of
the ten denominations, the dice and their cup, the desk clock, the name plates, the own panel and chip tray, the
round's lights, flares and banners, and the banker queue's, history's and help's small pieces.

Every picture here sits on the hall's one palette and reuses the shared helpers (raised buttons, lacquer bodies,
lettering); sizes and the points the table lays them at are given by the manifest that names them.
"""
import math

from .. import draw, palette
from . import backgrounds, buttons, frames, objects, recipe

# ---- the banker table's felt ------------------------------------------------------------------------------------

# The three areas in picture coordinates (y down, 450 high): 160 x 158 boxes whose feet stand 114 above the
# bottom, 168 apart from x 152; the names are the areas' own, printed faintly where the chips pile.
AREA_NAMES = ("顺门", "天门", "地门")
AREA_LEFT, AREA_STEP, AREA_W, AREA_H, AREA_FOOT = 152, 168, 160, 158, 114


def area_box(i, h):
    return AREA_LEFT + AREA_STEP * i, h - AREA_FOOT - AREA_H, AREA_W, AREA_H


def dais(cr, w, h):
    """The banker's place at the top middle: a lacquered half-round dais, gold-edged, with a faint 庄."""
    cx, top, half, depth = w / 2, 8, 74, 190
    cr.move_to(cx - half, top)
    cr.line_to(cx + half, top)
    cr.line_to(cx + half, top + depth * 0.55)
    cr.curve_to(cx + half, top + depth, cx - half, top + depth, cx - half, top + depth * 0.55)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(top, top + depth, palette.mix("jade_dark", "jade_deep", 0.4), "jade_dark"),
                   preserve=True)
    draw.stroke_path(cr, "gold_dark", 2.2, preserve=True)
    cr.save()
    cr.clip()
    draw.outlined_text(cr, "庄", cx, top + depth * 0.68, 54, family="title", fill=palette.mix("jade", "gold", 0.18),
                       outline=palette.mix("jade_dark", "jade_deep", 0.5), width=2)
    cr.restore()
    cr.move_to(cx - half + 8, top)
    cr.line_to(cx - half + 8, top + depth * 0.55)
    cr.curve_to(cx - half + 8, top + depth - 12, cx + half - 8, top + depth - 12, cx + half - 8, top + depth * 0.55)
    cr.line_to(cx + half - 8, top)
    draw.stroke_path(cr, "gold", 0.9, alpha=0.5)


def wall_mat(cr, x, y, w, h):
    """The dark strip the wall of face-down tiles stands on."""
    draw.rounded_rect(cr, x, y, w, h, 8)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.22), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.2, alpha=0.7)


def clock_mat(cr, x, y, w, h):
    """A faint rounded ground under the desk clock and the phase plate beside it."""
    draw.rounded_rect(cr, x, y, w, h, h / 2)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.16))


def betting_area(cr, x, y, w, h, name):
    """One area: a sunk inlay with a gold edge, a band at the top for the total and one at the foot for the own
    bet, the area's name large and faint where the chips pile."""
    draw.rounded_rect(cr, x + 2, y + 3, w - 4, h - 4, 14)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.25))
    draw.rounded_rect(cr, x, y, w, h, 14)
    draw.fill_path(cr, draw.radial(x + w / 2, y + h * 0.4, 0, w * 0.8,
                                   [(0, palette.lighter("jade", 0.08)), (1, palette.darker("jade", 0.18))]),
                   preserve=True)
    draw.stroke_path(cr, "gold", 2.4)
    draw.rounded_rect(cr, x + 5, y + 5, w - 10, h - 10, 10)
    draw.stroke_path(cr, "gold_light", 0.8, alpha=0.45)
    for band_y in (y + 4, y + h - 21):  # the total's band, the own bet's band
        draw.rounded_rect(cr, x + 18, band_y, w - 36, 19, 9.5)
        draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.3))
    draw.outlined_text(cr, name, x + w / 2, y + h * 0.32, 34, family="title",
                       fill=palette.mix("jade", "gold_light", 0.4), outline=palette.darker("jade", 0.35), width=2)


@recipe("banker_felt")
def banker_felt(cr, w, h, ctx):
    """The banker table from above: jade felt in a lacquered rim, the banker's dais at the top with the wall's
    strip to its right and the clock's ground to its left, and the three betting areas in a row below."""
    rim = 12
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.vertical(0, h, "wood_light", "wood_deep"))
    backgrounds.wood_grain(cr, w, h, ctx)
    cr.save()
    draw.rounded_rect(cr, rim, rim, w - 2 * rim, h - 2 * rim, 30)
    cr.clip()
    backgrounds.felt(cr, w, h, ctx, "jade")
    backgrounds.wind_rose(cr, w / 2, h * 0.56, 150, alpha=0.06)
    dais(cr, w, h)
    wall_mat(cr, 474, h - 344, 166, 74)
    clock_mat(cr, 172, h - 340, 150, 76)
    for i, name in enumerate(AREA_NAMES):
        betting_area(cr, *area_box(i, h), name)
    backgrounds.inner_shadow(cr, rim, rim, w - 2 * rim, h - 2 * rim, 30, 12)
    cr.restore()
    draw.rounded_rect(cr, rim, rim, w - 2 * rim, h - 2 * rim, 30)
    draw.stroke_path(cr, "gold", 2.5)
    draw.rounded_rect(cr, rim + 4, rim + 4, w - 2 * rim - 8, h - 2 * rim - 8, 26)
    draw.stroke_path(cr, "red", 1.4, alpha=0.8)
    draw.rounded_rect(cr, rim - 5, rim - 5, w - 2 * rim + 10, h - 2 * rim + 10, 34)
    draw.stroke_path(cr, "gold_dark", 1.0)
    for cx, cy, sx, sy in ((rim + 14, rim + 14, 1, 1), (w - rim - 14, rim + 14, -1, 1),
                           (rim + 14, h - rim - 14, 1, -1), (w - rim - 14, h - rim - 14, -1, -1)):
        corner_fret(cr, cx, cy, sx, sy)


def corner_fret(cr, x, y, sx, sy, size=16):
    """A small gold fret in a corner of the felt, its arms running along the two edges."""
    cr.move_to(x, y + sy * size)
    cr.line_to(x, y)
    cr.line_to(x + sx * size, y)
    cr.move_to(x + sx * 5, y + sy * size * 0.6)
    cr.line_to(x + sx * 5, y + sy * 5)
    cr.line_to(x + sx * size * 0.6, y + sy * 5)
    draw.stroke_path(cr, "gold", 1.6, alpha=0.85)
    frames.corner_knot(cr, x, y, 3.5, "gold")


# ---- chips ---------------------------------------------------------------------------------------------------------

# The ten denominations by picture number 1 to 10: face colour, edge stripes, the value as printed on the chip.
CHIPS = {
    1: ("#e8e4da", "#3b6ea8", "100"),
    2: ("#3aa657", "white", "500"),
    3: ("#2f6fc4", "white", "1千"),
    4: ("#1f8a80", "white", "2千"),
    5: ("#7b3fb0", "white", "5千"),
    6: ("#f08a24", "white", "1万"),
    7: ("#d23a24", "white", "10万"),
    8: ("#c2266e", "white", "20万"),
    9: ("#2b2b33", "#e7b84a", "50万"),
    10: ("#e7b84a", "#8e1c10", "100万"),
}


def chip_text_colors(face):
    """Light chips carry dark ink, dark ones cream."""
    r, g, b = palette.color(face)
    return ("#2a1a10", "white") if 0.3 * r + 0.59 * g + 0.11 * b > 0.7 else ("white", palette.darker(face, 0.55))


@recipe("denomination_chip")
def denomination_chip(cr, w, h, ctx, index=1, tilt=0.0):
    """A betting chip of one of the ten denominations: a thick disc with an edge of stripes, a gold inner ring
    and the value in the middle, large enough to read; `tilt` squashes it into a chip lying on the cloth."""
    if index not in CHIPS:
        ctx.fail(f"a chip is numbered 1 to 10, not {index}")
    face, stripe, text = CHIPS[index]
    squash = 1.0 - tilt
    cx, r = w / 2, min(w, h / squash) / 2 - 1
    thick = max(2.0, r * 0.14) if tilt else max(1.5, r * 0.07)
    cy = r * squash + 0.5
    draw.ellipse(cr, cx, cy + thick, r, r * squash)  # the chip's edge seen below its face
    draw.fill_path(cr, palette.darker(face, 0.45))
    draw.ellipse(cr, cx, cy, r, r * squash)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.4, 0, r * 1.3, [(0, palette.lighter(face, 0.25)), (1, face)]))
    cr.save()
    cr.translate(cx, cy)
    cr.scale(1, squash)
    for k in range(6):  # edge stripes
        a0 = k * math.pi / 3 - 0.2
        cr.arc(0, 0, r * 0.86, a0, a0 + 0.4)
        draw.stroke_path(cr, stripe, r * 0.22)
    draw.ellipse(cr, 0, 0, r * 0.66, r * 0.66)
    draw.stroke_path(cr, "gold", max(1.0, r * 0.07))
    draw.ellipse(cr, 0, 0, r * 0.6, r * 0.6)
    draw.fill_path(cr, draw.radial(0, -r * 0.2, 0, r * 0.7, [(0, palette.lighter(face, 0.35)), (1, face)]))
    ink, rim = chip_text_colors(face)
    size = draw.fit_size(cr, text, "latin", r * 0.62, r * 1.12, r * 0.7)
    draw.outlined_text(cr, text, 0, 0, size, family="latin", fill=ink, outline=rim, width=max(1.0, size * 0.16))
    cr.restore()
    draw.ellipse(cr, cx, cy, r, r * squash)
    draw.stroke_path(cr, palette.darker(face, 0.55), 0.8)


@recipe("chip_cover")
def chip_cover(cr, w, h, ctx):
    """Laid over a chip that cannot be bet now: a dark veil with a red slash across."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.cairo.SolidPattern(0.05, 0.05, 0.05, 0.55))
    cr.move_to(cx - r * 0.55, cy + r * 0.55)
    cr.line_to(cx + r * 0.55, cy - r * 0.55)
    cr.set_line_cap(draw.cairo.LINE_CAP_ROUND)
    draw.stroke_path(cr, "red_light", max(2, r * 0.16), alpha=0.85)


@recipe("ring_light")
def ring_light(cr, w, h, ctx, color="gold_light", width=0.22):
    """A soft ring of light round a chip: brightest on the ring, fading inward and outward."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    inner = r * (1 - 2 * width)
    cr.set_source(draw.radial(cx, cy, inner * 0.6, r, [(0, color, 0), (0.45, color, 0.5), (0.6, "white", 0.95),
                                                         (0.75, color, 0.5), (1, color, 0)]))
    cr.paint()


# ---- dice and the cup --------------------------------------------------------------------------------------------

@recipe("tumbling_die")
def tumbling_die(cr, w, h, ctx, value=1, turn=0.35):
    """A die caught turning: its face of `value` seen from above, with two side faces showing in perspective."""
    if value not in objects.PIPS:
        ctx.fail(f"a die face is 1 to 6, not {value}")
    s = min(w, h) * 0.62
    side = min(w, h) * 0.3
    cx, cy = w / 2 - side * 0.25, h / 2 + side * 0.15
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(-turn)
    x0, y0 = -s / 2, -s / 2
    # the right and lower side faces, in shade
    cr.move_to(x0 + s, y0)
    cr.line_to(x0 + s + side * 0.5, y0 - side * 0.35)
    cr.line_to(x0 + s + side * 0.5, y0 + s - side * 0.35)
    cr.line_to(x0 + s, y0 + s)
    cr.close_path()
    draw.fill_path(cr, "ivory_edge", preserve=True)
    draw.stroke_path(cr, "#6b5a3a", 0.8)
    cr.move_to(x0, y0)
    cr.line_to(x0 + side * 0.5, y0 - side * 0.35)
    cr.line_to(x0 + s + side * 0.5, y0 - side * 0.35)
    cr.line_to(x0 + s, y0)
    cr.close_path()
    draw.fill_path(cr, "ivory_shade", preserve=True)
    draw.stroke_path(cr, "#6b5a3a", 0.8)
    cr.translate(x0, y0)
    objects.die(cr, s, s, ctx, value=value)
    cr.restore()


@recipe("dice_plate")
def dice_plate(cr, w, h, ctx):
    """The dish the dice are shaken on: a shallow lacquered plate seen from the front, gold-rimmed."""
    cx = w / 2
    rx, ry = w / 2 - 2, h * 0.3
    base = h - ry - 3
    draw.ellipse(cr, cx, base + 2, rx, ry)
    draw.fill_path(cr, "wood_deep")
    draw.ellipse(cr, cx, base, rx, ry)
    draw.fill_path(cr, draw.vertical(base - ry, base + ry, "red", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 2)
    draw.ellipse(cr, cx, base - 2, rx * 0.8, ry * 0.72)
    draw.fill_path(cr, draw.radial(cx, base - ry * 0.5, 0, rx, [(0, "jade_light"), (1, "jade_dark")]),
                   preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.2)


@recipe("dice_lid")
def dice_lid(cr, w, h, ctx):
    """The cup's lid: a vermilion dome with gold bands and a round gold knob, open at its foot."""
    cx, foot = w / 2, h - 4
    rx = w / 2 - 3
    top = h * 0.2
    cr.move_to(cx - rx, foot)
    cr.curve_to(cx - rx, top - h * 0.05, cx + rx, top - h * 0.05, cx + rx, foot)
    cr.curve_to(cx + rx * 0.5, foot + 4, cx - rx * 0.5, foot + 4, cx - rx, foot)
    cr.close_path()
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, "red_dark"), (0.35, "red_light"), (0.7, "red"),
                                                 (1, "red_deep")]), preserve=True)
    draw.stroke_path(cr, "gold_deep", 1.4)
    for t in (0.72, 0.9):  # gold bands round the dome
        y = top + (foot - top) * t
        half = rx * (0.55 + 0.45 * t)
        cr.move_to(cx - half, y)
        cr.curve_to(cx - half * 0.5, y + 5, cx + half * 0.5, y + 5, cx + half, y)
        draw.stroke_path(cr, "gold", 3)
    draw.ellipse(cr, cx - rx * 0.35, top + h * 0.2, rx * 0.16, h * 0.12)  # shine
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.25))
    draw.ellipse(cr, cx, top - 2, w * 0.1, w * 0.1)  # knob
    draw.fill_path(cr, draw.radial(cx - 2, top - 4, 0, w * 0.1, [(0, "gold_light"), (1, "gold_dark")]),
                   preserve=True)
    draw.stroke_path(cr, "gold_deep", 1)


# ---- the desk: clock, phase plates, name plates, the own panel --------------------------------------------------

@recipe("desk_clock")
def desk_clock(cr, w, h, ctx, face_center=31):
    """A round alarm clock on two feet, bells on top and a cream face for the seconds; `face_center` is the
    height of the face's middle above the picture's foot, where the hall lays the digits."""
    cx, cy = w / 2, h - face_center
    r = min(w / 2 - 3, face_center - 4)
    for sx in (-1, 1):  # bells
        draw.ellipse(cr, cx + sx * r * 0.72, cy - r * 0.95, r * 0.34, r * 0.26)
        draw.fill_path(cr, draw.vertical(cy - r * 1.2, cy - r * 0.7, "gold_light", "gold_dark"), preserve=True)
        draw.stroke_path(cr, "gold_deep", 1)
        cr.move_to(cx + sx * r * 0.5, cy + r * 0.8)  # feet
        cr.line_to(cx + sx * r * 0.78, h - 1)
        draw.stroke_path(cr, "gold_dark", 3)
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(cy - r, cy + r, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 2.2)
    draw.ellipse(cr, cx, cy, r * 0.74, r * 0.74)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.3, 0, r, [(0, "cream"), (1, "ivory_shade")]), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.2)
    for k in range(12):  # hour marks round the face, outside the digits
        a = k * math.pi / 6
        cr.move_to(cx + math.cos(a) * r * 0.66, cy + math.sin(a) * r * 0.66)
        cr.line_to(cx + math.cos(a) * r * 0.72, cy + math.sin(a) * r * 0.72)
    draw.stroke_path(cr, "wood", 1.2)


@recipe("phase_plate")
def phase_plate(cr, w, h, ctx, text, fill="gold_light", style="night", alpha=0.82):
    """A round-ended plate with a caption: the round's phase beside the clock, and the tips shown to a player
    who came in during a round."""
    frames.body(cr, w, h, style, h / 2 - 1, 2, 0, alpha)
    draw.rounded_rect(cr, 3, 3, w - 6, h - 6, h / 2 - 3)
    draw.stroke_path(cr, "gold_dark", 1.2)
    size = draw.fit_size(cr, text, "label", h * 0.56, w - h * 0.8, h * 0.64)
    draw.outlined_text(cr, text, w / 2, h / 2, size, fill=fill, outline="wood_deep")


@recipe("name_plate")
def name_plate(cr, w, h, ctx, own=False):
    """The plate under a seat's head for its name and gold: dark lacquer for others, warm gold for one's own."""
    top, bottom, edge = ("gold_light", "gold", "gold_deep") if own else ("#3a2a22", "#140c08", "gold_dark")
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, min(8, h / 2 - 1))
    cr.push_group()
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, min(8, h / 2 - 1))
    draw.fill_path(cr, draw.vertical(0, h, top, bottom))
    cr.pop_group_to_source()
    cr.paint_with_alpha(1.0 if own else 0.85)
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, min(8, h / 2 - 1))
    draw.stroke_path(cr, edge, 1.4)
    cr.move_to(6, h * 0.5)
    cr.line_to(w - 6, h * 0.5)
    draw.stroke_path(cr, edge, 0.6, alpha=0.5)


@recipe("banker_plate")
def banker_plate(cr, w, h, ctx):
    """The banker's board under its head: a vermilion plate with gold trim and a small 庄 seal at its left."""
    frames.body(cr, w, h, "lacquer", 8, 2, 0)
    draw.rounded_rect(cr, 3, 3, w - 6, h - 6, 6)
    draw.stroke_path(cr, "gold", 1.4)
    r = h * 0.3
    draw.ellipse(cr, r + 5, h / 2, r, r)
    draw.fill_path(cr, draw.vertical(h / 2 - r, h / 2 + r, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 1.2)
    draw.outlined_text(cr, "庄", r + 5, h / 2, r * 1.3, family="title", fill="gold_light", outline="red_deep")


@recipe("round_mask")
def round_mask(cr, w, h, ctx):
    """A stencil: an opaque disc filling the picture."""
    draw.ellipse(cr, w / 2, h / 2, w / 2, h / 2)
    draw.fill_path(cr, "white")


@recipe("own_bar")
def own_bar(cr, w, h, ctx, name=(60, 172), slots=((196, 306), (326, 522))):
    """The own panel along the bottom: a lacquered bar with a light parchment plate for the name (written in dark
    ink) and sunk dark slots for the gems and the gold (x ranges), whose figures are light."""
    frames.body(cr, w, h, "lacquer", 10, 2, 0)
    cr.rectangle(0, h - 3, w, 3)
    draw.fill_path(cr, "wood_deep")
    draw.rounded_rect(cr, 3, 3, w - 6, h - 6, 8)
    draw.stroke_path(cr, "gold", 1.2)
    x0, x1 = name
    draw.rounded_rect(cr, x0, h * 0.18, x1 - x0, h * 0.66, h * 0.2)
    draw.fill_path(cr, draw.vertical(h * 0.18, h * 0.84, "cream", "parchment"), preserve=True)
    draw.stroke_path(cr, "gold", 1.2)
    for x0, x1 in slots:
        draw.rounded_rect(cr, x0, h * 0.22, x1 - x0, h * 0.6, h * 0.3)
        draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.4), preserve=True)
        draw.stroke_path(cr, "gold_dark", 0.8)


@recipe("chip_tray")
def chip_tray(cr, w, h, ctx):
    """The tray the five chips of the room stand in: a jade-lined wooden tray seen slightly from above."""
    draw.rounded_rect(cr, 1, 4, w - 2, h - 5, 12)
    draw.fill_path(cr, draw.vertical(0, h, "wood_light", "wood_deep"), preserve=True)
    draw.stroke_path(cr, "gold", 1.6)
    draw.rounded_rect(cr, 8, 9, w - 16, h - 22, 9)
    draw.fill_path(cr, draw.vertical(9, h - 13, "jade_dark", "jade_deep"), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1)


# ---- buttons -------------------------------------------------------------------------------------------------------

def history_glyph(cr, cx, cy, s, color):
    """A scroll with ruled lines: the past rounds."""
    draw.rounded_rect(cr, cx - s * 0.45, cy - s * 0.55, s * 0.9, s * 1.1, s * 0.12)
    draw.fill_path(cr, color, preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.2)
    for k in range(3):
        y = cy - s * 0.25 + k * s * 0.25
        draw.ellipse(cr, cx - s * 0.25, y, s * 0.07, s * 0.07)
        draw.fill_path(cr, "red" if k != 1 else "jade")
        cr.move_to(cx - s * 0.1, y)
        cr.line_to(cx + s * 0.3, y)
        draw.stroke_path(cr, "wood", 1.4)


def help_glyph(cr, cx, cy, s, color):
    lay = draw.layout(cr, "?", "latin", s * 1.3)
    cr.save()
    cr.new_path()
    draw.text_path_centered(cr, lay, cx, cy)
    draw.stroke_path(cr, "wood_deep", 2.5, preserve=True)
    draw.fill_path(cr, color)
    cr.restore()


GLYPHS = {"history": history_glyph, "help": help_glyph}


@recipe("round_glyph_button")
def round_glyph_button(cr, w, h, ctx, glyph="help", state="normal", style="wood"):
    """A round raised button with a gold rim and a cream glyph: the desk's history and help."""
    if glyph not in GLYPHS:
        ctx.fail(f"unknown glyph '{glyph}' (known: {', '.join(sorted(GLYPHS))})")
    light, main, dark, _ = buttons.face_colors(style, state)
    r = min(w, h) / 2 - 1.5
    cx, cy = w / 2, h / 2
    sink = 1.5 if state == "pressed" else 0
    draw.ellipse(cr, cx, cy + 1.5, r, r)
    draw.fill_path(cr, palette.darker(dark, 0.4))
    draw.ellipse(cr, cx, cy + sink, r - 0.5, r - 0.5)
    draw.fill_path(cr, draw.vertical(0, h, light, main), preserve=True)
    draw.stroke_path(cr, "gold", max(1.5, r * 0.1))
    GLYPHS[glyph](cr, cx, cy + sink, r * 0.9, "cream")


@recipe("seal_button")
def seal_button(cr, w, h, ctx, text, sub="", style="red", state="normal", number_at=None, margins=(0, 0)):
    """A tall raised button: a word on top, and below it a second line or (with `number_at`, the height above
    the foot) a sunk window where the hall writes a number; `margins` leave that much clear picture at the left
    and right, so that the body stands where the hall's number falls."""
    buttons.check_style(ctx, style, state)
    left, right = margins
    if left or right:
        cr.save()
        cr.translate(left, 0)
        seal_button(cr, w - left - right, h, ctx, text, sub, style, state, number_at)
        cr.restore()
        return
    buttons.button(cr, w, h, ctx, style=style, state=state, radius=h * 0.22)
    _, _, _, ink = buttons.face_colors(style, state)
    top = h * 0.32
    size = draw.fit_size(cr, text, "label", h * 0.3, w - 10, h * 0.34)
    draw.outlined_text(cr, text, w / 2, top, size, fill=ink,
                       outline=palette.darker(palette.BUTTON_STYLES[style][2], 0.45))
    if number_at is not None:
        cy = h - number_at
        draw.rounded_rect(cr, w * 0.22, cy - 8, w * 0.56, 16, 6)
        draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.45), preserve=True)
        draw.stroke_path(cr, "gold_dark", 0.8)
    elif sub:
        size = draw.fit_size(cr, sub, "label", h * 0.24, w - 10, h * 0.28)
        draw.outlined_text(cr, sub, w / 2, h * 0.64, size, fill="gold_light",
                           outline=palette.darker(palette.BUTTON_STYLES[style][2], 0.45))


# ---- lights, flares and burst stars -------------------------------------------------------------------------------

@recipe("area_glow")
def area_glow(cr, w, h, ctx, color="gold_light", inset=10, radius=16):
    """Light round a betting area: a glowing rounded frame, soft outside and inside, with a faint wash over
    the area; drawn to add to the felt."""
    for k in range(inset, 0, -1):
        draw.rounded_rect(cr, inset - k, inset - k, w - 2 * (inset - k), h - 2 * (inset - k), radius + k)
        draw.stroke_path(cr, color, 2.0, alpha=0.08 + 0.5 * (1 - k / inset) ** 2)
    draw.rounded_rect(cr, inset, inset, w - 2 * inset, h - 2 * inset, radius)
    draw.stroke_path(cr, "white", 2.5, alpha=0.9)
    draw.rounded_rect(cr, inset + 2, inset + 2, w - 2 * inset - 4, h - 2 * inset - 4, radius - 2)
    draw.fill_path(cr, draw.radial(w / 2, h / 2, 0, max(w, h) * 0.6, [(0, color, 0.28), (1, color, 0.05)]))


@recipe("flare")
def flare(cr, w, h, ctx, color="gold_light", points=4, core=0.18):
    """A star flare: a round glow with long thin rays, brightest in the middle."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    cr.set_source(draw.radial(cx, cy, 0, r * 0.7, [(0, "white", 1), (core, color, 0.8), (1, color, 0)]))
    cr.paint()
    for k in range(points * 2):
        a = k * math.pi / points
        length = r if k % 2 == 0 else r * 0.55
        width = r * (0.07 if k % 2 == 0 else 0.045)
        cr.save()
        cr.translate(cx, cy)
        cr.rotate(a)
        cr.move_to(0, -width)
        cr.line_to(length, 0)
        cr.line_to(0, width)
        cr.close_path()
        cr.set_source(draw.linear(0, 0, length, 0, [(0, "white", 0.95), (0.4, color, 0.6), (1, color, 0)]))
        cr.fill()
        cr.restore()


def ray_fan(cr, cx, cy, r, rays, inner, width, stops):
    """`rays` thin spikes evenly round (cx, cy), each from `inner` to 1 of the radius r and `width` of r wide at
    its root, lit along its length by the gradient `stops` (0 at the centre, r at the tip)."""
    for k in range(rays):
        cr.save()
        cr.translate(cx, cy)
        cr.rotate(k * 2 * math.pi / rays)
        cr.move_to(r * inner, -r * width)
        cr.line_to(r, 0)
        cr.line_to(r * inner, r * width)
        cr.close_path()
        cr.set_source(draw.linear(0, 0, r, 0, stops))
        cr.fill()
        cr.restore()


@recipe("burst")
def burst(cr, w, h, ctx, color="gold_light", rays=12):
    """A small burst of rays round a bright heart, drawn to be scaled up many times over."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    ray_fan(cr, cx, cy, r, rays, 0.15, 0.06, [(0, "white", 0.9), (1, color, 0)])
    cr.set_source(draw.radial(cx, cy, 0, r * 0.4, [(0, "white", 1), (0.5, color, 0.6), (1, color, 0)]))
    cr.paint()


@recipe("wing")
def wing(cr, w, h, ctx, color="gold"):
    """A left wing of gold feathers, its root at the top right corner: the banker's arrival."""
    feathers = 7
    root_x, root_y = w - 6, 8
    for k in reversed(range(feathers)):
        t = k / (feathers - 1)
        length = w * (0.95 - 0.45 * t) if k else w * 0.95
        angle = math.radians(172 - 58 * t)
        width = h * (0.16 - 0.05 * t)
        cr.save()
        cr.translate(root_x, root_y)
        cr.rotate(angle)
        cr.move_to(0, 0)
        cr.curve_to(length * 0.35, -width, length * 0.8, -width * 0.9, length, 0)
        cr.curve_to(length * 0.8, width * 0.6, length * 0.35, width * 0.7, 0, 0)
        cr.close_path()
        cr.set_source(draw.linear(0, 0, length, 0, [(0, "white"), (0.35, "gold_light"), (1, palette.color(color))]))
        cr.fill_preserve()
        draw.stroke_path(cr, "gold_dark", 1.0)
        cr.move_to(length * 0.1, 0)
        cr.line_to(length * 0.85, 0)
        draw.stroke_path(cr, "gold_deep", 0.8, alpha=0.6)
        cr.restore()
    draw.ellipse(cr, root_x - 4, root_y + 4, 8, 8)
    draw.fill_path(cr, draw.radial(root_x - 5, root_y + 3, 0, 8, [(0, "white"), (1, "gold")]))


# ---- banners, stamps and lettering ---------------------------------------------------------------------------------

@recipe("verdict_title")
def verdict_title(cr, w, h, ctx, text, color="red", sub=""):
    """The banker's verdict over the table: a fan of gold rays rising behind a scroll-ended band, big gold
    lettering on the band, three coins on its top edge and an optional small line below."""
    band_y, band_h = h * 0.34, h * 0.4
    cx, cy = w / 2, band_y + band_h / 2
    cr.save()
    cr.rectangle(0, 0, w, cy)
    cr.clip()
    for k in range(15):  # rays, only above the band's middle
        a = math.pi + (k + 0.5) * math.pi / 15
        cr.move_to(cx, cy)
        cr.arc(cx, cy, h * 0.62, a - 0.05, a + 0.05)
        cr.close_path()
    cr.set_source(draw.radial(cx, cy, 0, h * 0.62, [(0, "gold_light", 0.9), (1, "gold", 0)]))
    cr.fill()
    cr.restore()
    cr.move_to(w * 0.08, band_y)
    cr.line_to(w * 0.92, band_y)
    cr.line_to(w * 0.98, band_y + band_h / 2)
    cr.line_to(w * 0.92, band_y + band_h)
    cr.line_to(w * 0.08, band_y + band_h)
    cr.line_to(w * 0.02, band_y + band_h / 2)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(band_y, band_y + band_h, palette.lighter(color, 0.15),
                                     palette.darker(color, 0.4)), preserve=True)
    draw.stroke_path(cr, "gold", 2.5)
    for k, dx in enumerate((-0.16, 0.0, 0.16)):  # coins on the band's top edge
        r = h * (0.07 if k == 1 else 0.055)
        draw.ellipse(cr, cx + dx * w, band_y - r * 0.2, r, r)
        draw.fill_path(cr, draw.radial(cx + dx * w - r * 0.3, band_y - r * 0.5, 0, r * 1.2,
                                       [(0, "gold_light"), (1, "gold_dark")]), preserve=True)
        draw.stroke_path(cr, "gold_deep", 1.2)
    draw.lettering(cr, text, cx, cy - h * 0.01, h * 0.5, family="title",
                   gradient=["gold_light", "gold", "gold_dark"], outline="red_deep", max_w=w * 0.8, max_h=h * 0.5,
                   letter_spacing=h * 0.04)
    if sub:
        draw.outlined_text(cr, sub, cx, band_y + band_h + h * 0.1, h * 0.12, fill="cream", outline="red_deep")


@recipe("result_mark")
def result_mark(cr, w, h, ctx, text="胜", won=True, color=None):
    """A round seal in the history grid: vermilion for an area that beat the banker, jade for one that did not;
    `color` gives a seal of another colour (the dice's small, big and triple)."""
    color = color or ("red" if won else "jade_dark")
    r = min(w, h) / 2 - 1.5
    draw.ellipse(cr, w / 2, h / 2 + 1, r, r)
    draw.fill_path(cr, palette.darker(color, 0.5))
    draw.ellipse(cr, w / 2, h / 2, r, r)
    draw.fill_path(cr, draw.radial(w / 2, h * 0.35, 0, r * 1.2, [(0, palette.lighter(color, 0.3)), (1, color)]),
                   preserve=True)
    draw.stroke_path(cr, "gold" if won else "gold_dark", 1.6)
    draw.outlined_text(cr, text, w / 2, h / 2, r * 1.1, family="title", fill="cream", outline=palette.darker(color, 0.6))


@recipe("winner_plaque")
def winner_plaque(cr, w, h, ctx, head_at=166, head_r=46, name_at=84):
    """The big winner's plaque: a lacquered board with a gold 大赢家 crest at the top, a round window in a gold
    ring for the head laid behind the plaque (its middle `head_at` above the foot) and a dark plate for the name
    (`name_at` above the foot)."""
    top = 22
    cr.save()
    cr.translate(0, top)
    frames.body(cr, w, h - top, "lacquer", 16, 3, 8)
    cr.restore()
    hy = h - head_at
    cr.save()  # the window the head shows through from behind the plaque
    cr.set_operator(draw.cairo.OPERATOR_CLEAR)
    draw.ellipse(cr, w / 2, hy, head_r, head_r)
    cr.fill()
    cr.restore()
    for k in range(3):
        draw.ellipse(cr, w / 2, hy, head_r + 6 - k * 2, head_r + 6 - k * 2)
        draw.stroke_path(cr, ("gold_dark", "gold", "gold_light")[k], 2.2)
    ny = h - name_at
    draw.rounded_rect(cr, w * 0.14, ny - 14, w * 0.72, 28, 14)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.55), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.2)
    # the crest across the top edge
    cw, band = w * 0.8, 30
    cx0 = (w - cw) / 2
    cr.move_to(cx0, top + 6)
    cr.curve_to(cx0 + cw * 0.3, top - 14, cx0 + cw * 0.7, top - 14, cx0 + cw, top + 6)
    cr.line_to(cx0 + cw, top + 6 + band)
    cr.curve_to(cx0 + cw * 0.7, top - 14 + band, cx0 + cw * 0.3, top - 14 + band, cx0, top + 6 + band)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(top - 10, top + 6 + band, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 2)
    draw.lettering(cr, "大赢家", w / 2, top + 8, 24, family="title", gradient=["gold_light", "gold", "gold_dark"],
                   outline="red_deep", max_w=cw * 0.7, max_h=26)
    # a strip of coins along the foot
    for k in range(5):
        cx = w * (0.22 + 0.14 * k)
        draw.ellipse(cr, cx, h - 30, 9, 6)
        draw.fill_path(cr, draw.vertical(h - 36, h - 24, "gold_light", "gold_dark"), preserve=True)
        draw.stroke_path(cr, "gold_deep", 0.8)


@recipe("row_highlight")
def row_highlight(cr, w, h, ctx, color="gold_light"):
    """The light behind one's own row of a list: a soft gold band with a brighter rim, clear at its ends."""
    draw.rounded_rect(cr, 2, 2, w - 4, h - 4, min(10, h / 2 - 2))
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, color, 0.05), (0.15, color, 0.35), (0.85, color, 0.35),
                                                 (1, color, 0.05)]), preserve=True)
    cr.set_source(draw.linear(0, 0, w, 0, [(0, "gold", 0.2), (0.5, "gold", 0.95), (1, "gold", 0.2)]))
    cr.set_line_width(1.6)
    cr.stroke()


@recipe("help_row")
def help_row(cr, w, h, ctx, texts=(), slot=96, first=54, fill="cream"):
    """A row of short captions at fixed columns (`first` and `slot` apart), as the help lays its hand kinds
    under their multiples."""
    for k, text in enumerate(texts):
        cx = first + slot * k
        size = draw.fit_size(cr, text, "label", h * 0.72, slot - 8, h * 0.9)
        draw.outlined_text(cr, text, cx, h / 2, size, fill=fill, outline="wood_deep")


# ---- the system banker's portrait ------------------------------------------------------------------------------

@recipe("banker_portrait")
def banker_portrait(cr, w, h, ctx):
    """The house banker: the hall's hostess in a gold-trimmed card on a vermilion ground (an opaque picture)."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, "wood_deep")
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, 8)
    draw.fill_path(cr, draw.radial(w / 2, h * 0.3, 0, w, [(0, "red_light"), (1, "red_dark")]))
    backgrounds.wind_rose(cr, w / 2, h * 0.4, w * 0.45, alpha=0.18)
    cr.save()
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, 8)
    cr.clip()
    from .figures import hostess
    cr.translate(w * 0.05, h * 0.1)
    cr.scale(0.9, 1.0)
    hostess(cr, w, h * 1.25, ctx, dress="jade")
    cr.restore()
    draw.rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, 8)
    draw.stroke_path(cr, "gold", 2.5)


@recipe("slash_frames")
def slash_frames(cr, w, h, ctx, frame=0, frames=8, color="gold_light"):
    """A blade of light sweeping down from the top right: the crescent grows along its arc, flares, and fades
    with sparks flying off its edge."""
    t = (frame + 1) / frames
    reach = min(1.0, t * 1.6)
    fade = 1.0 if t < 0.6 else max(0.2, (1.0 - t) / 0.4)
    # a circle whose arc runs from the top right corner down to the middle of the foot
    cx, cy, r = w * 0.05, -h * 0.75, h * 1.875
    a0 = math.asin((10 + h * 0.75) / r)
    a1 = a0 + (math.asin(min(1.0, (h - 10 + h * 0.75) / r)) - a0) * reach
    cr.save()
    cr.new_path()
    cr.arc(cx, cy, r, a0, a1)
    cr.arc_negative(cx + 10, cy - 14, r - 6, a1, a0)
    cr.close_path()
    cr.set_source(draw.linear(w, 0, 0, h, [(0, "white", 0.95 * fade), (0.5, color, 0.8 * fade), (1, color, 0)]))
    cr.fill()
    for k in range(5):  # a soft halo round the blade
        cr.new_path()
        cr.arc(cx, cy, r - 3, a0, a1)
        draw.stroke_path(cr, color, 4 + k * 5, alpha=0.12 * fade)
    rng = ctx.random
    rng.seed(frame)
    for _ in range(int(10 * reach)):
        a = rng.uniform(a0, a1)
        d = r + rng.uniform(2, 18) * t
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
        draw.ellipse(cr, x, y, 1.6, 1.6)
        draw.fill_path(cr, draw.cairo.SolidPattern(1, 0.95, 0.7, 0.9 * fade))
    cr.restore()

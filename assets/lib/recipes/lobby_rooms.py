"""The lobby's room pictures: the game buttons of the room grid, the animated medallions of the betting games with
their emblem frames, the level cards of the room-level pages with their titles and labels, the corner tags and
the carousel's room cards.

A game button is a lacquered plaque with a gold rim and a felt inlay of the game's colour; its object (tiles, a
cup, chips, dice, a wheel) stands on the left and its name is lettered in gold on the right. Pressed, the plaque
sinks and darkens; shut, it turns grey. Objects are drawn by the functions of OBJECTS, so that the grid's button,
the level page's card and the carousel's card of one game show the same thing.
"""
import math

from .. import draw, palette
from . import recipe
from .objects import coin_disc, sparkle_star
from .tiles import draw_face, tile_block, bands_for

GROUNDS = {  # inlay colours: light, dark
    "jade": ("jade_light", "jade_deep"),
    "red": ("red_light", "red_deep"),
    "blue": ("blue_light", "blue_dark"),
    "purple": ("purple_light", "purple_dark"),
    "wood": ("wood_light", "wood_deep"),
    "orange": ("orange", "red_dark"),
    "grey": ("grey_light", "grey_dark"),
}


def check_ground(ctx, ground):
    if ground not in GROUNDS:
        ctx.fail(f"unknown ground '{ground}' (known: {', '.join(sorted(GROUNDS))})")


# ---- objects ----------------------------------------------------------------------------------------------------


def standing_tile(cr, x, y, w, h, face, tilt=0.0):
    """An upright ivory tile with its green back showing at the top, face painted on."""
    cr.save()
    cr.translate(x + w / 2, y + h / 2)
    cr.rotate(math.radians(tilt))
    cr.translate(-w / 2, -h / 2)
    tile_block(cr, w, h, bands_for("stand_face", h))
    top = round(0.16 * h)
    cr.translate(w * 0.1, top + h * 0.04)
    draw_face(cr, w * 0.8, (h - top) * 0.86, face)
    cr.restore()


def obj_mahjong(cr, w, h):
    """Two tiles face to face, as two players sit."""
    tw, th = w * 0.42, h * 0.8
    standing_tile(cr, w * 0.06, h * 0.12, tw, th, "red", -8)
    standing_tile(cr, w * 0.5, h * 0.08, tw, th, "wan8", 7)


def obj_sichuan(cr, w, h):
    """Three tiles of the suits Sichuan mahjong is played with: bamboo, dots, characters."""
    tw, th = w * 0.34, h * 0.66
    standing_tile(cr, w * 0.02, h * 0.24, tw, th, "bam1", -12)
    standing_tile(cr, w * 0.62, h * 0.24, tw, th, "dot5", 12)
    standing_tile(cr, w * 0.33, h * 0.12, tw, th, "wan9", 0)


def obj_cup(cr, w, h):
    """A gold trophy cup with two handles on a dark plinth."""
    cx = w / 2
    cr.rectangle(cx - w * 0.26, h * 0.84, w * 0.52, h * 0.13)
    draw.fill_path(cr, draw.vertical(h * 0.84, h * 0.97, "wood_light", "wood_deep"))
    cr.rectangle(cx - w * 0.07, h * 0.6, w * 0.14, h * 0.25)
    draw.fill_path(cr, draw.linear(cx - w * 0.07, 0, cx + w * 0.07, 0, [(0, "gold_dark"), (0.5, "gold_light"),
                                                                        (1, "gold_dark")]))
    for side in (-1, 1):  # handles
        cr.new_path()
        cr.arc(cx + side * w * 0.3, h * 0.3, w * 0.12, 0, 2 * math.pi)
        draw.stroke_path(cr, "gold_dark", w * 0.055)
    cr.move_to(cx - w * 0.34, h * 0.1)
    cr.line_to(cx + w * 0.34, h * 0.1)
    cr.curve_to(cx + w * 0.34, h * 0.5, cx + w * 0.16, h * 0.62, cx, h * 0.62)
    cr.curve_to(cx - w * 0.16, h * 0.62, cx - w * 0.34, h * 0.5, cx - w * 0.34, h * 0.1)
    cr.close_path()
    draw.fill_path(cr, draw.linear(cx - w * 0.34, 0, cx + w * 0.34, 0, [(0, "gold_dark"), (0.35, "gold_light"),
                                                                        (0.6, "gold"), (1, "gold_deep")]),
                   preserve=True)
    draw.stroke_path(cr, "gold_deep", 1.2)
    draw.ellipse(cr, cx, h * 0.1, w * 0.34, h * 0.05)
    draw.fill_path(cr, "gold_deep")
    sparkle_star(cr, cx + w * 0.1, h * 0.3, w * 0.12, "white", 0.9)


CHIP_STACK = ("red", "blue", "green_ok", "purple")


def chip_side(cr, cx, cy, r, color):
    """A chip seen from a little above: a squashed disc with a visible edge of stripes."""
    squash = 0.42
    edge = r * 0.22
    draw.ellipse(cr, cx, cy + edge, r, r * squash)
    draw.fill_path(cr, palette.darker(color, 0.45))
    cr.rectangle(cx - r, cy, 2 * r, edge)
    draw.fill_path(cr, palette.darker(color, 0.2))
    for k in range(6):
        x = cx - r + (k + 0.5) * 2 * r / 6
        cr.rectangle(x - r * 0.06, cy + 1, r * 0.12, edge - 1)
        draw.fill_path(cr, "cream")
    draw.ellipse(cr, cx, cy, r, r * squash)
    draw.fill_path(cr, color)
    draw.ellipse(cr, cx, cy, r * 0.6, r * squash * 0.6)
    draw.stroke_path(cr, "cream", max(1, r * 0.1))


def obj_chips(cr, w, h, lift=0.0):
    """Two stacks of betting chips and a gold coin: the banker games. `lift` raises the top chip (0..1)."""
    r = w * 0.22
    step = r * 0.24
    for stack, (cx, count) in enumerate(((w * 0.3, 5), (w * 0.68, 3))):
        base = h * 0.86
        for k in range(count):
            y = base - k * step
            if stack == 0 and k == count - 1:
                y -= lift * h * 0.22
            chip_side(cr, cx, y, r, CHIP_STACK[(k + stack) % len(CHIP_STACK)])
    coin_disc(cr, w * 0.7, h * 0.42, w * 0.16)


def die_at(cr, cx, cy, s, value, turn=0.0):
    from .objects import PIPS

    cr.save()
    cr.translate(cx, cy)
    cr.rotate(turn)
    cr.translate(-s / 2, -s / 2)
    draw.rounded_rect(cr, 0, s * 0.05, s, s, s * 0.2)
    draw.fill_path(cr, "ivory_edge")
    draw.rounded_rect(cr, 0, 0, s, s * 0.95, s * 0.2)
    draw.fill_path(cr, draw.radial(s * 0.35, s * 0.3, 0, s, [(0, "white"), (1, "ivory_shade")]), preserve=True)
    draw.stroke_path(cr, "#6b5a3a", 1.0)
    color = "tile_red" if value in (1, 4) else "ink"
    pip = s * (0.14 if value == 1 else 0.085)
    for x, y in PIPS[value]:
        draw.ellipse(cr, s * x, s * 0.95 * y, pip, pip)
        draw.fill_path(cr, color)
    cr.restore()


def obj_dice(cr, w, h, roll=None):
    """Three dice in a heap; `roll` (0..1) tumbles them and changes their faces."""
    s = w * 0.38
    spots = ((w * 0.3, h * 0.66, 5, -0.2), (w * 0.7, h * 0.66, 3, 0.25), (w * 0.5, h * 0.33, 4, 0.1))
    for i, (cx, cy, value, turn) in enumerate(spots):
        if roll is not None:
            value = (value + int(roll * 7) + i) % 6 + 1
            turn += math.sin(roll * math.pi * 2 + i) * 0.6
            cy -= math.sin(roll * math.pi) * h * 0.12
        die_at(cr, cx, cy, s, value, turn)


WHEEL_SLOTS = ("red", "gold", "jade", "blue", "red", "gold", "jade", "purple")
WHEEL_WINDS = ("東", "南", "西", "北")


def wheel_disc(cr, cx, cy, r, angle=0.0):
    """A prize wheel: a gold rim with lamps, coloured slots and the four winds; `angle` turns it (radians)."""
    draw.ellipse(cr, cx, cy + r * 0.05, r, r)
    draw.fill_path(cr, "wood_deep")
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(cy - r, cy + r, "gold_light", "gold_dark"))
    inner = r * 0.84
    n = len(WHEEL_SLOTS)
    for k, slot in enumerate(WHEEL_SLOTS):
        a0 = angle + k * 2 * math.pi / n - math.pi / 2
        cr.move_to(cx, cy)
        cr.arc(cx, cy, inner, a0, a0 + 2 * math.pi / n)
        cr.close_path()
        draw.fill_path(cr, draw.radial(cx, cy, 0, inner, [(0, palette.lighter(slot, 0.3)), (1, slot)]))
    for k in range(n):
        a = angle + k * 2 * math.pi / n - math.pi / 2
        cr.move_to(cx, cy)
        cr.line_to(cx + math.cos(a) * inner, cy + math.sin(a) * inner)
        draw.stroke_path(cr, "gold_light", max(1, r * 0.03))
        la = a + math.pi / n  # a lamp on the rim between two slots
        draw.ellipse(cr, cx + math.cos(la) * r * 0.92, cy + math.sin(la) * r * 0.92, r * 0.05, r * 0.05)
        draw.fill_path(cr, "white")
    for k, wind in enumerate(WHEEL_WINDS):
        a = angle + k * math.pi / 2 - math.pi / 2 + math.pi / n
        cr.save()
        cr.translate(cx + math.cos(a) * inner * 0.62, cy + math.sin(a) * inner * 0.62)
        cr.rotate(a + math.pi / 2)
        draw.outlined_text(cr, wind, 0, 0, r * 0.3, family="title", fill="cream", outline="wood_deep")
        cr.restore()
    draw.ellipse(cr, cx, cy, r * 0.18, r * 0.18)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.05, 0, r * 0.18, [(0, "gold_light"), (1, "gold_dark")]))


def obj_wheel(cr, w, h, angle=0.0):
    """The wheel with its pointer at the top."""
    r = min(w, h) * 0.44
    cx, cy = w / 2, h * 0.54
    wheel_disc(cr, cx, cy, r, angle)
    cr.move_to(cx - r * 0.16, cy - r - r * 0.12)
    cr.line_to(cx + r * 0.16, cy - r - r * 0.12)
    cr.line_to(cx, cy - r + r * 0.22)
    cr.close_path()
    draw.fill_path(cr, "red", preserve=True)
    draw.stroke_path(cr, "gold_light", 1.2)


def obj_fun(cr, w, h):
    """The entertainment games together: chips, a die and a small wheel."""
    wheel_disc(cr, w * 0.62, h * 0.38, w * 0.3, 0.3)
    cr.save()
    cr.translate(0, h * 0.22)
    obj_chips(cr, w * 0.62, h * 0.78)
    cr.restore()
    die_at(cr, w * 0.78, h * 0.78, w * 0.3, 5, 0.2)


OBJECTS = {"mahjong": obj_mahjong, "sichuan": obj_sichuan, "cup": obj_cup, "chips": obj_chips, "dice": obj_dice,
           "wheel": obj_wheel, "fun": obj_fun}


def check_object(ctx, obj):
    if obj not in OBJECTS:
        ctx.fail(f"unknown room object '{obj}' (known: {', '.join(sorted(OBJECTS))})")


def draw_object(cr, obj, x, y, w, h):
    cr.save()
    cr.translate(x, y)
    OBJECTS[obj](cr, w, h)
    cr.restore()


# ---- plaques ----------------------------------------------------------------------------------------------------


def plaque(cr, x, y, w, h, r, ground, state):
    """A lacquered plaque with a gold rim and a felt inlay; returns the inlay's box and how far it sank."""
    sink = 2 if state == "pressed" else 0
    draw.rounded_rect(cr, x, y + 3, w, h - 3, r)  # the shadow under it
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.45))
    y += sink
    h -= 3
    light, dark = GROUNDS["grey" if state == "disabled" else ground]
    rim = ("grey_light", "grey_dark") if state == "disabled" else ("gold_light", "gold_dark")
    draw.rounded_rect(cr, x, y, w, h, r)
    draw.fill_path(cr, draw.vertical(y, y + h, *rim))
    draw.rounded_rect(cr, x + 3, y + 3, w - 6, h - 6, r - 2)
    draw.fill_path(cr, draw.vertical(y, y + h, "wood", "wood_deep"))
    ix, iy, iw, ih = x + 7, y + 7, w - 14, h - 14
    draw.rounded_rect(cr, ix, iy, iw, ih, max(2, r - 5))
    draw.fill_path(cr, draw.radial(ix + iw * 0.35, iy + ih * 0.2, 0, max(iw, ih), [(0, light), (1, dark)]),
                   preserve=True)
    draw.stroke_path(cr, "gold_dark", 1)
    draw.rounded_rect(cr, ix + 2, iy + 2, iw - 4, ih * 0.38, max(2, r - 7))  # gloss
    draw.fill_path(cr, draw.linear(0, iy, 0, iy + ih * 0.38, [(0, "white", 0.28), (1, "white", 0)]))
    return (ix, iy, iw, ih), sink


def darken(cr, w, h, state):
    if state == "pressed":
        cr.set_operator(draw.cairo.OPERATOR_ATOP)
        cr.rectangle(0, 0, w, h)
        cr.set_source_rgba(0, 0, 0, 0.22)
        cr.fill()
        cr.set_operator(draw.cairo.OPERATOR_OVER)


def gold_name(cr, text, cx, cy, max_w, max_h, state="normal"):
    grad = ["grey_light", "white", "grey"] if state == "disabled" else ["gold_light", "gold", "gold_dark"]
    draw.lettering(cr, text, cx, cy, max_h, family="title", gradient=grad, outline="red_deep", max_w=max_w,
                   max_h=max_h)


@recipe("room_button")
def room_button(cr, w, h, ctx, object="mahjong", text="", sub="", ground="jade", state="normal", corner=0):
    """A game button of the room grid: the plaque, the object on the left, the name (and a small line) on the
    right. The name keeps clear of the last `corner` points of the top edge, where a badge may hang."""
    check_object(ctx, object)
    check_ground(ctx, ground)
    (ix, iy, iw, ih), sink = plaque(cr, 1, 1, w - 2, h - 2, 12, ground, state)
    side = ih + 10
    draw_object(cr, object, ix + 2, iy - 6, side * 1.05, side)
    left = ix + side * 1.05 + 2
    name_right = min(ix + iw - 6, w - corner - 4) if corner else ix + iw - 6
    name_h = ih * (0.52 if sub else 0.66)
    gold_name(cr, text, (left + name_right) / 2, iy + ih * (0.38 if sub else 0.5), name_right - left, name_h, state)
    if sub:
        draw.outlined_text(cr, sub, (left + name_right) / 2, iy + ih * 0.8, ih * 0.24, family="label", fill="cream",
                           outline="wood_deep", max_w=name_right - left - 2)
    darken(cr, w, h, state)


@recipe("betting_medallion")
def betting_medallion(cr, w, h, ctx, text="", ground="red", state="normal", object=""):
    """The round button of a betting game: a gold-rimmed disc that its emblem stands on, the name on a ribbon at
    its top. With `object` the emblem is drawn in (the page's cards and the disabled look)."""
    check_ground(ctx, ground)
    if object:
        check_object(ctx, object)
    light, dark = GROUNDS["grey" if state == "disabled" else ground]
    cx, cy, r = w / 2, h * 0.54, min(w, h) * 0.44
    draw.ellipse(cr, cx, cy + 3, r, r)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.45))
    draw.ellipse(cr, cx, cy, r, r)
    rim = ("grey_light", "grey_dark") if state == "disabled" else ("gold_light", "gold_dark")
    draw.fill_path(cr, draw.vertical(cy - r, cy + r, *rim))
    draw.ellipse(cr, cx, cy, r * 0.88, r * 0.88)
    draw.fill_path(cr, draw.radial(cx - r * 0.3, cy - r * 0.4, 0, r * 1.4, [(0, light), (1, dark)]))
    for k in range(12):  # the rim's studs
        a = k * math.pi / 6
        draw.ellipse(cr, cx + math.cos(a) * r * 0.94, cy + math.sin(a) * r * 0.94, r * 0.035, r * 0.035)
        draw.fill_path(cr, "wood_deep")
    if object:
        draw_object(cr, object, cx - r * 0.62, cy - r * 0.5, r * 1.24, r * 1.1)
    # the ribbon with the name
    rw, rh = w * 0.96, h * 0.26
    rx, ry = (w - rw) / 2, h * 0.01
    cr.move_to(rx, ry + rh * 0.2)
    cr.line_to(rx + rw, ry + rh * 0.2)
    cr.line_to(rx + rw - rh * 0.3, ry + rh * 0.6)
    cr.line_to(rx + rw, ry + rh)
    cr.line_to(rx, ry + rh)
    cr.line_to(rx + rh * 0.3, ry + rh * 0.6)
    cr.close_path()
    ribbon = ("grey", "grey_dark") if state == "disabled" else ("red_light", "red_dark")
    draw.fill_path(cr, draw.vertical(ry, ry + rh, *ribbon), preserve=True)
    draw.stroke_path(cr, rim[0], 1.5)
    gold_name(cr, text, w / 2, ry + rh * 0.6, rw * 0.72, rh * 0.78, state)


@recipe("room_emblem")
def room_emblem(cr, w, h, ctx, object="chips", frame=0, frames=1):
    """One frame of a betting medallion's emblem: chips that hop and stack, dice that tumble, a wheel that turns.
    The last frame is the emblem at rest."""
    check_object(ctx, object)
    t = (frame + 1) / frames  # 1 on the resting frame
    if object == "chips":
        obj_chips(cr, w, h, lift=math.sin(t * math.pi))
    elif object == "dice":
        obj_dice(cr, w, h, roll=None if frame == frames - 1 else t)
    elif object == "wheel":
        obj_wheel(cr, w, h, angle=2 * math.pi * frame / frames)
    else:
        OBJECTS[object](cr, w, h)


@recipe("level_card")
def level_card(cr, w, h, ctx, object="mahjong", ground="jade", text="", state="normal"):
    """A room-level card: a tall plaque whose object stands in the middle; the title picture sits on its top and
    the room's numbers along its foot. With `text` the card carries its name itself (the entertainment games)."""
    check_object(ctx, object)
    check_ground(ctx, ground)
    (ix, iy, iw, ih), sink = plaque(cr, 1, 1, w - 2, h - 2, 16, ground, state)
    # a darker band behind the numbers
    draw.rounded_rect(cr, ix + 6, iy + ih * 0.6, iw - 12, ih * 0.37, 8)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.3))
    if text:
        draw_object(cr, object, ix + iw * 0.1, iy + ih * 0.08, iw * 0.8, ih * 0.5)
        gold_name(cr, text, w / 2, iy + ih * 0.78, iw * 0.82, ih * 0.2, state)
    else:
        draw_object(cr, object, ix + iw * 0.18, iy + ih * 0.22, iw * 0.64, ih * 0.36)
    darken(cr, w, h, state)


@recipe("room_card")
def room_card(cr, w, h, ctx, object="mahjong", ground="jade", text="", state="normal"):
    """A room card of the carousel: the level card's plaque with the object large and the name at its foot."""
    check_object(ctx, object)
    check_ground(ctx, ground)
    (ix, iy, iw, ih), sink = plaque(cr, 1, 1, w - 2, h - 2, 18, ground, state)
    draw_object(cr, object, ix + iw * 0.08, iy + ih * 0.08, iw * 0.84, ih * 0.6)
    gold_name(cr, text, w / 2, iy + ih * 0.83, iw * 0.84, ih * 0.2, state)
    darken(cr, w, h, state)


@recipe("corner_tag")
def corner_tag(cr, w, h, ctx, text="火爆", fill="red"):
    """A tag for a button's top-right corner: a rounded flag with a word and a gold edge."""
    draw.rounded_rect(cr, 1, 1, w - 2, h - 3, h * 0.3)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.35))
    draw.rounded_rect(cr, 1, 0, w - 2, h - 3, h * 0.3)
    draw.fill_path(cr, draw.vertical(0, h, palette.lighter(fill, 0.25), palette.darker(fill, 0.3)),
                   preserve=True)
    draw.stroke_path(cr, "gold_light", 1.4)
    draw.outlined_text(cr, text, w / 2, h * 0.46, h * 0.6, family="title", fill="gold_light", outline="red_deep",
                       max_w=w * 0.8)


@recipe("closed_stamp")
def closed_stamp(cr, w, h, ctx, text="暂未开放"):
    """The stamp on a shut room's button: a grey seal with a lock and its word."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(0, h, "grey", "grey_dark"), preserve=True)
    draw.stroke_path(cr, "grey_light", 2)
    # the lock
    cr.new_path()
    cr.arc(cx, cy - r * 0.18, r * 0.22, math.pi, 2 * math.pi)
    draw.stroke_path(cr, "cream", r * 0.1)
    draw.rounded_rect(cr, cx - r * 0.34, cy - r * 0.2, r * 0.68, r * 0.46, r * 0.08)
    draw.fill_path(cr, "cream")
    draw.outlined_text(cr, text, cx, cy + r * 0.52, r * 0.3, family="label", fill="white", outline="grey_dark",
                       max_w=r * 1.6)


@recipe("rising_light")
def rising_light(cr, w, h, ctx, color="gold_light"):
    """A soft fan of light rising from the middle of the picture's foot: the glow under a medallion."""
    cx = w / 2
    cr.save()
    cr.translate(cx, h)
    cr.scale(w / 2, h)
    cr.set_source(draw.radial(0, 0, 0, 1, [(0, "white", 0.45), (0.3, color, 0.3), (0.7, color, 0.1), (1, color, 0)]))
    cr.arc(0, 0, 1, math.pi, 2 * math.pi)
    cr.close_path()
    cr.fill()
    cr.restore()
    for k in range(7):  # rays
        a = math.pi + (k + 0.5) * math.pi / 7
        cr.move_to(cx, h)
        cr.line_to(cx + math.cos(a - 0.05) * h, h + math.sin(a - 0.05) * h)
        cr.line_to(cx + math.cos(a + 0.05) * h, h + math.sin(a + 0.05) * h)
        cr.close_path()
        cr.set_source(draw.radial(cx, h, 0, h, [(0, color, 0.25), (1, color, 0)]))
        cr.fill()


@recipe("word_label")
def word_label(cr, w, h, ctx, text="", fill="cream"):
    """A short word laid after a number on a card: cream lettering with a dark rim, left aligned."""
    size = draw.fit_size(cr, text, "label", h * 0.8, w - 2, h - 2)
    lay = draw.layout(cr, text, "label", size)
    x, y, tw, th = draw.ink_extents(lay)
    cr.save()
    cr.set_line_join(draw.cairo.LINE_JOIN_ROUND)
    cr.new_path()
    cr.move_to(2 - x, (h - th) / 2 - y)
    draw.PangoCairo.layout_path(cr, lay)
    draw.stroke_path(cr, "wood_deep", max(1.5, size * 0.16), preserve=True)
    draw.fill_path(cr, fill)
    cr.restore()

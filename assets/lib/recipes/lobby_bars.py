"""The lobby's bars: the bottom bar and its medallion buttons, the round buttons at the top right, the lot pot of
the lucky draw in its shaking frames, the exchange bubble, the info bar's plates and the update button's pieces.

A medallion button is a raised jade disc with a gold rim holding a drawn object, with its name lettered on a small
lacquer band below; pressed, the disc sinks and darkens. Objects are drawn here or borrowed from the icons of
objects.py, so that a coin is the same coin everywhere.
"""
import math

from .. import draw, palette
from . import recipe
from .objects import ICONS, coin_disc, sparkle_star


# ---- the bottom bar ---------------------------------------------------------------------------------------------


@recipe("lobby_bottom_bar")
def lobby_bottom_bar(cr, w, h, ctx, hump=190):
    """A band of dark lacquer across the foot of the lobby with a gold rail along its top, rising in the middle
    into a low arch the quick-start button stands on."""
    top = h * 0.42
    cx = w / 2

    def outline():
        cr.move_to(0, h)
        cr.line_to(0, top)
        cr.line_to(cx - hump / 2 - 30, top)
        cr.curve_to(cx - hump / 2, top, cx - hump / 2 + 10, 2, cx - hump / 2 + 40, 2)
        cr.line_to(cx + hump / 2 - 40, 2)
        cr.curve_to(cx + hump / 2 - 10, 2, cx + hump / 2, top, cx + hump / 2 + 30, top)
        cr.line_to(w, top)
        cr.line_to(w, h)
        cr.close_path()

    outline()
    draw.fill_path(cr, draw.vertical(0, h, "wood_light", "wood_deep"))
    outline()
    cr.save()
    cr.clip()
    for k in range(0, int(w), 24):  # a faint lattice of the tea house's screens
        cr.move_to(k, top + 6)
        cr.line_to(k, h)
    draw.stroke_path(cr, "wood_dark", 1, alpha=0.5)
    cr.restore()
    cr.new_path()
    cr.move_to(0, top + 1)
    cr.line_to(cx - hump / 2 - 30, top + 1)
    cr.curve_to(cx - hump / 2, top + 1, cx - hump / 2 + 10, 3, cx - hump / 2 + 40, 3)
    cr.line_to(cx + hump / 2 - 40, 3)
    cr.curve_to(cx + hump / 2 - 10, 3, cx + hump / 2, top + 1, cx + hump / 2 + 30, top + 1)
    cr.line_to(w, top + 1)
    draw.stroke_path(cr, draw.vertical(0, top, "gold_light", "gold_dark"), 3)
    cr.move_to(0, top + 6)
    cr.line_to(w, top + 6)
    draw.stroke_path(cr, "gold_dark", 1, alpha=0.6)


# ---- objects on the buttons -------------------------------------------------------------------------------------


def person(cr, cx, cy, r, body, face="skin"):
    draw.ellipse(cr, cx, cy + r * 1.55, r * 1.25, r * 0.95)
    draw.fill_path(cr, body)
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, face, preserve=True)
    draw.stroke_path(cr, "wood_dark", 1)
    cr.arc(cx, cy - r * 0.1, r * 1.02, math.pi * 1.05, math.pi * 1.95)
    draw.stroke_path(cr, "hair", r * 0.5)


def obj_friends(cr, w, h):
    """Two friends side by side, one a little behind."""
    r = w * 0.13
    person(cr, w * 0.62, h * 0.36, r * 0.9, "blue")
    person(cr, w * 0.4, h * 0.4, r, "red")


def obj_crown(cr, w, h):
    """A gold crown with three points and red jewels."""
    x0, x1, base, top = w * 0.16, w * 0.84, h * 0.72, h * 0.22
    cr.move_to(x0, base)
    cr.line_to(x0 - w * 0.02, top + h * 0.12)
    cr.line_to(w * 0.33, h * 0.46)
    cr.line_to(w / 2, top)
    cr.line_to(w * 0.67, h * 0.46)
    cr.line_to(x1 + w * 0.02, top + h * 0.12)
    cr.line_to(x1, base)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(top, base, "gold_light", "gold_dark"), preserve=True)
    draw.stroke_path(cr, "gold_deep", 1.4)
    draw.rounded_rect(cr, x0, base - h * 0.02, x1 - x0, h * 0.1, 2)
    draw.fill_path(cr, "gold_dark")
    for x, y in ((w / 2, top), (x0 - w * 0.02, top + h * 0.12), (x1 + w * 0.02, top + h * 0.12)):
        draw.ellipse(cr, x, y, w * 0.045, w * 0.045)
        draw.fill_path(cr, "gold_light")
    draw.ellipse(cr, w / 2, h * 0.6, w * 0.06, w * 0.06)
    draw.fill_path(cr, "red")
    draw.outlined_text(cr, "V", w / 2, h * 0.52, h * 0.2, family="title", fill="red_dark", outline="gold_light")


def obj_scroll(cr, w, h):
    """A task scroll with a red check mark."""
    x, y, sw, sh = w * 0.24, h * 0.2, w * 0.52, h * 0.56
    draw.rounded_rect(cr, x, y, sw, sh, 3)
    draw.fill_path(cr, draw.vertical(y, y + sh, "parchment", "parchment_dark"), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.2)
    for yy in (y, y + sh):
        draw.rounded_rect(cr, x - w * 0.05, yy - h * 0.04, sw + w * 0.1, h * 0.08, h * 0.04)
        draw.fill_path(cr, "wood")
    for k in range(3):
        cr.move_to(x + sw * 0.18, y + sh * (0.3 + k * 0.2))
        cr.line_to(x + sw * 0.62, y + sh * (0.3 + k * 0.2))
    draw.stroke_path(cr, "brown_text", 1.4, alpha=0.7)
    cr.move_to(x + sw * 0.56, y + sh * 0.55)
    cr.line_to(x + sw * 0.72, y + sh * 0.75)
    cr.line_to(x + sw * 1.02, y + sh * 0.25)
    cr.set_line_cap(1)
    draw.stroke_path(cr, "red", max(2.0, w * 0.06))


def obj_shop(cr, w, h):
    """A shopping bag of red silk with a gold ingot peeping out."""
    x, y, bw, bh = w * 0.24, h * 0.34, w * 0.52, h * 0.44
    cr.arc(w / 2, y, bw * 0.24, math.pi, 2 * math.pi)
    draw.stroke_path(cr, "gold_dark", max(1.5, w * 0.04))
    draw.rounded_rect(cr, x, y, bw, bh, 4)
    draw.fill_path(cr, draw.vertical(y, y + bh, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 1.4)
    draw.outlined_text(cr, "¥", w / 2, y + bh * 0.55, bh * 0.55, family="title", fill="gold_light", outline="red_deep")


def borrowed(icon, dx, dy, scale):
    """An icon of objects.py drawn a little smaller inside the disc: (dx, dy) is its offset as parts of the size."""
    def draw_icon(cr, w, h):
        cr.save()
        cr.translate(w * dx, h * dy)
        cr.scale(scale, scale)
        ICONS[icon](cr, w, h, None, "")
        cr.restore()

    return draw_icon


obj_exchange = borrowed("ticket", 0.08, 0.05, 0.84)  # the ticket that changes into phone credit
obj_settings = borrowed("settings", 0.15, 0.12, 0.7)
obj_speaker = borrowed("speaker", 0.1, 0.08, 0.8)
obj_gift = borrowed("gift", 0.12, 0.06, 0.76)


def obj_tile(cr, w, h):
    """An ivory mahjong tile with a green back showing at its foot and a red 中."""
    x, y, tw, th = w * 0.3, h * 0.2, w * 0.4, h * 0.56
    draw.rounded_rect(cr, x, y + th * 0.12, tw, th, 4)
    draw.fill_path(cr, "tile_back")
    draw.rounded_rect(cr, x, y, tw, th, 4)
    draw.fill_path(cr, draw.vertical(y, y + th, "ivory", "ivory_shade"), preserve=True)
    draw.stroke_path(cr, "ivory_edge", 1)
    draw.outlined_text(cr, "中", x + tw / 2, y + th / 2, th * 0.58, family="brush", fill="tile_red", outline="ivory")


def obj_discount(cr, w, h):
    """A red price tag on a gold string, lettered 特惠."""
    cr.save()
    cr.translate(w / 2, h * 0.48)
    cr.rotate(-0.25)
    tw, th = w * 0.56, h * 0.4
    cr.move_to(-tw / 2, -th / 2)
    cr.line_to(tw / 2 - th * 0.4, -th / 2)
    cr.line_to(tw / 2, 0)
    cr.line_to(tw / 2 - th * 0.4, th / 2)
    cr.line_to(-tw / 2, th / 2)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(-th / 2, th / 2, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 1.5)
    draw.ellipse(cr, tw / 2 - th * 0.42, 0, th * 0.08, th * 0.08)
    draw.fill_path(cr, "gold_light")
    draw.outlined_text(cr, "特惠", -th * 0.15, 0, th * 0.5, family="title", fill="gold_light", outline="red_deep")
    cr.restore()


OBJECTS = {"friends": obj_friends, "crown": obj_crown, "scroll": obj_scroll, "shop": obj_shop,
           "exchange": obj_exchange, "settings": obj_settings, "speaker": obj_speaker, "gift": obj_gift,
           "tile": obj_tile, "discount": obj_discount}


def check_object(ctx, obj):
    if obj not in OBJECTS:
        ctx.fail(f"unknown bar object '{obj}' (known: {', '.join(sorted(OBJECTS))})")


def disc(cr, cx, cy, r, state, ground=("jade_light", "jade_dark")):
    sink = r * 0.06 if state == "pressed" else 0
    draw.ellipse(cr, cx, cy + r * 0.1, r, r)  # depth
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.45))
    draw.ellipse(cr, cx, cy + sink, r, r)
    draw.fill_path(cr, draw.vertical(cy - r, cy + r, "gold_light", "gold_dark"))
    light, dark = ground
    if state == "pressed":
        light, dark = palette.darker(light, 0.2), palette.darker(dark, 0.2)
    draw.ellipse(cr, cx, cy + sink, r * 0.86, r * 0.86)
    draw.fill_path(cr, draw.radial(cx - r * 0.25, cy - r * 0.35 + sink, 0, r * 1.1, [(0, light), (1, dark)]))
    return sink


def name_band(cr, w, y, bh, text, state):
    bw = w * 0.92
    draw.rounded_rect(cr, (w - bw) / 2, y, bw, bh, bh / 2)
    draw.fill_path(cr, draw.vertical(y, y + bh, "wood", "wood_deep"), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1)
    fill = "gold_light" if state == "normal" else "gold"
    draw.outlined_text(cr, text, w / 2, y + bh / 2, bh * 0.72, family="label", fill=fill, outline="wood_deep",
                       max_w=bw - 6)


@recipe("bar_medallion")
def bar_medallion(cr, w, h, ctx, object="friends", text="", state="normal", ground="jade"):
    """A button of the bars: a raised disc with a gold rim holding its object, its name on a band below."""
    check_object(ctx, object)
    grounds = {"jade": ("jade_light", "jade_dark"), "red": ("red_light", "red_dark"),
               "wood": ("wood_light", "wood_dark"), "purple": ("purple_light", "purple_dark")}
    band = h * 0.26 if text else 0
    r = min(w, h - band * 0.55) / 2 - 2
    cx, cy = w / 2, r + 2
    sink = disc(cr, cx, cy, r, state, grounds[ground])
    cr.save()
    side = r * 1.7
    cr.translate(cx - side / 2, cy - side / 2 + sink)
    OBJECTS[object](cr, side, side)
    cr.restore()
    if text:
        name_band(cr, w, h - band - 1, band, text, state)


@recipe("bar_tab")
def bar_tab(cr, w, h, ctx, text="单机", object="tile", state="normal"):
    """A tab standing out of the left edge: lacquer with a gold rim, its object above a vertical name."""
    check_object(ctx, object)
    r = w * 0.35
    shade = 0.15 if state == "pressed" else 0
    cr.move_to(0, 2)
    cr.line_to(w - r, 2)
    cr.arc(w - r, 2 + r, r, -math.pi / 2, 0)
    cr.line_to(w, h - 2 - r)
    cr.arc(w - r, h - 2 - r, r, 0, math.pi / 2)
    cr.line_to(0, h - 2)
    cr.close_path()
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, palette.darker("wood_dark", shade)),
                                              (1, palette.darker("wood_light", shade))]), preserve=True)
    draw.stroke_path(cr, "gold", 2)
    side = w * 0.9
    cr.save()
    cr.translate((w - side) / 2, h * 0.04)
    OBJECTS[object](cr, side, side)
    cr.restore()
    chars = list(text)
    step = (h - side - 6) / max(1, len(chars))
    for k, ch in enumerate(chars):
        draw.outlined_text(cr, ch, w / 2, side + 2 + step * (k + 0.5), min(step * 0.8, w * 0.5), family="label",
                           fill="gold_light", outline="wood_deep")


# ---- the lucky draw's lot pot -----------------------------------------------------------------------------------


def lot_pot(cr, w, h, tilt, lift):
    """A bamboo pot of fortune lots, tilted by `tilt` radians, one red-tipped lot raised by `lift` of the height.
    The pot stands in the upper two thirds: the lobby lays the draw's countdown plate over the lower third."""
    cr.save()
    cr.translate(w / 2, h * 0.68)
    cr.rotate(tilt)
    pw, ph = w * 0.6, h * 0.42
    for k, dx in enumerate((-0.3, -0.12, 0.06, 0.24)):  # the lots behind the rim
        up = lift if k == 2 else 0.04 * (k % 2)
        x = dx * pw
        top = -ph - h * (0.14 + up)
        draw.rounded_rect(cr, x - w * 0.035, top, w * 0.07, h * 0.26, 2)
        draw.fill_path(cr, draw.vertical(top, top + h * 0.26, "gold_light", "gold_dark"), preserve=True)
        draw.stroke_path(cr, "gold_deep", 0.8)
        draw.rounded_rect(cr, x - w * 0.035, top, w * 0.07, h * 0.06, 2)
        draw.fill_path(cr, "red")
    draw.rounded_rect(cr, -pw / 2, -ph, pw, ph, pw * 0.16)
    draw.fill_path(cr, draw.linear(-pw / 2, 0, pw / 2, 0, [(0, "red_dark"), (0.4, "red_light"), (1, "red_deep")]),
                   preserve=True)
    draw.stroke_path(cr, "gold", 1.6)
    for y in (-ph + ph * 0.14, -ph * 0.16):
        cr.rectangle(-pw / 2, y, pw, ph * 0.06)
        draw.fill_path(cr, "gold")
    draw.outlined_text(cr, "签", 0, -ph * 0.52, ph * 0.38, family="title", fill="gold_light", outline="red_deep")
    cr.restore()


@recipe("lot_pot")
def lot_pot_picture(cr, w, h, ctx):
    """The draw-lots button at rest."""
    lot_pot(cr, w, h, 0, 0.02)


@recipe("lot_pot_shake")
def lot_pot_shake(cr, w, h, ctx, frame=0, frames=6):
    """A frame of the pot being shaken: it rocks left and right while a lot works its way up."""
    t = frame / max(1, frames - 1)
    lot_pot(cr, w, h, 0.16 * math.sin(t * 2 * math.pi * 1.5), 0.02 + 0.08 * t)


@recipe("ring_glow")
def ring_glow(cr, w, h, ctx, color="gold_light", width=0.16):
    """A soft ring of light, transparent in the middle: the glow behind a round button."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    cr.set_source(draw.radial(cx, cy, 0, r, [(0, color, 0), (1 - width * 2.2, color, 0),
                                             (1 - width, color, 0.85), (1, color, 0)]))
    cr.paint()


@recipe("button_glow")
def button_glow(cr, w, h, ctx, color="gold_light", radius=0.3):
    """A soft glow in the shape of a rounded button, brightest along its rim: laid additively over a button."""
    for k in range(6):
        inset = k * 2.2
        draw.rounded_rect(cr, inset, inset, w - 2 * inset, h - 2 * inset, max(2, h * radius - inset))
        draw.stroke_path(cr, color, 2.4, alpha=0.12 + 0.1 * (5 - k) / 5)


@recipe("light_band")
def light_band(cr, w, h, ctx, color="white"):
    """A slanted band of light that sweeps across a button."""
    cr.move_to(w * 0.45, 0)
    cr.line_to(w, 0)
    cr.line_to(w * 0.55, h)
    cr.line_to(0, h)
    cr.close_path()
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, color, 0), (0.5, color, 0.8), (1, color, 0)]))


@recipe("sparkle")
def sparkle(cr, w, h, ctx, color="white"):
    """A four-pointed twinkle with a soft halo."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    cr.set_source(draw.radial(cx, cy, 0, r, [(0, color, 0.6), (1, color, 0)]))
    cr.paint()
    sparkle_star(cr, cx, cy, r * 0.95, color)


@recipe("down_arrow")
def down_arrow(cr, w, h, ctx):
    """A gold arrow pointing down at a button."""
    cr.move_to(w * 0.32, 0)
    cr.line_to(w * 0.68, 0)
    cr.line_to(w * 0.68, h * 0.45)
    cr.line_to(w * 0.95, h * 0.45)
    cr.line_to(w / 2, h - 1)
    cr.line_to(w * 0.05, h * 0.45)
    cr.line_to(w * 0.32, h * 0.45)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "orange"), preserve=True)
    draw.stroke_path(cr, "red_dark", 1.4)


@recipe("small_tag")
def small_tag(cr, w, h, ctx, text="热卖", fill="red"):
    """A small hanging tag with a word: hangs from a hole at its top left and rocks."""
    draw.rounded_rect(cr, 1, h * 0.2, w - 2, h * 0.78, 4)
    draw.fill_path(cr, draw.vertical(0, h, palette.lighter(fill, 0.2),
                                     palette.darker(fill, 0.3)), preserve=True)
    draw.stroke_path(cr, "gold_light", 1.2)
    draw.ellipse(cr, w * 0.18, h * 0.32, 2, 2)
    draw.fill_path(cr, "gold_light")
    draw.outlined_text(cr, text, w * 0.56, h * 0.6, h * 0.48, family="title", fill="gold_light", outline="red_deep",
                       max_w=w * 0.7)


@recipe("word_plate")
def word_plate(cr, w, h, ctx, text="会员", fill="jade"):
    """A round plate with a word, laid over a button to cover its lettering."""
    r = min(w, h) / 2 - 1
    draw.ellipse(cr, w / 2, h / 2, r, r)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    draw.ellipse(cr, w / 2, h / 2, r * 0.84, r * 0.84)
    draw.fill_path(cr, draw.vertical(0, h, fill, palette.darker(fill, 0.4)))
    draw.outlined_text(cr, text, w / 2, h / 2, r * 0.7, family="title", fill="gold_light", outline="wood_deep",
                       max_w=r * 1.5)


# ---- the exchange bubble and the countdown ----------------------------------------------------------------------


@recipe("speech_bubble")
def speech_bubble(cr, w, h, ctx, tail_x=8, tail_h=8):
    """A cream bubble with a red rim and a tail at its lower left (outside the stretched middle)."""
    body = h - tail_h
    draw.rounded_rect(cr, 1, 1, w - 2, body - 1, min(10, body / 2))
    cr.move_to(tail_x - 4, body - 1.5)
    cr.line_to(tail_x, h - 1)
    cr.line_to(tail_x + 6, body - 1.5)
    draw.fill_path(cr, draw.vertical(0, h, "ivory", "parchment"), preserve=True)
    draw.stroke_path(cr, "red", 1.6)


@recipe("count_plate")
def count_plate(cr, w, h, ctx):
    """The dark rounded plate a countdown is printed on."""
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, h / 2 - 1)
    draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color("wood_deep"), 0.85), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1)


@recipe("free_ribbon")
def free_ribbon(cr, w, h, ctx, text="免费"):
    """A short vermilion ribbon lettered in gold: the free draw is ready."""
    draw.rounded_rect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2)
    draw.fill_path(cr, draw.vertical(0, h, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold_light", 2)
    draw.lettering(cr, text, w / 2, h / 2, h * 0.62, family="title", outline="red_deep",
                   gradient=("white", "gold_light", "gold"), max_w=w - 14, max_h=h - 6)


# ---- the info bar -----------------------------------------------------------------------------------------------


@recipe("info_plate")
def info_plate(cr, w, h, ctx):
    """A long dark plate with rounded ends and a gold rim for the nickname or an amount."""
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, h / 2 - 1)
    draw.fill_path(cr, draw.vertical(0, h, "wood_deep", "wood_dark"), preserve=True)
    draw.stroke_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"), 1.6)
    draw.rounded_rect(cr, 4, 3, w - 8, h * 0.34, h * 0.17)
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.08))


@recipe("plus_button")
def plus_button(cr, w, h, ctx, state="normal"):
    """A round green button with a white plus: buy more."""
    r = min(w, h) / 2 - 1
    sink = 1 if state == "pressed" else 0
    light, dark = ("green_ok_light", "green_ok_dark") if state == "normal" else ("green_ok", "green_ok_dark")
    draw.ellipse(cr, w / 2, h / 2 + 1, r, r)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.4))
    draw.ellipse(cr, w / 2, h / 2 + sink, r, r)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    draw.ellipse(cr, w / 2, h / 2 + sink, r * 0.82, r * 0.82)
    draw.fill_path(cr, draw.vertical(0, h, light, dark))
    for dx, dy in ((1, 0), (0, 1)):
        cr.move_to(w / 2 - dx * r * 0.45, h / 2 + sink - dy * r * 0.45)
        cr.line_to(w / 2 + dx * r * 0.45, h / 2 + sink + dy * r * 0.45)
    cr.set_line_cap(1)
    draw.stroke_path(cr, "white", max(2.0, r * 0.28))


@recipe("small_coin")
def small_coin(cr, w, h, ctx):
    coin_disc(cr, w / 2, h / 2, min(w, h) / 2 - 1)


@recipe("fan_cover")
def fan_cover(cr, w, h, ctx):
    """An open folding fan of jade silk with gold ribs, held over the figure."""
    cx, cy = w / 2, h * 0.95
    r = min(w / 2, h) * 0.95
    cr.move_to(cx, cy)
    cr.arc(cx, cy, r, math.pi * 1.08, math.pi * 1.92)
    cr.close_path()
    draw.fill_path(cr, draw.radial(cx, cy, r * 0.2, r, [(0, "jade_light"), (1, "jade_dark")]), preserve=True)
    draw.stroke_path(cr, "gold", 1.6)
    for k in range(9):
        a = math.pi * (1.08 + 0.84 * k / 8)
        cr.move_to(cx, cy)
        cr.line_to(cx + math.cos(a) * r, cy + math.sin(a) * r)
    draw.stroke_path(cr, "gold_light", 1, alpha=0.8)
    cr.arc(cx, cy, r * 0.72, math.pi * 1.1, math.pi * 1.9)
    draw.stroke_path(cr, "red", 2)


# ---- the update button ------------------------------------------------------------------------------------------


@recipe("update_button")
def update_button(cr, w, h, ctx, text="更新", arrow="down"):
    """A round vermilion button with a gold arrow (down: download, box: install) and its word below."""
    r = min(w, h) / 2 - 2
    cx, cy = w / 2, h / 2
    disc(cr, cx, cy, r, "normal", ("red_light", "red_dark"))
    s = r * 0.5
    ay = cy - r * 0.18
    cr.move_to(cx - s * 0.3, ay - s)
    cr.line_to(cx + s * 0.3, ay - s)
    cr.line_to(cx + s * 0.3, ay)
    cr.line_to(cx + s * 0.7, ay)
    cr.line_to(cx, ay + s * 0.7)
    cr.line_to(cx - s * 0.7, ay)
    cr.line_to(cx - s * 0.3, ay)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(ay - s, ay + s, "gold_light", "gold"), preserve=True)
    draw.stroke_path(cr, "red_deep", 1.2)
    if arrow == "box":
        cr.move_to(cx - s * 0.9, ay + s * 0.5)
        cr.line_to(cx - s * 0.9, ay + s * 0.95)
        cr.line_to(cx + s * 0.9, ay + s * 0.95)
        cr.line_to(cx + s * 0.9, ay + s * 0.5)
        draw.stroke_path(cr, "gold_light", 2.2)
    draw.outlined_text(cr, text, cx, cy + r * 0.52, r * 0.42, family="title", fill="gold_light", outline="red_deep")


@recipe("progress_disc")
def progress_disc(cr, w, h, ctx):
    """The dark disc the download's percentage stands on, inside a faint ring the progress light fills."""
    r = min(w, h) / 2 - 1
    cx, cy = w / 2, h / 2
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, "wood_deep")
    cr.arc(cx, cy, r * 0.86, 0, 2 * math.pi)
    draw.stroke_path(cr, "wood_light", r * 0.16)
    draw.ellipse(cr, cx, cy, r * 0.72, r * 0.72)
    draw.fill_path(cr, draw.vertical(cy - r, cy + r, "wood", "wood_deep"))


@recipe("progress_ring")
def progress_ring(cr, w, h, ctx):
    """The bright ring a radial progress timer reveals over the progress disc."""
    r = min(w, h) / 2 - 1
    cr.arc(w / 2, h / 2, r * 0.86, 0, 2 * math.pi)
    draw.stroke_path(cr, draw.vertical(0, h, "gold_light", "orange"), r * 0.16)


@recipe("percent_sign")
def percent_sign(cr, w, h, ctx, fill="white"):
    draw.outlined_text(cr, "%", w / 2, h / 2, h * 0.9, family="label", fill=fill, outline="wood_deep")

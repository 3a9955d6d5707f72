"""Things the player owns or plays with: coins and coin piles, gems, chips, dice faces, playing cards, tickets,
gifts, mail, the gear, the back arrow, stars, props (see-through, block, swap cards, loudspeaker, phone credit),
the spinner and the turning light behind a reward."""
import math

from .. import draw, palette
from . import recipe


def coin_disc(cr, cx, cy, r, squash=1.0):
    """A gold coin with a square hole, seen at an angle when squash < 1."""
    draw.ellipse(cr, cx, cy + r * 0.12, r, r * squash)
    draw.fill_path(cr, "gold_deep")
    draw.ellipse(cr, cx, cy, r, r * squash)
    draw.fill_path(cr, draw.radial(cx - r * 0.3, cy - r * 0.4 * squash, 0, r * 1.3,
                                   [(0, "gold_light"), (0.5, "gold"), (1, "gold_dark")]))
    draw.ellipse(cr, cx, cy, r * 0.78, r * 0.78 * squash)
    draw.stroke_path(cr, "gold_dark", max(1.0, r * 0.08))
    s = r * 0.26
    cr.save()
    cr.translate(cx, cy)
    cr.scale(1, squash)
    cr.rectangle(-s, -s, 2 * s, 2 * s)
    cr.restore()
    draw.fill_path(cr, "gold_deep", preserve=True)
    draw.stroke_path(cr, "gold_light", max(0.8, r * 0.05))


@recipe("coin")
def coin(cr, w, h, ctx, squash=1.0):
    r = min(w, h / max(squash, 0.2)) / 2 * 0.9
    coin_disc(cr, w / 2, h / 2 - r * 0.05, r, squash)


@recipe("coin_pile")
def coin_pile(cr, w, h, ctx, count=9):
    """A heap of gold coins with one ingot on top: the big gold prize."""
    rng = ctx.random
    r = min(w, h) * 0.17
    spots = []
    for row in range(3):
        n = 4 - row
        for i in range(n):
            spots.append((w / 2 + (i - (n - 1) / 2) * r * 1.45 + rng.uniform(-2, 2), h * 0.8 - row * r * 0.95))
    for x, y in spots[:count]:
        coin_disc(cr, x, y, r, 0.55)
    ingot(cr, w / 2, h * 0.32, w * 0.34)


def ingot(cr, cx, cy, s):
    cr.move_to(cx - s, cy - s * 0.1)
    cr.curve_to(cx - s * 0.6, cy + s * 0.55, cx + s * 0.6, cy + s * 0.55, cx + s, cy - s * 0.1)
    cr.curve_to(cx + s * 0.7, cy + s * 0.1, cx + s * 0.45, cy - s * 0.15, cx + s * 0.35, cy - s * 0.2)
    cr.curve_to(cx + s * 0.3, cy - s * 0.55, cx - s * 0.3, cy - s * 0.55, cx - s * 0.35, cy - s * 0.2)
    cr.curve_to(cx - s * 0.45, cy - s * 0.15, cx - s * 0.7, cy + s * 0.1, cx - s, cy - s * 0.1)
    cr.close_path()
    draw.fill_path(cr, draw.radial(cx - s * 0.3, cy - s * 0.3, 0, s * 1.2,
                                   [(0, "gold_light"), (0.5, "gold"), (1, "gold_dark")]), preserve=True)
    draw.stroke_path(cr, "gold_deep", max(1.0, s * 0.05))


GEM_COLORS = {"red": ("red_light", "red", "red_deep"), "blue": ("blue_light", "blue", "blue_dark"),
              "green": ("green_ok_light", "green_ok", "green_ok_dark"),
              "purple": ("purple_light", "purple", "purple_dark")}


@recipe("gem")
def gem(cr, w, h, ctx, color="blue"):
    """A cut gem: a crown of facets over a pointed pavilion."""
    if color not in GEM_COLORS:
        ctx.fail(f"unknown gem colour '{color}'")
    light, main, dark = GEM_COLORS[color]
    cx, top, mid, bottom = w / 2, h * 0.18, h * 0.42, h * 0.92
    half, crown = w * 0.44, w * 0.26
    outline = [(cx - crown, top), (cx + crown, top), (cx + half, mid), (cx, bottom), (cx - half, mid)]
    cr.move_to(*outline[0])
    for p in outline[1:]:
        cr.line_to(*p)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(top, bottom, light, dark), preserve=True)
    draw.stroke_path(cr, palette.darker(dark, 0.3), 1.2)
    facets = [((cx - crown, top), (cx, mid), (cx - half, mid), light), ((cx + crown, top), (cx, mid),
                                                                         (cx + half, mid), main),
              ((cx - crown, top), (cx + crown, top), (cx, mid), palette.lighter(light, 0.3)),
              ((cx - half, mid), (cx, mid), (cx, bottom), main)]
    for a, b, c, col in facets:
        cr.move_to(*a)
        cr.line_to(*b)
        cr.line_to(*c)
        cr.close_path()
        draw.fill_path(cr, col, preserve=True)
        draw.stroke_path(cr, palette.lighter(light, 0.5), 0.6, alpha=0.7)
    sparkle_star(cr, cx - crown * 0.6, top + 2, w * 0.12)


def sparkle_star(cr, cx, cy, r, color="white", alpha=1.0):
    cr.move_to(cx, cy - r)
    for k in range(4):
        a = (k + 0.5) * math.pi / 2
        cr.line_to(cx + math.cos(a - math.pi / 2) * r * 0.22, cy + math.sin(a - math.pi / 2) * r * 0.22)
        b = (k + 1) * math.pi / 2
        cr.line_to(cx + math.cos(b - math.pi / 2) * r, cy + math.sin(b - math.pi / 2) * r)
    cr.close_path()
    draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color(color), alpha))


@recipe("star")
def star(cr, w, h, ctx, color="gold_light", points=5):
    """A rounded five-pointed star with a light heart."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1
    for k in range(2 * points):
        rr = r if k % 2 == 0 else r * 0.45
        a = k * math.pi / points - math.pi / 2
        (cr.line_to if k else cr.move_to)(cx + math.cos(a) * rr, cy + math.sin(a) * rr)
    cr.close_path()
    draw.fill_path(cr, draw.radial(cx, cy, 0, r, [(0, "white"), (0.4, color), (1, "gold")]), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.0)


CHIP_COLORS = {"red": "red", "blue": "blue", "green": "green_ok", "purple": "purple", "orange": "orange",
               "black": "grey_dark"}


@recipe("chip")
def chip(cr, w, h, ctx, color="red", text=""):
    """A betting chip: a coloured disc with white edge stripes and its value in the middle."""
    if color not in CHIP_COLORS:
        ctx.fail(f"unknown chip colour '{color}'")
    main = CHIP_COLORS[color]
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1.5
    draw.ellipse(cr, cx, cy + 1.5, r, r)
    draw.fill_path(cr, palette.darker(main, 0.5))
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, main)
    for k in range(8):
        a0 = k * math.pi / 4 - 0.17
        cr.arc(cx, cy, r * 0.88, a0, a0 + 0.34)
        draw.stroke_path(cr, "white", r * 0.2)
    draw.ellipse(cr, cx, cy, r * 0.62, r * 0.62)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.3, 0, r * 0.7, [(0, palette.lighter(main, 0.35)), (1, main)]),
                   preserve=True)
    draw.stroke_path(cr, "cream", 1.0)
    if text:
        size = draw.fit_size(cr, text, "latin", r * 0.7, r * 1.05, r * 0.7)
        draw.outlined_text(cr, text, cx, cy, size, family="latin", fill="white",
                           outline=palette.darker(main, 0.5), width=max(1.2, size * 0.14))


PIPS = {1: [(0.5, 0.5)], 2: [(0.27, 0.27), (0.73, 0.73)], 3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
        4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
        5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)],
        6: [(x, y) for y in (0.24, 0.5, 0.76) for x in (0.28, 0.72)]}


@recipe("die")
def die(cr, w, h, ctx, index=1, value=None):
    """A die face seen straight on: ivory with rounded corners; one and four are red, as on Chinese dice."""
    value = value or index
    if value not in PIPS:
        ctx.fail(f"a die face is 1 to 6, not {value}")
    r = min(w, h) * 0.18
    draw.rounded_rect(cr, 1, 2, w - 2, h - 3, r)
    draw.fill_path(cr, "ivory_edge")
    draw.rounded_rect(cr, 1, 1, w - 2, h - 3, r)
    draw.fill_path(cr, draw.radial(w * 0.35, h * 0.3, 0, w, [(0, "white"), (1, "ivory_shade")]), preserve=True)
    draw.stroke_path(cr, "#6b5a3a", 1.0)
    pip_r = min(w, h) * (0.15 if value == 1 else 0.085)
    color = "tile_red" if value in (1, 4) else "ink"
    for x, y in PIPS[value]:
        draw.ellipse(cr, w * x, h * y, pip_r, pip_r)
        draw.fill_path(cr, draw.radial(w * x - pip_r * 0.3, h * y - pip_r * 0.3, 0, pip_r * 1.2,
                                       [(0, palette.lighter(color, 0.3)), (1, color)]))


SUITS = {"spade": ("♠", "ink"), "heart": ("♥", "tile_red"), "club": ("♣", "ink"), "diamond": ("♦", "tile_red")}


@recipe("playing_card")
def playing_card(cr, w, h, ctx, rank="A", suit="spade", back=False):
    """A playing card face (rank in two corners, the suit large) or its back (jade with a gold lattice)."""
    r = min(w, h) * 0.1
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, r)
    if back:
        draw.fill_path(cr, "jade_dark", preserve=True)
        draw.stroke_path(cr, "gold", 2)
        cr.save()
        draw.rounded_rect(cr, 4, 4, w - 8, h - 8, r * 0.6)
        cr.clip()
        for k in range(-int(h), int(w + h), 8):
            cr.move_to(k, 0)
            cr.line_to(k + h, h)
            cr.move_to(k + h, 0)
            cr.line_to(k, h)
        draw.stroke_path(cr, "gold_dark", 1, alpha=0.7)
        cr.restore()
        return
    if suit not in SUITS:
        ctx.fail(f"unknown suit '{suit}'")
    symbol, color = SUITS[suit]
    draw.fill_path(cr, "white", preserve=True)
    draw.stroke_path(cr, "grey", 1)
    draw.plain_text(cr, rank, w * 0.2, h * 0.13, h * 0.16, family="latin", fill=color)
    draw.plain_text(cr, symbol, w * 0.2, h * 0.27, h * 0.13, family="latin", fill=color)
    draw.plain_text(cr, symbol, w / 2, h * 0.58, h * 0.42, family="latin", fill=color)


# ---- icons ---------------------------------------------------------------------------------------------------


@recipe("icon")
def icon(cr, w, h, ctx, object="coin", text=""):
    """An icon that shows its object: coin, gem, ticket, card, gift, mail, settings, back, phone_credit,
    see_through, block, swap, speaker."""
    fn = ICONS.get(object)
    if fn is None:
        ctx.fail(f"unknown icon object '{object}' (known: {', '.join(sorted(ICONS))})")
    fn(cr, w, h, ctx, text)


def icon_coin(cr, w, h, ctx, text):
    coin(cr, w, h, ctx)


def icon_gem(cr, w, h, ctx, text):
    gem(cr, w, h, ctx, color="blue")


def icon_ticket(cr, w, h, ctx, text):
    """A red ticket with notched ends and a gold 券."""
    x, y, tw, th = w * 0.06, h * 0.24, w * 0.88, h * 0.52
    n = th * 0.2
    cr.move_to(x, y)
    cr.line_to(x + tw, y)
    cr.line_to(x + tw, y + th / 2 - n)
    cr.arc_negative(x + tw, y + th / 2, n, -math.pi / 2, math.pi / 2)
    cr.line_to(x + tw, y + th)
    cr.line_to(x, y + th)
    cr.line_to(x, y + th / 2 + n)
    cr.arc_negative(x, y + th / 2, n, math.pi / 2, -math.pi / 2)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(y, y + th, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", max(1.0, w * 0.03))
    cr.move_to(x + tw * 0.68, y + 3)
    cr.line_to(x + tw * 0.68, y + th - 3)
    cr.set_dash([2, 2])
    draw.stroke_path(cr, "gold_light", 1)
    cr.set_dash([])
    draw.outlined_text(cr, text or "券", x + tw * 0.36, y + th / 2, th * 0.62, family="title", fill="gold_light",
                       outline="red_deep")


def icon_card(cr, w, h, ctx, text):
    """A prop card: a gold-edged card with a symbol."""
    card_ground(cr, w, h)
    draw.outlined_text(cr, text or "卡", w / 2, h / 2, h * 0.38, family="title", fill="gold_light",
                       outline="blue_dark")


def card_ground(cr, w, h, colors=("blue_light", "blue_dark")):
    x, y, cw, ch = w * 0.18, h * 0.08, w * 0.64, h * 0.84
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.rotate(math.radians(-8))
    cr.translate(-w / 2, -h / 2)
    draw.rounded_rect(cr, x, y + 2, cw, ch, w * 0.08)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.3))
    draw.rounded_rect(cr, x, y, cw, ch, w * 0.08)
    draw.fill_path(cr, draw.vertical(y, y + ch, *colors), preserve=True)
    draw.stroke_path(cr, "gold", max(1.5, w * 0.035))
    cr.restore()


def icon_gift(cr, w, h, ctx, text):
    """A red gift box with a gold ribbon and bow."""
    x, y, bw, bh = w * 0.14, h * 0.38, w * 0.72, h * 0.52
    cr.rectangle(x, y, bw, bh)
    draw.fill_path(cr, draw.vertical(y, y + bh, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "red_deep", 1)
    cr.rectangle(x - w * 0.04, y - h * 0.1, bw + w * 0.08, h * 0.14)
    draw.fill_path(cr, draw.vertical(y - h * 0.1, y + h * 0.04, "red_light", "red"), preserve=True)
    draw.stroke_path(cr, "red_deep", 1)
    cr.rectangle(w / 2 - w * 0.07, y - h * 0.1, w * 0.14, bh + h * 0.1)
    draw.fill_path(cr, draw.vertical(y, y + bh, "gold_light", "gold_dark"))
    for sign in (-1, 1):
        draw.ellipse(cr, w / 2 + sign * w * 0.13, y - h * 0.17, w * 0.13, h * 0.08)
        draw.stroke_path(cr, "gold", max(2, w * 0.06))


def icon_mail(cr, w, h, ctx, text):
    """An envelope with a red seal."""
    x, y, ew, eh = w * 0.1, h * 0.24, w * 0.8, h * 0.54
    draw.rounded_rect(cr, x, y, ew, eh, 3)
    draw.fill_path(cr, draw.vertical(y, y + eh, "cream", "parchment_dark"), preserve=True)
    draw.stroke_path(cr, "brown_text", 1.5)
    cr.move_to(x + 1, y + 1)
    cr.line_to(w / 2, y + eh * 0.58)
    cr.line_to(x + ew - 1, y + 1)
    draw.stroke_path(cr, "brown_text", 1.5)
    draw.ellipse(cr, w / 2, y + eh * 0.58, w * 0.09, w * 0.09)
    draw.fill_path(cr, "red")


def icon_settings(cr, w, h, ctx, text):
    """A gold gear."""
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.42
    teeth = 8
    for k in range(teeth * 2):
        a = k * math.pi / teeth
        rr = r if k % 2 == 0 else r * 0.78
        a0, a1 = a - math.pi / teeth / 2, a + math.pi / teeth / 2
        (cr.line_to if k else cr.move_to)(cx + math.cos(a0) * rr, cy + math.sin(a0) * rr)
        cr.line_to(cx + math.cos(a1) * rr, cy + math.sin(a1) * rr)
    cr.close_path()
    draw.fill_path(cr, draw.radial(cx - r * 0.3, cy - r * 0.3, 0, r * 1.4, [(0, "gold_light"), (1, "gold_dark")]),
                   preserve=True)
    draw.stroke_path(cr, "gold_deep", 1.2)
    draw.ellipse(cr, cx, cy, r * 0.34, r * 0.34)
    draw.fill_path(cr, "wood_dark", preserve=True)
    draw.stroke_path(cr, "gold_deep", 1.2)


def icon_back(cr, w, h, ctx, text):
    """A round wood button with a gold arrow pointing left."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    draw.ellipse(cr, cx, cy + 1.5, r, r)
    draw.fill_path(cr, "wood_deep")
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(0, h, "wood_light", "wood_dark"), preserve=True)
    draw.stroke_path(cr, "gold", max(1.5, r * 0.1))
    s = r * 0.5
    cr.move_to(cx - s, cy)
    cr.line_to(cx, cy - s * 0.85)
    cr.line_to(cx, cy - s * 0.35)
    cr.line_to(cx + s, cy - s * 0.35)
    cr.line_to(cx + s, cy + s * 0.35)
    cr.line_to(cx, cy + s * 0.35)
    cr.line_to(cx, cy + s * 0.85)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(cy - s, cy + s, "gold_light", "gold"), preserve=True)
    draw.stroke_path(cr, "gold_deep", 1)


def icon_phone_credit(cr, w, h, ctx, text):
    """A phone with a gold ¥ on its screen: phone credit."""
    x, y, pw, ph = w * 0.28, h * 0.08, w * 0.44, h * 0.84
    draw.rounded_rect(cr, x, y, pw, ph, w * 0.07)
    draw.fill_path(cr, draw.vertical(y, y + ph, "grey_dark", "black"), preserve=True)
    draw.stroke_path(cr, "gold", 1.5)
    cr.rectangle(x + pw * 0.1, y + ph * 0.12, pw * 0.8, ph * 0.68)
    draw.fill_path(cr, draw.vertical(y, y + ph, "blue_light", "blue"))
    draw.outlined_text(cr, text or "¥", w / 2, y + ph * 0.46, ph * 0.34, family="latin", fill="gold_light",
                       outline="blue_dark")


def icon_see_through(cr, w, h, ctx, text):
    """The see-through card: an eye on a blue card."""
    card_ground(cr, w, h)
    cx, cy = w / 2, h / 2
    cr.move_to(cx - w * 0.22, cy)
    cr.curve_to(cx - w * 0.1, cy - h * 0.16, cx + w * 0.1, cy - h * 0.16, cx + w * 0.22, cy)
    cr.curve_to(cx + w * 0.1, cy + h * 0.16, cx - w * 0.1, cy + h * 0.16, cx - w * 0.22, cy)
    draw.fill_path(cr, "white", preserve=True)
    draw.stroke_path(cr, "blue_dark", 1.5)
    draw.ellipse(cr, cx, cy, w * 0.07, w * 0.07)
    draw.fill_path(cr, "ink")


def icon_block(cr, w, h, ctx, text):
    """The block card: an egg on a purple card."""
    card_ground(cr, w, h, ("purple_light", "purple_dark"))
    draw.ellipse(cr, w / 2, h * 0.52, w * 0.16, h * 0.21)
    draw.fill_path(cr, draw.radial(w * 0.46, h * 0.45, 0, w * 0.22, [(0, "white"), (1, "parchment_dark")]))


def icon_swap(cr, w, h, ctx, text):
    """The swap card: two arrows chasing round on a green card."""
    card_ground(cr, w, h, ("green_ok_light", "green_ok_dark"))
    cx, cy, r = w / 2, h / 2, w * 0.16
    for start in (0.2, math.pi + 0.2):
        cr.arc(cx, cy, r, start, start + 2.4)
        draw.stroke_path(cr, "cream", w * 0.06)
        a = start + 2.4
        px, py = cx + math.cos(a) * r, cy + math.sin(a) * r
        cr.move_to(px + math.cos(a) * w * 0.07, py + math.sin(a) * w * 0.07)
        cr.line_to(px - math.cos(a) * w * 0.07, py - math.sin(a) * w * 0.07)
        cr.line_to(px + math.cos(a + math.pi / 2) * w * 0.09, py + math.sin(a + math.pi / 2) * w * 0.09)
        cr.close_path()
        draw.fill_path(cr, "cream")


def icon_speaker(cr, w, h, ctx, text):
    """A gold loudspeaker with sound waves."""
    cx, cy = w * 0.42, h / 2
    cr.move_to(cx - w * 0.24, cy - h * 0.1)
    cr.line_to(cx - w * 0.1, cy - h * 0.1)
    cr.line_to(cx + w * 0.14, cy - h * 0.28)
    cr.line_to(cx + w * 0.14, cy + h * 0.28)
    cr.line_to(cx - w * 0.1, cy + h * 0.1)
    cr.line_to(cx - w * 0.24, cy + h * 0.1)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(cy - h * 0.3, cy + h * 0.3, "gold_light", "gold_dark"), preserve=True)
    draw.stroke_path(cr, "gold_deep", 1.2)
    for k in (1, 2):
        cr.arc(cx + w * 0.14, cy, w * 0.1 * k + w * 0.04, -0.7, 0.7)
        draw.stroke_path(cr, "red", max(1.5, w * 0.04))


ICONS = {"coin": icon_coin, "gem": icon_gem, "ticket": icon_ticket, "card": icon_card, "gift": icon_gift,
         "mail": icon_mail, "settings": icon_settings, "back": icon_back, "phone_credit": icon_phone_credit,
         "see_through": icon_see_through, "block": icon_block, "swap": icon_swap, "speaker": icon_speaker}


@recipe("spinner")
def spinner(cr, w, h, ctx, dots=12):
    """The waiting spinner: a ring of gold dots fading round the circle (the hall turns it)."""
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.38
    for k in range(dots):
        a = k * 2 * math.pi / dots
        t = (k + 1) / dots
        draw.ellipse(cr, cx + math.cos(a) * r, cy + math.sin(a) * r, min(w, h) * 0.06 * (0.5 + 0.5 * t),
                     min(w, h) * 0.06 * (0.5 + 0.5 * t))
        draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color("gold_light"), 0.15 + 0.85 * t))


@recipe("rays")
def rays(cr, w, h, ctx, count=16, color="gold_light"):
    """The turning light behind a reward: soft rays fading out from the middle."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    for k in range(count):
        a = k * 2 * math.pi / count
        cr.move_to(cx, cy)
        cr.arc(cx, cy, r, a - math.pi / count * 0.45, a + math.pi / count * 0.45)
        cr.close_path()
    draw.fill_path(cr, draw.radial(cx, cy, 0, r, [(0, color, 0.9), (0.5, color, 0.35), (1, color, 0)]))
    cr.set_source(draw.radial(cx, cy, 0, r * 0.5, [(0, "white", 0.8), (1, color, 0)]))
    cr.paint()


MEDALS = {1: ("gold_light", "gold", "gold_deep"), 2: ("#f4f7fa", "#b9c3cc", "#5d6873"),
          3: ("#f3c89a", "#c07a3a", "#6b3a12")}


@recipe("medal")
def medal(cr, w, h, ctx, rank=1):
    """A rank medal on a red ribbon: gold, silver or bronze with the rank number struck in it."""
    if rank not in MEDALS:
        ctx.fail(f"a medal is for rank 1, 2 or 3, not {rank}")
    light, main, dark = MEDALS[rank]
    r = min(w, h * 0.8) / 2 - 1
    cx, cy = w / 2, h - r - 1
    for sx in (-1, 1):  # the ribbon's two tails above the disc
        cr.move_to(cx + sx * r * 0.15, cy - r * 0.4)
        cr.line_to(cx + sx * r * 0.85, 1)
        cr.line_to(cx + sx * r * 0.35, 1)
        cr.line_to(cx - sx * r * 0.2, cy - r * 0.6)
        cr.close_path()
        draw.fill_path(cr, "red" if sx < 0 else "red_dark")
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.linear(cx - r, cy - r, cx + r, cy + r, [(0, light), (0.5, main), (1, dark)]),
                   preserve=True)
    draw.stroke_path(cr, dark, 1.2)
    draw.ellipse(cr, cx, cy, r * 0.72, r * 0.72)
    draw.stroke_path(cr, light, 1.0, alpha=0.8)
    size = draw.fit_size(cr, str(rank), "latin", r * 1.3, r * 1.2, r * 1.2)
    draw.outlined_text(cr, str(rank), cx, cy, size, family="latin", fill="cream", outline=dark)


@recipe("globe")
def globe(cr, w, h, ctx):
    """The flag shown for an unknown country: a small blue globe with its meridians on a white pennant."""
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, min(w, h) * 0.15)
    draw.fill_path(cr, draw.vertical(0, h, "white", "grey_light"), preserve=True)
    draw.stroke_path(cr, "grey", 1)
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.36
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.radial(cx - r * 0.3, cy - r * 0.3, 0, r * 1.3, [(0, "blue_light"), (1, "blue")]))
    for rx in (r * 0.45, r * 0.9):
        draw.ellipse(cr, cx, cy, rx, r)
        draw.stroke_path(cr, "white", 0.8, alpha=0.8)
    for dy in (-0.45, 0, 0.45):
        half = r * math.sqrt(1 - dy * dy)
        cr.move_to(cx - half, cy + dy * r)
        cr.line_to(cx + half, cy + dy * r)
        draw.stroke_path(cr, "white", 0.8, alpha=0.8)

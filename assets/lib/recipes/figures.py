"""People, in a simple friendly flat style: player portraits (boy, girl, default), the hostess, the God of Wealth,
and what frames a head (round mask, head frames by rank, the VIP badge)."""
import math

from .. import draw, palette
from . import recipe

# Each default head is its own person: (hair style, hair colour, shirt, accessory), by portrait number.
BOYS = [("spiky", "hair", "blue", None), ("parted", "#6a3b1f", "red", "glasses"), ("curly", "#3a2416", "jade", "cap")]
GIRLS = [("long", "hair", "purple", "flower"), ("buns", "#4a2a18", "orange", "pins"), ("bob", "#2e2340", "green_ok", "clip")]


def face(cr, cx, cy, r, smile=True, blush=True):
    draw.ellipse(cr, cx, cy, r, r * 1.05)
    draw.fill_path(cr, draw.radial(cx - r * 0.3, cy - r * 0.3, 0, r * 1.4, [(0, "skin"), (1, "skin_shade")]))
    for sx in (-1, 1):
        draw.ellipse(cr, cx + sx * r * 0.38, cy + r * 0.02, r * 0.1, r * 0.13)
        draw.fill_path(cr, "hair")
        draw.ellipse(cr, cx + sx * r * 0.35, cy - r * 0.03, r * 0.035, r * 0.04)
        draw.fill_path(cr, "white")
        if blush:
            draw.ellipse(cr, cx + sx * r * 0.55, cy + r * 0.3, r * 0.14, r * 0.08)
            draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color("red_light"), 0.45))
    if smile:
        cr.arc(cx, cy + r * 0.3, r * 0.24, 0.15 * math.pi, 0.85 * math.pi)
        draw.stroke_path(cr, "red_dark", max(1.2, r * 0.07))


def shoulders(cr, cx, top, w, h, color):
    cr.move_to(cx - w * 0.46, h)
    cr.curve_to(cx - w * 0.44, top + h * 0.05, cx - w * 0.2, top, cx, top)
    cr.curve_to(cx + w * 0.2, top, cx + w * 0.44, top + h * 0.05, cx + w * 0.46, h)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(top, h, palette.lighter(color, 0.15), palette.darker(color, 0.2)))
    cr.move_to(cx - w * 0.1, top + 0.5)  # collar
    cr.line_to(cx, top + h * 0.08)
    cr.line_to(cx + w * 0.1, top + 0.5)
    draw.stroke_path(cr, palette.lighter(color, 0.5), max(1.5, w * 0.025))


def hair_cap(cr, cx, cy, r, color, fringe):
    """The hair over the crown, down to a fringe line across the forehead: 'swept' (to one side), 'straight'
    (bangs cut level) or 'parted' (a side parting)."""
    cr.arc(cx, cy - r * 0.05, r * 1.08, math.pi * 1.0, math.pi * 2.0)
    if fringe == "straight":
        cr.line_to(cx + r * 1.08, cy - r * 0.2)
        cr.curve_to(cx + r * 0.5, cy - r * 0.42, cx - r * 0.5, cy - r * 0.42, cx - r * 1.08, cy - r * 0.2)
    elif fringe == "parted":
        cr.curve_to(cx + r * 0.75, cy - r * 0.45, cx + r * 0.1, cy - r * 0.6, cx - r * 0.4, cy - r * 0.85)
        cr.curve_to(cx - r * 0.6, cy - r * 0.45, cx - r * 0.9, cy - r * 0.3, cx - r * 1.08, cy - r * 0.05)
    else:
        cr.curve_to(cx + r * 0.6, cy - r * 0.55, cx - r * 0.2, cy - r * 0.75, cx - r * 1.08, cy - r * 0.1)
    cr.close_path()
    draw.fill_path(cr, color)
    if fringe == "parted":  # the shine along the parting
        cr.arc(cx - r * 0.1, cy - r * 0.2, r * 0.85, math.pi * 1.25, math.pi * 1.55)
        draw.stroke_path(cr, palette.lighter(color, 0.35), max(1, r * 0.08))


def spikes(cr, cx, cy, r, color):
    hair_cap(cr, cx, cy, r, color, "swept")
    for k in range(7):
        a = math.pi * (1.05 + 0.9 * k / 6)
        tip = 1.42 + 0.12 * (k % 2)
        cr.move_to(cx + math.cos(a - 0.2) * r, cy + math.sin(a - 0.2) * r)
        cr.line_to(cx + math.cos(a) * r * tip, cy + math.sin(a) * r * tip)
        cr.line_to(cx + math.cos(a + 0.2) * r, cy + math.sin(a + 0.2) * r)
        cr.close_path()
        draw.fill_path(cr, color)


def curls(cr, cx, cy, r, color):
    for k in range(9):
        a = math.pi * (0.95 + 1.1 * k / 8)
        draw.ellipse(cr, cx + math.cos(a) * r * 0.95, cy - r * 0.1 + math.sin(a) * r * 0.95, r * 0.34, r * 0.34)
        draw.fill_path(cr, color)
    hair_cap(cr, cx, cy, r, color, "straight")


def cap(cr, cx, cy, r, color="red"):
    """A baseball cap with its peak to the front."""
    cr.arc(cx, cy - r * 0.25, r * 1.05, math.pi, 2 * math.pi)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(cy - r * 1.3, cy - r * 0.25, palette.lighter(color, 0.2), color))
    draw.ellipse(cr, cx + r * 0.35, cy - r * 0.25, r * 0.95, r * 0.2)
    draw.fill_path(cr, palette.darker(color, 0.25))
    draw.ellipse(cr, cx, cy - r * 1.28, r * 0.12, r * 0.08)
    draw.fill_path(cr, palette.darker(color, 0.3))


def glasses(cr, cx, cy, r):
    for sx in (-1, 1):
        draw.rounded_rect(cr, cx + sx * r * 0.38 - r * 0.27, cy - r * 0.18, r * 0.54, r * 0.4, r * 0.12)
        draw.stroke_path(cr, "wood_deep", max(1.3, r * 0.08))
    cr.move_to(cx - r * 0.11, cy - r * 0.02)
    cr.line_to(cx + r * 0.11, cy - r * 0.02)
    draw.stroke_path(cr, "wood_deep", max(1.2, r * 0.07))


def flower(cr, x, y, size, petal="red_light", heart="gold_light"):
    for k in range(5):
        a = k * 2 * math.pi / 5
        draw.ellipse(cr, x + math.cos(a) * size, y + math.sin(a) * size, size * 0.8, size * 0.8)
        draw.fill_path(cr, petal)
    draw.ellipse(cr, x, y, size * 0.5, size * 0.5)
    draw.fill_path(cr, heart)


def hair_back(cr, cx, cy, r, style, color):
    """Hair that falls behind the head and shoulders, drawn before the face."""
    if style == "long":
        draw.rounded_rect(cr, cx - r * 1.22, cy - r * 0.9, r * 2.44, r * 2.7, r)
    elif style == "bob":
        draw.rounded_rect(cr, cx - r * 1.25, cy - r * 0.95, r * 2.5, r * 1.95, r * 0.8)
    elif style == "buns":
        for sx in (-1, 1):
            draw.ellipse(cr, cx + sx * r * 0.85, cy - r * 0.95, r * 0.45, r * 0.45)
            draw.fill_path(cr, color)
        return
    else:
        return
    draw.fill_path(cr, color)


def hair_front(cr, cx, cy, r, style, color):
    if style == "spiky":
        spikes(cr, cx, cy, r, color)
    elif style == "curly":
        curls(cr, cx, cy, r, color)
    else:
        hair_cap(cr, cx, cy, r, color, {"parted": "parted", "bob": "straight", "buns": "straight"}.get(style, "swept"))


def accessory(cr, cx, cy, r, kind):
    if kind == "glasses":
        glasses(cr, cx, cy, r)
    elif kind == "cap":
        cap(cr, cx, cy, r)
    elif kind == "flower":
        flower(cr, cx + r * 0.78, cy - r * 0.72, r * 0.15)
    elif kind == "pins":  # a red ribbon round each bun
        for sx in (-1, 1):
            cr.arc(cx + sx * r * 0.85, cy - r * 0.95, r * 0.45, math.pi * 0.15, math.pi * 0.85)
            draw.stroke_path(cr, "red", max(1.5, r * 0.12))
    elif kind == "clip":
        draw.rounded_rect(cr, cx - r * 0.85, cy - r * 0.62, r * 0.5, r * 0.18, r * 0.08)
        draw.fill_path(cr, "gold_light", preserve=True)
        draw.stroke_path(cr, "gold_dark", 1)


@recipe("portrait")
def portrait(cr, w, h, ctx, who="boy", index=0, ground="jade_light"):
    """A player's default head: one of three boys or three girls, each with a hair style and something of
    their own, or the neutral figure, on a round-cornered coloured ground."""
    if who not in ("boy", "girl", "default"):
        ctx.fail(f"a portrait is of 'boy', 'girl' or 'default', not '{who}'")
    draw.rounded_rect(cr, 0, 0, w, h, min(w, h) * 0.12)
    draw.fill_path(cr, draw.radial(w / 2, h * 0.3, 0, w, [(0, palette.lighter(ground, 0.4)), (1, ground)]))
    cx, r = w / 2, w * 0.24
    cy = h * 0.46
    if who == "default":
        shoulders(cr, cx, h * 0.74, w, h, "grey")
        draw.ellipse(cr, cx, cy, r, r * 1.05)
        draw.fill_path(cr, "grey_light")
        return
    people = BOYS if who == "boy" else GIRLS
    style, hair, shirt, extra = people[index % len(people)]
    hair_back(cr, cx, cy, r, style, hair)
    shoulders(cr, cx, h * 0.76, w, h, shirt)
    face(cr, cx, cy, r)
    hair_front(cr, cx, cy, r, style, hair)
    accessory(cr, cx, cy, r, extra)


@recipe("head_mask")
def head_mask(cr, w, h, ctx, radius=0.12):
    """The stencil that rounds a head picture: an opaque rounded square."""
    draw.rounded_rect(cr, 0, 0, w, h, min(w, h) * radius)
    draw.fill_path(cr, "white")


HEAD_FRAMES = {  # look: (rim colours light, dark, with jewels)
    "wood": ("wood_light", "wood_dark", False), "gold": ("gold_light", "gold_dark", False),
    "silver": ("#f0f4f8", "#8c98a6", False), "jade": ("jade_light", "jade_deep", True),
    "ruby": ("red_light", "red_dark", True), "royal": ("gold_light", "gold_deep", True),
    "violet": ("purple_light", "purple_dark", True),
}


@recipe("head_frame")
def head_frame(cr, w, h, ctx, look="wood", band=6):
    """The frame round a head: a bevelled rounded ring; finer ranks carry jewels at the corners."""
    if look not in HEAD_FRAMES:
        ctx.fail(f"unknown head frame '{look}' (known: {', '.join(sorted(HEAD_FRAMES))})")
    light, dark, jewels = HEAD_FRAMES[look]
    r = min(w, h) * 0.14
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, r)
    draw.rounded_rect(cr, 1 + band, 1 + band, w - 2 - 2 * band, h - 2 - 2 * band, max(1, r - band))
    cr.set_fill_rule(draw.cairo.FILL_RULE_EVEN_ODD)
    draw.fill_path(cr, draw.linear(0, 0, w, h, [(0, light), (0.5, dark), (1, light)]))
    cr.set_fill_rule(draw.cairo.FILL_RULE_WINDING)
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, r)
    draw.stroke_path(cr, palette.darker(dark, 0.4), 1)
    if jewels:
        for cx, cy in ((band, band), (w - band, band), (band, h - band), (w - band, h - band)):
            draw.ellipse(cr, cx, cy, band * 0.75, band * 0.75)
            draw.fill_path(cr, draw.radial(cx - 1, cy - 1, 0, band, [(0, "white"), (0.4, "red_light"),
                                                                       (1, "red_dark")]))


def shield_path(cr, w, h):
    x, y, bw, bh = 1, 1, w - 2, h - 2
    cr.move_to(x + bw * 0.5, y)
    cr.line_to(x + bw, y + bh * 0.22)
    cr.curve_to(x + bw, y + bh * 0.7, x + bw * 0.7, y + bh * 0.9, x + bw * 0.5, y + bh)
    cr.curve_to(x + bw * 0.3, y + bh * 0.9, x, y + bh * 0.7, x, y + bh * 0.22)
    cr.close_path()


# Badge numbers from here on are the covers laid over a badge in the restricted display mode: they show a rank
# of one to six stars instead of the VIP level.
FIRST_COVER = 11


@recipe("vip_badge")
def vip_badge(cr, w, h, ctx, level=None, index=0):
    """A VIP badge: a shield with 'V' and the level (the picture number is the level minus one); from number 11
    on, the restricted mode's cover: a jade shield with stars."""
    if level is None and index >= FIRST_COVER:
        return rank_cover(cr, w, h, index - FIRST_COVER + 1)
    level = level if level is not None else index + 1
    shield_path(cr, w, h)
    tone = ("red", "red_dark") if level >= 8 else (("purple", "purple_dark") if level >= 4 else ("blue", "blue_dark"))
    draw.fill_path(cr, draw.vertical(0, h, *tone), preserve=True)
    draw.stroke_path(cr, "gold", max(1.5, w * 0.07))
    text = f"V{level}"
    size = draw.fit_size(cr, text, "latin", h * 0.5, w * 0.8, h * 0.5)
    draw.outlined_text(cr, text, w / 2, h * 0.48, size, family="latin", fill="gold_light", outline="wood_deep")


def rank_cover(cr, w, h, stars):
    shield_path(cr, w, h)
    draw.fill_path(cr, draw.vertical(0, h, "jade_light", "jade_deep"), preserve=True)
    draw.stroke_path(cr, "gold", max(1.5, w * 0.07))
    rows = [stars] if stars <= 3 else [(stars + 1) // 2, stars // 2]
    r = min(w / 7.5, h / 7.5)
    for row, count in enumerate(rows):
        y = h * (0.44 if len(rows) == 1 else 0.32 + 0.26 * row)
        for k in range(count):
            x = w / 2 + (k - (count - 1) / 2) * r * 2.1
            for p in range(10):
                rr = r if p % 2 == 0 else r * 0.45
                a = p * math.pi / 5 - math.pi / 2
                (cr.line_to if p else cr.move_to)(x + math.cos(a) * rr, y + math.sin(a) * rr)
            cr.close_path()
            draw.fill_path(cr, "gold_light", preserve=True)
            draw.stroke_path(cr, "gold_deep", 0.8)


def robe(cr, cx, top, bottom, half, color, trim="gold"):
    cr.move_to(cx - half * 0.55, top)
    cr.curve_to(cx - half * 1.05, top + (bottom - top) * 0.3, cx - half, bottom - 10, cx - half * 1.05, bottom)
    cr.line_to(cx + half * 1.05, bottom)
    cr.curve_to(cx + half, bottom - 10, cx + half * 1.05, top + (bottom - top) * 0.3, cx + half * 0.55, top)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(top, bottom, palette.lighter(color, 0.15), palette.darker(color, 0.2)),
                   preserve=True)
    draw.stroke_path(cr, palette.darker(color, 0.45), 1.5)
    cr.move_to(cx - half * 0.3, top)
    cr.line_to(cx, top + (bottom - top) * 0.35)
    cr.line_to(cx + half * 0.3, top)
    draw.stroke_path(cr, trim, max(2, half * 0.08))


@recipe("god_of_wealth")
def god_of_wealth(cr, w, h, ctx):
    """The God of Wealth: a round, smiling figure in a red robe and gold hat with a long black beard, holding a
    gold ingot."""
    cx = w / 2
    r = w * 0.2
    head_y = h * 0.3
    robe(cr, cx, head_y + r * 0.8, h - 2, w * 0.42, "red")
    cr.rectangle(cx - w * 0.4, h * 0.66, w * 0.8, h * 0.06)  # belt
    draw.fill_path(cr, draw.vertical(h * 0.66, h * 0.72, "gold_light", "gold_dark"))
    face(cr, cx, head_y, r)
    cr.arc(cx, head_y + r * 0.28, r * 0.2, 0.1 * math.pi, 0.9 * math.pi)  # the smile
    draw.stroke_path(cr, "red_dark", max(1.2, r * 0.07))
    for dx, length, bend in ((-0.3, 1.3, -0.25), (0.0, 1.75, 0.0), (0.3, 1.3, 0.25)):  # beard: three strands
        top, half = head_y + r * 0.6, r * 0.13
        x, tip_x, tip_y = cx + dx * r, cx + (dx + bend) * r, head_y + r * 0.6 + r * length
        cr.move_to(x - half, top)
        cr.curve_to(x - half, top + r * length * 0.5, tip_x - half * 0.4, tip_y - r * 0.3, tip_x, tip_y)
        cr.curve_to(tip_x + half * 0.4, tip_y - r * 0.3, x + half, top + r * length * 0.5, x + half, top)
        cr.close_path()
        draw.fill_path(cr, "hair")
    for sx in (-1, 1):  # moustache: two sweeps from under the nose
        cr.move_to(cx, head_y + r * 0.2)
        cr.curve_to(cx + sx * r * 0.3, head_y + r * 0.12, cx + sx * r * 0.55, head_y + r * 0.3,
                    cx + sx * r * 0.75, head_y + r * 0.55)
        draw.stroke_path(cr, "hair", max(2, r * 0.13))
    # hat: a gold crown with two wings
    hat_y = head_y - r * 0.8
    draw.rounded_rect(cr, cx - r * 0.85, hat_y - r * 0.6, r * 1.7, r * 0.8, r * 0.3)
    draw.fill_path(cr, draw.vertical(hat_y - r * 0.6, hat_y + r * 0.2, "gold_light", "gold_dark"), preserve=True)
    draw.stroke_path(cr, "gold_deep", 1.2)
    for sx in (-1, 1):
        draw.ellipse(cr, cx + sx * r * 1.35, hat_y - r * 0.15, r * 0.5, r * 0.16)
        draw.fill_path(cr, "gold", preserve=True)
        draw.stroke_path(cr, "gold_deep", 1)
    draw.ellipse(cr, cx, hat_y - r * 0.2, r * 0.16, r * 0.16)
    draw.fill_path(cr, "red")
    from .objects import ingot  # the one ingot drawing
    ingot(cr, cx, h * 0.6, w * 0.2)
    for sx in (-1, 1):  # hands under the ingot
        draw.ellipse(cr, cx + sx * w * 0.16, h * 0.64, w * 0.06, w * 0.05)
        draw.fill_path(cr, "skin")


@recipe("hostess")
def hostess(cr, w, h, ctx, dress="red", across=0.5):
    """The hostess: a young woman with her hair in a bun, in a high-collared dress with gold frogs, her hands
    folded in front in greeting, smiling. `across` is where she stands in the picture, as a share of its width."""
    cx = w * across
    r = w * 0.19
    head_y = h * 0.2
    half = w * 0.34
    hair_back(cr, cx, head_y, r, "bob", "hair")  # the hair that frames her face
    draw.ellipse(cr, cx, head_y - r * 1.05, r * 0.6, r * 0.48)  # bun
    draw.fill_path(cr, "hair")
    robe(cr, cx, head_y + r * 1.0, h - 2, half, dress)
    cr.rectangle(cx - r * 0.28, head_y + r * 0.8, r * 0.56, r * 0.4)  # neck
    draw.fill_path(cr, "skin_shade")
    draw.rounded_rect(cr, cx - r * 0.42, head_y + r * 1.0, r * 0.84, r * 0.32, r * 0.12)  # high collar
    draw.fill_path(cr, palette.darker(dress, 0.15), preserve=True)
    draw.stroke_path(cr, "gold", 1.2)
    face(cr, cx, head_y, r)
    draw.ellipse(cr, cx, head_y + r * 0.52, r * 0.12, r * 0.05)  # lips under the smile
    draw.fill_path(cr, "red")
    hair_cap(cr, cx, head_y, r, "hair", "parted")
    flower(cr, cx + r * 0.62, head_y - r * 1.05, r * 0.14, petal="gold_light", heart="red")  # hairpin
    for sx in (-1, 1):  # earrings
        draw.ellipse(cr, cx + sx * r * 1.0, head_y + r * 0.4, r * 0.08, r * 0.11)
        draw.fill_path(cr, "gold")
    sleeves(cr, cx, head_y + r * 1.35, h * 0.56, half, dress)
    for k in range(4):  # frogs (knot buttons) down the dress
        y = head_y + r * 1.6 + k * h * 0.045
        cr.move_to(cx - r * 0.3, y)
        cr.line_to(cx + r * 0.3, y)
        draw.stroke_path(cr, "gold", 2)
    sash_y = h * 0.6
    cr.rectangle(cx - half * 0.62, sash_y, half * 1.24, h * 0.035)
    draw.fill_path(cr, draw.vertical(sash_y, sash_y + h * 0.035, "gold_light", "gold_dark"))
    for k in range(3):  # a cloud hem along the bottom
        draw.ellipse(cr, cx + (k - 1) * half * 0.6, h * 0.9, half * 0.22, h * 0.025)
        draw.stroke_path(cr, "gold", 1.5)


def sleeves(cr, cx, top, hands_y, half, dress):
    """Two arms from the shoulders down to hands folded one over the other in front of the waist."""
    for sx in (-1, 1):
        cr.move_to(cx + sx * half * 0.58, top)
        cr.curve_to(cx + sx * half * 0.95, top + (hands_y - top) * 0.4, cx + sx * half * 0.7, hands_y,
                    cx + sx * half * 0.1, hands_y + half * 0.02)
        cr.line_to(cx + sx * half * 0.12, hands_y - half * 0.2)
        cr.curve_to(cx + sx * half * 0.45, hands_y - half * 0.22, cx + sx * half * 0.5, top + (hands_y - top) * 0.5,
                    cx + sx * half * 0.4, top + half * 0.1)
        cr.close_path()
        draw.fill_path(cr, palette.lighter(dress, 0.08), preserve=True)
        draw.stroke_path(cr, palette.darker(dress, 0.45), 1.2)
    draw.ellipse(cr, cx - half * 0.04, hands_y - half * 0.09, half * 0.2, half * 0.12)
    draw.fill_path(cr, "skin_shade")
    draw.ellipse(cr, cx + half * 0.05, hands_y - half * 0.12, half * 0.2, half * 0.12)
    draw.fill_path(cr, "skin")

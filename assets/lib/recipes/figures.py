"""People, in a simple friendly flat style: player portraits (boy, girl, default), the hostess, the God of Wealth,
and what frames a head (round mask, head frames by rank, the VIP badge)."""
import math

from .. import draw, palette
from . import recipe

SHIRTS = ["blue", "red", "jade", "purple", "orange", "green_ok"]
GIRL_HAIR = ["hair", "#5a2d1a", "#3b2a4d"]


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


@recipe("portrait")
def portrait(cr, w, h, ctx, who="boy", index=0, ground="jade_light"):
    """A player's default head: a boy, a girl or a neutral figure, on a round-cornered coloured ground."""
    if who not in ("boy", "girl", "default"):
        ctx.fail(f"a portrait is of 'boy', 'girl' or 'default', not '{who}'")
    draw.rounded_rect(cr, 0, 0, w, h, min(w, h) * 0.12)
    draw.fill_path(cr, draw.radial(w / 2, h * 0.3, 0, w, [(0, palette.lighter(ground, 0.4)), (1, ground)]))
    cx, r = w / 2, w * 0.24
    cy = h * 0.44
    shirt = SHIRTS[(index + (0 if who == "boy" else 3)) % len(SHIRTS)]
    if who == "default":
        shoulders(cr, cx, h * 0.72, w, h, "grey")
        draw.ellipse(cr, cx, cy, r, r * 1.05)
        draw.fill_path(cr, "grey_light")
        return
    if who == "girl":  # long hair behind the head
        draw.rounded_rect(cr, cx - r * 1.2, cy - r * 0.9, r * 2.4, r * 2.6, r)
        draw.fill_path(cr, GIRL_HAIR[index % len(GIRL_HAIR)])
    shoulders(cr, cx, h * 0.74, w, h, shirt)
    face(cr, cx, cy, r)
    hair = GIRL_HAIR[index % len(GIRL_HAIR)] if who == "girl" else "hair"
    cr.arc(cx, cy - r * 0.05, r * 1.06, math.pi * 1.02, math.pi * 1.98)
    cr.curve_to(cx + r * 0.6, cy - r * 0.55, cx - r * 0.2, cy - r * 0.75, cx - r * 1.05, cy - r * 0.1)
    cr.close_path()
    draw.fill_path(cr, hair)
    if who == "girl":  # a red flower in the hair
        for k in range(5):
            a = k * 2 * math.pi / 5
            draw.ellipse(cr, cx + r * 0.75 + math.cos(a) * r * 0.16, cy - r * 0.7 + math.sin(a) * r * 0.16,
                         r * 0.13, r * 0.13)
            draw.fill_path(cr, "red_light")
        draw.ellipse(cr, cx + r * 0.75, cy - r * 0.7, r * 0.08, r * 0.08)
        draw.fill_path(cr, "gold_light")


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


@recipe("vip_badge")
def vip_badge(cr, w, h, ctx, level=None, index=0):
    """A VIP badge: a gold shield with 'V' and the level (the picture number is the level minus one)."""
    level = level if level is not None else index + 1
    x, y, bw, bh = 1, 1, w - 2, h - 2
    cr.move_to(x + bw * 0.5, y)
    cr.line_to(x + bw, y + bh * 0.22)
    cr.curve_to(x + bw, y + bh * 0.7, x + bw * 0.7, y + bh * 0.9, x + bw * 0.5, y + bh)
    cr.curve_to(x + bw * 0.3, y + bh * 0.9, x, y + bh * 0.7, x, y + bh * 0.22)
    cr.close_path()
    tone = ("red", "red_dark") if level >= 8 else (("purple", "purple_dark") if level >= 4 else ("blue", "blue_dark"))
    draw.fill_path(cr, draw.vertical(0, h, *tone), preserve=True)
    draw.stroke_path(cr, "gold", max(1.5, w * 0.07))
    text = f"V{level}"
    size = draw.fit_size(cr, text, "latin", h * 0.5, w * 0.8, h * 0.5)
    draw.outlined_text(cr, text, w / 2, h * 0.48, size, family="latin", fill="gold_light", outline="wood_deep")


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
    cr.move_to(cx - r * 0.5, head_y + r * 0.55)  # beard
    cr.curve_to(cx - r * 0.6, head_y + r * 1.8, cx + r * 0.6, head_y + r * 1.8, cx + r * 0.5, head_y + r * 0.55)
    cr.curve_to(cx + r * 0.2, head_y + r * 0.75, cx - r * 0.2, head_y + r * 0.75, cx - r * 0.5, head_y + r * 0.55)
    draw.fill_path(cr, "hair")
    cr.arc(cx, head_y + r * 0.32, r * 0.2, 0.1 * math.pi, 0.9 * math.pi)  # the smile above the beard
    draw.stroke_path(cr, "red_dark", max(1.2, r * 0.07))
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
def hostess(cr, w, h, ctx, dress="red"):
    """The hostess: a young woman with her hair in a bun, in a high-collared dress, greeting with a smile."""
    cx = w / 2
    r = w * 0.17
    head_y = h * 0.24
    draw.ellipse(cr, cx, head_y - r * 1.0, r * 0.55, r * 0.45)  # bun
    draw.fill_path(cr, "hair")
    robe(cr, cx, head_y + r * 0.95, h - 2, w * 0.3, dress)
    cr.rectangle(cx - r * 0.25, head_y + r * 0.8, r * 0.5, r * 0.35)  # neck
    draw.fill_path(cr, "skin_shade")
    face(cr, cx, head_y, r)
    cr.arc(cx, head_y - r * 0.05, r * 1.06, math.pi * 1.0, math.pi * 2.0)
    cr.curve_to(cx + r * 0.5, head_y - r * 0.6, cx - r * 0.5, head_y - r * 0.6, cx - r * 1.06, head_y - r * 0.05)
    draw.fill_path(cr, "hair")
    draw.ellipse(cr, cx + r * 0.5, head_y - r * 1.0, r * 0.12, r * 0.12)  # hairpin
    draw.fill_path(cr, "gold")
    for k in range(6):  # frogs (knot buttons) down the dress
        y = head_y + r * 1.5 + k * h * 0.08
        cr.move_to(cx - r * 0.25, y)
        cr.line_to(cx + r * 0.25, y)
        draw.stroke_path(cr, "gold", 2)
    for sx in (-1, 1):  # hands clasped at the front
        draw.ellipse(cr, cx + sx * r * 0.25, h * 0.55, r * 0.3, r * 0.22)
        draw.fill_path(cr, "skin")

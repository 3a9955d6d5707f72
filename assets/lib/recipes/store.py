"""The store's own pictures: the card packages' card art (phoenix, dragon and supreme cards), the VIP progress
bar's track and fill, the strike-through over a full price, the top-up bubble and the daily discount's ground."""
from .. import draw
from . import backgrounds, frames, objects, recipe

CARD_LOOKS = {
    "feng": ("凤", "凤卡", ("red_light", "red_dark")),
    "long": ("龙", "龙卡", ("jade_light", "jade_dark")),
    "zhi": ("尊", "至尊卡", ("purple_light", "purple_dark")),
}


@recipe("store_card")
def store_card(cr, w, h, ctx, kind="feng"):
    """A card package's card: a gold-edged card in the kind's colours with its big character and its name."""
    if kind not in CARD_LOOKS:
        ctx.fail(f"unknown card kind '{kind}' (known: {', '.join(sorted(CARD_LOOKS))})")
    mark, name, (light, dark) = CARD_LOOKS[kind]
    r = min(w, h) * 0.12
    draw.rounded_rect(cr, 2, 2, w - 4, h - 4, r)
    draw.fill_path(cr, draw.vertical(0, h, light, dark), preserve=True)
    draw.stroke_path(cr, "gold", max(2.0, w * 0.025))
    draw.rounded_rect(cr, 8, 8, w - 16, h - 16, r * 0.7)
    draw.stroke_path(cr, "gold_light", 1, alpha=0.7)
    draw.ellipse(cr, w * 0.3, h * 0.48, h * 0.3, h * 0.3)
    draw.fill_path(cr, draw.radial(w * 0.3, h * 0.4, 0, h * 0.34, [(0, "gold_light"), (1, "gold_dark")]))
    draw.outlined_text(cr, mark, w * 0.3, h * 0.48, h * 0.36, family="title", fill="red_deep", outline="gold_light")
    draw.outlined_text(cr, name, w * 0.68, h * 0.36, h * 0.2, family="title", fill="gold_light", outline="wood_deep")


@recipe("store_bar")
def store_bar(cr, w, h, ctx, fill=False):
    """The VIP bar: a dark rounded track, or the gold fill that grows along it."""
    r = h / 2
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, r)
    if fill:
        draw.fill_path(cr, draw.vertical(0, h, "gold_light", "orange"), preserve=True)
        draw.stroke_path(cr, "gold_dark", 1)
    else:
        draw.fill_path(cr, draw.vertical(0, h, "wood_deep", "wood_dark"), preserve=True)
        draw.stroke_path(cr, "gold", 1.5)


@recipe("store_strike")
def store_strike(cr, w, h, ctx):
    """The line struck through a full price."""
    cr.move_to(1, h * 0.7)
    cr.line_to(w - 1, h * 0.3)
    draw.stroke_path(cr, "red", max(1.5, h * 0.18))


@recipe("store_bubble")
def store_bubble(cr, w, h, ctx):
    """The bubble that carries the month's top-up at the end of the bar, its tail pointing left."""
    tail = h * 0.3
    draw.rounded_rect(cr, tail, 1, w - tail - 1, h - 2, (h - 2) / 2)
    cr.move_to(tail + 2, h * 0.35)
    cr.line_to(0.5, h / 2)
    cr.line_to(tail + 2, h * 0.65)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(0, h, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold_light", 1)


@recipe("store_tall_frame")
def store_tall_frame(cr, w, h, ctx):
    """A lacquered frame drawn at the full height it is shown at, so that only its middle column stretches
    sideways: the full-screen store lists' frames."""
    frames.body(cr, w, h, "lacquer", 14, 4, 10)


@recipe("discount_ground")
def discount_ground(cr, w, h, ctx):
    """The left half of the daily discount's ground (the hall mirrors it): the lacquered frame with a heap of gold
    coins and an ingot in its lower corner and auspicious clouds drifting above it, so that the wide dialog is not
    bare on either side of its two tiles, which stand in the middle."""
    frames.half_ground(cr, w, h, ctx)
    for cx, cy, s, alpha in ((w * 0.2, h * 0.3, 26, 0.35), (w * 0.34, h * 0.44, 18, 0.25), (w * 0.12, h * 0.56, 14, 0.2)):
        backgrounds.cloud(cr, cx, cy, s, "gold_light", alpha)
    # Smaller and softer than the goods' own gold, so that it reads as the ground's ornament, not as part of the offer.
    heap = w * 0.34
    cr.save()
    cr.push_group()
    cr.translate(w * 0.08, h - 46 - heap * 0.86)
    objects.coin_pile(cr, heap, heap * 0.86, ctx)
    cr.pop_group_to_source()
    cr.paint_with_alpha(0.6)
    cr.restore()
    for cx, cy, r in ((w * 0.1, h * 0.64, 5), (w * 0.44, h * 0.7, 4), (w * 0.3, h * 0.62, 3)):
        objects.sparkle_star(cr, cx, cy, r, "gold_light", 0.9)

"""The reward area's own pictures: the God-of-Wealth wheel, its pearls and its speech bubble."""

import math

from .. import draw
from . import recipe


@recipe("prize_wheel")
def prize_wheel(cr, w, h, ctx, slots=5):
    """A round lacquered wheel with a gold rim, a jade hub and a gold socket at each prize's place."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.radial(cx, cy * 0.8, r * 0.1, r, [(0, "red_light"), (0.7, "red"), (1, "red_deep")]),
                   preserve=True)
    draw.stroke_path(cr, "gold", 5)
    draw.ellipse(cr, cx, cy, r * 0.86, r * 0.86)
    draw.stroke_path(cr, "gold_light", 1.5, alpha=0.8)
    for i in range(slots):
        a = math.pi / 2 - i * 2 * math.pi / slots
        sx, sy = cx + math.cos(a) * r * 0.77, cy - math.sin(a) * r * 0.77
        draw.ellipse(cr, sx, sy, r * 0.17, r * 0.17)
        draw.fill_path(cr, draw.radial(sx, sy, 0, r * 0.17, [(0, "gold_light"), (1, "gold_dark")]), preserve=True)
        draw.stroke_path(cr, "wood_deep", 1.5)
    draw.ellipse(cr, cx, cy, r * 0.24, r * 0.24)
    draw.fill_path(cr, draw.radial(cx, cy, 0, r * 0.24, [(0, "jade_light"), (1, "jade_dark")]), preserve=True)
    draw.stroke_path(cr, "gold", 3)


@recipe("pearl")
def pearl(cr, w, h, ctx, color="gold"):
    """A shining pearl: a round ball with a light crown and a soft rim."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1.5
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.radial(cx - r * 0.3, cy - r * 0.35, r * 0.05, r * 1.1,
                                   [(0, "white"), (0.35, color + "_light"), (1, color + "_dark")]), preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.2, alpha=0.6)
    draw.ellipse(cr, cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.14)
    draw.fill_path(cr, draw.radial(cx - r * 0.35, cy - r * 0.4, 0, r * 0.22, [(0, "white", 0.9), (1, "white", 0)]))


@recipe("talk_bubble")
def talk_bubble(cr, w, h, ctx):
    """A cream speech bubble with a gold rim and a tail at the lower left."""
    draw.rounded_rect(cr, 2, 2, w - 4, h - 16, 12)
    draw.fill_path(cr, "cream", preserve=True)
    draw.stroke_path(cr, "gold_dark", 2)
    cr.move_to(10, h - 16)
    cr.line_to(6, h - 2)
    cr.line_to(26, h - 16)
    cr.close_path()
    draw.fill_path(cr, "cream", preserve=True)
    draw.stroke_path(cr, "gold_dark", 2)


@recipe("activity_picture")
def activity_picture(cr, w, h, ctx, motif="coins", text="", ground="red"):
    """An activity's picture: a lacquered card with a gold rim, rays behind its motif (a heap of coins, a medal, a
    gift) and, when given, its name lettered at the foot."""
    from . import lettering, objects
    r = min(w, h) * 0.1
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, r)
    draw.fill_path(cr, draw.vertical(0, h, ground + "_light", ground + "_dark"), preserve=True)
    draw.stroke_path(cr, "gold", max(2, min(w, h) * 0.03))
    draw.rounded_rect(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.9, r * 0.7)
    draw.stroke_path(cr, "gold_light", 1.2, alpha=0.7)
    band = h * 0.26 if text else 0
    art_h = h - band
    side = min(w, art_h) * 0.8
    cr.save()
    cr.translate((w - side) / 2, (art_h - side) / 2 + h * 0.03)
    objects.rays(cr, side, side, ctx, count=14)
    inner = side * 0.7
    cr.translate((side - inner) / 2, (side - inner) / 2)
    if motif == "coins":
        objects.coin_pile(cr, inner, inner, ctx)
    elif motif == "medal":
        objects.medal(cr, inner, inner, ctx, rank=1)
    else:
        objects.icon(cr, inner, inner, ctx, object=motif)
    cr.restore()
    if text:
        cr.save()
        cr.translate(w * 0.06, art_h - h * 0.02)
        lettering.title(cr, w * 0.88, band, ctx, text)
        cr.restore()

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

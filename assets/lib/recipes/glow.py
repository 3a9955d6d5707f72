"""Glows: radial light on transparent ground (additive-friendly: the colour fades to transparent)."""

from .. import draw
from . import recipe


@recipe("glow")
def glow(cr, w, h, ctx, color="gold_light", core="white", strength=1.0):
    """A soft radial glow filling the picture, brightest in the middle."""
    cx, cy, r = w / 2.0, h / 2.0, min(w, h) / 2.0
    cr.save()
    cr.translate(cx, cy)
    cr.scale(w / (2.0 * r), h / (2.0 * r))
    cr.set_source(draw.radial(0, 0, 0, r, [(0, core, strength), (0.25, color, 0.75 * strength),
                                             (0.6, color, 0.25 * strength), (1, color, 0)]))
    cr.paint()
    cr.restore()

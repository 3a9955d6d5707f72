"""Glows and light: radial glows on transparent ground (additive-friendly: colour fades to black-transparent),
and frame sequences of light (a shine sweep, a sparkle)."""
import math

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


@recipe("sparkle")
def sparkle(cr, w, h, ctx, frame=0, frames=1, color="gold_light"):
    """A four-pointed star that swells and fades over the sequence."""
    t = math.sin(math.pi * (frame + 0.5) / frames)
    cx, cy = w / 2.0, h / 2.0
    glow_r = min(w, h) / 2.0 * (0.4 + 0.6 * t)
    cr.set_source(draw.radial(cx, cy, 0, glow_r, [(0, "white", 0.8 * t), (0.4, color, 0.4 * t), (1, color, 0)]))
    cr.paint()
    arm, waist = min(w, h) / 2.0 * (0.3 + 0.7 * t), min(w, h) * 0.06
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(math.radians(15 * frame / max(1, frames)))
    for k in range(4):
        cr.rotate(math.pi / 2)
        cr.move_to(0, -waist)
        cr.line_to(arm, 0)
        cr.line_to(0, waist)
    cr.close_path()
    draw.fill_path(cr, draw.radial(0, 0, 0, arm, [(0, "white", t), (1, color, 0.6 * t)]))
    cr.restore()

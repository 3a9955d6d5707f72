"""The lobby root's own pictures: the exit dialog's offer cards, on which the God-of-Wealth figure or the lot pot
stands with a small caption ribbon above and the number plate across its foot."""
from .. import draw, palette
from . import recipe
from .frames import panel_path


@recipe("offer_card")
def offer_card(cr, w, h, ctx, state="normal", glow="gold_light"):
    """A warm parchment card with a gold trim and a soft glow behind the middle; pressed, it sinks and darkens."""
    pressed = state == "pressed"
    inset = 4 if pressed else 2
    for k, alpha in ((5, 0.10), (3, 0.18)):
        panel_path(cr, inset - k + 3, inset - k + 3, w - 2 * inset + 2 * k - 6, h - 2 * inset + 2 * k - 6, 14 + k)
        draw.stroke_path(cr, "gold", 2.0, alpha=alpha)
    panel_path(cr, inset + 3, inset + 3, w - 2 * inset - 6, h - 2 * inset - 6, 14)
    top, bottom = ("parchment", "cream") if not pressed else (palette.darker("parchment", 0.15),
                                                              palette.darker("cream", 0.2))
    draw.fill_path(cr, draw.vertical(0, h, top, bottom), preserve=True)
    draw.stroke_path(cr, "gold_dark" if pressed else "gold", 2.5)
    cr.set_source(draw.radial(w / 2, h / 2, 0, min(w, h) * 0.55, [(0, glow, 0.45), (1, glow, 0)]))
    panel_path(cr, inset + 5, inset + 5, w - 2 * inset - 10, h - 2 * inset - 10, 12)
    cr.fill()

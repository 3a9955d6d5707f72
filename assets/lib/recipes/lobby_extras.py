"""The lobby extras' own grounds: the banner the falling gold announces its amount on, the inset panel the notice
board's text scrolls in, and the festive head of the notice board."""
import math

from .. import draw, palette
from . import recipe
from .backgrounds import cloud, lantern
from .objects import coin_disc, sparkle_star


@recipe("gold_banner")
def gold_banner(cr, w, h, ctx, color="red_dark"):
    """A band across the screen: deep vermilion, darker at its edges, with gold rules along its top and bottom.
    Only the first and last columns carry an end (the band fades in there), so it stretches to any width."""
    top, bottom = h * 0.1, h * 0.9
    cr.rectangle(0, top, w, bottom - top)
    draw.fill_path(cr, draw.vertical(top, bottom, palette.darker(color, 0.35), color))
    cr.rectangle(0, top + (bottom - top) * 0.35, w, (bottom - top) * 0.3)
    draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color("red"), 0.35))
    for y in (top, bottom):
        cr.rectangle(0, y - 2, w, 4)
        draw.fill_path(cr, draw.vertical(y - 2, y + 2, "gold_light", "gold_dark"))
    for y in (top + 7, bottom - 7):
        cr.rectangle(0, y - 0.75, w, 1.5)
        draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color("gold"), 0.6))
    # the band's ends fade in over the outer columns
    cr.set_operator(draw.cairo.OPERATOR_DEST_IN)
    cr.rectangle(0, 0, w, h)
    cr.set_source(draw.linear(0, 0, w, 0, [(0, "white", 0.0), (0.3, "white", 1.0), (0.7, "white", 1.0),
                                            (1, "white", 0.0)]))
    cr.fill()
    cr.set_operator(draw.cairo.OPERATOR_OVER)


@recipe("inset_panel")
def inset_panel(cr, w, h, ctx, radius=8):
    """A sunken, slightly darker parchment panel with a fine gold-brown edge, for a text on a lighter panel."""
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, radius)
    draw.fill_path(cr, draw.vertical(0, h, "parchment_dark", "parchment"), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.5)
    draw.rounded_rect(cr, 3, 3, w - 6, h - 6, max(1, radius - 2))
    draw.stroke_path(cr, draw.cairo.SolidPattern(0.36, 0.2, 0.08, 0.25), 2.0)


@recipe("festival_head")
def festival_head(cr, w, h, ctx, text="节日快乐"):
    """The festive head of the notice board: a vermilion plaque with gold lettering between two hanging lanterns,
    clouds and a scatter of coins and sparkles."""
    draw.rounded_rect(cr, 0, 0, w, h, 12)
    draw.fill_path(cr, draw.vertical(0, h, "red", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 3)
    draw.rounded_rect(cr, 6, 6, w - 12, h - 12, 8)
    draw.stroke_path(cr, "gold_light", 1, alpha=0.7)
    for cx, cy, s in ((w * 0.2, h * 0.72, 26), (w * 0.8, h * 0.7, 22), (w * 0.5, h * 0.88, 30)):
        cloud(cr, cx, cy, s, "gold_light", 0.35)
    for cx in (w * 0.09, w * 0.91):
        lantern(cr, cx, h * 0.48, h * 0.22)
    for cx, cy, r in ((w * 0.2, h * 0.3, 9), (w * 0.78, h * 0.28, 8), (w * 0.27, h * 0.78, 7), (w * 0.72, h * 0.8, 7)):
        coin_disc(cr, cx, cy, r, 0.8)
    for cx, cy, r in ((w * 0.32, h * 0.2, 6), (w * 0.66, h * 0.16, 7), (w * 0.85, h * 0.85, 5)):
        sparkle_star(cr, cx, cy, r, "gold_light")
    size = draw.fit_size(cr, text, "title", h * 0.42, w * 0.6, h * 0.5, letter_spacing=h * 0.04)
    draw.lettering(cr, text, w / 2, h * 0.48, size, family="title", gradient=["gold_light", "gold", "gold_dark"],
                   outline="red_deep", letter_spacing=h * 0.04)

"""The red-packet grab at the mahjong tables: the big red envelope the grab button sits on, the same envelope opened
for the final list, the round gold grab button, the empty envelope of a miss and the small envelope the coins burst
from. Vermilion paper, gold trim and gold lettering, as the table's other prizes."""
import math

from .. import draw, palette
from . import recipe


def envelope_body(cr, x, y, w, h, r):
    """The envelope's paper: deep vermilion, lighter towards the middle, with a gold rim and a thin inner line."""
    draw.rounded_rect(cr, x, y + 3, w, h, r)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.4))
    draw.rounded_rect(cr, x, y, w, h, r)
    draw.fill_path(cr, draw.radial(x + w / 2, y + h * 0.55, 0, max(w, h) * 0.7,
                                   [(0, "red_light"), (0.55, "red"), (1, "red_dark")]), preserve=True)
    draw.stroke_path(cr, draw.vertical(y, y + h, "gold_light", "gold_dark"), max(2.0, w * 0.014))
    inset = max(6.0, w * 0.035)
    draw.rounded_rect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, max(2.0, r - inset / 2))
    draw.stroke_path(cr, "gold", 1.0, alpha=0.55)


def flap(cr, x, y, w, depth, r):
    """The folded lid over the envelope's top, darker than the paper, its curved edge trimmed in gold."""
    cr.move_to(x + r, y)
    cr.line_to(x + w - r, y)
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.line_to(x + w, y + depth * 0.55)
    cr.curve_to(x + w * 0.8, y + depth * 1.05, x + w * 0.2, y + depth * 1.05, x, y + depth * 0.55)
    cr.line_to(x, y + r)
    cr.arc(x + r, y + r, r, math.pi, math.pi * 1.5)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(y, y + depth, "red", "red_deep"), preserve=True)
    draw.stroke_path(cr, "gold", max(1.5, w * 0.01))


def cloud_corner(cr, cx, cy, s, flip_x, flip_y):
    """A small gold cloud scroll for the envelope's corners."""
    cr.save()
    cr.translate(cx, cy)
    cr.scale(-1 if flip_x else 1, -1 if flip_y else 1)
    for i, (dx, rr) in enumerate(((0, s), (s * 1.2, s * 0.75), (s * 2.1, s * 0.5))):
        cr.new_sub_path()
        cr.arc(dx, 0, rr, math.pi * (0.9 + 0.1 * i), math.pi * 2.1)
    draw.stroke_path(cr, "gold", max(1.2, s * 0.28), alpha=0.8)
    cr.restore()


@recipe("red_packet_panel")
def red_packet_panel(cr, w, h, ctx, opened=False):
    """The event's envelope, upright: a lid over its top third where the counters are written, gold clouds in the
    lower corners and a gold ring round the place of the grab button, 122 above the foot. Opened (the final list),
    the lid is folded back into a short band, my haul is written below it and a dark card holds the winners' rows."""
    r = w * 0.06
    envelope_body(cr, 2, 2, w - 4, h - 7, r)
    if opened:
        flap(cr, 2, 2, w - 4, h * 0.1, r)
        # The rows stand from 169 above the foot down, 36 apart: the card holds five of them.
        card_top, card_bottom = h - 214, h - 12
        draw.rounded_rect(cr, 24, card_top, w - 48, card_bottom - card_top, 8)
        draw.fill_path(cr, draw.vertical(card_top, card_bottom, palette.darker("red_dark", 0.2), "red_deep"),
                       preserve=True)
        draw.stroke_path(cr, "gold_dark", 1.2)
    else:
        flap(cr, 2, 2, w - 4, h * 0.36, r)
        cy = h - 122
        ring = w * 0.24
        draw.ellipse(cr, w / 2, cy, ring, ring)
        draw.fill_path(cr, draw.radial(w / 2, cy, ring * 0.6, ring, [(0, "red_deep", 0.0), (1, "red_deep", 0.5)]))
        draw.ellipse(cr, w / 2, cy, ring, ring)
        draw.stroke_path(cr, "gold", 1.4, alpha=0.8)
        draw.lettering(cr, "恭喜发财", w / 2, h - 40, h * 0.06, family="title", fill="gold_light",
                       outline="red_deep")
    s = w * 0.035
    cloud_corner(cr, 20, h - 24, s, False, False)
    cloud_corner(cr, w - 20, h - 24, s, True, False)


@recipe("red_packet_button")
def red_packet_button(cr, w, h, ctx, state="normal", text="抢"):
    """The round gold grab button with a red character, raised; pressed, it sinks and darkens."""
    r = min(w, h) / 2 - 3
    cx, cy = w / 2, h / 2 - 1
    sink = 2 if state == "pressed" else 0
    shade = 0.18 if state == "pressed" else 0.0
    draw.ellipse(cr, cx, cy + 3, r, r)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.45))
    draw.ellipse(cr, cx, cy + sink, r, r)
    draw.fill_path(cr, draw.vertical(cy - r, cy + r, palette.darker("gold_light", shade), "gold_deep"))
    inner = r * 0.84
    draw.ellipse(cr, cx, cy + sink, inner, inner)
    draw.fill_path(cr, draw.radial(cx, cy - inner * 0.35 + sink, 0, inner * 1.25,
                                   [(0, palette.darker("gold_light", shade)), (0.6, palette.darker("gold", shade)),
                                    (1, "gold_dark")]), preserve=True)
    draw.stroke_path(cr, "gold_deep", 1.2)
    draw.lettering(cr, text, cx, cy + sink, inner * 1.05, family="title", fill="red", outline="red_deep")
    if state != "pressed":
        cr.arc(cx, cy, inner * 0.85, math.pi * 1.1, math.pi * 1.7)
        draw.stroke_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.35), max(1.5, inner * 0.08))


@recipe("red_packet_empty")
def red_packet_empty(cr, w, h, ctx):
    """A small envelope torn open and empty, tipped over: what a miss shows."""
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.rotate(-0.25)
    bw, bh = w * 0.62, h * 0.78
    envelope_body(cr, -bw / 2, -bh / 2 + 4, bw, bh - 4, 5)
    cr.move_to(-bw / 2 + 3, -bh / 2 + 6)
    cr.line_to(0, -bh / 2 - bh * 0.22)
    cr.line_to(bw / 2 - 3, -bh / 2 + 6)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(-bh, -bh / 2, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 1.2)
    draw.ellipse(cr, 0, bh * 0.05, bw * 0.18, bw * 0.18)
    draw.stroke_path(cr, "gold_dark", 1.6)
    cr.restore()

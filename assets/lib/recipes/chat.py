"""The tables' chat: the emoji faces, round and golden, each with its own mood."""
import math

from .. import draw, palette
from . import recipe

# Index -> (eyes, mouth, extra). Eyes: dot, happy (arcs), wink, closed, wide, heart, star, cross, sleepy, cool.
# Mouths: smile, grin, open, flat, frown, tongue, o, wavy, kiss, teeth. Extras: blush, tear, sweat, anger, zzz.
MOODS = [
    ("dot", "smile", "blush"), ("happy", "grin", None), ("wink", "tongue", None), ("heart", "smile", "blush"),
    ("happy", "open", None), ("closed", "grin", "tear"), ("wide", "o", None), ("dot", "frown", "tear"),
    ("cross", "wavy", None), ("sleepy", "flat", "zzz"), ("cool", "smile", None), ("dot", "flat", "sweat"),
    ("wide", "frown", "anger"), ("star", "grin", None), ("wink", "kiss", "blush"), ("closed", "smile", "blush"),
    ("dot", "teeth", None), ("happy", "tongue", "blush"), ("wide", "open", "sweat"), ("closed", "frown", None),
    ("dot", "o", "blush"), ("heart", "grin", None), ("cross", "open", None), ("happy", "smile", None),
    ("wink", "grin", "sweat"),
]


def eye(cr, x, y, r, kind):
    lw = max(1.2, r * 0.09)
    if kind in ("happy", "closed", "sleepy"):
        start, end = (math.pi * 1.1, math.pi * 1.9) if kind == "happy" else (math.pi * 0.1, math.pi * 0.9)
        cr.arc(x, y + (r * 0.08 if kind == "happy" else -r * 0.12), r * 0.16, start, end)
        draw.stroke_path(cr, "wood_deep", lw)
    elif kind == "wink":
        cr.move_to(x - r * 0.15, y)
        cr.line_to(x + r * 0.15, y)
        draw.stroke_path(cr, "wood_deep", lw)
    elif kind == "cross":
        for d in (-1, 1):
            cr.move_to(x - r * 0.13, y - d * r * 0.13)
            cr.line_to(x + r * 0.13, y + d * r * 0.13)
        draw.stroke_path(cr, "wood_deep", lw)
    elif kind == "heart":
        s = r * 0.17
        cr.move_to(x, y + s)
        cr.curve_to(x - s * 1.6, y - s * 0.2, x - s * 0.6, y - s * 1.4, x, y - s * 0.4)
        cr.curve_to(x + s * 0.6, y - s * 1.4, x + s * 1.6, y - s * 0.2, x, y + s)
        draw.fill_path(cr, "red")
    elif kind == "star":
        s = r * 0.2
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = s if i % 2 == 0 else s * 0.45
            (cr.move_to if i == 0 else cr.line_to)(x + rr * math.cos(a), y + rr * math.sin(a))
        cr.close_path()
        draw.fill_path(cr, "red_light")
    else:
        rx = r * (0.12 if kind == "wide" else 0.09)
        draw.ellipse(cr, x, y, rx, rx * 1.3)
        draw.fill_path(cr, "wood_deep")
        draw.ellipse(cr, x - rx * 0.3, y - rx * 0.4, rx * 0.35, rx * 0.35)
        draw.fill_path(cr, "white")


def mouth(cr, cx, cy, r, kind):
    lw = max(1.2, r * 0.09)
    y = cy + r * 0.38
    if kind in ("smile", "frown"):
        if kind == "smile":
            cr.arc(cx, y - r * 0.12, r * 0.3, 0.2 * math.pi, 0.8 * math.pi)
        else:
            cr.arc_negative(cx, y + r * 0.28, r * 0.3, 1.8 * math.pi, 1.2 * math.pi)
        draw.stroke_path(cr, "wood_deep", lw)
    elif kind in ("grin", "open", "teeth", "tongue"):
        cr.move_to(cx - r * 0.32, y - r * 0.08)
        cr.curve_to(cx - r * 0.3, y + r * 0.32, cx + r * 0.3, y + r * 0.32, cx + r * 0.32, y - r * 0.08)
        cr.close_path()
        draw.fill_path(cr, "red_deep", preserve=True)
        draw.stroke_path(cr, "wood_deep", lw * 0.7)
        if kind in ("grin", "teeth"):
            cr.rectangle(cx - r * 0.26, y - r * 0.06, r * 0.52, r * 0.09)
            draw.fill_path(cr, "white")
        if kind == "tongue":
            draw.ellipse(cr, cx + r * 0.06, y + r * 0.14, r * 0.13, r * 0.1)
            draw.fill_path(cr, "red_light")
    elif kind == "o":
        draw.ellipse(cr, cx, y, r * 0.11, r * 0.14)
        draw.fill_path(cr, "red_deep")
    elif kind == "kiss":
        for dy in (-1, 1):
            cr.arc(cx, y + dy * r * 0.06, r * 0.07, -0.5 * math.pi, 0.5 * math.pi)
        draw.stroke_path(cr, "red_dark", lw)
    elif kind == "wavy":
        cr.move_to(cx - r * 0.3, y)
        for i in range(4):
            x0 = cx - r * 0.3 + i * r * 0.15
            cr.curve_to(x0 + r * 0.05, y + (r * 0.08 if i % 2 else -r * 0.08), x0 + r * 0.1,
                        y + (r * 0.08 if i % 2 else -r * 0.08), x0 + r * 0.15, y)
        draw.stroke_path(cr, "wood_deep", lw)
    else:  # flat
        cr.move_to(cx - r * 0.22, y)
        cr.line_to(cx + r * 0.22, y)
        draw.stroke_path(cr, "wood_deep", lw)


def extra(cr, cx, cy, r, kind):
    if kind == "blush":
        for sx in (-1, 1):
            draw.ellipse(cr, cx + sx * r * 0.55, cy + r * 0.22, r * 0.15, r * 0.08)
            draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color("red_light"), 0.55))
    elif kind in ("tear", "sweat"):
        x, y = (cx + r * 0.42, cy + r * 0.15) if kind == "tear" else (cx + r * 0.62, cy - r * 0.45)
        cr.move_to(x, y - r * 0.18)
        cr.curve_to(x + r * 0.14, y + r * 0.02, x + r * 0.1, y + r * 0.14, x, y + r * 0.14)
        cr.curve_to(x - r * 0.1, y + r * 0.14, x - r * 0.14, y + r * 0.02, x, y - r * 0.18)
        draw.fill_path(cr, "#7cc8f2")
    elif kind == "anger":
        x, y = cx + r * 0.5, cy - r * 0.55
        for a in range(4):
            ang = a * math.pi / 2 + math.pi / 4
            cr.move_to(x + math.cos(ang) * r * 0.05, y + math.sin(ang) * r * 0.05)
            cr.line_to(x + math.cos(ang) * r * 0.18, y + math.sin(ang) * r * 0.18)
        draw.stroke_path(cr, "red", max(1.5, r * 0.08))
    elif kind == "zzz":
        draw.lettering(cr, "z", cx + r * 0.7, cy - r * 0.7, r * 0.4, family="title", gradient=["white", "white"],
                       outline="blue_dark" if "blue_dark" in palette.COLORS else "wood_deep")


@recipe("emoji")
def emoji(cr, w, h, ctx, index=0):
    """A round golden face with its mood's eyes, mouth and extra."""
    mood = index
    if not 0 <= mood < len(MOODS):
        ctx.fail(f"emoji mood {mood} is not one of 0..{len(MOODS) - 1}")
    eyes, mouth_kind, extra_kind = MOODS[mood]
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    draw.ellipse(cr, cx, cy + 1.5, r, r)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.25))
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.radial(cx - r * 0.35, cy - r * 0.4, 0, r * 1.5, [(0, "gold_light"), (0.6, "gold"),
                                                                            (1, "gold_dark")]), preserve=True)
    draw.stroke_path(cr, "gold_deep", max(1, r * 0.06))
    for sx in (-1, 1):
        eye(cr, cx + sx * r * 0.34, cy - r * 0.12, r, eyes)
    mouth(cr, cx, cy, r, mouth_kind)
    if extra_kind:
        extra(cr, cx, cy, r, extra_kind)


SEAT_BUBBLES = {  # look: (top, bottom, rim)
    "lacquer": ("jade_dark", "jade_deep", "gold"),
    "cream": ("cream", "parchment", "jade_dark"),
}


@recipe("seat_bubble")
def seat_bubble(cr, w, h, ctx, look="lacquer", tail="down", tail_at=20, body=(0, 0, 0, 10)):
    """A speech bubble over a seat: a rounded body inset from the picture's edges by `body` (left, top, right,
    bottom) and a tail in the margin it leaves, pointing `tail` (down, up or left) from `tail_at` along that edge;
    the tail stays within the cap insets so that stretching keeps it whole."""
    if look not in SEAT_BUBBLES:
        ctx.fail(f"unknown bubble look '{look}' (known: {', '.join(sorted(SEAT_BUBBLES))})")
    if tail not in ("down", "up", "left"):
        ctx.fail(f"unknown tail '{tail}' (known: down, left, up)")
    top, bottom, rim = SEAT_BUBBLES[look]
    left, upper, right, lower = body
    x0, y0, x1, y1 = left + 1, upper + 1, w - right - 1, h - lower - 1
    r = min(9, (y1 - y0) / 2 - 1)
    cr.new_path()
    cr.move_to(x0 + r, y0)
    if tail == "up":
        cr.line_to(tail_at - 6, y0)
        cr.line_to(tail_at + 2, 1)
        cr.line_to(tail_at + 5, y0)
    cr.arc(x1 - r, y0 + r, r, -math.pi / 2, 0)
    cr.arc(x1 - r, y1 - r, r, 0, math.pi / 2)
    if tail == "down":
        cr.line_to(tail_at + 6, y1)
        cr.line_to(tail_at - 2, h - 1)
        cr.line_to(tail_at - 5, y1)
    cr.arc(x0 + r, y1 - r, r, math.pi / 2, math.pi)
    if tail == "left":
        cr.line_to(x0, tail_at + 5)
        cr.line_to(1, tail_at + 1)
        cr.line_to(x0, tail_at - 5)
    cr.arc(x0 + r, y0 + r, r, math.pi, 1.5 * math.pi)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(0, h, top, bottom), preserve=True)
    draw.stroke_path(cr, rim, 1.6)
    # A soft shine along the top of the body, as on the table's lacquered plates.
    draw.rounded_rect(cr, x0 + 4, y0 + 2, max(2, x1 - x0 - 8), max(2, (y1 - y0) * 0.3), r * 0.6)
    draw.fill_path(cr, draw.linear(0, y0, 0, y0 + (y1 - y0) * 0.4, [(0, "white", 0.18), (1, "white", 0.0)]))


@recipe("seat_voice_icon")
def seat_voice_icon(cr, w, h, ctx, color="jade_dark"):
    """The speaker with its three waves that marks a voice message in a seat bubble."""
    from .social import waves

    waves(cr, w / 2, h / 2, min(w, h), color)


@recipe("bubble_tail")
def bubble_tail(cr, w, h, ctx, look="lacquer"):
    """The tail a betting table's voice bubble puts out at its left: a small wedge pointing left, whose right edge
    meets the bubble's body."""
    if look not in SEAT_BUBBLES:
        ctx.fail(f"unknown bubble look '{look}' (known: {', '.join(sorted(SEAT_BUBBLES))})")
    top, bottom, rim = SEAT_BUBBLES[look]
    cr.new_path()
    cr.move_to(w, 1)
    cr.line_to(1, h * 0.55)
    cr.line_to(w, h - 1)
    draw.fill_path(cr, draw.vertical(0, h, top, bottom), preserve=True)
    draw.stroke_path(cr, rim, 1.4)

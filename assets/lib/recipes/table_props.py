"""The props of the mahjong tables: the props bar's plate, count plates and grey cover, the x-ray's eye and beam,
the thrown egg and the pieces of its splash, and the grounds of the bar's two small panels."""
import math

from .. import draw
from . import recipe
from .tiles import shell_flake, yolk


# ---- the bar ------------------------------------------------------------------------------------------------------


@recipe("prop_plate")
def prop_plate(cr, w, h, ctx):
    """A round lacquer button with a gold rim and a jade well, raised on a dark foot, that a prop card stands in."""
    cx, cy, r = w / 2, h / 2 - 1, min(w, h) / 2 - 3
    draw.ellipse(cr, cx, cy + 2.5, r, r)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.45))
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(cy - r, cy + r, "gold_light", "gold_dark"))
    inner = r * 0.86
    draw.ellipse(cr, cx, cy, inner, inner)
    draw.fill_path(cr, draw.radial(cx, cy - inner * 0.3, 0, inner * 1.2, [(0, "jade_light"), (0.7, "jade_dark"),
                                                                       (1, "jade_deep")]), preserve=True)
    draw.stroke_path(cr, "gold_deep", 1.2)
    cr.arc(cx, cy, inner * 0.82, math.pi * 1.1, math.pi * 1.75)  # the lacquer's shine
    draw.stroke_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.25), max(1.5, inner * 0.1))


@recipe("prop_cover")
def prop_cover(cr, w, h, ctx, alpha=0.62):
    """The grey veil over a prop button that may not be pressed: the plate's disc in dark grey."""
    cx, cy, r = w / 2, h / 2 - 1, min(w, h) / 2 - 3
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.cairo.SolidPattern(0.16, 0.17, 0.17, alpha))


@recipe("prop_count_plate")
def prop_count_plate(cr, w, h, ctx, empty=False):
    """The small pill under a prop's count: vermilion with a cream rim; empty, a grey pill with a gold plus that
    says the card must be bought."""
    r = h / 2 - 1
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, r)
    colors = ("grey", "grey_dark") if empty else ("red_light", "red_dark")
    draw.fill_path(cr, draw.vertical(1, h - 1, *colors), preserve=True)
    draw.stroke_path(cr, "cream", 1.2)
    if empty:
        s = h * 0.26
        cr.rectangle(w / 2 - s, h / 2 - 1, 2 * s, 2)
        cr.rectangle(w / 2 - 1, h / 2 - s, 2, 2 * s)
        draw.fill_path(cr, "gold_light")


# ---- the x-ray ----------------------------------------------------------------------------------------------------


@recipe("xray_eye")
def xray_eye(cr, w, h, ctx):
    """A wide-open eye in cold light: a white almond with a blue iris and a bright catch-light, rimmed in deep
    blue, with a soft glow around it."""
    cx, cy = w / 2, h / 2
    cr.save()
    cr.translate(cx, cy)
    cr.scale(w / 2, h / 2)
    cr.set_source(draw.radial(0, 0, 0, 1, [(0, "blue_light", 0.55), (1, "blue_light", 0)]))
    cr.paint()
    cr.restore()
    ew, eh = w * 0.42, h * 0.3
    cr.move_to(cx - ew, cy)
    cr.curve_to(cx - ew * 0.5, cy - eh * 1.4, cx + ew * 0.5, cy - eh * 1.4, cx + ew, cy)
    cr.curve_to(cx + ew * 0.5, cy + eh * 1.4, cx - ew * 0.5, cy + eh * 1.4, cx - ew, cy)
    cr.close_path()
    draw.fill_path(cr, "white", preserve=True)
    draw.stroke_path(cr, "blue_dark", max(1.5, h * 0.06))
    ir = eh * 0.95
    draw.ellipse(cr, cx, cy, ir, ir)
    draw.fill_path(cr, draw.radial(cx, cy, 0, ir, [(0, "blue_dark"), (0.55, "blue"), (1, "blue_light")]))
    draw.ellipse(cr, cx, cy, ir * 0.42, ir * 0.42)
    draw.fill_path(cr, "ink")
    draw.ellipse(cr, cx - ir * 0.35, cy - ir * 0.35, ir * 0.22, ir * 0.22)
    draw.fill_path(cr, "white")


@recipe("xray_beam")
def xray_beam(cr, w, h, ctx, color="blue_light"):
    """The x-ray's beam: a wedge of light from the top-right corner, where the user's head is, widening down to
    the left and fading with distance; the table stretches it across the hands."""
    cr.move_to(w, 0)
    cr.line_to(w * 0.62, h)
    cr.line_to(0, h)
    cr.line_to(0, h * 0.78)
    cr.close_path()
    draw.fill_path(cr, draw.linear(w, 0, 0, h, [(0, "white", 0.95), (0.25, color, 0.7), (1, color, 0.0)]))
    cr.move_to(w, 0)  # a brighter core along the middle of the wedge
    cr.line_to(w * 0.34, h)
    cr.line_to(w * 0.18, h)
    cr.close_path()
    draw.fill_path(cr, draw.linear(w, 0, 0, h, [(0, "white", 0.8), (1, "white", 0.0)]))


# ---- the egg ------------------------------------------------------------------------------------------------------


def egg_path(cr, cx, cy, rx, ry):
    cr.move_to(cx, cy - ry)
    cr.curve_to(cx + rx * 0.9, cy - ry, cx + rx, cy + ry * 0.2, cx + rx, cy + ry * 0.35)
    cr.curve_to(cx + rx, cy + ry * 0.85, cx + rx * 0.55, cy + ry, cx, cy + ry)
    cr.curve_to(cx - rx * 0.55, cy + ry, cx - rx, cy + ry * 0.85, cx - rx, cy + ry * 0.35)
    cr.curve_to(cx - rx, cy + ry * 0.2, cx - rx * 0.9, cy - ry, cx, cy - ry)
    cr.close_path()


@recipe("thrown_egg")
def thrown_egg(cr, w, h, ctx):
    """A whole hen's egg, warm white with a brown freckle or two and a shine, as it flies."""
    cx, cy, rx, ry = w / 2, h / 2, w / 2 - 2, h / 2 - 2
    egg_path(cr, cx, cy + 1.5, rx, ry)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.3))
    egg_path(cr, cx, cy, rx, ry)
    draw.fill_path(cr, draw.radial(cx - rx * 0.3, cy - ry * 0.35, 0, ry * 1.5,
                                   [(0, "white"), (0.6, "#f6ead4"), (1, "#d9c19a")]), preserve=True)
    draw.stroke_path(cr, "#b99b6c", 1)
    for fx, fy in ((0.3, 0.25), (-0.25, 0.5), (0.1, -0.3)):
        draw.ellipse(cr, cx + rx * fx, cy + ry * fy, 1.2, 1)
        draw.fill_path(cr, "#c8a276")
    draw.ellipse(cr, cx - rx * 0.35, cy - ry * 0.4, rx * 0.22, ry * 0.14)
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.85))


def blob(cr, rng, cx, cy, rx, ry, points=18, low=0.75, high=1.08):
    cr.new_path()
    for k in range(points):
        a = 2 * math.pi * k / points
        bulge = rng.uniform(low, high)
        (cr.line_to if k else cr.move_to)(cx + math.cos(a) * rx * bulge, cy + math.sin(a) * ry * bulge)
    cr.close_path()


WHITE = [(0, "white", 0.97), (0.75, "#f4f1e8", 0.95), (1, "#e2dccb", 0.9)]


@recipe("egg_spray")
def egg_spray(cr, w, h, ctx, drops=11):
    """Drops of egg flung out from the splash, on a ring, larger near the middle."""
    rng = ctx.random
    cx, cy = w / 2, h / 2
    for k in range(drops):
        a = 2 * math.pi * k / drops + rng.uniform(-0.2, 0.2)
        d = rng.uniform(0.45, 0.9) * min(w, h) / 2
        r = rng.uniform(0.05, 0.11) * min(w, h) * (1.1 - d / (min(w, h) / 2) * 0.5)
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
        draw.ellipse(cr, x, y, r, r * 0.85)
        draw.fill_path(cr, draw.radial(x - r * 0.3, y - r * 0.3, 0, r * 1.3, WHITE), preserve=True)
        draw.stroke_path(cr, "#d8d0bb", 0.6)
        if k % 3 == 0:
            draw.ellipse(cr, x, y, r * 0.45, r * 0.45)
            draw.fill_path(cr, "orange")


@recipe("egg_white")
def egg_white(cr, w, h, ctx):
    """The splash of egg white: a ragged glossy sheet."""
    blob(cr, ctx.random, w / 2, h / 2, w / 2 - 2, h / 2 - 2)
    draw.fill_path(cr, draw.radial(w / 2, h * 0.4, 0, max(w, h) / 2, WHITE), preserve=True)
    draw.stroke_path(cr, "#d2c9b1", 0.9)
    draw.ellipse(cr, w * 0.36, h * 0.32, w * 0.12, h * 0.07)
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.8))


@recipe("egg_drip")
def egg_drip(cr, w, h, ctx):
    """Egg running down: a wide top that narrows into drips with round ends."""
    rng = ctx.random
    draw.rounded_rect(cr, 2, 2, w - 4, h * 0.3, h * 0.12)
    draw.fill_path(cr, draw.vertical(0, h * 0.3, "white", "#f1ecdf"))
    for k in range(3):
        x = w * (0.22 + 0.28 * k) + rng.uniform(-2, 2)
        length = h * rng.uniform(0.5, 0.92)
        dw = w * rng.uniform(0.1, 0.15)
        draw.rounded_rect(cr, x - dw / 2, h * 0.18, dw, length - h * 0.18, dw / 2)
        draw.fill_path(cr, draw.vertical(0, h, "white", "#e9e2d0"), preserve=True)
        draw.stroke_path(cr, "#d8d0bb", 0.6)
        draw.ellipse(cr, x, length - dw * 0.3, dw * 0.7, dw * 0.7)
        draw.fill_path(cr, "#f4f1e8")


@recipe("egg_yolk")
def egg_yolk(cr, w, h, ctx):
    """The burst yolk in its ring of white, with flakes of broken shell."""
    rng = ctx.random
    cx, cy = w / 2, h / 2
    blob(cr, rng, cx, cy, w * 0.46, h * 0.44, points=16)
    draw.fill_path(cr, draw.radial(cx, cy, 0, w / 2, WHITE), preserve=True)
    draw.stroke_path(cr, "#d8d0bb", 0.8)
    yr = min(w, h) * 0.22
    yolk(cr, cx, cy, yr, 0.94, light=(cx - yr * 0.3, cy - yr * 0.4, 1.3),
         shine=(cx - yr * 0.3, cy - yr * 0.38, 0.32, 0.2))
    for _ in range(4):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(0.28, 0.4) * w
        shell_flake(cr, cx + math.cos(a) * d, cy + math.sin(a) * d, min(w, h) * rng.uniform(0.05, 0.08))


# ---- the bar's panels ---------------------------------------------------------------------------------------------


@recipe("prop_panel")
def prop_panel(cr, w, h, ctx, radius=7):
    """A small dark lacquer plate with a thin gold line, for the bar's panels (stretched between its corners)."""
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, radius)
    draw.fill_path(cr, draw.vertical(0, h, "wood_dark", "wood_deep"), preserve=True)
    draw.stroke_path(cr, "gold", 1.4)
    draw.rounded_rect(cr, 3, 3, w - 6, h - 6, radius - 3)
    draw.stroke_path(cr, "gold_dark", 0.8, alpha=0.6)


@recipe("counting_panel")
def counting_panel(cr, w, h, ctx, left="", right="", message=""):
    """The counting result's plate: words on each side of the count (the count and the tile are laid on by the
    table), or one message when no count is left."""
    prop_panel(cr, w, h, ctx)
    if message:
        draw.outlined_text(cr, message, w / 2, h / 2, h * 0.4, fill="gold_light", max_w=w - 16)
        return
    if left:
        draw.outlined_text(cr, left, 24, h / 2, h * 0.38, fill="cream", max_w=36)
    if right:
        draw.outlined_text(cr, right, 86, h / 2, h * 0.38, fill="cream", max_w=28)
    cr.move_to(100, h / 2 - 5)  # an arrow towards the tile
    cr.line_to(108, h / 2)
    cr.line_to(100, h / 2 + 5)
    draw.stroke_path(cr, "gold", 2)

"""The middle of the two-player table: the turn dial, the small lacquer plates of the room and the wall, the
seat badges, the winning-tiles panel's ground and pointer, the tile frame of the opponent's discard, and the
lights and sparkles of the banners."""
import math

from .. import draw, palette
from . import frames, recipe


@recipe("turn_dial")
def turn_dial(cr, w, h, ctx):
    """A round lacquer dial with a gold rim, a dark face for the clock's digits, and a gold arrow at its foot
    pointing down at the player whose turn it is (the table turns the dial to the other seat)."""
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 1
    # the arrow below the dial
    cr.move_to(cx - r * 0.42, cy + r * 0.62)
    cr.line_to(cx, cy + r)
    cr.line_to(cx + r * 0.42, cy + r * 0.62)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(cy + r * 0.6, cy + r, "gold_light", "gold_dark"), preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.2)
    rd = r * 0.78
    draw.ellipse(cr, cx, cy, rd, rd)
    draw.fill_path(cr, draw.radial(cx, cy - rd * 0.3, 0, rd * 1.2, [(0, "wood_light"), (1, "wood_dark")]),
                   preserve=True)
    draw.stroke_path(cr, "gold", 2.5)
    draw.ellipse(cr, cx, cy, rd * 0.74, rd * 0.74)
    draw.fill_path(cr, draw.radial(cx, cy, 0, rd * 0.74, [(0, "#1a0a04"), (1, "wood_deep")]), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.0)
    # four studs on the rim
    for k in range(4):
        a = math.pi / 4 + k * math.pi / 2
        draw.ellipse(cr, cx + math.cos(a) * rd * 0.88, cy + math.sin(a) * rd * 0.88, 1.6, 1.6)
        draw.fill_path(cr, "gold_light")


@recipe("table_plate")
def table_plate(cr, w, h, ctx, text="", style="lacquer", fill="gold_light", icon="", text_left=None):
    """A small rounded plate with a gold trim line and a caption; `icon` "tile" lays a tiny face-down tile at
    its left end, and `text_left` starts the caption there instead of centring it."""
    if style not in frames.STYLES:
        ctx.fail(f"unknown plate style '{style}'")
    frames.body(cr, w, h, style, min(8, h / 2 - 1), 2, 4 if h >= 24 else 0)
    if icon == "tile":
        tw, th = h * 0.42, h * 0.6
        x, y = 4, (h - th) / 2
        draw.rounded_rect(cr, x, y, tw, th, 2)
        draw.fill_path(cr, draw.vertical(y, y + th, "tile_back_light", "tile_back_dark"), preserve=True)
        draw.stroke_path(cr, "ivory", 1.0)
    elif icon:
        ctx.fail(f"unknown plate icon '{icon}'")
    if text:
        size = draw.fit_size(cr, text, "label", h * 0.55, w - 12, h * 0.62)
        if text_left is None:
            draw.outlined_text(cr, text, w / 2, h / 2, size, fill=fill)
        else:
            lay = draw.layout(cr, text, "label", size)
            _, _, tw, _ = draw.ink_extents(lay)
            draw.outlined_text(cr, text, text_left + tw / 2, h / 2, size, fill=fill)


@recipe("seat_badge")
def seat_badge(cr, w, h, ctx, text="", color="red", round=False):
    """A small enamel badge with a gold edge and a cream character: the ting mark, the flower mark, the double
    mark beside a seat."""
    if round:
        r = min(w, h) / 2 - 1
        draw.ellipse(cr, w / 2, h / 2, r, r)
    else:
        draw.rounded_rect(cr, 1, 1, w - 2, h - 2, min(6, h / 2 - 1))
    light, dark = palette.lighter(color, 0.25), palette.darker(color, 0.35)
    draw.fill_path(cr, draw.vertical(0, h, light, dark), preserve=True)
    draw.stroke_path(cr, "gold", 1.6)
    if text:
        size = draw.fit_size(cr, text, "label", h * 0.66, w - 6, h * 0.7)
        draw.outlined_text(cr, text, w / 2, h / 2, size, fill="cream", outline=palette.darker(color, 0.6))


@recipe("hint_ground")
def hint_ground(cr, w, h, ctx):
    """The winning-tiles panel's ground: a dark glassy panel with a gold edge, all its ornament within 8 pixels
    of the left and right ends so that its middle stretches."""
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, 7)
    draw.fill_path(cr, draw.vertical(0, h, "#2a1a10", "#120804"), preserve=True)
    draw.stroke_path(cr, "gold", 1.5)
    cr.rectangle(6, 3, w - 12, 1)
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 0.9, 0.6, 0.25))


@recipe("hint_pointer")
def hint_pointer(cr, w, h, ctx):
    """The panel's pointer: a gold-edged dark triangle pointing down at the tile."""
    cr.move_to(1, 0)
    cr.line_to(w - 1, 0)
    cr.line_to(w / 2, h - 1)
    cr.close_path()
    draw.fill_path(cr, "#120804", preserve=True)
    draw.stroke_path(cr, "gold", 1.4)


@recipe("tile_frame")
def tile_frame(cr, w, h, ctx):
    """The frame the opponent's discard is shown in: lacquer with a gold trim round a dark well for the tile."""
    frames.body(cr, w, h, "lacquer", 8, 3, 5)
    draw.rounded_rect(cr, 7, 7, w - 14, h - 14, 5)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.35))


@recipe("sparkle_star")
def sparkle_star(cr, w, h, ctx, color="gold_light", points=4):
    """A bright star of long thin rays over a soft glow: the flash over a new badge."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    cr.set_source(draw.radial(cx, cy, 0, r, [(0, "white", 0.9), (0.3, color, 0.45), (1, color, 0)]))
    cr.paint()
    for k in range(points * 2):
        a = k * math.pi / points
        length = r * (0.98 if k % 2 == 0 else 0.55)
        half = r * 0.09
        cr.move_to(cx + math.cos(a) * length, cy + math.sin(a) * length)
        cr.line_to(cx + math.cos(a + math.pi / 2) * half, cy + math.sin(a + math.pi / 2) * half)
        cr.line_to(cx, cy)
        cr.line_to(cx + math.cos(a - math.pi / 2) * half, cy + math.sin(a - math.pi / 2) * half)
        cr.close_path()
        draw.fill_path(cr, draw.radial(cx, cy, 0, length, [(0, "white", 1), (0.5, color, 0.9), (1, color, 0)]))


@recipe("banner_shadow")
def banner_shadow(cr, w, h, ctx, text, color="red"):
    """The shadow behind an operation banner: the same character blurred into a broad coloured halo."""
    cr.set_source(draw.radial(w / 2, h / 2, 0, min(w, h) / 2,
                              [(0, color, 0.55), (0.55, color, 0.3), (1, color, 0)]))
    cr.paint()
    size = draw.fit_size(cr, text, "title", h * 0.7, w * 0.8, h * 0.75)
    lay = draw.layout(cr, text, "title", size)
    cr.save()
    cr.set_line_join(draw.cairo.LINE_JOIN_ROUND)
    for i in range(6, 0, -1):
        cr.new_path()
        draw.text_path_centered(cr, lay, w / 2, h / 2)
        draw.stroke_path(cr, palette.lighter(color, 0.3), size * 0.06 * i, alpha=0.14)
    cr.restore()

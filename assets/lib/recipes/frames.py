"""Frames and panels: the lacquered wood frames, parchment panels, strips, dividers and toast grounds that dialogs
stretch as nine-slice pictures.

A stretchable picture keeps all its ornament within `border` pixels of its edges and is plain inside, so it
slices correctly at any cap insets of at least `border` (the callers' insets differ between screens). The frame
recipe refuses a corner radius or trim that would reach past its border.
"""
from .. import draw, palette
from . import recipe

# name: (outer rim, body top, body bottom, inner trim); bodies are vertical gradients
STYLES = {
    "lacquer": ("wood_deep", "wood_light", "wood", "gold"),
    "jade": ("jade_deep", "jade_light", "jade_dark", "gold"),
    "parchment": ("parchment_dark", "cream", "parchment", "gold_dark"),
    "band": ("parchment_dark", "parchment", "parchment_dark", "gold_dark"),
    "night": ("black", "#2a2f3a", "#161a22", "gold_dark"),
    "deep_jade": ("black", "#0c3a28", "#06241a", "gold_dark"),
    "smoke": ("black", "#000000", "#000000", "gold"),
}


def panel_path(cr, x, y, w, h, r):
    draw.rounded_rect(cr, x, y, w, h, r)


def body(cr, w, h, style, radius, rim, trim_inset, alpha=1.0):
    outer, top, bottom, trim = STYLES[style]
    cr.push_group()
    panel_path(cr, 0.5, 0.5, w - 1, h - 1, radius)
    draw.fill_path(cr, outer)
    panel_path(cr, rim, rim, w - 2 * rim, h - 2 * rim, max(1, radius - rim))
    draw.fill_path(cr, draw.vertical(rim, h - rim, top, bottom))
    if trim_inset:
        panel_path(cr, trim_inset, trim_inset, w - 2 * trim_inset, h - 2 * trim_inset,
                   max(1, radius - trim_inset))
        draw.stroke_path(cr, trim, 2.0)
        panel_path(cr, trim_inset + 2.5, trim_inset + 2.5, w - 2 * trim_inset - 5, h - 2 * trim_inset - 5,
                   max(1, radius - trim_inset - 2))
        draw.stroke_path(cr, palette.lighter(trim, 0.4), 0.8, alpha=0.6)
    # lacquer shine: a light line under the top rim
    cr.rectangle(rim + radius * 0.5, rim + 1, w - 2 * rim - radius, 1.2)
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.18))
    cr.pop_group_to_source()
    cr.paint_with_alpha(alpha)


@recipe("frame")
def frame(cr, w, h, ctx, style="lacquer", radius=14, rim=4, trim=10, border=30, corners=True, alpha=1.0):
    """A dialog frame: dark rim, lacquered (or parchment, jade) body, a double gold trim line, and small gold
    corner pieces, all within `border` pixels of the edges."""
    if style not in STYLES:
        ctx.fail(f"unknown frame style '{style}' (known: {', '.join(sorted(STYLES))})")
    if max(radius, trim + 3 if trim else rim) > border:
        ctx.fail(f"a frame's radius ({radius}) and trim ({trim}) stay within its border ({border})")
    body(cr, w, h, style, radius, rim, trim, alpha)
    if corners and trim:
        for cx, cy in ((trim, trim), (w - trim, trim), (trim, h - trim), (w - trim, h - trim)):
            corner_knot(cr, cx, cy, min(border - trim, 10) * 0.8, STYLES[style][3])


def corner_knot(cr, cx, cy, r, color):
    """A small gold lozenge with a red heart: the corner piece of frames."""
    cr.move_to(cx, cy - r)
    cr.line_to(cx + r, cy)
    cr.line_to(cx, cy + r)
    cr.line_to(cx - r, cy)
    cr.close_path()
    draw.fill_path(cr, draw.radial(cx, cy, 0, r, [(0, "gold_light"), (1, color)]))
    draw.ellipse(cr, cx, cy, r * 0.35, r * 0.35)
    draw.fill_path(cr, "red")


@recipe("divider")
def divider(cr, w, h, ctx, color="gold_dark"):
    """A thin line with a light core, vertical when the picture is taller than wide; it fades out at both ends
    so it never stops short against a panel's edge."""
    vertical = h > w
    across = (draw.linear(0, 0, w, 0, [(0, color), (0.5, "gold_light"), (1, color)]) if vertical
              else draw.linear(0, 0, 0, h, [(0, color), (0.5, "gold_light"), (1, color)]))
    length = h if vertical else w
    fade = draw.linear(0, 0, 0, length, []) if vertical else draw.linear(0, 0, length, 0, [])
    for offset, alpha in ((0, 0), (0.12, 1), (0.88, 1), (1, 0)):
        fade.add_color_stop_rgba(offset, 0, 0, 0, alpha)
    cr.set_source(across)
    cr.mask(fade)


@recipe("toast_ground")
def toast_ground(cr, w, h, ctx, radius=12, alpha=0.78):
    """The dark rounded ground of a toast or a bubble, with a faint gold rim."""
    panel_path(cr, 0.5, 0.5, w - 1, h - 1, radius)
    cr.set_source_rgba(0.04, 0.08, 0.06, alpha)
    cr.fill_preserve()
    draw.stroke_path(cr, "gold_dark", 1.0, alpha=0.8)


@recipe("stencil")
def stencil(cr, w, h, ctx):
    """An opaque white block: the stencil that clips scrolling texts and round heads."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, "white")


@recipe("choice_card")
def choice_card(cr, w, h, ctx, trim="gold"):
    """The lit card a meld choice sits on: a parchment plate with a glowing trim."""
    for k, a in ((6, 0.12), (4, 0.2), (2, 0.35)):
        panel_path(cr, 6 - k, 6 - k, w - 12 + 2 * k, h - 12 + 2 * k, 12 + k)
        draw.stroke_path(cr, trim, 2.0, alpha=a)
    panel_path(cr, 6, 6, w - 12, h - 12, 12)
    draw.fill_path(cr, draw.vertical(6, h - 6, "cream", "parchment"), preserve=True)
    draw.stroke_path(cr, trim, 2.5)


@recipe("half_ground")
def half_ground(cr, w, h, ctx, style="lacquer"):
    """The left half of a wide dialog ground; the hall mirrors it for the right half. Its right edge is plain so
    the two halves meet without a seam."""
    frame(cr, w * 2, h, ctx, style=style, radius=18, rim=5, trim=12, border=32)


@recipe("rate_ground")
def rate_ground(cr, w, h, ctx):
    """The rate-me dialog: a lacquered frame with five gold stars and the question on a parchment panel."""
    frame(cr, w, h, ctx, style="lacquer", radius=16)
    draw.rounded_rect(cr, 18, 18, w - 36, h - 98, 10)
    draw.fill_path(cr, draw.vertical(18, h - 80, "cream", "parchment"))
    from .objects import star
    for k in range(5):
        cr.save()
        cr.translate(w / 2 - 110 + k * 44, 34)
        star(cr, 40, 40, ctx)
        cr.restore()
    draw.plain_text(cr, "喜欢这款游戏吗？给我们五星好评吧！", w / 2, 110, 20, family="label", fill="brown_text",
                    max_w=w - 60)

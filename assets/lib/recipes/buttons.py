"""Buttons, tabs, check boxes, radio marks, close buttons and lettered captions.

A button has depth: a dark base under a raised face with a light top; pressed, the face sinks onto the base and
darkens; disabled, it turns grey. Captions are separate pictures (the hall lays them on the button), or drawn on
the button when `text` is given.
"""
import math

from .. import draw, palette
from . import recipe

STATES = ("normal", "pressed", "disabled")


def face_colors(style, state):
    light, main, dark, text = palette.BUTTON_STYLES[style]
    if state == "disabled":
        light, main, dark, text = palette.BUTTON_STYLES["grey"]
    if state == "pressed":
        light, main = palette.darker(light, 0.12), palette.darker(main, 0.15)
    return light, main, dark, text


def check_style(ctx, style, state):
    if style not in palette.BUTTON_STYLES:
        ctx.fail(f"unknown button style '{style}' (known: {', '.join(sorted(palette.BUTTON_STYLES))})")
    if state not in STATES:
        ctx.fail(f"unknown button state '{state}' (known: {', '.join(STATES)})")


def raised(cr, x, y, w, h, r, style, state, depth):
    """The body of a raised control in a box; returns the face rectangle (for a caption)."""
    light, main, dark, _ = face_colors(style, state)
    sink = depth * 0.7 if state == "pressed" else 0
    draw.rounded_rect(cr, x, y + depth, w, h - depth, r)  # base and shadow
    draw.fill_path(cr, palette.darker(dark, 0.35))
    fy, fh = y + sink, h - depth
    draw.rounded_rect(cr, x, fy, w, fh, r)
    draw.fill_path(cr, draw.vertical(fy, fy + fh, light, main), preserve=True)
    draw.stroke_path(cr, palette.darker(dark, 0.2), 1.4)
    draw.rounded_rect(cr, x + 3, fy + 2, w - 6, fh * 0.42, max(1, r - 3))  # gloss
    draw.fill_path(cr, draw.linear(0, fy + 2, 0, fy + 2 + fh * 0.42, [(0, "white", 0.45), (1, "white", 0.05)]))
    return x, fy, w, fh


@recipe("button")
def button(cr, w, h, ctx, style="red", state="normal", text="", radius=None, depth=None, size=None, trim="gold"):
    """A raised button with a gold rim, in normal, pressed or disabled state, with an optional caption."""
    check_style(ctx, style, state)
    depth = depth if depth is not None else max(3, round(h * 0.1))
    r = radius if radius is not None else h * 0.3
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, r + 1)  # gold rim
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark") if trim == "gold" else trim)
    x, fy, fw, fh = raised(cr, 2.5, 2.5, w - 5, h - 5, r - 1, style, state, depth)
    if text:
        caption_on(cr, text, x + fw / 2, fy + fh / 2, fw * 0.8, fh * 0.62, face_colors(style, state)[3], style,
                   size)


def caption_on(cr, text, cx, cy, max_w, max_h, fill, style, size=None):
    outline = palette.darker(palette.BUTTON_STYLES[style][2], 0.45)
    size = draw.fit_size(cr, text, "label", size or max_h, max_w, max_h)
    draw.outlined_text(cr, text, cx, cy, size, family="label", fill=fill, outline=outline)


@recipe("caption")
def caption(cr, w, h, ctx, text, fill="cream", outline="wood_deep", family="label", gradient=None):
    """A lettered caption on transparent ground, as large as fits: the label pictures laid on buttons and rows."""
    pad = max(2, h * 0.1)
    size = draw.fit_size(cr, text, family, h, w - 2 * pad, h - 2 * pad)
    if gradient:
        draw.lettering(cr, text, w / 2, h / 2, size, family=family, outline=outline, gradient=gradient,
                       outline_w=max(1.5, size * 0.12), shadow=False)
    else:
        draw.outlined_text(cr, text, w / 2, h / 2, size, family=family, fill=fill, outline=outline,
                           width=max(1.5, size * 0.14))


@recipe("close_button")
def close_button(cr, w, h, ctx, state="normal", style="red"):
    """A round button with a cross, gold ring and depth."""
    check_style(ctx, style, state)
    r = min(w, h) / 2 - 1
    cx, cy = w / 2, h / 2
    light, main, dark, _ = face_colors(style, state)
    sink = 2 if state == "pressed" else 0
    draw.ellipse(cr, cx, cy + 2, r, r - 1)
    draw.fill_path(cr, palette.darker(dark, 0.4))
    draw.ellipse(cr, cx, cy - 1 + sink, r - 1, r - 2)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    draw.ellipse(cr, cx, cy - 1 + sink, r - 4, r - 5)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.4 + sink, 0, r, [(0, light), (1, main)]))
    arm = r * 0.42
    cr.set_line_cap(draw.cairo.LINE_CAP_ROUND)
    for sign in (1, -1):
        cr.move_to(cx - arm, cy - 1 + sink - sign * arm)
        cr.line_to(cx + arm, cy - 1 + sink + sign * arm)
    draw.stroke_path(cr, palette.darker(dark, 0.4), r * 0.34, preserve=True)
    draw.stroke_path(cr, "cream", r * 0.2)


@recipe("toggle")
def toggle(cr, w, h, ctx, on=True):
    """A sliding switch: green with the knob right when on, grey with the knob left when off."""
    r = h / 2 - 1
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, r)
    fill = ("green_ok_dark", "green_ok") if on else ("grey_dark", "grey")
    draw.fill_path(cr, draw.vertical(0, h, *fill), preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.5)
    label = "开" if on else "关"
    lx = w * 0.34 if on else w * 0.66
    draw.outlined_text(cr, label, lx, h / 2, h * 0.5, family="label", fill="cream", outline="wood_deep")
    kx = w - r - 2 if on else r + 2
    draw.ellipse(cr, kx, h / 2 + 1, r - 2, r - 2)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.35))
    draw.ellipse(cr, kx, h / 2, r - 2, r - 2)
    draw.fill_path(cr, draw.radial(kx, h / 2 - r * 0.4, 0, r, [(0, "white"), (1, "parchment_dark")]),
                   preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.2)


@recipe("radio")
def radio(cr, w, h, ctx, on=False):
    """A round choice mark: an empty gold ring, or a ring with a red jewel when chosen."""
    r = min(w, h) / 2 - 1.5
    cx, cy = w / 2, h / 2
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(0, h, "parchment", "cream"), preserve=True)
    draw.stroke_path(cr, "gold_dark", 2.5)
    if on:
        draw.ellipse(cr, cx, cy, r * 0.55, r * 0.55)
        draw.fill_path(cr, draw.radial(cx, cy - r * 0.2, 0, r * 0.6, [(0, "red_light"), (1, "red_dark")]))
        draw.ellipse(cr, cx - r * 0.18, cy - r * 0.2, r * 0.14, r * 0.1)
        draw.fill_path(cr, "white")


@recipe("tab")
def tab(cr, w, h, ctx, text="", on=False):
    """A tab with rounded top corners: lit gold and raised when chosen, dark wood when not."""
    r = min(12, h * 0.35)
    cr.move_to(1, h)
    cr.arc(1 + r, r + 1, r, math.pi, 1.5 * math.pi)
    cr.arc(w - 1 - r, r + 1, r, 1.5 * math.pi, 2 * math.pi)
    cr.line_to(w - 1, h)
    cr.close_path()
    if on:
        draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold"), preserve=True)
        draw.stroke_path(cr, "gold_dark", 1.5)
        fill, outline = "wood_deep", "gold_light"
    else:
        draw.fill_path(cr, draw.vertical(0, h, "wood_light", "wood_dark"), preserve=True)
        draw.stroke_path(cr, "wood_deep", 1.5)
        fill, outline = "parchment", "wood_deep"
    if text:
        size = draw.fit_size(cr, text, "label", h * 0.5, w * 0.8, h * 0.55)
        draw.outlined_text(cr, text, w / 2, h * 0.54, size, family="label", fill=fill, outline=outline)


@recipe("tab_bar")
def tab_bar(cr, w, h, ctx):
    """The dark bar tabs stand on, with a gold line along its foot."""
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, 8)
    draw.fill_path(cr, draw.vertical(0, h, "wood_dark", "wood_deep"))
    cr.rectangle(4, h - 3, w - 8, 2)
    draw.fill_path(cr, "gold")


@recipe("badge")
def badge(cr, w, h, ctx, text="", fill="red"):
    """A red dot (with a number when given) that marks news on an icon."""
    r = min(w, h) / 2 - 1
    draw.rounded_rect(cr, 1, h / 2 - r, w - 2, 2 * r, r)
    draw.fill_path(cr, draw.radial(w / 2, h * 0.35, 0, r * 1.2, [(0, "red_light"), (1, fill)]), preserve=True)
    draw.stroke_path(cr, "cream", 1.5)
    if text:
        size = draw.fit_size(cr, text, "latin", r * 1.3, w - 6, r * 1.3)
        draw.plain_text(cr, text, w / 2, h / 2, size, family="latin", fill="white")

"""The social dialogs' own pictures: chat bubbles, the round glyph buttons of the chat and the loudspeaker strip,
gender marks, the map pin and the camera of the profile, the clasps on the profile's column, the share cup and the
loudspeaker strip's ground. Everything else the friends, chat and profile dialogs show comes from the shared
recipes (frames, buttons, captions, heads)."""
import math

from .. import draw, palette
from . import recipe

BUBBLES = {  # side: (top, bottom, rim)
    "partner": ("cream", "parchment", "parchment_dark"),
    "own": ("#d8f0c8", "#b8dca0", "jade_dark"),
}


@recipe("chat_bubble")
def chat_bubble(cr, w, h, ctx, side="partner", border=9, tail_y=18):
    """A chat bubble: a rounded body with a small tail pointing at the head, at the upper left for the partner
    and at the upper right for the own messages; the tail and the corners stay within `border` of the edges."""
    if side not in BUBBLES:
        ctx.fail(f"unknown bubble side '{side}' (known: {', '.join(sorted(BUBBLES))})")
    top, bottom, rim = BUBBLES[side]
    tail = border - 2
    cr.save()
    if side == "own":
        cr.translate(w, 0)
        cr.scale(-1, 1)
    x0 = tail
    r = min(8, (h - 2) / 2)
    cr.new_path()
    cr.move_to(x0 + r, 1)
    cr.line_to(w - 1 - r, 1)
    cr.arc(w - 1 - r, 1 + r, r, -math.pi / 2, 0)
    cr.line_to(w - 1, h - 1 - r)
    cr.arc(w - 1 - r, h - 1 - r, r, 0, math.pi / 2)
    cr.line_to(x0 + r, h - 1)
    cr.arc(x0 + r, h - 1 - r, r, math.pi / 2, math.pi)
    cr.line_to(x0, tail_y + 6)
    cr.line_to(1, tail_y)  # the tail's point
    cr.line_to(x0, tail_y - 6)
    cr.line_to(x0, 1 + r)
    cr.arc(x0 + r, 1 + r, r, math.pi, 1.5 * math.pi)
    cr.close_path()
    cr.restore()
    draw.fill_path(cr, draw.vertical(0, h, top, bottom), preserve=True)
    draw.stroke_path(cr, rim, 1.4)


def mic(cr, cx, cy, s, color):
    draw.rounded_rect(cr, cx - s * 0.16, cy - s * 0.42, s * 0.32, s * 0.52, s * 0.16)
    draw.fill_path(cr, color)
    cr.new_path()
    cr.arc(cx, cy - s * 0.08, s * 0.27, 0, math.pi)
    cr.move_to(cx, cy + s * 0.19)
    cr.line_to(cx, cy + s * 0.36)
    cr.move_to(cx - s * 0.16, cy + s * 0.36)
    cr.line_to(cx + s * 0.16, cy + s * 0.36)
    draw.stroke_path(cr, color, max(1.5, s * 0.07))


def keys(cr, cx, cy, s, color):
    draw.rounded_rect(cr, cx - s * 0.42, cy - s * 0.26, s * 0.84, s * 0.52, s * 0.08)
    draw.stroke_path(cr, color, max(1.2, s * 0.06))
    k = s * 0.12
    for row in range(2):
        for col in range(4):
            cr.rectangle(cx - s * 0.32 + col * s * 0.17, cy - s * 0.16 + row * s * 0.15, k, k * 0.8)
    cr.rectangle(cx - s * 0.2, cy + s * 0.13, s * 0.4, k * 0.7)
    draw.fill_path(cr, color)


def waves(cr, cx, cy, s, color, count=3):
    cr.move_to(cx - s * 0.34, cy - s * 0.12)
    cr.line_to(cx - s * 0.2, cy - s * 0.12)
    cr.line_to(cx - s * 0.02, cy - s * 0.3)
    cr.line_to(cx - s * 0.02, cy + s * 0.3)
    cr.line_to(cx - s * 0.2, cy + s * 0.12)
    cr.line_to(cx - s * 0.34, cy + s * 0.12)
    cr.close_path()
    draw.fill_path(cr, color)
    cr.set_line_cap(draw.cairo.LINE_CAP_ROUND)
    for k in range(count):
        cr.new_path()
        cr.arc(cx + s * 0.02, cy, s * (0.14 + 0.11 * k), -0.8, 0.8)
        draw.stroke_path(cr, color, max(1.2, s * 0.06))


def smile(cr, cx, cy, s, color):
    draw.ellipse(cr, cx, cy, s * 0.36, s * 0.36)
    draw.stroke_path(cr, color, max(1.4, s * 0.07))
    for dx in (-0.13, 0.13):
        draw.ellipse(cr, cx + s * dx, cy - s * 0.1, s * 0.045, s * 0.06)
        draw.fill_path(cr, color)
    cr.new_path()
    cr.arc(cx, cy + s * 0.02, s * 0.2, 0.35, math.pi - 0.35)
    draw.stroke_path(cr, color, max(1.4, s * 0.07))


def swap(cr, cx, cy, s, color):
    """A microphone above a keyboard: the one button that flips between typing and talking."""
    mic(cr, cx - s * 0.2, cy - s * 0.12, s * 0.62, color)
    keys(cr, cx + s * 0.16, cy + s * 0.2, s * 0.5, color)


GLYPHS = {"swap": swap, "speaker": waves, "smile": smile, "mic": mic}


@recipe("glyph_button")
def glyph_button(cr, w, h, ctx, glyph="speaker", state="normal", style="jade"):
    """A round raised button with a cream glyph: the chat's input switch, its emoji button and the play button
    of a voice message."""
    if glyph not in GLYPHS:
        ctx.fail(f"unknown glyph '{glyph}' (known: {', '.join(sorted(GLYPHS))})")
    if style not in palette.BUTTON_STYLES:
        ctx.fail(f"unknown button style '{style}'")
    light, main, dark, _ = palette.BUTTON_STYLES[style]
    r = min(w, h) / 2 - 1.5
    cx, cy = w / 2, h / 2
    sink = 1.5 if state == "pressed" else 0
    draw.ellipse(cr, cx, cy + 1.5, r, r - 0.5)
    draw.fill_path(cr, palette.darker(dark, 0.4))
    draw.ellipse(cr, cx, cy - 0.5 + sink, r, r - 1)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    face = (palette.darker(light, 0.15), palette.darker(main, 0.2)) if state == "pressed" else (light, main)
    draw.ellipse(cr, cx, cy - 0.5 + sink, r - 2.5, r - 3.5)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.4 + sink, 0, r, [(0, face[0]), (1, face[1])]))
    GLYPHS[glyph](cr, cx, cy - 0.5 + sink, r * 1.3, "cream")


@recipe("gender_mark")
def gender_mark(cr, w, h, ctx, female=False, text=""):
    """A player's gender: a blue disc with the male sign or a rose one with the female sign, or with a word."""
    fill = ("#f08cb0", "#c8507c") if female else ("#78b8f0", "#3a78c0")
    r = min(w, h) / 2 - 1
    cx, cy = w / 2, h / 2
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(0, h, *fill), preserve=True)
    draw.stroke_path(cr, "white", 1.2)
    if text:
        draw.outlined_text(cr, text, cx, cy, r * 1.2, family="label", fill="white", outline=fill[1], max_w=r * 1.6)
        return
    s = r * 0.34
    cr.set_line_cap(draw.cairo.LINE_CAP_ROUND)
    if female:
        draw.ellipse(cr, cx, cy - s * 0.5, s, s)
        cr.move_to(cx, cy + s * 0.5)
        cr.line_to(cx, cy + s * 2)
        cr.move_to(cx - s * 0.7, cy + s * 1.3)
        cr.line_to(cx + s * 0.7, cy + s * 1.3)
    else:
        draw.ellipse(cr, cx - s * 0.4, cy + s * 0.4, s, s)
        cr.move_to(cx + s * 0.3, cy - s * 0.3)
        cr.line_to(cx + s * 1.5, cy - s * 1.5)
        cr.move_to(cx + s * 0.6, cy - s * 1.5)
        cr.line_to(cx + s * 1.5, cy - s * 1.5)
        cr.line_to(cx + s * 1.5, cy - s * 0.6)
    draw.stroke_path(cr, "white", max(1.5, r * 0.16))


@recipe("map_pin")
def map_pin(cr, w, h, ctx):
    """The city mark: a red map pin with a cream heart."""
    cx, r = w / 2, min(w * 0.42, h * 0.32)
    cy = r + 1.5
    cr.move_to(cx, h - 1)
    cr.arc(cx, cy, r, math.pi * 0.82, math.pi * 2.18)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(0, h, "red_light", "red_dark"), preserve=True)
    draw.stroke_path(cr, "red_deep", 1.2)
    draw.ellipse(cr, cx, cy, r * 0.42, r * 0.42)
    draw.fill_path(cr, "cream")


@recipe("camera_badge")
def camera_badge(cr, w, h, ctx):
    """The photo mark under the own head: a small gold camera."""
    draw.rounded_rect(cr, 1, h * 0.22, w - 2, h * 0.76, h * 0.14)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"), preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.4)
    draw.rounded_rect(cr, w * 0.32, 1, w * 0.36, h * 0.26, 2)
    draw.fill_path(cr, "gold_dark")
    r = min(w, h) * 0.26
    draw.ellipse(cr, w / 2, h * 0.6, r, r)
    draw.fill_path(cr, "wood_deep")
    draw.ellipse(cr, w / 2, h * 0.6, r * 0.62, r * 0.62)
    draw.fill_path(cr, draw.radial(w / 2 - r * 0.2, h * 0.6 - r * 0.2, 0, r, [(0, "#9fd0ff"), (1, "#2a5a8a")]))


@recipe("column_clasp")
def column_clasp(cr, w, h, ctx):
    """The gold clasp on the edge of the profile's left column: a lozenge with a jade bead."""
    cx, cy = w / 2, h / 2
    cr.move_to(cx, 1)
    cr.line_to(w - 1, cy)
    cr.line_to(cx, h - 1)
    cr.line_to(1, cy)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"), preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.2)
    r = min(w, h) * 0.2
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.radial(cx - r * 0.3, cy - r * 0.3, 0, r, [(0, "jade_light"), (1, "jade_deep")]))


@recipe("trophy_cup")
def trophy_cup(cr, w, h, ctx):
    """The share dialog's gold cup on a wooden foot, with a red ribbon."""
    cx = w / 2
    bowl_top, bowl_bottom = h * 0.1, h * 0.58
    half = w * 0.3
    for sign in (-1, 1):  # handles
        cr.new_path()
        cr.arc(cx + sign * half, bowl_top + h * 0.14, w * 0.12, math.pi / 2 if sign > 0 else -math.pi / 2,
               -math.pi / 2 if sign > 0 else math.pi / 2)
        draw.stroke_path(cr, "gold_dark", w * 0.05)
    cr.move_to(cx - half, bowl_top)
    cr.line_to(cx + half, bowl_top)
    cr.curve_to(cx + half, bowl_bottom, cx + w * 0.06, bowl_bottom, cx + w * 0.05, bowl_bottom + h * 0.06)
    cr.line_to(cx - w * 0.05, bowl_bottom + h * 0.06)
    cr.curve_to(cx - w * 0.06, bowl_bottom, cx - half, bowl_bottom, cx - half, bowl_top)
    cr.close_path()
    draw.fill_path(cr, draw.linear(cx - half, 0, cx + half, 0, [(0, "gold_dark"), (0.35, "gold_light"),
                                                                (1, "gold_deep")]), preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.5)
    cr.rectangle(cx - w * 0.05, bowl_bottom + h * 0.06, w * 0.1, h * 0.14)
    draw.fill_path(cr, "gold_dark")
    draw.rounded_rect(cr, cx - w * 0.26, h * 0.78, w * 0.52, h * 0.2, 4)
    draw.fill_path(cr, draw.vertical(h * 0.78, h, "wood_light", "wood_deep"), preserve=True)
    draw.stroke_path(cr, "gold", 1.2)
    draw.rounded_rect(cr, cx - w * 0.18, h * 0.83, w * 0.36, h * 0.08, 2)
    draw.fill_path(cr, "red")
    draw.outlined_text(cr, "1", cx, bowl_top + (bowl_bottom - bowl_top) * 0.45, h * 0.22, family="title",
                       fill="red", outline="gold_light", max_w=half)


@recipe("speaker_strip")
def speaker_strip(cr, w, h, ctx, alpha=0.72):
    """The lobby loudspeaker strip: a dark translucent band with rounded ends and a thin gold line."""
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, h / 2 - 0.5)
    cr.set_source_rgba(0.06, 0.1, 0.08, alpha)
    cr.fill_preserve()
    draw.stroke_path(cr, "gold_dark", 1.2, alpha=0.9)


@recipe("horn_frames")
def horn_frames(cr, w, h, ctx, frame=0, frames=4):
    """The loudspeaker strip's horn calling out: its sound waves grow one by one."""
    waves(cr, w * 0.46, h / 2, min(w, h) * 0.95, "gold_light", count=frame % frames)

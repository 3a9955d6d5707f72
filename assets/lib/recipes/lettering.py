"""Lettered titles and banners: gold lettering with a dark red outline, alone or on a ribbon; the ribbon plate a
dialog's title stands on; pages of help text."""
from .. import draw, palette
from . import recipe


@recipe("title")
def title(cr, w, h, ctx, text, gradient=("gold_light", "gold", "gold_dark"), outline="red_deep", glow=None, foot=0):
    """Gold title lettering on transparent ground, as large as fits; `foot` keeps that much room empty below it
    (where the caller lays a line of its own inside the title's box)."""
    h -= foot
    pad = h * 0.12
    size = draw.fit_size(cr, text, "title", h, w - 2 * pad, h - 2 * pad, letter_spacing=h * 0.05)
    draw.lettering(cr, text, w / 2, h / 2, size, family="title", gradient=list(gradient), outline=outline,
                   letter_spacing=h * 0.05, glow=glow)


def ribbon_path(cr, w, h, tail):
    """A ribbon with forked tails that fold back behind its ends."""
    body_top, body_h = h * 0.16, h * 0.68
    cr.move_to(tail, body_top)
    cr.line_to(w - tail, body_top)
    cr.curve_to(w - tail * 0.6, body_top + body_h * 0.2, w - tail * 0.6, body_top + body_h * 0.8, w - tail,
                body_top + body_h)
    cr.line_to(tail, body_top + body_h)
    cr.curve_to(tail * 0.6, body_top + body_h * 0.8, tail * 0.6, body_top + body_h * 0.2, tail, body_top)
    cr.close_path()


def ribbon_tails(cr, w, h, tail, color):
    for side in (0, 1):
        x0 = 0 if side == 0 else w
        x1 = tail * 1.3 if side == 0 else w - tail * 1.3
        cr.move_to(x1, h * 0.3)
        cr.line_to(x0 + (tail * 0.1 if side == 0 else -tail * 0.1), h * 0.3)
        cr.line_to(x0 + (tail * 0.55 if side == 0 else -tail * 0.55), h * 0.6)
        cr.line_to(x0 + (tail * 0.1 if side == 0 else -tail * 0.1), h * 0.92)
        cr.line_to(x1, h * 0.92)
        cr.close_path()
        draw.fill_path(cr, draw.vertical(0, h, palette.darker(color, 0.25), palette.darker(color, 0.5)))


@recipe("ribbon")
def ribbon(cr, w, h, ctx, text="", color="red", tail=None):
    """A vermilion ribbon with gold edges and forked tails; gold lettering on it when `text` is given. Used as a
    banner and as the plate a dialog's title picture sits on (its middle is plain, so it stretches)."""
    tail = tail if tail is not None else min(w * 0.16, h * 0.9)
    ribbon_tails(cr, w, h, tail, color)
    ribbon_path(cr, w, h, tail)
    draw.fill_path(cr, draw.vertical(h * 0.16, h * 0.84, "red_light", "red_dark") if color == "red"
                   else draw.vertical(h * 0.16, h * 0.84, color, palette.darker(color, 0.4)), preserve=True)
    draw.stroke_path(cr, "gold", max(2, h * 0.05))
    cr.rectangle(tail * 0.9, h * 0.22, w - tail * 1.8, max(1, h * 0.03))
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 0.9, 0.6, 0.4))
    if text:
        cr.save()
        cr.translate(tail, h * 0.15)
        title(cr, w - 2 * tail, h * 0.7, ctx, text)
        cr.restore()


@recipe("text_page")
def text_page(cr, w, h, ctx, lines, heading="", ground="parchment", radius=10):
    """A page of help text: an optional heading, then paragraphs in brown on a light ground (square-cornered,
    radius 0, for a JPEG, which has no transparent corners)."""
    draw.rounded_rect(cr, 0, 0, w, h, radius)
    draw.fill_path(cr, draw.vertical(0, h, "cream", ground))
    y = 14
    if heading:
        draw.lettering(cr, heading, w / 2, y + 16, 26, family="title", gradient=["gold", "gold_dark"],
                       outline="wood_deep", outline_w=3, shadow=False, max_w=w - 40)
        y += 44
    for paragraph in lines:
        lay = draw.layout(cr, paragraph, "body", 18, width=w - 48, align="left")
        cr.move_to(24, y)
        draw.set_color(cr, "brown_text")
        draw.PangoCairo.show_layout(cr, lay)
        y += lay.get_pixel_extents()[1].height + 10
        if y > h - 20:
            ctx.fail(f"help text overflows its page of {w}x{h}")

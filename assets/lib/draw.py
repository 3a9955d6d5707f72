"""Drawing helpers on Cairo and Pango shared by all recipes: surfaces, shapes, gradients, lettering."""
import math

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

from . import fonts  # noqa: E402
from .palette import color  # noqa: E402


def surface(width, height):
    return cairo.ImageSurface(cairo.FORMAT_ARGB32, int(width), int(height))


def write_png(surf, path):
    surf.flush()
    surf.write_to_png(str(path))


JPEG_SUFFIXES = (".jpg", ".jpeg")


def write_picture(surf, path):
    """Writes a PNG, or a JPEG (opaque, quality 90) when the name asks for one: the engine loads both."""
    if str(path).lower().endswith(JPEG_SUFFIXES):
        from PIL import Image

        surf.flush()
        image = Image.frombuffer("RGBA", (surf.get_width(), surf.get_height()), bytes(surf.get_data()), "raw",
                                 "BGRA", surf.get_stride(), 1)
        ground = Image.new("RGB", image.size, (0, 0, 0))
        ground.paste(image.convert("RGB"), mask=image.getchannel("A"))
        ground.save(str(path), "JPEG", quality=90, optimize=True)
    else:
        write_png(surf, path)


def read_picture(path):
    """A PNG or JPEG file as a Cairo surface."""
    if not str(path).lower().endswith(JPEG_SUFFIXES):
        return cairo.ImageSurface.create_from_png(str(path))
    from PIL import Image

    image = Image.open(str(path)).convert("RGBA")
    r, g, b, a = image.split()
    data = bytearray(Image.merge("RGBA", (b, g, r, a)).tobytes())
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, image.width, image.height, image.width * 4)


def set_color(cr, c, alpha=1.0):
    r, g, b = color(c)
    cr.set_source_rgba(r, g, b, alpha)


def rounded_rect(cr, x, y, w, h, r):
    r = max(0.0, min(r, w / 2.0, h / 2.0))
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    cr.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    cr.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    cr.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    cr.close_path()


def ellipse(cr, cx, cy, rx, ry):
    cr.save()
    cr.translate(cx, cy)
    cr.scale(max(rx, 1e-6), max(ry, 1e-6))
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()


def linear(x0, y0, x1, y1, stops):
    """A linear gradient from stops [(offset, colour) or (offset, colour, alpha)]."""
    pattern = cairo.LinearGradient(x0, y0, x1, y1)
    add_stops(pattern, stops)
    return pattern


def radial(cx, cy, r0, r1, stops, fx=None, fy=None):
    pattern = cairo.RadialGradient(cx if fx is None else fx, cy if fy is None else fy, r0, cx, cy, r1)
    add_stops(pattern, stops)
    return pattern


def add_stops(pattern, stops):
    for stop in stops:
        offset, c = stop[0], stop[1]
        alpha = stop[2] if len(stop) > 2 else 1.0
        r, g, b = color(c)
        pattern.add_color_stop_rgba(offset, r, g, b, alpha)


def vertical(y0, y1, top, bottom):
    return linear(0, y0, 0, y1, [(0, top), (1, bottom)])


def fill_path(cr, source, preserve=False):
    cr.set_source(source) if isinstance(source, cairo.Pattern) else set_color(cr, source)
    cr.fill_preserve() if preserve else cr.fill()


def stroke_path(cr, source, width, preserve=False, alpha=1.0):
    cr.set_line_width(width)
    cr.set_source(source) if isinstance(source, cairo.Pattern) else set_color(cr, source, alpha)
    cr.stroke_preserve() if preserve else cr.stroke()


def soft_shadow(cr, path_fn, offset=(0, 2), steps=4, spread=1.5, alpha=0.35):
    """A cheap blurred shadow: the path filled a few times, growing and fading."""
    for i in range(steps, 0, -1):
        cr.save()
        cr.translate(*offset)
        path_fn(i * spread)
        cr.set_source_rgba(0, 0, 0, alpha / steps)
        cr.fill()
        cr.restore()


# ---- lettering -----------------------------------------------------------------------------------------------


def layout(cr, text, family="label", size=16, weight=None, width=None, align="center", letter_spacing=0):
    lay = PangoCairo.create_layout(cr)
    desc = Pango.FontDescription()
    desc.set_family(fonts.family(family) + "," + fonts.FALLBACK)
    desc.set_absolute_size(size * Pango.SCALE)
    desc.set_weight(Pango.Weight(weight if weight is not None else fonts.weight(family)))
    lay.set_font_description(desc)
    if width is not None:
        lay.set_width(int(width * Pango.SCALE))
        lay.set_wrap(Pango.WrapMode.WORD_CHAR)
    lay.set_alignment({"left": Pango.Alignment.LEFT, "right": Pango.Alignment.RIGHT}.get(align, Pango.Alignment.CENTER))
    if letter_spacing:
        attrs = Pango.AttrList()
        attrs.insert(Pango.attr_letter_spacing_new(int(letter_spacing * Pango.SCALE)))
        lay.set_attributes(attrs)
    lay.set_text(text, -1)
    return lay


def ink_extents(lay):
    """The inked box of a layout in user units: (x, y, w, h)."""
    ink, _ = lay.get_pixel_extents()
    return ink.x, ink.y, ink.width, ink.height


def fit_size(cr, text, family, size, max_w, max_h=None, **kw):
    """The largest size (not above `size`) at which the text's ink fits max_w x max_h."""
    while size > 6:
        _, _, w, h = ink_extents(layout(cr, text, family, size, **kw))
        if w <= max_w and (max_h is None or h <= max_h):
            break
        size -= 0.5
    return size


def text_path_centered(cr, lay, cx, cy):
    """Adds the layout's glyph outlines to the path, its ink box centred on (cx, cy)."""
    x, y, w, h = ink_extents(lay)
    cr.move_to(cx - w / 2.0 - x, cy - h / 2.0 - y)
    PangoCairo.layout_path(cr, lay)


def lettering(cr, text, cx, cy, size, family="title", fill="gold", outline="red_deep", outline_w=None,
              shadow=True, gradient=None, max_w=None, max_h=None, letter_spacing=0, glow=None):
    """Title lettering: shadow, thick outline, then a fill (flat colour or a top-to-bottom gradient)."""
    if max_w is not None:
        size = fit_size(cr, text, family, size, max_w, max_h, letter_spacing=letter_spacing)
    lay = layout(cr, text, family, size, letter_spacing=letter_spacing)
    outline_w = size * 0.16 if outline_w is None else outline_w
    _, _, w, h = ink_extents(lay)
    cr.save()
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    if glow:
        for i in range(4, 0, -1):
            cr.new_path()
            text_path_centered(cr, lay, cx, cy)
            stroke_path(cr, glow, outline_w + i * size * 0.08, alpha=0.12)
    if shadow:
        cr.new_path()
        text_path_centered(cr, lay, cx + size * 0.04, cy + size * 0.08)
        cr.set_line_width(outline_w)
        cr.set_source_rgba(0, 0, 0, 0.45)
        cr.fill_preserve()
        cr.stroke()
    cr.new_path()
    text_path_centered(cr, lay, cx, cy)
    if outline:
        stroke_path(cr, outline, outline_w, preserve=True)
    if gradient:
        fill_path(cr, linear(0, cy - h / 2, 0, cy + h / 2, [(i / (len(gradient) - 1), c)
                                                            for i, c in enumerate(gradient)]))
    else:
        fill_path(cr, fill)
    cr.restore()
    return size


def plain_text(cr, text, cx, cy, size, family="label", fill="cream", max_w=None, align_left=None):
    """A single line of text centred on (cx, cy) (or starting at align_left), shrunk to fit max_w."""
    if max_w is not None:
        size = fit_size(cr, text, family, size, max_w)
    lay = layout(cr, text, family, size)
    x, y, w, h = ink_extents(lay)
    left = cx - w / 2.0 if align_left is None else align_left
    cr.move_to(left - x, cy - h / 2.0 - y)
    set_color(cr, fill)
    PangoCairo.show_layout(cr, lay)
    return size


def outlined_text(cr, text, cx, cy, size, family="label", fill="cream", outline="wood_deep", width=None,
                  max_w=None):
    """A label with a thin dark rim so it stays readable on any face."""
    if max_w is not None:
        size = fit_size(cr, text, family, size, max_w)
    lay = layout(cr, text, family, size)
    cr.save()
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.new_path()
    text_path_centered(cr, lay, cx, cy)
    stroke_path(cr, outline, width or max(1.5, size * 0.14), preserve=True)
    fill_path(cr, fill)
    cr.restore()
    return size

"""[[atlas]]: a digit atlas for character-atlas labels: one picture of equal cells side by side, cell i showing the
character (first + i), drawn in a number style of the bitmap fonts (assets/lib/kinds/font.py).

    [[atlas]]
    name = "fonts/game_time.png"
    cell = [14, 23]       # cell width and height in pixels, as the label is told
    style = "white"
    first = "0"           # optional: the character of the first cell ("0" by default)
    count = 10            # optional: how many cells (10 by default)
    show = "+0123456789"  # optional: what the cells show, in order, where it is not their own character: a
                          # label that writes "/12" on a map starting at "/" shows "+12"

Each character is drawn as large as fits its cell with its outline, centred, on a shared baseline, so a row of
cells reads as one line of figures.
"""
import cairo

from .. import draw
from . import font

KEYS = {"name", "index", "cell", "style", "first", "count", "show", "family"}


def cells(entry):
    """What each cell shows, in order."""
    first, count = ord(entry.get("first", "0")), int(entry.get("count", 10))
    shown = list(entry.get("show", ""))
    return [shown[i] if i < len(shown) else chr(first + i) for i in range(count)]


def fitting_size(cr, texts, family, style, width, height):
    """The largest size at which every text's ink plus its outline fits a cell."""
    size = float(height)
    while size > 5:
        pad = 2 * font.scaled(style, size)[1] - 2
        boxes = [draw.ink_extents(draw.layout(cr, t, family, size))[2:] for t in texts]
        if all(w + pad <= width and h + pad <= height for w, h in boxes):
            return size
        size -= 0.5
    return size


def validate(entry, ctx):
    for key in entry:
        if key not in KEYS:
            ctx.fail(f"an atlas takes no parameter '{key}'")
    cell = entry.get("cell")
    if not (isinstance(cell, list) and len(cell) == 2 and all(isinstance(v, int) and 4 <= v <= 256 for v in cell)):
        ctx.fail("an atlas needs cell = [width, height] in whole pixels from 4 to 256")
    if entry.get("style", "white") not in font.STYLES:
        ctx.fail(f"unknown style '{entry['style']}' (one of {', '.join(font.STYLES)})")
    if len(entry.get("first", "0")) != 1:
        ctx.fail("first is one character")
    if not 1 <= int(entry.get("count", 10)) <= 64:
        ctx.fail("count is 1 to 64 cells")
    if len(entry.get("show", "")) > int(entry.get("count", 10)):
        ctx.fail("show has more characters than the atlas has cells")


def inputs(entry, ctx):
    return []


def sources(entry, ctx):
    return [font.__file__]


def build(entry, ctx):
    width, height = entry["cell"]
    style = font.STYLES[entry.get("style", "white")]
    family = entry.get("family", "latin")
    texts = cells(entry)
    page = draw.surface(width * len(texts), height)
    cr = cairo.Context(page)
    size = fitting_size(cr, texts, family, style, width, height)
    # One baseline for all cells: centre the tallest ink (the digits) vertically.
    _, digit_y, _, digit_h = draw.ink_extents(draw.layout(cr, "0", family, size))
    top = (height - digit_h) / 2 - digit_y
    for i, text in enumerate(texts):
        lay = draw.layout(cr, text, family, size)
        ink_x, _, ink_w, _ = draw.ink_extents(lay)
        font.paint_glyph(cr, lay, style, size, i * width + (width - ink_w) / 2 - ink_x, top)
    draw.write_png(page, ctx.output())

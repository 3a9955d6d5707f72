"""[[font]]: a bitmap font for the hall's number labels: a text .fnt file and its one page picture beside it, drawn
with Pango and Cairo in one of the hall's number styles (gold, white, red, green...: STYLES below).

    [[font]]
    name = "lobFont/lob_gold_font.fnt"
    style = "gold"        # a style of STYLES
    size = 20             # the glyph height in pixels (the face's em size)
    chars = "0123456789"  # optional: the characters it holds (DEFAULT_CHARS by default); a space is always added
    family = "latin"      # optional: a role of assets/lib/fonts.py or a family name
    tracking = -1         # optional: pixels added to every advance (negative packs the digits tighter)
    drawn_as = { Y = "亿" }  # optional: characters whose glyph shows another sign here (over DRAWN_AS below)

The page is "<name without .fnt>.png". Every glyph is cut to its own ink plus the outline and shadow, so labels
measure by the real figures, not by empty boxes.
"""
import math

import cairo

from .. import draw, palette
from ..draw import Pango, PangoCairo

# What the number labels write: digits, signs, separators, and the unit letters and characters the callers append
# (10k and 100M units, "x" multipliers, "Y" prices, "%" percentages, time colons).
DEFAULT_CHARS = "0123456789+-.,:/%xXwWyYMmfhjdk万亿"
# Characters whose glyph shows another sign. The labels write prices as "Y6", and the player reads the yuan sign; they
# write the 10k and 100M units as the letters "w", "W" and "y", and the player reads 万 and 亿, the same on every
# screen. A font whose labels write "Y" as a unit (gold of 亿, a value in 元) says so in its own `drawn_as`.
DRAWN_AS = {"Y": "¥", "W": "万", "w": "万", "y": "亿"}
# Style: fill gradient top to bottom, outline colour and width (in pixels at size 20), shadow colour and alpha.
STYLES = {
    "gold": {"fill": ("gold_light", "gold", "gold_dark"), "outline": "wood_deep", "width": 2.4, "shadow": 0.45},
    "white": {"fill": ("white", "white", "cream"), "outline": "wood_deep", "width": 2.2, "shadow": 0.4},
    "cream": {"fill": ("white", "cream", "parchment"), "outline": None, "width": 0, "shadow": 0.35},
    "red": {"fill": ("red_light", "red", "red_dark"), "outline": "cream", "width": 2.0, "shadow": 0.35},
    "green": {"fill": ("green_ok_light", "green_ok", "green_ok_dark"), "outline": "cream", "width": 2.0,
              "shadow": 0.4},
    "yellow": {"fill": ("gold_light", "gold_light", "orange_light"), "outline": "red_deep", "width": 2.4,
               "shadow": 0.4},
    "orange": {"fill": ("orange_light", "orange", "orange_dark"), "outline": "wood_deep", "width": 2.2, "shadow": 0.4},
    "blue": {"fill": ("white", "blue_light", "blue"), "outline": "blue_dark", "width": 2.2, "shadow": 0.4},
    "purple": {"fill": ("purple_light", "purple", "purple_dark"), "outline": "cream", "width": 2.0, "shadow": 0.35},
    "brown": {"fill": ("brown_text", "brown_text", "wood_dark"), "outline": None, "width": 0, "shadow": 0.0},
    "grey": {"fill": ("grey_light", "grey", "grey_dark"), "outline": "grey_dark", "width": 1.6, "shadow": 0.3},
    "vermilion": {"fill": ("gold_light", "orange", "red"), "outline": "red_deep", "width": 2.6, "shadow": 0.45},
}
KEYS = {"name", "index", "style", "size", "chars", "family", "tracking", "drawn_as"}
PAGE_WIDTH = 256
GAP = 1  # pixels between glyphs on the page, so that filtering never bleeds a neighbour in


def page_name(name):
    return name[: -len(".fnt")] + ".png"


def scaled(style, size):
    """The outline width and the padding a glyph needs around its ink at this size."""
    width = style["width"] * size / 20.0
    shadow = max(1.0, size / 16.0) if style["shadow"] else 0.0
    return width, int(math.ceil(width / 2 + shadow + 1))


def paint_glyph(cr, lay, style, size, x, y):
    """Draws one laid-out text with its top-left at (x, y): shadow, outline, then the gradient fill."""
    width, _ = scaled(style, size)
    ink_x, ink_y, ink_w, ink_h = draw.ink_extents(lay)
    top, mid, bottom = (palette.color(c) for c in style["fill"])
    fill = draw.linear(0, y + ink_y, 0, y + ink_y + max(ink_h, 1), [(0, top), (0.5, mid), (1, bottom)])
    if style["shadow"]:
        cr.save()
        cr.move_to(x, y + max(1.0, size / 16.0))
        PangoCairo.layout_path(cr, lay)
        cr.set_source_rgba(0, 0, 0, style["shadow"])
        if width:
            cr.set_line_width(width)
            cr.stroke_preserve()
        cr.fill()
        cr.restore()
    cr.move_to(x, y)
    PangoCairo.layout_path(cr, lay)
    if style["outline"]:
        draw.set_color(cr, palette.color(style["outline"]))
        cr.set_line_width(width)
        cr.set_line_join(1)  # round joins: no spikes on the corners of 4 and 7
        cr.stroke_preserve()
    cr.set_source(fill)
    cr.fill()


def drawn_as(entry):
    """What each character's glyph shows in this font."""
    return {**DRAWN_AS, **entry.get("drawn_as", {})}


def glyph_layouts(entry):
    """(character, layout) for each character, on a scratch surface, with the line metrics."""
    cr = cairo.Context(draw.surface(8, 8))
    family, size = entry.get("family", "latin"), float(entry.get("size", 20))
    shown = drawn_as(entry)
    out = []
    for ch in characters(entry):
        sign = shown.get(ch, ch)
        role = family if ord(sign[0]) < 0x2E80 else "label"  # CJK units come from the CJK face
        out.append((ch, draw.layout(cr, sign, role, size)))
    base_lay = draw.layout(cr, "0", family, size)
    _, logical = base_lay.get_pixel_extents()
    return out, logical.height, base_lay.get_baseline() / Pango.SCALE


def characters(entry):
    chars = entry.get("chars", DEFAULT_CHARS)
    return sorted(set(chars) - {" "}, key=ord)


def layout_page(glyphs, pad):
    """Shelf-packs the glyph boxes left to right in rows: {char: (x, y, w, h)} and the page height."""
    x = y = row = 0
    places = {}
    for ch, lay in glyphs:
        _, _, w, h = draw.ink_extents(lay)
        w, h = max(w, 1) + 2 * pad, max(h, 1) + 2 * pad
        if x + w > PAGE_WIDTH:
            x, y, row = 0, y + row + GAP, 0
        places[ch] = (x, y, w, h)
        x, row = x + w + GAP, max(row, h)
    return places, (y + row + 7) // 8 * 8


def fnt_text(entry, glyphs, places, line_height, base, page_height, pad):
    style_name = entry.get("style", "gold")
    tracking = float(entry.get("tracking", 0))
    page = page_name(entry["name"]).rsplit("/", 1)[-1]
    size = int(round(float(entry.get("size", 20))))  # the engine reads whole numbers only
    lines = [f'info face="{style_name} {size}" size={size} bold=1 italic=0 '
             f'charset="" unicode=1 stretchH=100 smooth=1 aa=1 padding={pad},{pad},{pad},{pad} spacing={GAP},{GAP}',
             f"common lineHeight={line_height} base={int(round(base))} scaleW={PAGE_WIDTH} scaleH={page_height} "
             f"pages=1 packed=0",
             f'page id=0 file="{page}"',
             f"chars count={len(glyphs) + 1}"]
    space = next(lay for ch, lay in glyphs if ch == "0").get_pixel_extents()[1].width // 2
    lines.append(f"char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance={space} page=0 chnl=15")
    for ch, lay in glyphs:
        ink, logical = lay.get_pixel_extents()
        x, y, w, h = places[ch]
        advance = int(round(logical.width + tracking))
        # On the font's base line, whatever face the glyph came from (the CJK units sit lower in their own line).
        drop = int(round(base - lay.get_baseline() / Pango.SCALE))
        lines.append(f"char id={ord(ch)} x={x} y={y} width={w} height={h} xoffset={ink.x - pad} "
                     f"yoffset={ink.y - pad + drop} xadvance={advance} page=0 chnl=15")
    return "\n".join(lines) + "\n"


# --- the kind -----------------------------------------------------------------------------------------------------


def validate(entry, ctx):
    if not entry["name"].endswith(".fnt"):
        ctx.fail(f"a bitmap font is named .fnt, not '{entry['name']}'")
    for key in entry:
        if key not in KEYS:
            ctx.fail(f"a font takes no parameter '{key}'")
    if entry.get("style", "gold") not in STYLES:
        ctx.fail(f"unknown font style '{entry['style']}' (one of {', '.join(STYLES)})")
    if not 6 <= float(entry.get("size", 20)) <= 96:
        ctx.fail(f"font size {entry['size']} is outside 6 to 96")
    if not characters(entry):
        ctx.fail("a font needs at least one character")
    signs = entry.get("drawn_as", {})
    if not isinstance(signs, dict) or any(len(k) != 1 or not isinstance(v, str) or not v for k, v in signs.items()):
        ctx.fail("drawn_as maps single characters to the signs their glyphs show")


def inputs(entry, ctx):
    return []


def outputs(entry, ctx):
    return [entry["name"], page_name(entry["name"])]


def build(entry, ctx):
    style = STYLES[entry.get("style", "gold")]
    size = float(entry.get("size", 20))
    _, pad = scaled(style, size)
    glyphs, line_height, base = glyph_layouts(entry)
    places, page_height = layout_page(glyphs, pad)
    if page_height > 1024:
        ctx.fail(f"the glyphs need a page {page_height} high; use fewer characters or a smaller size")
    page = draw.surface(PAGE_WIDTH, page_height)
    cr = cairo.Context(page)
    for ch, lay in glyphs:
        ink_x, ink_y, _, _ = draw.ink_extents(lay)
        x, y, _, _ = places[ch]
        paint_glyph(cr, lay, style, size, x + pad - ink_x, y + pad - ink_y)
    draw.write_png(page, ctx.output(page_name(entry["name"])))
    ctx.output().write_text(fnt_text(entry, glyphs, places, line_height, base, page_height, pad), encoding="utf-8")

"""Mahjong tiles: one set of faces (characters, bamboo, dots, winds, dragons, flowers) and the tile bodies they sit
on (standing, lying, from the back, from the side, seen at the angles of the four-seat table).

A tile on the table is two sprites, a body and a face laid over it, so faces are drawn on transparent ground and
bodies carry no glyph. The face numbers in the picture names map to faces through FACES, the one table of this file.
"""
import math

from .. import draw, palette
from . import recipe

NUMERALS = "一二三四五六七八九"
WINDS = {"east": "東", "south": "南", "west": "西", "north": "北"}
FLOWERS = {  # character, number in its set of four, colour
    "spring": ("春", 1, "tile_green"), "summer": ("夏", 2, "tile_red"), "autumn": ("秋", 3, "orange_dark"),
    "winter": ("冬", 4, "tile_blue"), "plum": ("梅", 1, "tile_red"), "orchid": ("兰", 2, "purple"),
    "bamboo": ("竹", 3, "tile_green"), "chrysanthemum": ("菊", 4, "orange_dark"),
}

# Face number in a picture name -> face. Two-player sets number their faces 1-9 characters, 10-13 winds,
# 14-16 dragons (red, green, white), 17-24 flowers; the four-seat set adds bamboo 11-19 and dots 21-29
# under its own prefix, so each set has its own row here. The banker table's tile bytes are the dots 1-9 and
# the white dragon 10 (the server deals only these).
FACES = {
    "two_player": {
        **{n: f"wan{n}" for n in range(1, 10)},
        10: "east", 11: "south", 12: "west", 13: "north", 14: "red", 15: "green", 16: "white",
        17: "spring", 18: "summer", 19: "autumn", 20: "winter", 21: "plum", 22: "orchid", 23: "bamboo",
        24: "chrysanthemum",
    },
    "four_seat": {**{10 + n: f"bam{n}" for n in range(1, 10)}, **{20 + n: f"dot{n}" for n in range(1, 10)}},
    "banker": {**{n: f"dot{n}" for n in range(1, 10)}, 10: "white"},
}

INK = "#1c2748"  # the blue-black of painted tile glyphs


def face_of(ctx, set_name, index):
    face = FACES.get(set_name, {}).get(index)
    if face is None:
        ctx.fail(f"no tile face {index} in set '{set_name}'")
    return face


# ---- faces ---------------------------------------------------------------------------------------------------


def glyph(cr, text, cx, cy, max_w, max_h, fill, family="brush", outline=None):
    """One brush character filling its box, with a hair of outline so it stays crisp when scaled down."""
    size = draw.fit_size(cr, text, family, max_h * 1.35, max_w, max_h)
    lay = draw.layout(cr, text, family, size)
    cr.new_path()
    draw.text_path_centered(cr, lay, cx, cy)
    if outline:
        draw.stroke_path(cr, outline, max(0.6, size * 0.04), preserve=True)
    draw.fill_path(cr, fill)


def draw_characters(cr, w, h, n):
    glyph(cr, NUMERALS[n - 1], w / 2, h * 0.27, w * 0.86, h * 0.40, INK)
    glyph(cr, "萬", w / 2, h * 0.72, w * 0.92, h * 0.48, "tile_red")


def bamboo_stick(cr, cx, cy, sw, sh, color):
    """One bamboo cane: a rounded stem with three nodes and a light stripe."""
    dark = palette.darker(color, 0.35)
    light = palette.lighter(color, 0.45)
    draw.rounded_rect(cr, cx - sw / 2, cy - sh / 2, sw, sh, sw / 2)
    draw.fill_path(cr, draw.linear(cx - sw / 2, 0, cx + sw / 2, 0, [(0, dark), (0.35, light), (1, dark)]))
    for t in (0.0, 0.5, 1.0):
        y = cy - sh / 2 + sw * 0.4 + t * (sh - sw * 0.8)
        cr.rectangle(cx - sw * 0.62, y - sw * 0.16, sw * 1.24, sw * 0.32)
        draw.fill_path(cr, dark)


BAMBOO_LAYOUT = {  # (column x, row y) in a 0..1 box per cane; red canes listed apart
    2: [(0.5, 0.27), (0.5, 0.73)],
    3: [(0.5, 0.27), (0.3, 0.73), (0.7, 0.73)],
    4: [(0.3, 0.27), (0.7, 0.27), (0.3, 0.73), (0.7, 0.73)],
    5: [(0.22, 0.27), (0.78, 0.27), (0.5, 0.5), (0.22, 0.73), (0.78, 0.73)],
    6: [(x, y) for y in (0.27, 0.73) for x in (0.2, 0.5, 0.8)],
    7: [(0.5, 0.17)] + [(x, y) for y in (0.5, 0.83) for x in (0.2, 0.5, 0.8)],
    8: [(x, y) for y in (0.27, 0.73) for x in (0.14, 0.38, 0.62, 0.86)],
    9: [(x, y) for y in (0.17, 0.5, 0.83) for x in (0.2, 0.5, 0.8)],
}
BAMBOO_RED = {5: {2}, 7: {0}, 9: {1, 4, 7}}


def draw_bamboo(cr, w, h, n):
    if n == 1:
        return draw_bird(cr, w, h)
    spots = BAMBOO_LAYOUT[n]
    rows = len({y for _, y in spots})
    cols = max(sum(1 for _, y in spots if y == row) for row in {y for _, y in spots})
    sh = h * (0.40 if rows == 2 else 0.28)
    sw = min(w * 0.72 / cols, sh * 0.32)
    for i, (x, y) in enumerate(spots):
        color = "tile_red" if i in BAMBOO_RED.get(n, ()) else ("tile_blue" if n == 2 and i == 0 else "tile_green")
        bamboo_stick(cr, w * (0.08 + 0.84 * x), h * (0.06 + 0.88 * y), sw, sh, color)


def draw_bird(cr, w, h):
    """The one of bamboo: a perched peacock with a red crest and a fanned green tail."""
    cx, cy = w * 0.5, h * 0.55
    for k in range(5):  # tail feathers
        a = math.radians(200 + k * 18)
        draw.ellipse(cr, cx + math.cos(a) * w * 0.2, cy + 0.12 * h + math.sin(a) * h * 0.18, w * 0.09, h * 0.13)
        draw.fill_path(cr, "tile_green" if k % 2 else "tile_blue")
    draw.ellipse(cr, cx + w * 0.04, cy, w * 0.2, h * 0.16)  # body
    draw.fill_path(cr, draw.radial(cx, cy, 0, w * 0.22, [(0, "green_ok_light"), (1, "tile_green")]))
    draw.ellipse(cr, cx + w * 0.18, cy - h * 0.2, w * 0.1, h * 0.08)  # head
    draw.fill_path(cr, "tile_green")
    cr.move_to(cx + w * 0.27, cy - h * 0.21)  # beak
    cr.line_to(cx + w * 0.38, cy - h * 0.18)
    cr.line_to(cx + w * 0.27, cy - h * 0.16)
    draw.fill_path(cr, "orange_dark")
    for k in range(3):  # crest
        draw.ellipse(cr, cx + w * (0.12 + k * 0.06), cy - h * (0.30 + (k % 2) * 0.03), w * 0.035, h * 0.035)
        draw.fill_path(cr, "tile_red")
    draw.ellipse(cr, cx + w * 0.2, cy - h * 0.21, w * 0.025, h * 0.018)  # eye
    draw.fill_path(cr, "white")
    cr.set_line_width(max(1.0, w * 0.04))
    draw.set_color(cr, "tile_red")
    for dx in (-0.04, 0.08):  # legs
        cr.move_to(cx + w * dx, cy + h * 0.14)
        cr.line_to(cx + w * dx, cy + h * 0.3)
    cr.stroke()
    cr.move_to(cx - w * 0.3, cy + h * 0.31)
    cr.line_to(cx + w * 0.3, cy + h * 0.31)
    draw.stroke_path(cr, "wood_light", max(1.0, w * 0.05))


def dot(cr, cx, cy, r, color):
    """One coin of the dots suit: a coloured ring around a light rim and a patterned heart."""
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, color)
    draw.ellipse(cr, cx, cy, r * 0.74, r * 0.74)
    draw.fill_path(cr, "ivory")
    draw.ellipse(cr, cx, cy, r * 0.56, r * 0.56)
    draw.fill_path(cr, palette.darker(color, 0.1))
    for k in range(8):
        a = k * math.pi / 4
        draw.ellipse(cr, cx + math.cos(a) * r * 0.34, cy + math.sin(a) * r * 0.34, r * 0.1, r * 0.1)
        draw.fill_path(cr, "ivory")
    draw.ellipse(cr, cx, cy, r * 0.14, r * 0.14)
    draw.fill_path(cr, "ivory")


DOT_LAYOUT = {  # (x, y, colour) per coin in a 0..1 box
    2: [(0.5, 0.25, "tile_green"), (0.5, 0.75, "tile_blue")],
    3: [(0.2, 0.18, "tile_blue"), (0.5, 0.5, "tile_red"), (0.8, 0.82, "tile_green")],
    4: [(x, y, c) for (y, row) in ((0.26, ("tile_blue", "tile_green")), (0.74, ("tile_green", "tile_blue")))
        for x, c in zip((0.27, 0.73), row)],
    5: [(0.22, 0.2, "tile_blue"), (0.78, 0.2, "tile_green"), (0.5, 0.5, "tile_red"), (0.22, 0.8, "tile_green"),
        (0.78, 0.8, "tile_blue")],
    6: [(x, 0.17, "tile_green") for x in (0.27, 0.73)] + [(x, y, "tile_red") for y in (0.52, 0.84)
                                                         for x in (0.27, 0.73)],
    7: [(0.2, 0.12, "tile_green"), (0.5, 0.24, "tile_green"), (0.8, 0.36, "tile_green")]
    + [(x, y, "tile_red") for y in (0.62, 0.88) for x in (0.27, 0.73)],
    8: [(x, y, "tile_blue") for y in (0.12, 0.37, 0.63, 0.88) for x in (0.27, 0.73)],
    9: [(x, y, c) for y, c in ((0.17, "tile_blue"), (0.5, "tile_red"), (0.83, "tile_green"))
        for x in (0.18, 0.5, 0.82)],
}


def draw_dots(cr, w, h, n):
    if n == 1:
        r = min(w, h) * 0.44
        cx, cy = w / 2, h / 2
        for k in range(12):
            a = k * math.pi / 6
            draw.ellipse(cr, cx + math.cos(a) * r * 0.92, cy + math.sin(a) * r * 0.92, r * 0.1, r * 0.1)
            draw.fill_path(cr, "tile_green")
        return dot(cr, cx, cy, r * 0.8, "tile_red")
    spots = DOT_LAYOUT[n]
    r = {2: 0.2, 3: 0.17, 4: 0.2, 5: 0.17, 6: 0.17, 7: 0.13, 8: 0.12, 9: 0.14}[n] * min(w * 1.3, h)
    for x, y, c in spots:
        dot(cr, w * (0.06 + 0.88 * x), h * (0.05 + 0.9 * y), r, c)


def draw_white_dragon(cr, w, h):
    """The white dragon: an empty blue frame, doubled, with cut corners."""
    for inset, width in ((0.1, 0.07), (0.24, 0.035)):
        x, y, fw, fh = w * inset, h * inset * 0.8, w * (1 - 2 * inset), h * (1 - 1.6 * inset)
        c = min(fw, fh) * 0.16
        cr.move_to(x + c, y)
        for px, py in ((x + fw - c, y), (x + fw, y + c), (x + fw, y + fh - c), (x + fw - c, y + fh),
                       (x + c, y + fh), (x, y + fh - c), (x, y + c)):
            cr.line_to(px, py)
        cr.close_path()
        draw.stroke_path(cr, "tile_blue", w * width)


def draw_flower(cr, w, h, name):
    text, number, color = FLOWERS[name]
    glyph(cr, text, w * 0.5, h * 0.56, w * 0.8, h * 0.62, color)
    for k in range(5):  # a small blossom in the top-left corner
        a = k * 2 * math.pi / 5 - math.pi / 2
        draw.ellipse(cr, w * 0.2 + math.cos(a) * w * 0.07, h * 0.13 + math.sin(a) * w * 0.07, w * 0.06, w * 0.06)
        draw.fill_path(cr, color)
    draw.ellipse(cr, w * 0.2, h * 0.13, w * 0.04, w * 0.04)
    draw.fill_path(cr, "gold")
    size = draw.fit_size(cr, str(number), "latin", h * 0.2, w * 0.22, h * 0.16)
    draw.plain_text(cr, str(number), w * 0.82, h * 0.13, size, family="latin", fill=INK)


SUITS = {"wan": draw_characters, "bam": draw_bamboo, "dot": draw_dots}


def draw_face(cr, w, h, face):
    suit, rank = face[:3], face[3:]
    if suit in SUITS and rank.isdigit():
        SUITS[suit](cr, w, h, int(rank))
    elif face in WINDS:
        glyph(cr, WINDS[face], w / 2, h / 2, w * 0.9, h * 0.72, INK)
    elif face == "red":
        glyph(cr, "中", w / 2, h / 2, w * 0.9, h * 0.76, "tile_red")
    elif face == "green":
        glyph(cr, "發", w / 2, h / 2, w * 0.94, h * 0.76, "tile_green")
    elif face == "white":
        draw_white_dragon(cr, w, h)
    else:
        draw_flower(cr, w, h, face)


@recipe("tile_face")
def tile_face(cr, w, h, ctx, index, set="two_player", margin=0.04):
    """A tile's face on transparent ground, to be laid over a body. `index` is the number in the picture name."""
    face = face_of(ctx, set, index)
    m = round(min(w, h) * margin)
    cr.translate(m, m)
    draw_face(cr, w - 2 * m, h - 2 * m, face)


# ---- bodies --------------------------------------------------------------------------------------------------

BACKS = {  # back colours: light, main, dark
    "green": ("tile_back_light", "tile_back", "tile_back_dark"),
    "match": ("jade_light", "jade", "jade_deep"),  # the tournament: a deeper jade than the hall's tiles
}


def band_source(kind, y0, y1, back):
    light, main, dark = BACKS[back]
    if kind == "face":
        return draw.linear(0, y0, 0, y1, [(0, "ivory"), (0.7, "ivory"), (1, "ivory_shade")])
    if kind == "edge":  # the ivory thickness seen on a side
        return draw.linear(0, y0, 0, y1, [(0, "ivory_shade"), (1, "ivory_edge")])
    if kind == "back":
        return draw.linear(0, y0, 0, y1, [(0, light), (0.45, main), (1, dark)])
    if kind == "back_side":
        return draw.linear(0, y0, 0, y1, [(0, main), (1, dark)])
    raise ValueError(kind)


def tile_block(cr, w, h, bands, back="green", skew=0.0, radius=None, outline=True):
    """A tile drawn as horizontal bands from top to bottom [(kind, height or None for the rest)], inside one
    rounded silhouette with a visible dark edge. `skew` leans the tops sideways (degrees), for the perspective
    of the side seats; the picture keeps its width and the body narrows to make room."""
    t = math.tan(math.radians(skew))
    lean = abs(t) * h
    bw = w - lean - 1.0
    cr.save()
    cr.translate(0.5 + (lean if t < 0 else 0), 0)
    cr.transform(draw.cairo.Matrix(1, 0, -t, 1, t * h, 0))
    r = radius if radius is not None else max(2.0, bw * 0.14)
    rest = h - 1.0 - sum(b for _, b in bands if b)
    draw.rounded_rect(cr, 0, 0.5, bw, h - 1.0, r)
    cr.save()
    cr.clip_preserve()
    draw.fill_path(cr, "ivory_edge")
    y = 0.5
    for kind, height in bands:
        height = rest if height is None else height
        cr.rectangle(-1, y, bw + 2, height + 0.01)
        draw.fill_path(cr, band_source(kind, y, y + height, back))
        if kind == "face":  # a soft shine along the face's top-left
            cr.rectangle(1, y + 1, bw * 0.16, height - 2)
            draw.fill_path(cr, draw.linear(0, 0, bw * 0.16, 0, [(0, "white", 0.5), (1, "white", 0)]))
        y += height
        if y < h - 1:
            cr.rectangle(-1, y - 0.4, bw + 2, 0.8)
            draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.18))
    cr.restore()
    if outline:
        draw.rounded_rect(cr, 0, 0.5, bw, h - 1.0, r)
        draw.stroke_path(cr, "#4b3a22", 1.0, alpha=0.85)
    cr.restore()


VIEWS = {  # the look of each body, as bands (top to bottom); numbers are fractions of the height
    "stand_face": [("back", 0.08), ("edge", 0.08), ("face", None)],  # own hand, upright, face to us
    "stand_back": [("back", None)],  # an opponent's upright tile: we see its back
    "stand_back_top": [("edge", 0.2), ("back", None)],  # a standing back seen from above: top edge first
    "lying_face": [("face", None), ("edge", 0.14), ("back_side", 0.12)],  # face up on the table
    "lying_back": [("back", None), ("back_side", 0.12), ("edge", 0.12)],  # face down on the table
}


def bands_for(view, h, side=None):
    out = []
    for kind, frac in VIEWS[view]:
        if frac is None:
            out.append((kind, None))
        else:
            out.append((kind, round(frac * h) if not side else side / 2.0))
    return out


@recipe("tile_body")
def tile_body(cr, w, h, ctx, view="stand_face", back="green", skew=0.0, side=None, turn=0):
    """A tile body without a face: `view` is one of VIEWS; `side` overrides the front thickness in pixels
    (so that a face laid at a fixed height above the bottom sits on the face band); `turn = 90` lays the tile on
    its side for the seats at the left and right of the four-seat table (their bands run across)."""
    if view not in VIEWS:
        ctx.fail(f"unknown tile view '{view}' (known: {', '.join(sorted(VIEWS))})")
    if back not in BACKS:
        ctx.fail(f"unknown tile back '{back}'")
    if turn:
        cr.translate(w, 0)
        cr.rotate(math.pi / 2)
        w, h = h, w
    tile_block(cr, w, h, bands_for(view, h, side), back, skew)


@recipe("tile_turn")
def tile_turn(cr, w, h, ctx, frame=0, frames=1, steps=(), back="green", side=None):
    """One frame of a tile standing up or lying down: `steps` gives each frame as [view, width fraction, height
    fraction] or [view, width fraction, height fraction, 90] for a tile turned on its side; the body stands on
    the picture's bottom-left corner, so the frames of one sequence share a foot."""
    if len(steps) != frames:
        ctx.fail(f"a tile turn gives one step per frame ({frames}), not {len(steps)}")
    view, wf, hf, *turn = steps[frame]
    if view not in VIEWS:
        ctx.fail(f"unknown tile view '{view}' (known: {', '.join(sorted(VIEWS))})")
    bw, bh = max(4, round(w * wf)), max(4, round(h * hf))
    cr.translate(0, h - bh)
    tile_body(cr, bw, bh, ctx, view=view, back=back, side=side, turn=turn[0] if turn else 0)


@recipe("tile_shade")
def tile_shade(cr, w, h, ctx, alpha=0.45, skew=0.0, color="black"):
    """The dimming laid over a tile (greyed, used up, or a highlight when coloured): the tile's silhouette."""
    t = math.tan(math.radians(skew))
    lean = abs(t) * h
    cr.translate(0.5 + (lean if t < 0 else 0), 0)
    cr.transform(draw.cairo.Matrix(1, 0, -t, 1, t * h, 0))
    bw = w - lean - 1.0
    draw.rounded_rect(cr, 0, 0.5, bw, h - 1.0, max(2.0, bw * 0.14))
    draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color(color), alpha))


@recipe("tile_light")
def tile_light(cr, w, h, ctx, color="gold_light", inset=3):
    """A glowing outline around a tile of (w - 2 inset) x (h - 2 inset): the raised or chosen tile."""
    for k, a in ((3, 0.2), (2, 0.35), (1, 0.9)):
        draw.rounded_rect(cr, inset - k, inset - k, w - 2 * inset + 2 * k, h - 2 * inset + 2 * k, 4 + k)
        draw.stroke_path(cr, color if k == 1 else "gold", 1.6, alpha=a)


def tile_fan(cr, cx, cy, faces, step, drop, tilt, block, face_at, face_size):
    """Standing tiles fanned out around (cx, cy): each `step` further right, `drop` lower and `tilt` degrees more
    turned per place from the middle one; `block` is a tile's (width, height), `face_at` where its face lies on it
    and `face_size` the face's (width, height)."""
    middle = (len(faces) - 1) / 2
    bw, bh = block
    for k, face in enumerate(faces):
        off = k - middle
        cr.save()
        cr.translate(cx + off * step, cy + abs(off) * drop)
        cr.rotate(math.radians(off * tilt))
        cr.translate(-bw / 2, -bh / 2)
        tile_block(cr, bw, bh, bands_for("stand_face", bh))
        cr.translate(*face_at)
        draw_face(cr, face_size[0], face_size[1], face)
        cr.restore()


def yolk(cr, x, y, r, squash, light, shine):
    """A glossy egg yolk of radius `r` (its height `squash` of it): `light` is the centre and reach (in radii) of
    its gradient, `shine` the centre and half-axes (in radii) of its highlight."""
    lx, ly, reach = light
    draw.ellipse(cr, x, y, r, r * squash)
    draw.fill_path(cr, draw.radial(lx, ly, 0, r * reach, [(0, "#ffe27a"), (0.6, "orange"), (1, "orange_dark")]))
    sx, sy, srx, sry = shine
    draw.ellipse(cr, sx, sy, r * srx, r * sry)
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.75))


def shell_flake(cr, x, y, size):
    """One flake of broken egg shell around (x, y)."""
    cr.move_to(x, y - size)
    cr.line_to(x + size, y + size * 0.3)
    cr.line_to(x - size * 0.6, y + size * 0.8)
    cr.close_path()
    draw.fill_path(cr, "#f3e1c4", preserve=True)
    draw.stroke_path(cr, "#c9a77a", 0.6)


@recipe("egg_cover")
def egg_cover(cr, w, h, ctx, drips=4):
    """A thrown egg splashed over a tile (the block prop): a ragged white splash with a glossy yolk and shell
    flakes, covering the tile's face; the splash's outline comes from the entry's seeded random source."""
    rng = ctx.random
    cx, cy = w / 2, h * 0.45
    rx, ry = w * 0.48, h * 0.4
    points = 22
    cr.new_path()
    for k in range(points):
        a = 2 * math.pi * k / points
        bulge = rng.uniform(0.78, 1.05)
        (cr.line_to if k else cr.move_to)(cx + math.cos(a) * rx * bulge, cy + math.sin(a) * ry * bulge)
    cr.close_path()
    draw.fill_path(cr, draw.radial(cx, cy, 0, max(rx, ry), [(0, "white", 0.97), (0.8, "#f4f1e8", 0.95),
                                                            (1, "#e6e0cf", 0.9)]), preserve=True)
    draw.stroke_path(cr, "#d8d0bb", 0.8, alpha=0.9)
    for _ in range(drips):  # runs of white down the tile
        x = cx + rng.uniform(-rx * 0.7, rx * 0.7)
        length = rng.uniform(0.12, 0.3) * h
        top = cy + ry * 0.55
        draw.rounded_rect(cr, x - w * 0.05, top, w * 0.1, length, w * 0.05)
        draw.fill_path(cr, "#f4f1e8", preserve=False)
    yr = min(w, h) * 0.2
    yolk(cr, cx + w * 0.04, cy - h * 0.02, yr, 0.92, light=(cx - yr * 0.2, cy - yr * 0.4, 1.2),
         shine=(cx - yr * 0.25, cy - yr * 0.35, 0.3, 0.18))
    for _ in range(3):  # flakes of shell
        x, y = cx + rng.uniform(-rx, rx) * 0.8, cy + rng.uniform(-ry, ry) * 0.8
        shell_flake(cr, x, y, min(w, h) * rng.uniform(0.06, 0.1))


@recipe("discard_arrow")
def discard_arrow(cr, w, h, ctx, fill="gold"):
    """The arrow that points down at the last discarded tile: a gold chevron with a dark rim and a light edge."""
    cr.move_to(w * 0.5, h - 1.5)
    cr.line_to(w - 1.5, h * 0.45)
    cr.line_to(w * 0.68, h * 0.45)
    cr.line_to(w * 0.68, 1.5)
    cr.line_to(w * 0.32, 1.5)
    cr.line_to(w * 0.32, h * 0.45)
    cr.line_to(1.5, h * 0.45)
    cr.close_path()
    cr.set_line_join(draw.cairo.LINE_JOIN_ROUND)
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, palette.lighter(fill, 0.5)), (0.5, fill),
                                                (1, palette.darker(fill, 0.2))]), preserve=True)
    draw.stroke_path(cr, "red_deep", 1.5)


@recipe("tile_mark")
def tile_mark(cr, w, h, ctx, text="听", fill="red", ring="gold"):
    """A round seal stamped on a tile (the ready mark)."""
    r = min(w, h) / 2 - 1
    draw.ellipse(cr, w / 2, h / 2, r, r)
    draw.fill_path(cr, draw.radial(w / 2, h / 2 - r * 0.3, 0, r, [(0, "red_light"), (1, fill)]))
    draw.ellipse(cr, w / 2, h / 2, r - 1, r - 1)
    draw.stroke_path(cr, ring, 1.5)
    draw.lettering(cr, text, w / 2, h / 2, r * 1.3, family="title", fill="cream", outline=None, shadow=False,
                   max_w=r * 1.4, max_h=r * 1.4)

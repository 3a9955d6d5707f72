"""Packs named pictures into one sheet texture and writes the sheet's .plist (format 2) beside it.

The plist is what the engine's sheet loader reads: per frame "frame" {{x,y},{w,h}}, "offset" {0,0}, "rotated"
false, "sourceColorRect" and "sourceSize"; metadata "format" 2, "size" and "textureFileName" (relative to the
plist's folder).
"""
from dataclasses import dataclass
from pathlib import PurePosixPath
from xml.sax.saxutils import escape

from . import draw


class Overflow(Exception):
    pass


@dataclass
class Placed:
    name: str
    w: int
    h: int
    x: int
    y: int


def shelf_pack(sizes, width, max_height, padding):
    """Tall pictures first, left to right on shelves. sizes: [(name, w, h)]. Returns placements and height used."""
    order = sorted(sizes, key=lambda item: (-item[2], -item[1], item[0]))
    placed, x, y, shelf = [], padding, padding, 0
    for name, w, h in order:
        if w + 2 * padding > width:
            raise Overflow(f"'{name}' ({w}x{h}) is wider than the sheet ({width})")
        if x + w + padding > width:
            x, y, shelf = padding, y + shelf + padding, 0
        if y + h + padding > max_height:
            raise Overflow(f"no room for '{name}' ({w}x{h})")
        placed.append(Placed(name, w, h, x, y))
        x += w + padding
        shelf = max(shelf, h)
    return placed, y + shelf + padding


# A sheet's height is what its shelves use, to whole rows of this many pixels: a power-of-two height would leave a
# sheet up to half empty, and every empty row still costs four bytes a pixel once the sheet is a texture. Textures of
# any size are drawn clamped and without mipmaps, which is all a sheet needs.
ROW_STEP = 4


def pack(sizes, max_size, padding=2):
    """A sheet (up to max_size) that holds every picture, of a power-of-two width and as tall as its shelves:
    (placements, (w, h)). Only sizes are needed, so a manifest can be checked for overflow before anything is drawn."""
    max_w, max_h = max_size
    area = sum((w + padding) * (h + padding) for _, w, h in sizes)
    width = 64
    while width < max_w and width * width < area:
        width *= 2
    last_error = None
    while width <= max_w:
        try:
            placed, used_h = shelf_pack(sizes, width, max_h, padding)
            height = -(-used_h // ROW_STEP) * ROW_STEP
            return placed, (width, min(height, max_h))
        except Overflow as error:
            last_error = error
            width *= 2
    raise Overflow(f"sheet overflows {max_w}x{max_h}: {last_error}")


def check_fits(ctx, sizes, max_size, padding=2):
    """Fails at the entry's line when the pictures cannot share one sheet of at most max_size."""
    try:
        pack(sizes, max_size, padding)
    except Overflow as error:
        ctx.fail(str(error))


def compose(placed, surfaces, size):
    sheet = draw.surface(*size)
    cr = draw.cairo.Context(sheet)
    for item in placed:
        cr.set_source_surface(surfaces[item.name], item.x, item.y)
        cr.paint()
    return sheet


def plist_text(placed, size, texture_name):
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "<dict>",
        "    <key>frames</key>",
        "    <dict>",
    ]
    for item in sorted(placed, key=lambda p: p.name):
        lines += [
            f"        <key>{escape(item.name)}</key>",
            "        <dict>",
            "            <key>frame</key>",
            f"            <string>{{{{{item.x},{item.y}}},{{{item.w},{item.h}}}}}</string>",
            "            <key>offset</key>",
            "            <string>{0,0}</string>",
            "            <key>rotated</key>",
            "            <false/>",
            "            <key>sourceColorRect</key>",
            f"            <string>{{{{0,0}},{{{item.w},{item.h}}}}}</string>",
            "            <key>sourceSize</key>",
            f"            <string>{{{item.w},{item.h}}}</string>",
            "        </dict>",
        ]
    lines += [
        "    </dict>",
        "    <key>metadata</key>",
        "    <dict>",
        "        <key>format</key>",
        "        <integer>2</integer>",
        "        <key>size</key>",
        f"        <string>{{{size[0]},{size[1]}}}</string>",
        "        <key>textureFileName</key>",
        f"        <string>{escape(texture_name)}</string>",
        "    </dict>",
        "</dict>",
        "</plist>",
        "",
    ]
    return "\n".join(lines)


def texture_for(plist_name):
    return str(PurePosixPath(plist_name).with_suffix(".png"))


def write_sheet(ctx, plist_name, items, max_size, padding=2):
    """Packs items [(frame name, surface)] and writes plist_name and its .png. Fails at the entry's line."""
    surfaces = dict(items)
    try:
        placed, size = pack([(n, s.get_width(), s.get_height()) for n, s in items], max_size, padding)
    except Overflow as error:
        ctx.fail(str(error))
    texture = texture_for(plist_name)
    draw.write_png(compose(placed, surfaces, size), ctx.output(texture))
    ctx.output(plist_name).write_text(plist_text(placed, size, PurePosixPath(texture).name), encoding="utf-8")
    return placed, size

#!/usr/bin/python3
"""Renders a contact sheet of the built number fonts: each bitmap font sets a sample line the way a bitmap-font
label does (from the .fnt's offsets and advances, on its base line), each digit atlas its cells in order, all on
the table's felt, with the file name beside it.

Usage: /usr/bin/python3 assets/fontsheet.py RES OUT.png [--only PREFIX]
Exits 1 when a font or atlas the manifests name is missing or a .fnt cannot be read.
"""
import argparse
import os
import shlex
import sys
from pathlib import Path

import cairo

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from lib import draw, driver  # noqa: E402

SAMPLE = "+1,234,567 -89.5% x12 3.5万 2亿 05:09"
ROW_GAP, LEFT, WIDTH = 10, 300, 1100


def read_fnt(path):
    """The common line and the chars of a text .fnt, as dicts of ints (the page's file name kept as text)."""
    common, chars, page = {}, {}, None
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        tag, *fields = shlex.split(line)
        values = dict(field.split("=", 1) for field in fields if "=" in field)
        if tag == "common":
            common = {k: int(v) for k, v in values.items()}
        elif tag == "page":
            page = values["file"]
        elif tag == "char":
            chars[int(values["id"])] = {k: int(v) for k, v in values.items() if k != "id"}
    return common, chars, page


def set_line(cr, path, text, x, y):
    """Draws text with the font at path, its line's top at y; returns the line's width and height."""
    common, chars, page = read_fnt(path)
    picture = cairo.ImageSurface.create_from_png(str(Path(path).parent / page))
    pen = x
    for ch in text:
        glyph = chars.get(ord(ch))
        if glyph is None:
            continue
        cr.save()
        cr.rectangle(pen + glyph["xoffset"], y + glyph["yoffset"], glyph["width"], glyph["height"])
        cr.clip()
        cr.set_source_surface(picture, pen + glyph["xoffset"] - glyph["x"], y + glyph["yoffset"] - glyph["y"])
        cr.paint()
        cr.restore()
        pen += glyph["xadvance"]
    return pen - x, common["lineHeight"]


def number_entries(only):
    kinds = {"font", "atlas"}
    return [e for e in driver.load() if e.kind in kinds and (not only or e.name.startswith(only))]


def caption(cr, text, y, height):
    draw.plain_text(cr, text, LEFT / 2, y + height / 2, 13, family="body", fill="cream", max_w=LEFT - 20)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("res")
    parser.add_argument("out")
    parser.add_argument("--only")
    args = parser.parse_args(argv)
    res, entries, problems = Path(args.res), number_entries(args.only), []
    rows = []
    for entry in entries:
        path = res / entry.name
        if not path.is_file():
            problems.append(f"{entry.name}: missing")
            continue
        if entry.kind == "font":
            height = read_fnt(path)[0].get("lineHeight", 20)
        else:
            height = cairo.ImageSurface.create_from_png(str(path)).get_height()
        rows.append((entry, path, height))
    sheet = draw.surface(WIDTH, sum(h + ROW_GAP for _, _, h in rows) + ROW_GAP)
    cr = cairo.Context(sheet)
    draw.set_color(cr, "jade_dark")
    cr.paint()
    y = ROW_GAP
    for entry, path, height in rows:
        caption(cr, entry.name, y, height)
        if entry.kind == "font":
            try:
                set_line(cr, path, SAMPLE, LEFT, y)
            except (KeyError, ValueError, OSError, cairo.Error) as error:
                problems.append(f"{entry.name}: unreadable ({error})")
        else:
            cr.set_source_surface(cairo.ImageSurface.create_from_png(str(path)), LEFT, y)
            cr.paint()
        y += height + ROW_GAP
    draw.write_png(sheet, args.out)
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"fontsheet: {len(rows)} fonts and atlases drawn into {args.out}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/python3
"""Writes the pictures that the text tests read besides the bitmap-font fixture. Run it again after changing one."""
import pathlib

import cairo

HERE = pathlib.Path(__file__).resolve().parent

# A character atlas of 8 x 12 cells, four to a row, from '0': every cell one plain colour, so that a drawn
# character shows which cell it came from.
ATLAS_CELL = (8, 12)
ATLAS_COLOURS = [
    (1, 0, 0), (0, 1, 0), (0, 0, 1), (1, 1, 0),  # 0 1 2 3
    (1, 0, 1), (1, 1, 1), (0, 1, 1), (0.5, 0.5, 0.5),  # 4 5 6 7
]


def atlas():
    w, h = ATLAS_CELL
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 4 * w, 2 * h)
    ctx = cairo.Context(surface)
    for index, colour in enumerate(ATLAS_COLOURS):
        ctx.set_source_rgb(*colour)
        ctx.rectangle(index % 4 * w, index // 4 * h, w, h)
        ctx.fill()
    surface.write_to_png(str(HERE / "atlas.png"))


if __name__ == "__main__":
    atlas()

"""[[picture]]: one PNG (or JPEG, by its name) drawn by a recipe at `size = [w, h]` pixels (one pixel per design
unit).

`slices = [[x, y, w, h], ...]` records the cap insets the hall stretches a nine-slice picture by. Each must lie
inside the picture, and a recipe that keeps its ornament within a `border` must keep it within every cap, or the
stretched middle would smear it; the contact sheet shows such pictures stretched as well.
"""
import inspect

from .. import draw, recipes


def validate(entry, ctx):
    size = entry.get("size")
    if not (isinstance(size, list) and len(size) == 2 and all(isinstance(v, int) and v > 0 for v in size)):
        ctx.fail(f"picture '{entry['name']}' needs size = [width, height] in whole pixels")
    if "recipe" not in entry:
        ctx.fail(f"picture '{entry['name']}' needs a recipe")
    recipes.check(ctx, entry["recipe"], entry)
    check_slices(entry, ctx)


def caps(size, rect):
    """The four unstretched margins (left, top, right, bottom) that cap insets leave."""
    x, y, w, h = rect
    return x, y, size[0] - x - w, size[1] - y - h


def border_of(entry):
    """The border a recipe keeps its ornament within: the entry's own or the recipe's default, if it has one."""
    parameter = inspect.signature(recipes.get(entry["recipe"])).parameters.get("border")
    if parameter is None:
        return None
    return entry.get("border", parameter.default)


def check_slices(entry, ctx):
    slices = entry.get("slices", [])
    if not isinstance(slices, list):
        ctx.fail("slices is a list of [x, y, width, height] cap insets")
    for rect in slices:
        if not (isinstance(rect, list) and len(rect) == 4 and all(isinstance(v, (int, float)) for v in rect)):
            ctx.fail(f"cap insets {rect!r} are not [x, y, width, height]")
        margins = caps(entry["size"], rect)
        if min(margins) < 0 or rect[2] < 0 or rect[3] < 0:
            ctx.fail(f"cap insets {rect} reach outside the picture of {entry['size'][0]}x{entry['size'][1]}")
        border = border_of(entry)
        if border is not None and min(margins) < border:
            ctx.fail(f"cap insets {rect} leave a margin of {min(margins):g}, inside the ornament's border "
                     f"of {border}")


def inputs(entry, ctx):
    return []


def sources(entry, ctx):
    return recipes.source_files()


def render(entry, ctx):
    """The picture as a Cairo surface, for this kind and for sheets that pack it."""
    w, h = entry["size"]
    surf = draw.surface(w, h)
    cr = draw.cairo.Context(surf)
    recipes.call(recipes.get(entry["recipe"]), cr, w, h, ctx, entry)
    return surf


def build(entry, ctx):
    draw.write_picture(render(entry, ctx), ctx.output())

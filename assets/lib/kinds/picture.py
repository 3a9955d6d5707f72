"""[[picture]]: one PNG drawn by a recipe at `size = [w, h]` pixels (one pixel per design unit)."""
from .. import draw, recipes


def validate(entry, ctx):
    size = entry.get("size")
    if not (isinstance(size, list) and len(size) == 2 and all(isinstance(v, int) and v > 0 for v in size)):
        ctx.fail(f"picture '{entry['name']}' needs size = [width, height] in whole pixels")
    if "recipe" not in entry:
        ctx.fail(f"picture '{entry['name']}' needs a recipe")
    recipes.check(ctx, entry["recipe"], entry)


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

"""[[sheet]]: a .plist + .png sprite sheet of the pictures whose entries say `sheet = "<this name>"`.

Keys: `max_size = [w, h]` (default [2048, 2048]); `padding` pixels between frames (default 2). A sheet that
cannot hold its pictures fails at its line.
"""
from .. import pack, recipes
from . import picture

DEFAULT_MAX = [2048, 2048]
KEYS = {"name", "max_size", "padding"}


def validate(entry, ctx):
    if not entry["name"].endswith(".plist"):
        ctx.fail(f"a sheet's name ends in .plist, not '{entry['name']}'")
    for key in sorted(set(entry) - KEYS):
        ctx.fail(f"a sheet takes no key '{key}'")
    if not ctx.entry.members:
        ctx.fail(f"sheet '{entry['name']}' has no pictures (give pictures sheet = \"{entry['name']}\")")
    for member in ctx.entry.members:
        picture.validate(member.data, ctx.child(member))
    sizes = [(m.name, *m.data["size"]) for m in ctx.entry.members]
    pack.check_fits(ctx, sizes, entry.get("max_size", DEFAULT_MAX), entry.get("padding", 2))


def inputs(entry, ctx):
    return []


def sources(entry, ctx):
    return recipes.source_files() + [picture.__file__, pack.__file__]


def outputs(entry, ctx):
    return [entry["name"], pack.texture_for(entry["name"])]


def provides(entry, ctx):
    return outputs(entry, ctx) + [m.name for m in ctx.entry.members]


def build(entry, ctx):
    items = [(m.name, picture.render(m.data, ctx.child(m))) for m in ctx.entry.members]
    pack.write_sheet(ctx, entry["name"], items, entry.get("max_size", DEFAULT_MAX), entry.get("padding", 2))

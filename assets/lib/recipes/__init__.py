"""The registry of drawing recipes. A recipe is a function registered by name with @recipe("name"):

    @recipe("panel")
    def panel(cr, w, h, ctx, fill="wood", ...):
        ...

It draws on a Cairo context over a w x h transparent surface; the remaining manifest keys of the entry are passed
as keyword arguments (`name`, `size`, `recipe`, `sheet`, `slices` and `index` stay in ctx.entry.data, `index` also as
the keyword `index` when the recipe takes it). Frame-sequence recipes take `frame` and `frames` as well.
"""
import importlib
import inspect
import pkgutil

RECIPES = {}
RESERVED = {"name", "recipe", "size", "sheet", "pattern", "range", "values", "frame_name", "slices"}


def recipe(name):
    def register(fn):
        if name in RECIPES:
            raise RuntimeError(f"recipe '{name}' registered twice")
        RECIPES[name] = fn
        return fn

    return register


_loaded = False


def load_all():
    global _loaded
    if _loaded:
        return
    for info in pkgutil.iter_modules(__path__):
        importlib.import_module(f"{__name__}.{info.name}")
    _loaded = True


def get(name):
    load_all()
    return RECIPES.get(name)


def arguments(fn, name, params, fail):
    """The keyword arguments a recipe gets from an entry's keys; a key it does not take fails (a typo in a
    manifest would otherwise be dropped without a word)."""
    accepted = inspect.signature(fn).parameters
    takes_any = any(p.kind == p.VAR_KEYWORD for p in accepted.values())
    kwargs = {}
    for key, value in params.items():
        if key in RESERVED or key in ("frame", "frames") and key not in accepted:
            continue
        if key == "index" and "index" not in accepted:
            continue
        if key not in accepted and not takes_any:
            fail(f"recipe '{name}' takes no parameter '{key}'")
        kwargs[key] = value
    return kwargs


def check(ctx, name, params):
    """Validation before drawing: the recipe exists and takes every parameter given."""
    fn = get(name)
    if fn is None:
        ctx.fail(f"unknown recipe '{name}'")
    arguments(fn, name, params, ctx.fail)


def call(fn, cr, w, h, ctx, params):
    """Calls a recipe with the entry's own parameters; unknown parameters fail at the entry's line."""
    name = params.get("recipe", ctx.entry.data.get("recipe"))
    return fn(cr, w, h, ctx, **arguments(fn, name, params, ctx.fail))


def source_files():
    """Every recipe module: a change to any of them rebuilds the pictures (recipes call each other's helpers)."""
    import pathlib

    here = pathlib.Path(__file__).parent
    return sorted(str(p) for p in here.glob("*.py"))

"""[[effect]]: a sound effect made by a recipe of assets/lib/audio/effects.py (synthesised, or played by the sampled
instruments) and written as Ogg Vorbis.

    [[effect]]
    name = "audio/effect/game_p_discard.ogg"
    recipe = "tile_drop"      # a registered effect recipe
    weight = 1.2              # any further keys are the recipe's parameters
    loudness = -15.0          # optional: this sound's own target instead of the effects' common one
"""
import inspect

from ..audio import common, effects, sampled

RESERVED = {"name", "recipe", "index", "loudness"}


def params(entry):
    return {k: v for k, v in entry.items() if k not in RESERVED}


def validate(entry, ctx):
    common.check_name(entry, ctx, "audio/effect/", [".ogg"])
    recipe = effects.RECIPES.get(entry.get("recipe"))
    if recipe is None:
        ctx.fail(f"unknown effect recipe '{entry.get('recipe')}'")
    accepted = inspect.signature(recipe).parameters
    for key in params(entry):
        if key not in accepted or key == "rng":
            ctx.fail(f"effect recipe '{entry['recipe']}' takes no parameter '{key}'")


def inputs(entry, ctx):
    return [str(sampled.SOUND_FONT)]


def sources(entry, ctx):
    return common.sources("effects", "instruments", "midi", "sampled")


def build(entry, ctx):
    signal = effects.render(entry["recipe"], common.rng_for(entry["name"]), params(entry))
    common.write(ctx, signal, "effect", loudness=entry.get("loudness"))

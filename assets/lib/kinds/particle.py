"""[[particle]]: a particle system description (.plist with the usual emitter keys) and its small texture, from a
preset of PRESETS with the entry's own changes.

    [[particle]]
    name = "action/BCSAction/game_op_addgold03.plist"
    preset = "gold_burst"     # a preset of PRESETS
    speed = 320               # any key of a preset replaces its value (see FIELDS for their meanings)
    start_color = [1.0, 0.9, 0.4, 1.0]
    burst = 80                # optional: this many particles in all, spread over the duration

An emitter emits max / life particles a second while its duration lasts, so a short burst of many particles
needs a large max: `burst` works it out (max = burst x life / duration), and the plist says emissionRate too.

The texture is written beside the plist as "<name without .plist>_p.png" and named by its textureFileName; the
same picture is also embedded (gzip, base64) as textureImageData, so a reader may take either.
"""
import base64
import gzip
import io
import math

import cairo

from .. import draw

# Friendly field: (plist key or keys, kind). Colours are [r, g, b, a] in 0..1; sizes in points; angles in degrees
# (0 is right, 90 up); a duration of -1 emits for ever.
FIELDS = {
    "max": ("maxParticles", "int"),
    "duration": ("duration", "real"),
    "life": ("particleLifespan", "real"),
    "life_var": ("particleLifespanVariance", "real"),
    "angle": ("angle", "real"),
    "angle_var": ("angleVariance", "real"),
    "speed": ("speed", "real"),
    "speed_var": ("speedVariance", "real"),
    "gravity": (("gravityx", "gravityy"), "real"),
    "radial_accel": ("radialAcceleration", "real"),
    "radial_accel_var": ("radialAccelVariance", "real"),
    "tangential_accel": ("tangentialAcceleration", "real"),
    "tangential_accel_var": ("tangentialAccelVariance", "real"),
    "pos_var": (("sourcePositionVariancex", "sourcePositionVariancey"), "real"),
    "start_size": ("startParticleSize", "real"),
    "start_size_var": ("startParticleSizeVariance", "real"),
    "end_size": ("finishParticleSize", "real"),  # -1: the start size all along
    "end_size_var": ("finishParticleSizeVariance", "real"),
    "start_spin": ("rotationStart", "real"),
    "start_spin_var": ("rotationStartVariance", "real"),
    "end_spin": ("rotationEnd", "real"),
    "end_spin_var": ("rotationEndVariance", "real"),
    "start_color": (("startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha"), "real"),
    "start_color_var": (("startColorVarianceRed", "startColorVarianceGreen", "startColorVarianceBlue",
                         "startColorVarianceAlpha"), "real"),
    "end_color": (("finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha"), "real"),
    "end_color_var": (("finishColorVarianceRed", "finishColorVarianceGreen", "finishColorVarianceBlue",
                       "finishColorVarianceAlpha"), "real"),
    # The radius emitter: particles turn around the source between two radii.
    "max_radius": ("maxRadius", "real"),
    "max_radius_var": ("maxRadiusVariance", "real"),
    "min_radius": ("minRadius", "real"),
    "spin_per_second": ("rotatePerSecond", "real"),
    "spin_per_second_var": ("rotatePerSecondVariance", "real"),
}
# GL blend factors: additive for light, ordinary alpha blending for solid things.
BLENDS = {"additive": (770, 1), "normal": (770, 771)}
EMITTERS = {"gravity": 0, "radius": 1}

GOLD, GOLD_END = [1.0, 0.85, 0.35, 1.0], [1.0, 0.6, 0.1, 0.0]
BASE = {
    "max": 50, "duration": -1.0, "life": 1.0, "life_var": 0.3, "angle": 90.0, "angle_var": 30.0, "speed": 60.0,
    "speed_var": 20.0, "gravity": [0.0, 0.0], "radial_accel": 0.0, "radial_accel_var": 0.0, "tangential_accel": 0.0,
    "tangential_accel_var": 0.0, "pos_var": [0.0, 0.0], "start_size": 20.0, "start_size_var": 6.0, "end_size": 8.0,
    "end_size_var": 2.0, "start_spin": 0.0, "start_spin_var": 0.0, "end_spin": 0.0, "end_spin_var": 0.0,
    "start_color": [1.0, 1.0, 1.0, 1.0], "start_color_var": [0.0, 0.0, 0.0, 0.0], "end_color": [1.0, 1.0, 1.0, 0.0],
    "end_color_var": [0.0, 0.0, 0.0, 0.0], "max_radius": 0.0, "max_radius_var": 0.0, "min_radius": 0.0,
    "spin_per_second": 0.0, "spin_per_second_var": 0.0, "blend": "additive", "emitter": "gravity", "texture": "dot",
}
PRESETS = {
    # Stars that twinkle where they are: glints on gold and prizes.
    "sparkle": {"max": 40, "life": 0.8, "life_var": 0.4, "speed": 10, "speed_var": 8, "angle_var": 180,
                "pos_var": [40, 40], "start_size": 22, "start_size_var": 10, "end_size": 2, "end_spin": 120,
                "end_spin_var": 60, "start_color": [1.0, 0.95, 0.7, 1.0], "texture": "star"},
    # One burst of coins thrown up and falling back.
    "gold_burst": {"burst": 50, "duration": 0.2, "life": 1.1, "speed": 280, "speed_var": 80, "angle_var": 55,
                   "gravity": [0, -650], "start_size": 22, "end_size": 16, "start_spin_var": 180, "end_spin": 360,
                   "end_spin_var": 180, "start_color": [1, 1, 1, 1], "end_color": [1, 1, 1, 0.6], "blend": "normal",
                   "texture": "coin"},
    # A shell bursting into coloured sparks that fall and fade.
    "firework": {"burst": 100, "duration": 0.12, "life": 1.4, "life_var": 0.4, "speed": 230, "speed_var": 30,
                 "angle_var": 180, "gravity": [0, -140], "start_size": 14, "end_size": 3,
                 "start_color": [1.0, 0.6, 0.3, 1.0], "start_color_var": [0.0, 0.4, 0.5, 0.0],
                 "end_color": [1.0, 0.9, 0.5, 0.0], "texture": "dot"},
    # Coins falling across the screen from above.
    "coin_rain": {"max": 60, "life": 3.0, "life_var": 0.5, "angle": 270, "angle_var": 8, "speed": 220,
                  "speed_var": 60, "gravity": [0, -150], "pos_var": [420, 0], "start_size": 30, "start_size_var": 8,
                  "end_size": -1, "start_spin_var": 180, "end_spin": 540, "end_spin_var": 180,
                  "end_color": [1, 1, 1, 1], "blend": "normal", "texture": "coin"},
    # Soft stars drifting outward and fading: a glow of luck.
    "stars": {"max": 30, "life": 1.8, "life_var": 0.6, "speed": 40, "speed_var": 20, "angle_var": 180,
              "pos_var": [20, 20], "start_size": 26, "start_size_var": 8, "end_size": 0, "end_spin": 180,
              "start_color": GOLD, "end_color": GOLD_END, "texture": "star"},
    # Dust and smoke thrown up by a slammed meld, spreading and thinning.
    "smoke": {"burst": 30, "duration": 0.3, "life": 1.2, "life_var": 0.3, "speed": 70, "speed_var": 30,
              "angle_var": 80, "pos_var": [30, 4], "start_size": 30, "start_size_var": 10, "end_size": 90,
              "end_size_var": 20, "start_spin_var": 180, "end_spin_var": 90,
              "start_color": [0.92, 0.88, 0.8, 0.55], "end_color": [0.92, 0.88, 0.8, 0.0], "blend": "normal",
              "texture": "puff"},
    # Petals sinking and swaying over the lobby.
    "petals": {"max": 30, "life": 7.0, "life_var": 1.5, "angle": 260, "angle_var": 20, "speed": 45, "speed_var": 15,
               "gravity": [-8, -6], "tangential_accel_var": 12, "pos_var": [460, 0], "start_size": 20,
               "start_size_var": 6, "end_size": -1, "start_spin_var": 180, "end_spin": 360, "end_spin_var": 180,
               "start_color": [1.0, 0.8, 0.86, 0.95], "end_color": [1.0, 0.8, 0.86, 0.0], "blend": "normal",
               "texture": "petal"},
    # Big soft clouds drifting by.
    "clouds": {"max": 8, "life": 14.0, "life_var": 3.0, "angle": 0, "angle_var": 4, "speed": 16, "speed_var": 5,
               "pos_var": [30, 60], "start_size": 180, "start_size_var": 50, "end_size": -1,
               "start_color": [1, 1, 1, 0.5], "start_color_var": [0, 0, 0, 0.15], "end_color": [1, 1, 1, 0.0],
               "blend": "normal", "texture": "puff"},
    # Leaves blown across by a gust.
    "leaves": {"burst": 40, "duration": 1.5, "life": 1.8, "life_var": 0.5, "angle": 180, "angle_var": 12,
               "speed": 420, "speed_var": 120, "gravity": [0, -40], "pos_var": [0, 200], "start_size": 24,
               "start_size_var": 8, "end_size": -1, "start_spin_var": 180, "end_spin": 720, "end_spin_var": 360,
               "start_color": [0.75, 0.9, 0.45, 1.0], "start_color_var": [0.15, 0.1, 0.1, 0],
               "end_color": [0.75, 0.9, 0.45, 0.0], "blend": "normal", "texture": "leaf"},
    # Rain falling slantwise.
    "rain": {"max": 120, "duration": 1.8, "life": 0.9, "life_var": 0.2, "angle": 255, "angle_var": 3, "speed": 700,
             "speed_var": 120, "pos_var": [420, 0], "start_size": 26, "start_size_var": 6, "end_size": -1,
             "start_spin": 15, "end_spin": 15, "start_color": [0.8, 0.9, 1.0, 0.7], "end_color": [0.8, 0.9, 1.0, 0.3],
             "blend": "normal", "texture": "drop"},
    # Coloured ribbons and confetti falling and tumbling.
    "ribbons": {"burst": 80, "duration": 2.5, "life": 3.0, "life_var": 0.8, "angle": 270, "angle_var": 25,
                "speed": 160, "speed_var": 60, "gravity": [0, -90], "pos_var": [400, 0], "start_size": 16,
                "start_size_var": 6, "end_size": -1, "start_spin_var": 180, "end_spin": 900, "end_spin_var": 400,
                "start_color": [0.9, 0.5, 0.5, 1.0], "start_color_var": [0.1, 0.5, 0.5, 0.0],
                "end_color": [0.9, 0.5, 0.5, 0.8], "end_color_var": [0.1, 0.5, 0.5, 0.0], "blend": "normal",
                "texture": "ribbon"},
    # A flare of light that swells and fades at one point.
    "flare": {"burst": 8, "duration": 0.25, "life": 0.6, "life_var": 0.15, "speed": 0, "speed_var": 0,
              "angle_var": 180, "start_size": 80, "start_size_var": 20, "end_size": 240, "end_size_var": 40,
              "start_spin_var": 90, "start_color": [1.0, 0.95, 0.7, 0.9], "end_color": [1.0, 0.8, 0.3, 0.0],
              "texture": "glow"},
    # Lights turning in a ring around a point: a halo round a head or a timer.
    "halo": {"max": 40, "life": 1.2, "life_var": 0.2, "emitter": "radius", "max_radius": 46, "max_radius_var": 4,
             "min_radius": 46, "spin_per_second": 200, "spin_per_second_var": 20, "angle_var": 180,
             "start_size": 14, "start_size_var": 4, "end_size": 2, "start_color": GOLD, "end_color": GOLD_END,
             "texture": "dot"},
    # Sparks streaming upward like a flame: strength, fervour.
    "fire": {"max": 80, "life": 0.9, "life_var": 0.3, "angle": 90, "angle_var": 12, "speed": 110, "speed_var": 40,
             "pos_var": [30, 6], "start_size": 40, "start_size_var": 10, "end_size": 8,
             "start_color": [1.0, 0.75, 0.25, 1.0], "end_color": [0.9, 0.15, 0.05, 0.0], "texture": "glow"},
    # Grey ash sinking: a defeat.
    "ash": {"max": 50, "life": 2.5, "life_var": 0.6, "angle": 270, "angle_var": 30, "speed": 40, "speed_var": 20,
            "gravity": [0, -20], "pos_var": [200, 20], "start_size": 14, "start_size_var": 6, "end_size": 6,
            "start_color": [0.55, 0.55, 0.6, 0.8], "end_color": [0.3, 0.3, 0.35, 0.0], "blend": "normal",
            "texture": "puff"},
}
TEXTURE_SIZE = 64


# --- textures -----------------------------------------------------------------------------------------------------


def texture_dot(cr, s):
    cr.set_source(draw.radial(s / 2, s / 2, 0, s / 2, [(0, "white", 1.0), (0.35, "white", 0.8), (1, "white", 0.0)]))
    cr.paint()


def texture_glow(cr, s):
    cr.set_source(draw.radial(s / 2, s / 2, 0, s / 2, [(0, "white", 0.9), (0.5, "white", 0.25), (1, "white", 0.0)]))
    cr.paint()


def texture_star(cr, s):
    """A four-pointed glint with a soft core."""
    texture_glow(cr, s)
    c, arm, waist = s / 2, s / 2 - 1, s * 0.07
    cr.move_to(c, c - arm)
    for k in range(4):
        a = math.pi / 2 * k
        tip = (c + arm * math.sin(a + math.pi / 2), c - arm * math.cos(a + math.pi / 2))
        mid = (c + waist * math.sin(a + math.pi / 4), c - waist * math.cos(a + math.pi / 4))
        cr.line_to(*mid)
        cr.line_to(*tip)
    cr.close_path()
    cr.set_source(draw.radial(c, c, 0, arm, [(0, "white", 1.0), (1, "white", 0.3)]))
    cr.fill()


def texture_coin(cr, s):
    """A small gold coin with a square hole, as the old cash coins have."""
    c, r = s / 2, s / 2 - 3
    draw.ellipse(cr, c, c + 1.5, r, r)
    draw.set_color(cr, "gold_deep")
    cr.fill()
    draw.ellipse(cr, c, c, r, r)
    cr.set_source(draw.radial(c, c, 0, r, [(0, "gold_light"), (0.7, "gold"), (1, "gold_dark")], fx=c - r / 3,
                              fy=c - r / 3))
    cr.fill()
    draw.ellipse(cr, c, c, r * 0.72, r * 0.72)
    draw.set_color(cr, "gold_dark")
    cr.set_line_width(s / 32)
    cr.stroke()
    hole = r * 0.36
    cr.rectangle(c - hole / 2, c - hole / 2, hole, hole)
    draw.set_color(cr, "gold_deep")
    cr.fill()


def texture_puff(cr, s):
    """A soft, lumpy cloud puff."""
    for dx, dy, r, a in ((0, 0, 0.42, 0.8), (-0.14, 0.06, 0.3, 0.6), (0.15, 0.05, 0.28, 0.6), (0.02, -0.12, 0.3, 0.5)):
        cx, cy = s * (0.5 + dx), s * (0.5 + dy)
        cr.set_source(draw.radial(cx, cy, 0, s * r, [(0, "white", a), (1, "white", 0.0)]))
        cr.paint()


def texture_petal(cr, s):
    c = s / 2
    cr.move_to(c, s * 0.08)
    cr.curve_to(s * 0.95, s * 0.3, s * 0.75, s * 0.85, c, s * 0.92)
    cr.curve_to(s * 0.25, s * 0.85, s * 0.05, s * 0.3, c, s * 0.08)
    cr.set_source(draw.linear(0, 0, 0, s, [(0, "white"), (1, (1.0, 0.75, 0.82))]))
    cr.fill()


def texture_leaf(cr, s):
    c = s / 2
    cr.move_to(s * 0.1, c)
    cr.curve_to(s * 0.35, s * 0.1, s * 0.75, s * 0.15, s * 0.92, c)
    cr.curve_to(s * 0.75, s * 0.85, s * 0.35, s * 0.9, s * 0.1, c)
    draw.set_color(cr, "white")
    cr.fill()
    cr.move_to(s * 0.12, c)
    cr.line_to(s * 0.88, c)
    draw.set_color(cr, (0.8, 0.85, 0.75))
    cr.set_line_width(s / 32)
    cr.stroke()


def texture_drop(cr, s):
    """A thin streak, bright at its head."""
    cr.rectangle(s * 0.46, s * 0.05, s * 0.08, s * 0.9)
    cr.set_source(draw.linear(0, s * 0.05, 0, s * 0.95, [(0, "white", 0.0), (0.8, "white", 0.9), (1, "white", 1.0)]))
    cr.fill()


def texture_ribbon(cr, s):
    cr.rectangle(s * 0.3, s * 0.15, s * 0.4, s * 0.7)
    draw.set_color(cr, "white")
    cr.fill()
    cr.rectangle(s * 0.3, s * 0.15, s * 0.13, s * 0.7)
    draw.set_color(cr, (0.85, 0.85, 0.85))
    cr.fill()


TEXTURES = {name[len("texture_"):]: fn for name, fn in globals().items() if name.startswith("texture_")}


def texture_png(shape):
    surf = draw.surface(TEXTURE_SIZE, TEXTURE_SIZE)
    TEXTURES[shape](cairo.Context(surf), TEXTURE_SIZE)
    surf.flush()
    out = io.BytesIO()
    surf.write_to_png(out)
    return out.getvalue()


# --- the plist ----------------------------------------------------------------------------------------------------


OPTIONS = ("blend", "emitter", "texture", "burst")


def settings(entry):
    """The preset with the entry's changes; a burst becomes the max that emits it within the duration."""
    values = dict(BASE)
    values.update(PRESETS[entry["preset"]])
    own = {k: v for k, v in entry.items() if k in FIELDS or k in OPTIONS}
    if "max" in own or float(own.get("duration", values["duration"])) < 0:
        values.pop("burst", None)  # an entry that sets its own max, or emits for ever, is no burst
    values.update(own)
    if "burst" in values:
        values["max"] = math.ceil(values.pop("burst") * values["life"] / values["duration"])
    return values


def number(kind, value):
    if kind == "int":
        return f"<integer>{int(value)}</integer>"
    return f"<real>{float(value):.4f}</real>"


def plist_text(values, texture_name, texture_bytes):
    rows = []
    for field, (keys, kind) in FIELDS.items():
        value = values[field]
        if isinstance(keys, tuple):
            rows += [(key, number(kind, v)) for key, v in zip(keys, value)]
        else:
            rows.append((keys, number(kind, value)))
    source, dest = BLENDS[values["blend"]]
    rows += [("blendFuncSource", number("int", source)), ("blendFuncDestination", number("int", dest)),
             ("emitterType", number("int", EMITTERS[values["emitter"]])),
             ("emissionRate", number("real", values["max"] / max(values["life"], 0.01))),
             ("sourcePositionx", number("real", 0)), ("sourcePositiony", number("real", 0)),
             ("textureFileName", f"<string>{texture_name}</string>"),
             ("textureImageData", f"<string>{base64.b64encode(gzip.compress(texture_bytes, mtime=0)).decode()}"
                                  "</string>")]
    body = "\n".join(f"    <key>{key}</key>\n    {value}" for key, value in sorted(rows))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            f'<plist version="1.0">\n<dict>\n{body}\n</dict>\n</plist>\n')


# --- the kind -----------------------------------------------------------------------------------------------------


def texture_name(name):
    return name[: -len(".plist")] + "_p.png"


def validate(entry, ctx):
    if not entry["name"].endswith(".plist"):
        ctx.fail(f"a particle system is named .plist, not '{entry['name']}'")
    if entry.get("preset") not in PRESETS:
        ctx.fail(f"unknown particle preset '{entry.get('preset')}' (one of {', '.join(PRESETS)})")
    for key, value in entry.items():
        if key in ("name", "index", "preset"):
            continue
        if key not in FIELDS and key not in OPTIONS:
            ctx.fail(f"a particle system takes no parameter '{key}'")
        wanted = BASE.get(key)
        if isinstance(wanted, list) and not (isinstance(value, list) and len(value) == len(wanted)):
            ctx.fail(f"'{key}' is a list of {len(wanted)} numbers")
    values = settings(entry)
    for key, table in (("blend", BLENDS), ("emitter", EMITTERS), ("texture", TEXTURES)):
        if values[key] not in table:
            ctx.fail(f"unknown {key} '{values[key]}' (one of {', '.join(table)})")
    if "burst" in entry and float(entry.get("duration", PRESETS[entry["preset"]].get("duration", -1))) <= 0:
        ctx.fail("a burst needs a duration above 0")
    if values["life"] <= 0 or values["max"] < 1:
        ctx.fail("a particle system needs max >= 1 and life > 0")


def inputs(entry, ctx):
    return []


def outputs(entry, ctx):
    return [entry["name"], texture_name(entry["name"])]


def build(entry, ctx):
    values = settings(entry)
    picture = texture_png(values["texture"])
    texture = texture_name(entry["name"])
    ctx.output(texture).write_bytes(picture)
    ctx.output().write_text(plist_text(values, texture.rsplit("/", 1)[-1], picture), encoding="utf-8")

"""The one palette of the hall: jade felt, lacquered wood, warm gold, vermilion, ivory tiles with a green back.

Colours are (r, g, b) in 0..1; recipes take them by name ("gold", "jade_dark") so a manifest can say which.
"""


def hex_color(text):
    text = text.lstrip("#")
    return tuple(int(text[i : i + 2], 16) / 255.0 for i in (0, 2, 4))


COLORS = {
    # felt of the tables
    "jade": hex_color("#1f7a55"),
    "jade_light": hex_color("#2f9a6d"),
    "jade_dark": hex_color("#0f4a33"),
    "jade_deep": hex_color("#08301f"),
    # lacquered wood of frames and bars
    "wood": hex_color("#6b2f1a"),
    "wood_light": hex_color("#8e4527"),
    "wood_dark": hex_color("#3d170b"),
    "wood_deep": hex_color("#240c05"),
    # warm gold trim
    "gold": hex_color("#e7b84a"),
    "gold_light": hex_color("#fde9a0"),
    "gold_dark": hex_color("#a8741d"),
    "gold_deep": hex_color("#6e4610"),
    # vermilion accents
    "red": hex_color("#d23a24"),
    "red_light": hex_color("#f26b4a"),
    "red_dark": hex_color("#8e1c10"),
    "red_deep": hex_color("#5a0e07"),
    # tiles
    "ivory": hex_color("#fbf5e3"),
    "ivory_shade": hex_color("#e9dfc2"),
    "ivory_edge": hex_color("#cfc09a"),
    "tile_back": hex_color("#1d8a5a"),
    "tile_back_light": hex_color("#3fb07c"),
    "tile_back_dark": hex_color("#0e5536"),
    "ink": hex_color("#1b1b1b"),
    "tile_red": hex_color("#c8201c"),
    "tile_green": hex_color("#167a3e"),
    "tile_blue": hex_color("#1f4e9a"),
    # neutral and signal colours
    "white": (1.0, 1.0, 1.0),
    "black": (0.0, 0.0, 0.0),
    "cream": hex_color("#fff6dc"),
    "parchment": hex_color("#f3e2bb"),
    "parchment_dark": hex_color("#d9bf8a"),
    "brown_text": hex_color("#5b3315"),
    "grey": hex_color("#8a8a8a"),
    "grey_dark": hex_color("#4a4a4a"),
    "grey_light": hex_color("#c9c9c9"),
    "blue": hex_color("#2f6fc4"),
    "blue_light": hex_color("#6fa8f0"),
    "blue_dark": hex_color("#163a72"),
    "purple": hex_color("#7b3fb0"),
    "purple_light": hex_color("#b07ce0"),
    "purple_dark": hex_color("#3f1a63"),
    "orange": hex_color("#f08a24"),
    "orange_light": hex_color("#ffc070"),
    "orange_dark": hex_color("#a8520e"),
    "green_ok": hex_color("#3aa657"),
    "green_ok_light": hex_color("#7fd68f"),
    "green_ok_dark": hex_color("#1d6633"),
    "skin": hex_color("#f7d2b2"),
    "skin_shade": hex_color("#e6b28c"),
    "hair": hex_color("#2b1a12"),
}


def color(name_or_rgb):
    """A colour by palette name, by "#rrggbb", or as given when already a tuple."""
    if isinstance(name_or_rgb, (tuple, list)):
        return tuple(name_or_rgb)
    if name_or_rgb.startswith("#"):
        return hex_color(name_or_rgb)
    return COLORS[name_or_rgb]


def mix(a, b, t):
    """A colour t of the way from a to b."""
    a, b = color(a), color(b)
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lighter(c, t=0.3):
    return mix(c, "white", t)


def darker(c, t=0.3):
    return mix(c, "black", t)


# Families of buttons: (light, main, dark) for the face, and the text colour on it.
BUTTON_STYLES = {
    "red": ("red_light", "red", "red_dark", "cream"),
    "gold": ("gold_light", "gold", "gold_dark", "wood_deep"),
    "green": ("green_ok_light", "green_ok", "green_ok_dark", "cream"),
    "jade": ("jade_light", "jade", "jade_dark", "cream"),
    "blue": ("blue_light", "blue", "blue_dark", "cream"),
    "orange": ("orange_light", "orange", "orange_dark", "cream"),
    "purple": ("purple_light", "purple", "purple_dark", "cream"),
    "wood": ("wood_light", "wood", "wood_dark", "gold_light"),
    "grey": ("grey_light", "grey", "grey_dark", "white"),
}

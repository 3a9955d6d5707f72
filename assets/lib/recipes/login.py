"""The login road's pictures: the studio's emblem and the notice shown before the hall opens, the login ground with
the hostess, the game's emblem, the text fields of the account dialogs and the update bar."""
import math

from .. import draw, palette
from . import recipe
from .backgrounds import cloud, lantern
from .figures import hostess

STUDIO = "玉麟游戏"
STUDIO_LATIN = "YULIN GAMES"


def jade_disc(cr, cx, cy, r):
    """A round jade plaque with a gold rim, a carved inner ring and a square hole, as old coins have."""
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(cy - r, cy + r, "gold_light", "gold_dark"))
    draw.ellipse(cr, cx, cy, r * 0.9, r * 0.9)
    draw.fill_path(cr, draw.radial(cx - r * 0.3, cy - r * 0.3, 0, r * 1.2,
                                   [(0, "jade_light"), (0.6, "jade"), (1, "jade_deep")]))
    draw.ellipse(cr, cx, cy, r * 0.74, r * 0.74)
    draw.stroke_path(cr, "gold", max(1.5, r * 0.04))
    for k in range(8):  # eight carved notches around the ring
        a = k * math.pi / 4
        cr.move_to(cx + math.cos(a) * r * 0.76, cy + math.sin(a) * r * 0.76)
        cr.line_to(cx + math.cos(a) * r * 0.86, cy + math.sin(a) * r * 0.86)
    draw.stroke_path(cr, "gold_light", max(1.2, r * 0.03))
    s = r * 0.22
    cr.rectangle(cx - s, cy - s, 2 * s, 2 * s)
    draw.fill_path(cr, "gold_deep", preserve=True)
    draw.stroke_path(cr, "gold", max(1.2, r * 0.03))


@recipe("studio_emblem")
def studio_emblem(cr, w, h, ctx):
    """The studio's emblem on white: a jade plaque ringed in gold with a qilin's mane of gold strokes, the
    studio's name below in vermilion and its latin letters under it."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, "white")
    cx, cy, r = w / 2, h * 0.4, h * 0.22
    for k in range(12):  # the mane: gold flames fanning out behind the plaque
        a = math.pi + k * math.pi / 11
        cr.move_to(cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9)
        cr.curve_to(cx + math.cos(a - 0.2) * r * 1.3, cy + math.sin(a - 0.2) * r * 1.3,
                    cx + math.cos(a + 0.1) * r * 1.45, cy + math.sin(a + 0.1) * r * 1.45,
                    cx + math.cos(a + 0.15) * r * 1.55, cy + math.sin(a + 0.15) * r * 1.55)
        draw.stroke_path(cr, "gold", r * 0.08)
    jade_disc(cr, cx, cy, r)
    draw.lettering(cr, "麟", cx, cy, r * 0.7, family="title", gradient=["gold_light", "gold", "gold_dark"],
                   outline="jade_deep", shadow=False)
    draw.lettering(cr, STUDIO, cx, h * 0.74, h * 0.11, family="title", fill="red", outline="red_deep",
                   outline_w=1.2, shadow=False)
    draw.plain_text(cr, STUDIO_LATIN, cx, h * 0.86, h * 0.04, fill="gold_dark")


@recipe("notice_page")
def notice_page(cr, w, h, ctx, heading, lines, footer=""):
    """A notice on ivory: a heading in vermilion, lines of dark text centred under it, a gold rule and a small
    footer at the foot."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, "white")
    draw.rounded_rect(cr, w * 0.08, h * 0.1, w * 0.84, h * 0.8, 16)
    draw.fill_path(cr, "ivory", preserve=True)
    draw.stroke_path(cr, "gold_dark", 2)
    draw.lettering(cr, heading, w / 2, h * 0.22, h * 0.075, family="title", fill="red", outline="red_deep",
                   outline_w=1, shadow=False)
    step = h * 0.5 / max(1, len(lines))
    for k, line in enumerate(lines):
        draw.plain_text(cr, line, w / 2, h * 0.36 + k * step, h * 0.048, fill="brown_text", max_w=w * 0.76)
    cr.move_to(w * 0.25, h * 0.8)
    cr.line_to(w * 0.75, h * 0.8)
    draw.stroke_path(cr, "gold", 1.5)
    if footer:
        draw.plain_text(cr, footer, w / 2, h * 0.85, h * 0.032, fill="grey_dark", max_w=w * 0.76)


@recipe("login_stage")
def login_stage(cr, w, h, ctx, dress="red"):
    """The login ground, whole in itself (the account switch scene shows nothing under it): the lacquered hall
    with its lattice, lanterns clear of the corner buttons, a jade floor with clouds under a gold rail, and the
    hostess on the right greeting the player (her fan is laid on her by the hall)."""
    from .backgrounds import lattice, wood_grain
    floor = h * 0.28
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.vertical(0, h - floor, "wood_dark", "wood_deep"))
    wood_grain(cr, w, h - floor, ctx, alpha=0.06)
    lattice(cr, w, h - floor, 46, "gold_dark", 0.14)
    cr.rectangle(0, h - floor, w, floor)
    draw.fill_path(cr, draw.vertical(h - floor, h, "jade_dark", "jade_deep"))
    for x, y, size in ((0.1, 0.86, 0.06), (0.38, 0.93, 0.05), (0.62, 0.88, 0.07), (0.9, 0.95, 0.05)):
        cloud(cr, w * x, h * y, h * size, "jade_light", 0.3)
    cr.rectangle(0, h - floor - 5, w, 6)
    draw.fill_path(cr, draw.vertical(h - floor - 5, h - floor + 1, "gold_light", "gold_dark"))
    for x in (0.24, 0.93):
        lantern(cr, w * x, h * 0.1, h * 0.055)
    cr.set_source(draw.radial(w * 0.67, h * 0.45, 0, w * 0.45, [(0, "gold_light", 0.16), (1, "gold", 0)]))
    cr.paint()
    cr.save()  # the hostess, her chest where the fan goes (539, 253 from the bottom-left)
    hw, hh = 220, 330
    cr.translate(539 - hw / 2, 47)
    hostess(cr, hw, hh, ctx, dress=dress)
    cr.restore()


@recipe("game_emblem")
def game_emblem(cr, w, h, ctx, part="plate"):
    """The game's emblem on the login screen: `plate` the jade plaque with its gold cloud scrolls and a fan of
    tiles behind, `title` the game's name and its line of games over it."""
    cx, cy = w / 2, h * 0.42
    if part == "plate":
        from .tiles import tile_fan
        tile_fan(cr, cx, cy - h * 0.16, ("red", "wan8", "green"), 50, 6, 14, (48, 72), (3, 13), (42, 55))
        draw.rounded_rect(cr, w * 0.04, cy - h * 0.02, w * 0.92, h * 0.42, h * 0.1)
        draw.fill_path(cr, draw.vertical(cy, cy + h * 0.4, "jade", "jade_deep"), preserve=True)
        draw.stroke_path(cr, "gold", 3)
        draw.rounded_rect(cr, w * 0.07, cy + h * 0.02, w * 0.86, h * 0.34, h * 0.08)
        draw.stroke_path(cr, "gold_dark", 1.2)
        for sx in (-1, 1):
            cloud(cr, cx + sx * w * 0.4, cy + h * 0.4, h * 0.09, "gold", 0.9)
    else:
        draw.lettering(cr, "欢乐麻将", cx, cy + h * 0.14, h * 0.17, family="title",
                       gradient=["gold_light", "gold", "gold_dark"], outline="red_deep", glow="gold_light",
                       max_w=w * 0.84)
        draw.outlined_text(cr, "二人麻将 · 四川麻将 · 比赛场", cx, cy + h * 0.31, h * 0.055, fill="gold_light",
                           outline="jade_deep", max_w=w * 0.8)


@recipe("text_field")
def text_field(cr, w, h, ctx, radius=6):
    """The ground of a text box: an ivory well sunk into a brown rim, shaded at its top edge."""
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, radius)
    draw.fill_path(cr, "wood_light", preserve=True)
    draw.stroke_path(cr, "wood_dark", 1)
    draw.rounded_rect(cr, 2, 2, w - 4, h - 4, radius - 1.5)
    draw.fill_path(cr, draw.vertical(2, h - 2, "ivory_shade", "ivory"))


@recipe("loading_dot")
def loading_dot(cr, w, h, ctx, color="gold", baseline=0.78):
    """One dot after the loading caption: a small round bead sitting on the caption's baseline (the picture is as
    tall as the caption, so that their tops line up)."""
    r = w / 2 - 0.5
    cy = h * baseline - r
    draw.ellipse(cr, w / 2, cy, r, r)
    draw.fill_path(cr, draw.radial(w * 0.4, cy - r * 0.2, 0, r * 1.2, [(0, palette.lighter(color, 0.5)), (1, color)]))


@recipe("progress_frame")
def progress_frame(cr, w, h, ctx, inset=(54, 17), track=(492, 26)):
    """The update bar's frame: a lacquered rail with gold knots at both ends and a dark slot for the track,
    whose bottom-left corner stands at `inset` from the frame's bottom-left."""
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, h / 2 - 1)
    draw.fill_path(cr, draw.vertical(0, h, "wood_light", "wood_deep"), preserve=True)
    draw.stroke_path(cr, "gold", 2)
    x, y = inset[0] - 3, h - inset[1] - track[1] - 3
    draw.rounded_rect(cr, x, y, track[0] + 6, track[1] + 6, (track[1] + 6) / 2)
    draw.fill_path(cr, "wood_deep", preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.2)
    for cx in (inset[0] / 2, w - inset[0] / 2):
        jade_disc(cr, cx, h / 2, h * 0.34)


@recipe("progress_track")
def progress_track(cr, w, h, ctx, fill=False):
    """The update bar's track: empty, a dark groove; filled, a jade bar lit with a gold highlight."""
    r = h / 2
    draw.rounded_rect(cr, 0, 0, w, h, r)
    if fill:
        draw.fill_path(cr, draw.vertical(0, h, "jade_light", "jade_dark"))
        draw.rounded_rect(cr, 3, 2, w - 6, h * 0.35, r * 0.6)
        cr.set_source_rgba(1, 0.95, 0.7, 0.35)
        cr.fill()
    else:
        draw.fill_path(cr, draw.vertical(0, h, "black", "grey_dark"))


@recipe("festive_ground")
def festive_ground(cr, w, h, ctx):
    """The hall's ground in its festive look: the lobby under a warm red glow, with a row of lanterns across the
    top and gold sparks in the air."""
    from .backgrounds import lobby_ground
    from .objects import sparkle_star
    lobby_ground(cr, w, h, ctx)
    cr.set_source(draw.radial(w / 2, h * 0.4, 0, w * 0.7, [(0, "red_light", 0.35), (1, "red_dark", 0.25)]))
    cr.paint()
    for k in range(7):
        lantern(cr, w * (0.1 + k * 0.8 / 6), h * (0.1 + (k % 2) * 0.05), h * 0.05)
    rng = ctx.random
    for _ in range(24):
        sparkle_star(cr, rng.uniform(0, w), rng.uniform(h * 0.2, h * 0.65), rng.uniform(2, 5), "gold_light", 0.8)

"""The reward area's own pictures: the God-of-Wealth wheel, its pearls and its speech bubble."""

import math

from .. import draw
from . import recipe


@recipe("prize_wheel")
def prize_wheel(cr, w, h, ctx, slots=5):
    """A round lacquered wheel with a gold rim, a jade hub and a gold socket at each prize's place."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.radial(cx, cy * 0.8, r * 0.1, r, [(0, "red_light"), (0.7, "red"), (1, "red_deep")]),
                   preserve=True)
    draw.stroke_path(cr, "gold", 5)
    draw.ellipse(cr, cx, cy, r * 0.86, r * 0.86)
    draw.stroke_path(cr, "gold_light", 1.5, alpha=0.8)
    for i in range(slots):
        a = math.pi / 2 - i * 2 * math.pi / slots
        sx, sy = cx + math.cos(a) * r * 0.77, cy - math.sin(a) * r * 0.77
        draw.ellipse(cr, sx, sy, r * 0.17, r * 0.17)
        draw.fill_path(cr, draw.radial(sx, sy, 0, r * 0.17, [(0, "gold_light"), (1, "gold_dark")]), preserve=True)
        draw.stroke_path(cr, "wood_deep", 1.5)
    draw.ellipse(cr, cx, cy, r * 0.24, r * 0.24)
    draw.fill_path(cr, draw.radial(cx, cy, 0, r * 0.24, [(0, "jade_light"), (1, "jade_dark")]), preserve=True)
    draw.stroke_path(cr, "gold", 3)


@recipe("pearl")
def pearl(cr, w, h, ctx, color="gold"):
    """A shining pearl: a round ball with a light crown and a soft rim."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1.5
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.radial(cx - r * 0.3, cy - r * 0.35, r * 0.05, r * 1.1,
                                   [(0, "white"), (0.35, color + "_light"), (1, color + "_dark")]), preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.2, alpha=0.6)
    draw.ellipse(cr, cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.14)
    draw.fill_path(cr, draw.radial(cx - r * 0.35, cy - r * 0.4, 0, r * 0.22, [(0, "white", 0.9), (1, "white", 0)]))


@recipe("talk_bubble")
def talk_bubble(cr, w, h, ctx):
    """A dark lacquered speech bubble with a gold rim and a tail at the lower left: its words are white."""
    draw.rounded_rect(cr, 2, 2, w - 4, h - 16, 12)
    draw.fill_path(cr, "wood_dark", preserve=True)
    draw.stroke_path(cr, "gold", 2)
    cr.move_to(10, h - 16)
    cr.line_to(6, h - 2)
    cr.line_to(26, h - 16)
    cr.close_path()
    draw.fill_path(cr, "wood_dark", preserve=True)
    draw.stroke_path(cr, "gold", 2)


@recipe("activity_picture")
def activity_picture(cr, w, h, ctx, motif="coins", text="", ground="red"):
    """An activity's picture: a lacquered card with a gold rim, rays behind its motif (a heap of coins, a medal, a
    gift) and, when given, its name lettered at the foot."""
    from . import lettering, objects
    r = min(w, h) * 0.1
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, r)
    draw.fill_path(cr, draw.vertical(0, h, ground + "_light", ground + "_dark"), preserve=True)
    draw.stroke_path(cr, "gold", max(2, min(w, h) * 0.03))
    draw.rounded_rect(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.9, r * 0.7)
    draw.stroke_path(cr, "gold_light", 1.2, alpha=0.7)
    band = h * 0.26 if text else 0
    art_h = h - band
    side = min(w, art_h) * 0.8
    cr.save()
    cr.translate((w - side) / 2, (art_h - side) / 2 + h * 0.03)
    objects.rays(cr, side, side, ctx, count=14)
    inner = side * 0.7
    cr.translate((side - inner) / 2, (side - inner) / 2)
    if motif == "coins":
        objects.coin_pile(cr, inner, inner, ctx)
    elif motif == "medal":
        objects.medal(cr, inner, inner, ctx, rank=1)
    else:
        objects.icon(cr, inner, inner, ctx, object=motif)
    cr.restore()
    if text:
        cr.save()
        cr.translate(w * 0.06, art_h - h * 0.02)
        lettering.title(cr, w * 0.88, band, ctx, text)
        cr.restore()


@recipe("treasure_chest")
def treasure_chest(cr, w, h, ctx, color="red"):
    """A small lacquered treasure chest with gold bands and a lock: an activity's reward box."""
    x, y, cw, ch = w * 0.1, h * 0.3, w * 0.8, h * 0.62
    draw.rounded_rect(cr, x, y + ch * 0.35, cw, ch * 0.65, 4)
    draw.fill_path(cr, draw.vertical(y, y + ch, color + "_light", color + "_dark"), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.5)
    cr.move_to(x, y + ch * 0.4)
    cr.curve_to(x, y - ch * 0.2, x + cw, y - ch * 0.2, x + cw, y + ch * 0.4)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(y - ch * 0.2, y + ch * 0.4, color + "_light", color), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.5)
    for bx in (x + cw * 0.18, x + cw * 0.82):
        cr.rectangle(bx - cw * 0.05, y - ch * 0.05, cw * 0.1, ch * 1.05)
        draw.fill_path(cr, draw.vertical(y, y + ch, "gold_light", "gold_dark"))
    draw.rounded_rect(cr, w / 2 - cw * 0.1, y + ch * 0.28, cw * 0.2, ch * 0.28, 2)
    draw.fill_path(cr, draw.vertical(y, y + ch, "gold_light", "gold_dark"), preserve=True)
    draw.stroke_path(cr, "wood_deep", 1)


@recipe("lot_stick")
def lot_stick(cr, w, h, ctx, lit=False):
    """A fortune lot: a long bamboo stick with a vermilion tip, lying upright; lit, it glows gold."""
    sw = w * 0.62
    x = (w - sw) / 2
    if lit:
        draw.rounded_rect(cr, x - 4, 0, sw + 8, h, sw / 2)
        draw.fill_path(cr, draw.cairo.SolidPattern(1, 0.85, 0.4, 0.35))
    draw.rounded_rect(cr, x, 2, sw, h - 4, sw * 0.3)
    draw.fill_path(cr, draw.linear(x, 0, x + sw, 0, [(0, "parchment_dark"), (0.4, "cream"), (1, "parchment_dark")]),
                   preserve=True)
    draw.stroke_path(cr, "wood_dark", 1.2)
    draw.rounded_rect(cr, x, 2, sw, h * 0.16, sw * 0.3)
    draw.fill_path(cr, draw.vertical(2, h * 0.16, "red_light", "red_dark"))
    for k in (0.3, 0.62):
        cr.rectangle(x + 1, h * k, sw - 2, 1.5)
        draw.fill_path(cr, draw.cairo.SolidPattern(0.45, 0.3, 0.15, 0.5))


@recipe("grey_icon")
def grey_icon(cr, w, h, ctx, object="coin", text=""):
    """An icon drawn greyed: the same object without its colours, for a reward already past."""
    from . import objects
    cr.push_group()
    objects.icon(cr, w, h, ctx, object=object, text=text)
    shape = cr.pop_group()
    cr.set_source(shape)
    cr.paint()
    cr.set_operator(draw.cairo.OPERATOR_HSL_SATURATION)
    cr.set_source_rgb(0.5, 0.5, 0.5)
    cr.mask(shape)
    cr.set_operator(draw.cairo.OPERATOR_OVER)
    cr.set_source_rgba(0.35, 0.35, 0.35, 0.25)
    cr.mask(shape)


def cloud_shape(cr, w, h, puff):
    """A round-lobed cloud filling the box by `puff` (0 to 1)."""
    cx, cy = w / 2, h / 2
    lobes = [(-0.28, 0.05, 0.26), (0, -0.1, 0.32), (0.28, 0.04, 0.26), (-0.12, 0.14, 0.24), (0.14, 0.15, 0.24)]
    for dx, dy, r in lobes:
        draw.ellipse(cr, cx + dx * w * puff, cy + dy * h * puff, r * w * puff, r * h * puff)
        cr.new_sub_path()


@recipe("cloud")
def cloud(cr, w, h, ctx, puff=1.0, alpha=0.95):
    """A soft auspicious cloud, cream with a gold edge."""
    cloud_shape(cr, w, h, puff)
    draw.fill_path(cr, draw.radial(w / 2, h * 0.4, 0, max(w, h) * 0.5,
                                   [(0, "white", alpha), (0.7, "cream", alpha), (1, "parchment_dark", alpha)]),
                   preserve=True)
    draw.stroke_path(cr, "gold", 1.5, alpha=0.7 * alpha)


@recipe("cloud_frames")
def cloud_frames(cr, w, h, ctx, frame=0, frames=8):
    """Frame of the clouds gathering: they swell from a wisp to a full cloud and thin out at the end."""
    t = (frame + 1) / frames
    cloud(cr, w, h, ctx, puff=0.45 + 0.55 * math.sin(t * math.pi / 2), alpha=0.95 if t < 0.8 else 0.95 - (t - 0.8) * 3)


@recipe("prompt_frames")
def prompt_frames(cr, w, h, ctx, frame=0, frames=4, text=""):
    """Frame of a blinking prompt: its lettering pulses between bright and soft."""
    from . import buttons
    t = 0.6 + 0.4 * math.cos(2 * math.pi * frame / frames)
    cr.push_group()
    buttons.caption(cr, w, h, ctx, text, fill="gold_light", outline="red_deep")
    cr.pop_group_to_source()
    cr.paint_with_alpha(t)


@recipe("swirl_frames")
def swirl_frames(cr, w, h, ctx, frame=0, frames=8, color="gold_light"):
    """Frame of the turning swirl round the gathered pearls: three arcs of light chasing round."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    a0 = 2 * math.pi * frame / frames
    for k in range(3):
        a = a0 + k * 2 * math.pi / 3
        cr.new_path()
        cr.arc(cx, cy, r * (0.75 + 0.08 * k), a, a + 1.6)
        draw.stroke_path(cr, draw.cairo.SolidPattern(1, 0.9, 0.5, 0.85 - 0.2 * k), r * 0.1)
    cr.set_source(draw.radial(cx, cy, 0, r * 0.5, [(0, "white", 0.6), (1, color, 0)]))
    cr.paint()


@recipe("streak")
def streak(cr, w, h, ctx, color="gold_light"):
    """A thin streak of light, brightest in its middle, fading to both ends."""
    cr.move_to(0, h / 2)
    cr.curve_to(w * 0.3, h * 0.1, w * 0.7, h * 0.1, w, h / 2)
    cr.curve_to(w * 0.7, h * 0.9, w * 0.3, h * 0.9, 0, h / 2)
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, color, 0), (0.5, "white", 0.95), (1, color, 0)]))


# ---- the animal race: five racers in flat colours, and the scenery -------------------------------------------

ANIMALS = {
    "camel": ("#c99a5b", "#8a6331"),
    "zebra": ("#f4f1ea", "#2b2b2b"),
    "ostrich": ("#3d3a3a", "#f1e7d7"),
    "monkey": ("#9a6a3e", "#e8c59a"),
    "elephant": ("#9aa3ad", "#6c747d"),
}


def animal_legs(cr, body_x, body_y, body_w, leg_h, phase, color, count=4):
    for k in range(count):
        lx = body_x + body_w * (0.15 + 0.7 * k / max(1, count - 1))
        swing = math.sin(phase + k * math.pi / 2) * leg_h * 0.35
        cr.move_to(lx, body_y)
        cr.line_to(lx + swing, body_y + leg_h)
        draw.stroke_path(cr, color, max(2.5, body_w * 0.07))


@recipe("racer")
def racer(cr, w, h, ctx, animal="camel", frame=0, frames=1, running=True):
    """A racing animal facing left, in flat friendly shapes; the frames swing its legs (or let it breathe)."""
    if animal not in ANIMALS:
        ctx.fail(f"unknown racer '{animal}' (known: {', '.join(sorted(ANIMALS))})")
    main, second = ANIMALS[animal]
    phase = 2 * math.pi * frame / max(1, frames) if running else 0
    bob = math.sin(phase * 2) * h * 0.02 if running else math.sin(2 * math.pi * frame / max(1, frames)) * h * 0.01
    cr.translate(0, bob)
    leg_h = h * (0.42 if animal == "ostrich" else 0.3)
    body_y = h - leg_h - 2
    bw, bh = w * (0.46 if animal == "ostrich" else 0.62), h * (0.28 if animal != "elephant" else 0.38)
    bx = w * 0.28
    legs = 2 if animal in ("ostrich", "monkey") else 4
    leg_color = second if animal in ("ostrich",) else main
    animal_legs(cr, bx, body_y - 2, bw, leg_h, phase, leg_color, legs)
    draw.ellipse(cr, bx + bw / 2, body_y - bh / 2, bw / 2, bh / 2)
    draw.fill_path(cr, main, preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.2)
    if animal == "zebra":
        for k in range(5):
            sx = bx + bw * (0.15 + 0.16 * k)
            cr.move_to(sx, body_y - bh)
            cr.line_to(sx + bw * 0.05, body_y)
            draw.stroke_path(cr, second, 2.5)
    if animal == "camel":
        draw.ellipse(cr, bx + bw * 0.5, body_y - bh * 0.95, bw * 0.22, bh * 0.45)
        draw.fill_path(cr, main, preserve=True)
        draw.stroke_path(cr, "wood_deep", 1.2)
    neck_top = h * (0.08 if animal in ("ostrich", "camel") else 0.28)
    head_x = bx - w * (0.1 if animal != "elephant" else 0.04)
    cr.move_to(bx + bw * 0.12, body_y - bh * 0.6)
    cr.line_to(head_x, neck_top + h * 0.06)
    draw.stroke_path(cr, main if animal != "ostrich" else second, max(3, w * 0.06))
    hr = h * (0.09 if animal != "elephant" else 0.16)
    draw.ellipse(cr, head_x, neck_top + hr, hr * 1.2, hr)
    draw.fill_path(cr, main if animal != "monkey" else second, preserve=True)
    draw.stroke_path(cr, "wood_deep", 1.2)
    if animal == "elephant":
        cr.move_to(head_x - hr, neck_top + hr)
        cr.curve_to(head_x - hr * 1.8, neck_top + hr * 2, head_x - hr * 1.4, neck_top + hr * 3, head_x - hr * 1.1,
                    neck_top + hr * 3.2)
        draw.stroke_path(cr, main, max(3, hr * 0.5))
        draw.ellipse(cr, head_x + hr * 0.6, neck_top + hr, hr * 0.7, hr * 0.9)
        draw.fill_path(cr, second)
    if animal == "ostrich":
        cr.move_to(head_x - hr * 1.1, neck_top + hr)
        cr.line_to(head_x - hr * 2, neck_top + hr * 1.2)
        draw.stroke_path(cr, "orange", 2.5)
    draw.ellipse(cr, head_x - hr * 0.3, neck_top + hr * 0.8, max(1.2, hr * 0.15), max(1.2, hr * 0.15))
    draw.fill_path(cr, "black")
    if animal == "monkey":
        cr.move_to(bx + bw, body_y - bh * 0.4)
        cr.curve_to(bx + bw * 1.4, body_y - bh * 1.2, bx + bw * 1.5, body_y - bh * 2, bx + bw * 1.2, body_y - bh * 2)
        draw.stroke_path(cr, main, 2.5)


@recipe("race_scenery")
def race_scenery(cr, w, h, ctx, part="track"):
    """A piece of the race's scenery that repeats side by side: the sandy track with its lane lines, the fence
    above it, the grass below, the far hills and the sky."""
    if part == "track":
        cr.rectangle(0, 0, w, h)
        draw.fill_path(cr, draw.vertical(0, h, "#e3c48d", "#c9a466"))
        for k in range(1, 5):
            cr.rectangle(0, h * k / 5, w, 1.5)
            draw.fill_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.45))
    elif part == "fence":
        cr.rectangle(0, h * 0.55, w, h * 0.12)
        draw.fill_path(cr, "wood")
        for k in range(4):
            cr.rectangle(w * (k + 0.4) / 4, h * 0.2, w * 0.05, h * 0.8)
            draw.fill_path(cr, "wood_dark")
    elif part == "grass":
        cr.rectangle(0, 0, w, h)
        draw.fill_path(cr, draw.vertical(0, h, "jade_light", "jade_dark"))
        for k in range(9):
            x = w * (k + 0.5) / 9
            cr.move_to(x, h * 0.6)
            cr.line_to(x + 3, h * 0.2)
            cr.line_to(x + 6, h * 0.6)
            draw.fill_path(cr, "jade")
    elif part == "hills":
        cr.move_to(0, h)
        cr.curve_to(w * 0.2, h * 0.1, w * 0.4, h * 0.1, w * 0.55, h * 0.6)
        cr.curve_to(w * 0.7, h * 0.2, w * 0.9, h * 0.3, w, h * 0.7)
        cr.line_to(w, h)
        cr.close_path()
        draw.fill_path(cr, draw.vertical(0, h, "jade_light", "jade"))
    else:
        cr.rectangle(0, 0, w, h)
        draw.fill_path(cr, draw.vertical(0, h, "#8fc7ea", "#d8eef8"))
        cloud_shape(cr, w * 0.4, h * 0.4, 0.8)
        draw.fill_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.85))


@recipe("reward_tabs")
def reward_tabs(cr, w, h, ctx, part="bar", left="", right="", left_x=120, right_x=313, tab_w=170):
    """The two tabs of the tasks dialog on one plate: the plate itself, the activity tab lit over it, or the task
    tab lit with the activity tab plain again (laid over the lit one)."""
    from . import buttons

    def tab_at(cx, text, on):
        cr.save()
        cr.translate(cx - tab_w / 2, 4)
        buttons.tab(cr, tab_w, h - 4, ctx, text=text, on=on)
        cr.restore()

    if part == "bar":
        draw.rounded_rect(cr, 1, 1, w - 2, h - 2, 10)
        draw.fill_path(cr, draw.vertical(0, h, "wood_dark", "wood_deep"), preserve=True)
        draw.stroke_path(cr, "gold_dark", 2)
    elif part == "lit_right":
        tab_at(right_x, right, True)
    else:
        tab_at(left_x, left, True)
        tab_at(right_x, right, False)


@recipe("draw_lots_ground")
def draw_lots_ground(cr, w, h, ctx, title="幸运抽签"):
    """The stick draw's ground: a lacquered frame, its title along the top and the bamboo pot of lots standing at
    the left, beside the row of sticks."""
    from . import frames, lettering, lobby_bars
    frames.frame(cr, w, h, ctx, radius=18, rim=4, trim=10, border=30)
    cr.save()
    cr.translate(w * 0.05, h * 0.2)
    lobby_bars.lot_pot(cr, w * 0.22, h * 0.62, -0.08, 0.06)
    cr.restore()
    cr.save()
    cr.translate(w * 0.33, 10)
    lettering.title(cr, w * 0.34, h * 0.12, ctx, title)
    cr.restore()


@recipe("bar_trough")
def bar_trough(cr, w, h, ctx, trough=30):
    """A progress bar's trough in the lower `trough` pixels of the picture, clear above: a dark lacquered groove
    with a gold rim, so that a bar drawn lower than the picture's middle lies in it."""
    from .frames import panel_path
    if not 8 < trough <= h:
        ctx.fail(f"a trough of {trough} does not fit a picture {h} high")
    top, radius = h - trough, trough / 2
    panel_path(cr, 1, top + 1, w - 2, trough - 2, radius - 1)
    draw.fill_path(cr, draw.vertical(top, h, "wood_deep", "wood_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 2)
    panel_path(cr, 4, top + 4, w - 8, trough - 8, radius - 4)
    draw.stroke_path(cr, "gold_dark", 1, alpha=0.7)

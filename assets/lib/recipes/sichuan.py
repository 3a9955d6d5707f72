"""The Sichuan table's own pictures: the wind compass and its glow, the dice tray, the suit buttons, the three
swapped tiles, the start show's wedges, and the frame sequences of the dice, the swap arrows, kong wind and rain,
the win's lights and lightning, the flowers, the pig of the flower-pig check and the searching heads.

Sides are the table's views: 0 the bottom (me), 1 the right, 2 the top, 3 the left.
"""
import math

from .. import draw, palette
from . import get, recipe
from .buttons import face_colors

WINDS = "东南西北"
SUIT_CHARS = {"wan": ("万", "tile_red"), "tiao": ("条", "tile_green"), "tong": ("筒", "tile_blue")}
# the direction from the centre towards each side, in Cairo's y-down space
SIDE_ANGLE = {0: math.pi / 2, 1: 0.0, 2: -math.pi / 2, 3: math.pi}


def check_side(ctx, side):
    if side not in SIDE_ANGLE:
        ctx.fail(f"a side is 0 to 3, not {side}")


def wedge(cr, cx, cy, r0, r1, angle, spread=math.pi / 4):
    cr.new_path()
    cr.arc(cx, cy, r1, angle - spread, angle + spread)
    cr.arc_negative(cx, cy, r0, angle + spread, angle - spread)
    cr.close_path()


def progress(frame, frames):
    return frame / max(1, frames - 1)


# ---- the wind compass ------------------------------------------------------------------------------------------


@recipe("wind_compass")
def wind_compass(cr, w, h, ctx, banker=0, lit=-1, wind=None):
    """The compass in the middle of the table: a lacquered rosette with the four winds at the seats, East at the
    banker's side, open in the middle over the dice tray. With `lit` one side is lit in gold (then `wind`, the lit
    side's wind, fixes the banker)."""
    if lit >= 0:
        check_side(ctx, lit)
        if wind is not None:
            banker = (lit - wind) % 4
    check_side(ctx, banker)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    draw.soft_shadow(cr, lambda grow: draw.ellipse(cr, cx, cy, r - 5 + grow, r - 5 + grow), alpha=0.4)
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    draw.ellipse(cr, cx, cy, r - 3, r - 3)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.3, 0, r * 1.2, [(0, "wood_light"), (1, "wood_deep")]))
    for side, angle in SIDE_ANGLE.items():
        on = side == lit
        wedge(cr, cx, cy, r * 0.42, r - 6, angle, math.pi / 4 - 0.06)
        fill = draw.radial(cx, cy, r * 0.4, r, [(0, "gold"), (1, "orange")]) if on else \
            draw.radial(cx, cy, r * 0.4, r, [(0, "jade_dark"), (1, "jade_deep")])
        draw.fill_path(cr, fill, preserve=True)
        draw.stroke_path(cr, "gold_light" if on else "gold_dark", 1.4)
        tx, ty = cx + math.cos(angle) * r * 0.7, cy + math.sin(angle) * r * 0.7
        size = r * 0.3
        text = WINDS[(side - banker) % 4]
        if on:
            draw.lettering(cr, text, tx, ty, size, family="title", fill="red_deep", outline="gold_light",
                           outline_w=size * 0.12, shadow=False)
        else:
            draw.outlined_text(cr, text, tx, ty, size, family="title", fill="gold_light", outline="wood_deep")
    # The middle is open: the dice tray under the compass shows through it while the dice are thrown, and the turn
    # clock's disc covers it during play.
    draw.ellipse(cr, cx, cy, r * 0.4, r * 0.4)
    cr.save()
    cr.set_operator(draw.cairo.OPERATOR_CLEAR)
    cr.fill()
    cr.restore()
    draw.ellipse(cr, cx, cy, r * 0.4, r * 0.4)
    draw.stroke_path(cr, "gold", 2)


@recipe("compass_glow")
def compass_glow(cr, w, h, ctx, side=0):
    """The pulsing light over the side of the compass whose turn it is: a bright rim round that side's wedge
    and a faint wash inside it, so the wind's character stays readable through it."""
    check_side(ctx, side)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1
    angle = SIDE_ANGLE[side]
    cr.save()
    cr.set_line_join(draw.cairo.LINE_JOIN_ROUND)
    for width, alpha in ((9, 0.18), (6, 0.3), (3, 0.6), (1.5, 1.0)):
        wedge(cr, cx, cy, r * 0.42, r - 4, angle, math.pi / 4 - 0.06)
        draw.stroke_path(cr, "white" if width < 2 else "gold_light", width, alpha=alpha)
    cr.restore()
    wedge(cr, cx, cy, r * 0.42, r - 4, angle, math.pi / 4 - 0.06)
    draw.fill_path(cr, draw.radial(cx, cy, r * 0.42, r, [(0, "gold_light", 0.1), (0.8, "gold_light", 0.2),
                                                         (1, "white", 0.45)]))


def ringed_disc(cr, cx, cy, r, rim, inner, outer):
    """A disc of radius r in a gold ring `rim` wide, its middle shaded from `inner` to `outer`."""
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(cy - r, cy + r, "gold_light", "gold_dark"))
    draw.ellipse(cr, cx, cy, r - rim, r - rim)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.3, 0, r, [(0, inner), (1, outer)]))


@recipe("clock_disc")
def clock_disc(cr, w, h, ctx):
    """The dark disc the turn clock's digits sit on, with a gold ring."""
    ringed_disc(cr, w / 2, h / 2, min(w, h) / 2 - 1, 2.5, "#3a1a0c", "#120602")


@recipe("turn_ring")
def turn_ring(cr, w, h, ctx):
    """The ring a seat's turn timer reveals round its head: near white, so the tint the table gives it (green to
    red) shows true, with thin gold edges."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1
    band = r * 0.14
    draw.ellipse(cr, cx, cy, r - band / 2, r - band / 2)
    draw.stroke_path(cr, "gold_dark", band + 2)
    draw.ellipse(cr, cx, cy, r - band / 2, r - band / 2)
    draw.stroke_path(cr, draw.vertical(0, h, "white", "ivory_shade"), band)


# ---- the dice ------------------------------------------------------------------------------------------------


@recipe("dice_tray")
def dice_tray(cr, w, h, ctx):
    """The round felt tray the dice are thrown in: gold rim, jade felt sunk below it."""
    cx, cy = w / 2, h / 2
    rx, ry = w / 2 - 2, h / 2 - 2
    draw.ellipse(cr, cx, cy + 2, rx, ry)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.35))
    draw.ellipse(cr, cx, cy, rx, ry)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    draw.ellipse(cr, cx, cy, rx - 4, ry - 4)
    draw.fill_path(cr, draw.radial(cx, cy + ry * 0.2, 0, rx, [(0, "jade_light"), (0.7, "jade"), (1, "jade_deep")]))
    draw.ellipse(cr, cx, cy, rx * 0.55, ry * 0.55)
    draw.stroke_path(cr, "jade_light", 1, alpha=0.6)


@recipe("dice_dome")
def dice_dome(cr, w, h, ctx):
    """The glass dome laid over the dice tray: a clear shine on its upper left and a rim of light."""
    cx, cy = w / 2, h / 2
    rx, ry = w / 2 - 5, h / 2 - 5
    draw.ellipse(cr, cx, cy, rx, ry)
    draw.stroke_path(cr, "white", 2, alpha=0.45)
    cr.save()
    cr.translate(cx - rx * 0.3, cy - ry * 0.35)
    cr.rotate(-0.6)
    draw.ellipse(cr, 0, 0, rx * 0.45, ry * 0.16)
    draw.fill_path(cr, draw.radial(0, 0, 0, rx * 0.45, [(0, "white", 0.75), (1, "white", 0)]))
    cr.restore()
    draw.ellipse(cr, cx + rx * 0.45, cy + ry * 0.4, rx * 0.1, ry * 0.06)
    draw.fill_path(cr, draw.radial(cx + rx * 0.45, cy + ry * 0.4, 0, rx * 0.1, [(0, "white", 0.6), (1, "white", 0)]))


@recipe("dice_roll_frames")
def dice_roll_frames(cr, w, h, ctx, frame=0, frames=8):
    """A frame of a die tumbling: it spins an eighth round each frame and, turning over, shows its face
    foreshortened and its next face coming up, with a soft shadow under it."""
    die = get("die")
    faces = [1, 3, 2, 6, 4, 5, 3, 1]
    turn = frame / frames * 2 * math.pi
    over = abs(math.cos(frame * math.pi / 2 * 0.5))  # how square the face shows as the die rolls over
    s = min(w, h) * 0.7
    draw.ellipse(cr, w / 2 + 1, h / 2 + 2, s * 0.55, s * 0.5)
    draw.fill_path(cr, draw.radial(w / 2, h / 2, 0, s * 0.6, [(0, "black", 0.3), (1, "black", 0)]))
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.rotate(turn)
    cr.scale(1, 0.55 + 0.45 * over)
    cr.translate(-s / 2, -s / 2)
    die(cr, s, s, ctx, value=faces[frame % len(faces)])
    cr.restore()


# ---- the missing suit ------------------------------------------------------------------------------------------


def check_suit(ctx, suit):
    if suit not in SUIT_CHARS:
        ctx.fail(f"a suit is one of {', '.join(SUIT_CHARS)}, not '{suit}'")


@recipe("suit_button")
def suit_button(cr, w, h, ctx, suit="wan", state="normal"):
    """A round ivory button bearing one suit's character in its tile colour, on a gold ring with depth."""
    check_suit(ctx, suit)
    text, color = SUIT_CHARS[suit]
    r = min(w, h) / 2 - 2
    cx, cy = w / 2, h / 2 - 1
    sink = 2 if state == "pressed" else 0
    draw.ellipse(cr, cx, cy + 3, r, r - 1)
    draw.fill_path(cr, "wood_deep")
    draw.ellipse(cr, cx, cy + sink, r, r - 1)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    draw.ellipse(cr, cx, cy + sink, r - 4, r - 5)
    ground = [(0, "white"), (1, "ivory_shade")] if state != "pressed" else [(0, "ivory_shade"), (1, "ivory_edge")]
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.4 + sink, 0, r * 1.1, ground))
    draw.ellipse(cr, cx, cy + sink, r - 9, r - 10)
    draw.stroke_path(cr, palette.lighter(color, 0.4), 1.5, alpha=0.8)
    size = draw.fit_size(cr, text, "title", r * 1.1, r * 1.3, r * 1.2)
    draw.lettering(cr, text, cx, cy + sink, size, family="title", fill=color, outline="white",
                   outline_w=size * 0.08, shadow=False)


@recipe("suit_ring")
def suit_ring(cr, w, h, ctx, color="gold_light", width=0.12):
    """The bright ring that pulses out of the suggested suit's button."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1
    band = r * width
    draw.ellipse(cr, cx, cy, r - band, r - band)
    draw.stroke_path(cr, color, band * 2, alpha=0.5)
    draw.ellipse(cr, cx, cy, r - band, r - band)
    draw.stroke_path(cr, "white", band * 0.7, alpha=0.9)


# ---- the swap of three tiles -------------------------------------------------------------------------------------


@recipe("tile_trio")
def tile_trio(cr, w, h, ctx, view="lying_back", turn=0, gap=1, lift=0):
    """Three tiles side by side (`turn = 90`: stacked, as a side seat passes them), drawn by the tiles' body."""
    body = get("tile_body")
    for i in range(3):
        cr.save()
        if turn:
            th = (h - 2 * gap) / 3
            cr.translate(0, i * (th + gap))
            body(cr, w, th, ctx, view=view, turn=turn)
        else:
            tw = (w - 2 * gap) / 3
            cr.translate(i * (tw + gap), lift * (i % 2))
            body(cr, tw, h - lift, ctx, view=view)
        cr.restore()


def arrow_arc(cr, cx, cy, r, a0, a1, width, color, heads):
    """An arc arrow from angle a0 to a1 (radians, Cairo's direction) with a head at its end (and its start)."""
    if abs(a1 - a0) < 0.02:
        return
    cr.save()
    cr.set_line_cap(draw.cairo.LINE_CAP_ROUND)
    cr.new_path()
    (cr.arc if a1 > a0 else cr.arc_negative)(cx, cy, r, a0, a1)
    draw.stroke_path(cr, "wood_deep", width + 4, preserve=True, alpha=0.7)
    draw.stroke_path(cr, draw.linear(cx - r, cy - r, cx + r, cy + r, [(0, "gold_light"), (1, color)]), width)
    for a, sign in ((a1, 1 if a1 > a0 else -1),) + (((a0, -1 if a1 > a0 else 1),) if heads == 2 else ()):
        px, py = cx + r * math.cos(a), cy + r * math.sin(a)
        tx, ty = -math.sin(a) * sign, math.cos(a) * sign  # the tangent the head points along
        nx, ny = math.cos(a), math.sin(a)
        size = width * 1.8
        cr.move_to(px + tx * size, py + ty * size)
        cr.line_to(px - tx * size * 0.4 + nx * size, py - ty * size * 0.4 + ny * size)
        cr.line_to(px - tx * size * 0.4 - nx * size, py - ty * size * 0.4 - ny * size)
        cr.close_path()
        draw.fill_path(cr, color, preserve=True)
        draw.stroke_path(cr, "wood_deep", 1.5)
    cr.restore()


@recipe("swap_arrow_frames")
def swap_arrow_frames(cr, w, h, ctx, frame=0, frames=8, upward=True, heads=1, color="orange"):
    """A frame of the swap's direction art for the left half of the table (the right half is the same art
    flipped): an arc round the table's middle that grows from its start to its end. `upward` runs it from the
    bottom seat to the top one, else from the top down; `heads = 2` marks the swap across the table."""
    t = (frame + 1) / frames
    cx, cy = w, h / 2  # the middle of the table is the picture's right edge
    r = min(w - 10, h / 2 - 10)
    # the left half of a circle: below the middle (pi/2) round through the left (pi) to above it (3pi/2)
    start, end = (math.pi / 2 + 0.3, 3 * math.pi / 2 - 0.3) if upward else (3 * math.pi / 2 - 0.3, math.pi / 2 + 0.3)
    a = start + (end - start) * min(1, t * 1.1)
    glow = draw.radial(cx - r, cy, 0, r * 0.6, [(0, color, 0.25 * t), (1, color, 0)])
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, glow)
    arrow_arc(cr, cx, cy, r, start, a, max(6, w * 0.06), color, heads if t >= 1 else 1)


@recipe("titled_panel")
def titled_panel(cr, w, h, ctx, text="", style="lacquer"):
    """A panel of the shared frame with its title on a ribbon across its top edge."""
    ribbon_h = 46
    cr.save()
    cr.translate(0, ribbon_h / 2)
    get("frame")(cr, w, h - ribbon_h / 2, ctx, style=style)
    cr.restore()
    ribbon_w = min(w * 0.56, 300)
    cr.save()
    cr.translate((w - ribbon_w) / 2, 0)
    get("ribbon")(cr, ribbon_w, ribbon_h, ctx, text=text)
    cr.restore()


# ---- the start show ------------------------------------------------------------------------------------------------

WEDGE_COLORS = {0: ("jade", "jade_deep"), 1: ("red", "red_deep"), 2: ("blue", "blue_dark"), 3: ("purple", "purple_dark")}


@recipe("start_wedge")
def start_wedge(cr, w, h, ctx, side=0, head=None):
    """One of the four wedges of the hand-start show, pointing at the table's middle from its seat's edge, a
    lacquered panel in the seat's colour with a gold edge and a round socket where the seat's head sits (`head`,
    from the lower left corner, y up)."""
    check_side(ctx, side)
    apex = {0: (w / 2, 0), 1: (0, h / 2), 2: (w / 2, h), 3: (w, h / 2)}[side]
    base = {0: [(0, h), (w, h)], 1: [(w, 0), (w, h)], 2: [(0, 0), (w, 0)], 3: [(0, 0), (0, h)]}[side]
    light, dark = WEDGE_COLORS[side]

    def path():
        cr.move_to(*apex)
        cr.line_to(*base[0])
        cr.line_to(*base[1])
        cr.close_path()

    path()
    far = ((base[0][0] + base[1][0]) / 2, (base[0][1] + base[1][1]) / 2)
    draw.fill_path(cr, draw.linear(apex[0], apex[1], far[0], far[1], [(0, palette.lighter(light, 0.2)),
                                                                        (1, dark)]), preserve=True)
    draw.stroke_path(cr, "gold", 4)
    # a lattice of fine gold lines across the wedge, as on a lacquered screen
    cr.save()
    path()
    cr.clip()
    for k in range(-12, 13):
        cr.move_to(apex[0] + k * 40 - 600, apex[1] - 600)
        cr.line_to(apex[0] + k * 40 + 600, apex[1] + 600)
    draw.stroke_path(cr, "gold_light", 1, alpha=0.18)
    cr.restore()
    if head:
        hx, hy = head[0], h - head[1]
        draw.ellipse(cr, hx, hy, 44, 44)
        draw.fill_path(cr, draw.radial(hx, hy, 30, 60, [(0, "gold_light", 0.5), (1, "gold_light", 0)]))
        ringed_disc(cr, hx, hy, 40, 4, palette.darker(dark, 0.2), dark)


@recipe("desk_socket")
def desk_socket(cr, w, h, ctx):
    """A raised round button ground: a gold ring on a dark foot with a glossy jade middle, that a desk button's
    icon is laid on."""
    cx, cy, r = w / 2, h / 2 - 1, min(w, h) / 2 - 2
    draw.ellipse(cr, cx, cy + 2, r, r)
    draw.fill_path(cr, "wood_deep")
    ringed_disc(cr, cx, cy, r, 4, "jade_light", "jade_deep")
    draw.ellipse(cr, cx, cy - r * 0.45, r * 0.6, r * 0.32)
    draw.fill_path(cr, draw.linear(0, cy - r * 0.8, 0, cy - r * 0.1, [(0, "white", 0.4), (1, "white", 0)]))


@recipe("light_streak")
def light_streak(cr, w, h, ctx, color="gold_light"):
    """A thin streak of light, bright in the middle and fading to both ends."""
    cr.save()
    cr.translate(w / 2, h / 2)
    cr.scale(w / 2, h / 2)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, color, 0), (0.4, color, 0.7), (0.5, "white", 1),
                                                (0.6, color, 0.7), (1, color, 0)]))


# ---- kong wind and rain ----------------------------------------------------------------------------------------


@recipe("whirlwind_frames")
def whirlwind_frames(cr, w, h, ctx, frame=0, frames=8, color="jade_light"):
    """A frame of a whirlwind standing on its foot: stacked ellipses narrowing downwards, turning."""
    t = frame / frames
    rings = 9
    for i in range(rings):
        f = i / (rings - 1)
        y = h * (0.92 - 0.82 * f)
        rx = w * (0.1 + 0.36 * f)
        ry = h * (0.025 + 0.035 * f)
        shift = math.sin(t * 2 * math.pi + f * 3) * w * 0.06 * f
        cr.save()
        cr.translate(w / 2 + shift, y)
        cr.scale(rx, ry)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        draw.stroke_path(cr, "white", 2.6, alpha=0.35 + 0.4 * f)
        cr.save()
        cr.translate(w / 2 + shift, y)
        cr.scale(rx, ry)
        phase = t * 2 * math.pi * 2 + i
        cr.arc(0, 0, 1, phase, phase + 2.2)
        cr.restore()
        draw.stroke_path(cr, color, 3.2, alpha=0.8)
    # leaves caught in the wind
    for k in range(4):
        a = t * 2 * math.pi + k * math.pi / 2
        lx = w / 2 + math.cos(a) * w * 0.36
        ly = h * (0.3 + 0.12 * k) + math.sin(a) * h * 0.03
        cr.save()
        cr.translate(lx, ly)
        cr.rotate(a)
        cr.scale(w * 0.05, w * 0.022)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        draw.fill_path(cr, "green_ok_light" if k % 2 else "gold")


@recipe("rain_frames")
def rain_frames(cr, w, h, ctx, frame=0, frames=6, color="blue_light"):
    """A frame of slanting rain falling: drops move down a sixth of their spacing each frame and splash at
    the foot."""
    t = frame / frames
    cols = 8
    for c in range(cols):
        for k in range(-1, 4):
            x = w * (c + 0.5) / cols + (k * 7) % 11 - 5
            y = ((k + t) * h / 3 + c * 13) % (h * 1.05) - 10
            cr.move_to(x, y)
            cr.line_to(x - 4, y + h * 0.14)
            cr.set_line_cap(draw.cairo.LINE_CAP_ROUND)
            draw.stroke_path(cr, draw.linear(x, y, x - 4, y + h * 0.14, [(0, color, 0), (1, "white", 0.9)]), 2.2)
    for c in range(cols // 2):
        x = w * (c * 2 + 1 + (frame % 2)) / cols
        r = 3 + 5 * ((t * 2 + c * 0.3) % 1)
        draw.ellipse(cr, x, h - 5, r, r * 0.35)
        draw.stroke_path(cr, "white", 1.2, alpha=0.8 * (1 - ((t * 2 + c * 0.3) % 1)))


@recipe("water_glow")
def water_glow(cr, w, h, ctx, color="blue_light"):
    """The glow of water on the table under the rain: a flat blue ellipse with ripples."""
    draw.ellipse(cr, w / 2, h / 2, w / 2 - 1, h / 2 - 1)
    draw.fill_path(cr, draw.radial(w / 2, h / 2, 0, w / 2, [(0, "white", 0.7), (0.4, color, 0.55), (1, color, 0)]))
    for k in (0.35, 0.6, 0.85):
        draw.ellipse(cr, w / 2, h / 2, w / 2 * k, h / 2 * k)
        draw.stroke_path(cr, "white", 1.2, alpha=0.5 * (1 - k) + 0.1)


# ---- the win's lights ------------------------------------------------------------------------------------------


def bolt_path(cr, x0, y0, x1, y1, seed, segments=7, jag=0.18):
    cr.move_to(x0, y0)
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length, (x1 - x0) / length
    for i in range(1, segments):
        f = i / segments
        off = math.sin(seed * 7.3 + i * 2.9) * length * jag * (1 - abs(0.5 - f))
        cr.line_to(x0 + (x1 - x0) * f + nx * off, y0 + (y1 - y0) * f + ny * off)
    cr.line_to(x1, y1)


@recipe("lightning_frames")
def lightning_frames(cr, w, h, ctx, frame=0, frames=8, color="blue_light", bolts=2, across=False, seed=0):
    """A frame of lightning: bolts flicker from the top to the foot (`across`: from left to right), brightest
    in the middle frames and gone in the last."""
    life = math.sin(math.pi * (frame + 1) / (frames + 1))
    for b in range(bolts):
        s = seed + frame * 3 + b * 5
        if across:
            y = h * (0.3 + 0.4 * ((b + frame) % 2))
            x0, y0, x1, y1 = 2, y, w - 2, h - y
        else:
            x = w * (0.3 + 0.4 * b / max(1, bolts - 1)) if bolts > 1 else w / 2
            x0, y0, x1, y1 = x + math.sin(s) * w * 0.1, 2, w / 2 + math.cos(s) * w * 0.15, h - 2
        cr.save()
        cr.set_line_join(draw.cairo.LINE_JOIN_ROUND)
        for width, col, alpha in ((9, color, 0.25), (4.5, color, 0.7), (1.8, "white", 1.0)):
            cr.new_path()
            bolt_path(cr, x0, y0, x1, y1, s)
            draw.stroke_path(cr, col, width, alpha=alpha * life)
        cr.restore()


@recipe("circle_light_frames")
def circle_light_frames(cr, w, h, ctx, frame=0, frames=10, color="gold_light", ground=False):
    """A frame of the light round a winning tile: a pillar of light rising from a ring on the table
    (`ground`: only the ring on the table, widening and fading)."""
    t = (frame + 1) / frames
    cx = w / 2
    if ground:
        ry = h * 0.35 * (0.4 + 0.6 * t)
        rx = w * 0.48 * (0.4 + 0.6 * t)
        draw.ellipse(cr, cx, h / 2, rx, ry)
        draw.stroke_path(cr, color, 5 * (1 - t) + 1.5, alpha=1 - t * 0.7)
        draw.ellipse(cr, cx, h / 2, rx * 0.7, ry * 0.7)
        draw.fill_path(cr, draw.radial(cx, h / 2, 0, rx * 0.7, [(0, "white", 0.6 * (1 - t)), (1, color, 0)]))
        return
    top = h * (1 - min(1, t * 1.4))
    cr.rectangle(w * 0.18, top, w * 0.64, h - top - h * 0.08)
    draw.fill_path(cr, draw.linear(w * 0.18, 0, w * 0.82, 0, [(0, color, 0), (0.5, "white", 0.75 * (1.2 - t)),
                                                             (1, color, 0)]))
    draw.ellipse(cr, cx, h - h * 0.08, w * 0.45, h * 0.06)
    draw.fill_path(cr, draw.radial(cx, h - h * 0.08, 0, w * 0.45, [(0, "white", 0.9), (1, color, 0)]))
    for k in range(5):
        y = h - (h * ((t + k * 0.2) % 1))
        x = w * (0.28 + 0.11 * k)
        draw.ellipse(cr, x, y, 2.2, 2.2)
        draw.fill_path(cr, "white")


@recipe("screen_edge_light")
def screen_edge_light(cr, w, h, ctx, color="gold_light"):
    """The light thrown up from the bottom left corner of the screen when I win."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.radial(0, h, 0, max(w, h), [(0, "white", 0.8), (0.25, color, 0.55), (1, color, 0)]))


@recipe("flower_frames")
def flower_frames(cr, w, h, ctx, frame=0, frames=12, color="red_light", core="gold"):
    """A frame of a plum flower opening and turning as it falls: petals grow from a bud, then fade."""
    t = (frame + 1) / frames
    grow = min(1, t * 2)
    fade = 1 if t < 0.7 else max(0.25, (1 - t) / 0.3)
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 2
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(t * math.pi * 0.8)
    for k in range(5):
        cr.save()
        cr.rotate(k * 2 * math.pi / 5)
        cr.translate(0, -r * 0.5 * grow)
        cr.scale(r * 0.42 * grow + 0.5, r * 0.5 * grow + 0.5)
        cr.arc(0, 0, 1, 0, 2 * math.pi)
        cr.restore()
        draw.fill_path(cr, draw.radial(0, 0, 0, r, [(0, "white", fade), (0.7, color, fade),
                                                    (1, palette.darker(color, 0.2), fade)]))
    draw.ellipse(cr, 0, 0, r * 0.2, r * 0.2)
    draw.fill_path(cr, draw.radial(0, 0, 0, r * 0.2, [(0, "gold_light", fade), (1, core, fade)]))
    cr.restore()


# ---- the flower-pig check ----------------------------------------------------------------------------------------


@recipe("pig_frames")
def pig_frames(cr, w, h, ctx, frame=0, frames=8):
    """A frame of the flower pig: a round pink piglet with a flower on its head, hopping and landing."""
    t = frame / frames
    hop = abs(math.sin(t * math.pi * 2)) * h * 0.1
    squash = 1 - 0.08 * math.cos(t * math.pi * 4)
    cx, cy = w / 2, h * 0.58 - hop
    r = min(w, h) * 0.33
    pink, pink_dark = "#f7a8b8", "#d86f86"
    draw.ellipse(cr, cx, h * 0.92, r * (0.9 - hop / h), r * 0.18)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.25))
    for sx in (-1, 1):  # ears
        cr.move_to(cx + sx * r * 0.35, cy - r * 0.8)
        cr.line_to(cx + sx * r * 0.8, cy - r * 1.15)
        cr.line_to(cx + sx * r * 0.75, cy - r * 0.5)
        cr.close_path()
        draw.fill_path(cr, pink_dark)
    cr.save()
    cr.translate(cx, cy)
    cr.scale(1 / squash, squash)
    draw.ellipse(cr, 0, 0, r, r * 0.92)
    cr.restore()
    draw.fill_path(cr, draw.radial(cx - r * 0.3, cy - r * 0.4, 0, r * 1.3, [(0, "#ffd6df"), (1, pink)]),
                   preserve=True)
    draw.stroke_path(cr, pink_dark, 1.6)
    draw.ellipse(cr, cx, cy + r * 0.2, r * 0.38, r * 0.26)  # snout
    draw.fill_path(cr, pink_dark, preserve=True)
    draw.stroke_path(cr, "#b04a63", 1)
    for sx in (-1, 1):
        draw.ellipse(cr, cx + sx * r * 0.13, cy + r * 0.2, r * 0.06, r * 0.09)
        draw.fill_path(cr, "#7a2a3c")
        draw.ellipse(cr, cx + sx * r * 0.42, cy - r * 0.22, r * 0.09, r * 0.11)  # eyes
        draw.fill_path(cr, "ink")
        draw.ellipse(cr, cx + sx * r * 0.42 + r * 0.03, cy - r * 0.26, r * 0.03, r * 0.03)
        draw.fill_path(cr, "white")
        draw.ellipse(cr, cx + sx * r * 0.62, cy + r * 0.1, r * 0.12, r * 0.07)  # cheeks
        draw.set_color(cr, "red_light", 0.5)
        cr.fill()
    # the flower on its head
    fx, fy = cx + r * 0.3, cy - r * 0.85
    for k in range(5):
        a = k * 2 * math.pi / 5 + t
        draw.ellipse(cr, fx + math.cos(a) * r * 0.16, fy + math.sin(a) * r * 0.16, r * 0.13, r * 0.13)
        draw.fill_path(cr, "red")
    draw.ellipse(cr, fx, fy, r * 0.09, r * 0.09)
    draw.fill_path(cr, "gold_light")


# ---- the matching view's searching heads -------------------------------------------------------------------------


@recipe("search_head_frames")
def search_head_frames(cr, w, h, ctx, frame=0, frames=8, ground="jade", who="boy"):
    """A frame of a seat still searching for a player: a flat figure's silhouette in a round socket, a
    magnifier circling over it."""
    t = frame / frames
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1
    light, main, dark, _ = face_colors(ground, "normal")
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.3, 0, r * 1.2, [(0, light), (1, dark)]))
    cr.save()
    draw.ellipse(cr, cx, cy, r - 1, r - 1)
    cr.clip()
    figure = palette.darker(main, 0.45)
    if who == "girl":  # long hair behind the head and down to the shoulders
        draw.rounded_rect(cr, cx - r * 0.44, cy - r * 0.6, r * 0.88, r * 0.95, r * 0.4)
        draw.fill_path(cr, palette.darker(main, 0.6))
    draw.ellipse(cr, cx, cy + r * 0.75, r * 0.7, r * 0.5)  # shoulders
    draw.fill_path(cr, figure)
    draw.ellipse(cr, cx, cy - r * 0.18, r * 0.32, r * 0.35)  # head
    draw.fill_path(cr, figure)
    cr.restore()
    draw.outlined_text(cr, "?", cx, cy - r * 0.15, r * 0.55, family="label", fill="gold_light", outline="wood_deep")
    a = t * 2 * math.pi
    mx, my = cx + math.cos(a) * r * 0.35, cy + math.sin(a) * r * 0.3
    draw.ellipse(cr, mx, my, r * 0.24, r * 0.24)
    draw.fill_path(cr, draw.radial(mx, my, 0, r * 0.24, [(0, "white", 0.45), (1, "white", 0.15)]), preserve=True)
    draw.stroke_path(cr, "gold", 2.5)
    cr.move_to(mx + r * 0.17, my + r * 0.17)
    cr.line_to(mx + r * 0.36, my + r * 0.36)
    cr.set_line_cap(draw.cairo.LINE_CAP_ROUND)
    draw.stroke_path(cr, "wood_dark", 4)

"""The two-player table's win show and hand result: the dragon emblem's layers, the bursts of light, the result
panel's ground, band, stamps, clouds and rain, the fan rows' plate and the buttons with room for a countdown."""
import math

from .. import draw, palette
from . import recipe
from .buttons import caption_on, check_style, raised
from .objects import sparkle_star


@recipe("dragon_rays")
def dragon_rays(cr, w, h, ctx, count=24):
    """The turning back of the dragon emblem: a gold sun of alternating long and short rays."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    for k in range(count):
        a = k * 2 * math.pi / count
        rr = r if k % 2 == 0 else r * 0.72
        half = math.pi / count * 0.5
        cr.move_to(cx + math.cos(a - half) * r * 0.3, cy + math.sin(a - half) * r * 0.3)
        cr.line_to(cx + math.cos(a) * rr, cy + math.sin(a) * rr)
        cr.line_to(cx + math.cos(a + half) * r * 0.3, cy + math.sin(a + half) * r * 0.3)
        cr.close_path()
    draw.fill_path(cr, draw.radial(cx, cy, r * 0.2, r, [(0, "gold_light", 0.95), (0.6, "gold", 0.6),
                                                        (1, "orange", 0)]))


@recipe("dragon_disc")
def dragon_disc(cr, w, h, ctx):
    """The emblem's medallion: a jade disc in a gold ring with a ring of cloud scrolls."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.vertical(cy - r, cy + r, "gold_light", "gold_dark"))
    draw.ellipse(cr, cx, cy, r * 0.88, r * 0.88)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.3, 0, r, [(0, "jade_light"), (0.7, "jade"), (1, "jade_deep")]))
    for k in range(12):
        a = k * math.pi / 6
        x, y = cx + math.cos(a) * r * 0.74, cy + math.sin(a) * r * 0.74
        cr.new_sub_path()
        cr.arc(x, y, r * 0.07, a, a + math.pi * 1.5)
        draw.stroke_path(cr, "gold", max(1.5, r * 0.025))
    draw.ellipse(cr, cx, cy, r * 0.62, r * 0.62)
    draw.stroke_path(cr, "gold_light", max(1.5, r * 0.02))


@recipe("flash_ring")
def flash_ring(cr, w, h, ctx, color="gold_light"):
    """A bright ring of light that the emblem throws out as it lands."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    cr.set_source(draw.radial(cx, cy, r * 0.55, r, [(0, color, 0), (0.45, "white", 0.9), (0.6, color, 0.7),
                                                    (1, color, 0)]))
    cr.paint()


def dragon_body(cr, cx, cy, r, width):
    """A dragon coiled around the emblem's middle: a tapering body of scales with a head and a curled tail."""
    steps = 60
    for i in range(steps):
        t = i / (steps - 1)
        a = -math.pi * 0.35 + t * math.pi * 1.75
        rr = r * (0.95 - 0.18 * t) + math.sin(t * math.pi * 6) * r * 0.05
        x, y = cx + math.cos(a) * rr, cy + math.sin(a) * rr
        s = width * (1.0 - 0.7 * t)
        draw.ellipse(cr, x, y, s, s)
        draw.fill_path(cr, draw.radial(x - s * 0.3, y - s * 0.3, 0, s, [(0, "gold_light"), (0.7, "gold"),
                                                                         (1, "gold_dark")]))
    a = -math.pi * 0.35
    hx, hy = cx + math.cos(a) * r * 0.95, cy + math.sin(a) * r * 0.95
    draw.ellipse(cr, hx, hy, width * 1.5, width * 1.2)  # the head
    draw.fill_path(cr, draw.vertical(hy - width, hy + width, "gold_light", "gold_dark"), preserve=True)
    draw.stroke_path(cr, "red_deep", 1.5)
    draw.ellipse(cr, hx + width * 0.5, hy - width * 0.3, width * 0.28, width * 0.28)  # its eye
    draw.fill_path(cr, "red")
    for sx in (-1, 1):  # horns
        cr.move_to(hx - width * 0.4, hy - width * 0.8)
        cr.line_to(hx - width * (1.6 + 0.4 * sx), hy - width * (2.2 - 0.3 * sx))
        draw.stroke_path(cr, "gold_dark", max(1.5, width * 0.3))
    cr.move_to(hx + width * 1.2, hy + width * 0.4)  # whiskers
    cr.curve_to(hx + width * 2.4, hy + width * 0.2, hx + width * 2.8, hy + width * 1.6, hx + width * 3.4,
                hy + width * 1.2)
    draw.stroke_path(cr, "gold_light", max(1, width * 0.18))


@recipe("dragon_emblem")
def dragon_emblem(cr, w, h, ctx, text="胡", flash=False):
    """The emblem's heart: a vermilion seal with a gold character and a dragon coiled around it; as a flash, the
    same shape in white-gold light, for the moment it lands."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 2
    if flash:
        cr.set_source(draw.radial(cx, cy, 0, r, [(0, "white", 0.95), (0.5, "gold_light", 0.7), (1, "gold", 0)]))
        cr.paint()
        draw.lettering(cr, text, cx, cy, r * 0.9, family="title", fill="white", outline="gold", glow="gold_light")
        return
    dragon_body(cr, cx, cy, r * 0.82, r * 0.1)
    draw.ellipse(cr, cx, cy, r * 0.52, r * 0.52)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.2, 0, r * 0.6, [(0, "red_light"), (1, "red_dark")]), preserve=True)
    draw.stroke_path(cr, "gold", max(2, r * 0.04))
    draw.lettering(cr, text, cx, cy, r * 0.62, family="title", gradient=["gold_light", "gold", "gold_dark"],
                   outline="red_deep", glow="gold_light")


@recipe("spark_burst_frames")
def spark_burst_frames(cr, w, h, ctx, frame=0, frames=8, color="gold_light", rays=10):
    """Frame of a burst of light: a flash that widens into a ring of sparks flying out and fading."""
    t = (frame + 0.5) / frames
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    fade = 1 - t
    cr.set_source(draw.radial(cx, cy, 0, r * (0.3 + 0.5 * t), [(0, "white", 0.9 * fade), (0.5, color, 0.5 * fade),
                                                                (1, color, 0)]))
    cr.paint()
    cr.new_path()
    cr.arc(cx, cy, r * (0.25 + 0.65 * t), 0, 2 * math.pi)
    draw.stroke_path(cr, draw.cairo.SolidPattern(*palette.color(color), 0.8 * fade), max(1.5, r * 0.08 * fade))
    for k in range(rays):
        a = k * 2 * math.pi / rays + t * 0.6
        d = r * (0.2 + 0.72 * t)
        sparkle_star(cr, cx + math.cos(a) * d, cy + math.sin(a) * d, r * 0.16 * (1.2 - t), "white", fade)


@recipe("light_pillar_frames")
def light_pillar_frames(cr, w, h, ctx, frame=0, frames=8, color="gold_light"):
    """Frame of a pillar of light rising from the winning tile: it shoots up from the bottom, widens and fades."""
    t = (frame + 0.5) / frames
    top = h * (1 - min(1.0, t * 1.8))
    half = w * (0.12 + 0.3 * t)
    fade = 1 - max(0.0, t - 0.4) / 0.6
    cr.rectangle(w / 2 - half, top, half * 2, h - top)
    cr.set_source(draw.linear(w / 2 - half, 0, w / 2 + half, 0, [(0, color, 0), (0.5, "white", 0.9 * fade),
                                                                 (1, color, 0)]))
    cr.fill()
    cr.set_source(draw.radial(w / 2, h, 0, w / 2, [(0, "white", 0.9 * fade), (0.6, color, 0.4 * fade),
                                                    (1, color, 0)]))
    cr.paint()
    for k in range(5):
        y = h - (h - top) * ((k * 0.23 + t) % 1.0)
        sparkle_star(cr, w / 2 + math.sin(k * 2.1) * half * 0.8, y, w * 0.06, "white", 0.8 * fade)


@recipe("end_ground")
def end_ground(cr, w, h, ctx):
    """The result panel's ground: the table's felt under a dark veil, lighter in the middle, with a faint lattice."""
    cr.set_source(draw.radial(w / 2, h * 0.45, 0, max(w, h) * 0.7, [(0, "jade_dark"), (0.6, "jade_deep"),
                                                                   (1, "#020806")]))
    cr.paint()
    step = 40
    for x in range(0, int(w) + step, step):
        cr.move_to(x, 0)
        cr.line_to(x - h * 0.5, h)
        cr.move_to(x - h * 0.5, 0)
        cr.line_to(x, h)
    draw.stroke_path(cr, draw.cairo.SolidPattern(*palette.color("gold"), 0.05), 1)


@recipe("end_band")
def end_band(cr, w, h, ctx):
    """The stretchable band the winner's result sits on: dark lacquer with gold rules near its top and bottom."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.vertical(0, h, palette.mix("wood_deep", "black", 0.2), "wood_deep"))
    cr.rectangle(0, 0, w, h)
    cr.set_source(draw.cairo.SolidPattern(*palette.color("wood_dark"), 0.6))
    cr.fill()
    for y, color in ((1, "gold"), (4, "gold_dark"), (h - 5, "gold_dark"), (h - 2, "gold")):
        cr.rectangle(0, y, w, 1.5)
        draw.fill_path(cr, color)


@recipe("result_stamp")
def result_stamp(cr, w, h, ctx, text="胜利", won=True):
    """The result's big word on a banner: gold on vermilion for a win, pale on slate blue for a loss."""
    ground = ("red_light", "red_dark") if won else ("blue", "blue_dark")
    tail = h * 0.5
    cr.move_to(tail, h * 0.18)
    cr.line_to(w - tail, h * 0.18)
    cr.line_to(w - 4, h * 0.5)
    cr.line_to(w - tail, h * 0.82)
    cr.line_to(tail, h * 0.82)
    cr.line_to(4, h * 0.5)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(h * 0.18, h * 0.82, *ground), preserve=True)
    draw.stroke_path(cr, "gold" if won else "grey_light", max(2, h * 0.04))
    gradient = ["gold_light", "gold", "gold_dark"] if won else ["white", "grey_light", "grey"]
    draw.lettering(cr, text, w / 2, h / 2, h * 0.62, family="title", gradient=gradient,
                   outline="red_deep" if won else "blue_dark", letter_spacing=h * 0.1)


@recipe("seal_stamp")
def seal_stamp(cr, w, h, ctx, text="破产", color="red"):
    """A round ink seal with a double rim and its word, slightly turned, as if stamped on the panel."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 3
    cr.translate(cx, cy)
    cr.rotate(math.radians(-12))
    for rr, width in ((r, max(2, r * 0.08)), (r * 0.84, max(1, r * 0.03))):
        cr.new_path()
        cr.arc(0, 0, rr, 0, 2 * math.pi)
        draw.stroke_path(cr, draw.cairo.SolidPattern(*palette.color(color), 0.9), width)
    size = draw.fit_size(cr, text, "title", r * 0.7, r * 1.5, r * 0.9)
    draw.lettering(cr, text, 0, 0, size, family="title", fill=color, outline="cream", outline_w=1.5)


@recipe("cloud_puff")
def cloud_puff(cr, w, h, ctx, color="grey_light", shade="grey"):
    """A dark rain cloud of overlapping puffs with a shaded underside."""
    puffs = [(0.22, 0.62, 0.2), (0.4, 0.45, 0.26), (0.62, 0.42, 0.24), (0.8, 0.6, 0.18), (0.5, 0.68, 0.22)]
    for px, py, pr in puffs:
        draw.ellipse(cr, w * px, h * py, w * pr, h * pr * 1.5)
        draw.fill_path(cr, draw.vertical(0, h, color, shade))
    cr.rectangle(w * 0.1, h * 0.7, w * 0.8, h * 0.2)
    draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color(shade), 0.0))


@recipe("rain_streaks")
def rain_streaks(cr, w, h, ctx, color="blue_light"):
    """Falling rain: slanted streaks in three columns, lighter at their heads."""
    cr.set_line_cap(draw.cairo.LINE_CAP_ROUND)
    for k in range(9):
        x = w * (0.1 + 0.4 * (k % 3)) + (k // 3) * 4
        y = h * ((k * 0.37) % 1.0) * 0.7
        length = h * 0.22
        cr.move_to(x, y)
        cr.line_to(x - length * 0.15, y + length)
        cr.set_source(draw.linear(x, y, x, y + length, [(0, "white", 0.8), (1, color, 0.2)]))
        cr.set_line_width(2)
        cr.stroke()


@recipe("fan_row_plate")
def fan_row_plate(cr, w, h, ctx):
    """The plate of one scoring pattern's row: a dark rounded bar with a thin gold edge."""
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, h * 0.3)
    draw.fill_path(cr, draw.vertical(0, h, palette.mix("wood_dark", "black", 0.3), "wood_deep"), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.2)
    cr.rectangle(w * 0.6, h * 0.2, 1, h * 0.6)
    draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color("gold"), 0.35))


@recipe("end_button")
def end_button(cr, w, h, ctx, text, style="red", state="normal", room=0.3):
    """A result panel's button: a raised button whose caption keeps to the left, leaving `room` (a share of the
    width) at its right end for the continue countdown; no room centres the caption."""
    check_style(ctx, style, state)
    r = h * 0.3
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, r + 1)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    x, fy, fw, fh = raised(cr, 2.5, 2.5, w - 5, h - 5, r - 1, style, state, max(3, round(h * 0.1)))
    if room > 0:
        cr.new_path()
        cr.arc(x + fw * (1 - room / 2), fy + fh / 2, fh * 0.34, 0, 2 * math.pi)
        draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color("black"), 0.25))
    text_w = fw * (1 - room) * 0.85
    cx = x + fw * (1 - room) / 2 + (fw * 0.04 if room > 0 else 0)
    from .buttons import face_colors
    caption_on(cr, text, cx, fy + fh / 2, text_w, fh * 0.55, face_colors(style, state)[3], style)


@recipe("tip_bubble")
def tip_bubble(cr, w, h, ctx, text):
    """A tip above a button: a cream bubble with a point at the bottom middle."""
    body = h - 10
    draw.rounded_rect(cr, 1, 1, w - 2, body - 2, 10)
    cr.move_to(w / 2 - 9, body - 2)
    cr.line_to(w / 2, h - 1)
    cr.line_to(w / 2 + 9, body - 2)
    draw.fill_path(cr, draw.vertical(0, body, "cream", "parchment"), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.5)
    draw.rounded_rect(cr, 1, 1, w - 2, body - 2, 10)
    draw.fill_path(cr, draw.vertical(0, body, "cream", "parchment"))
    draw.plain_text(cr, text, w / 2, body / 2, min(18, body * 0.5), fill="brown_text", max_w=w - 16)

"""The two-player table's seats: the lacquered seat plate the head, name and gold sit on, the socket under a head,
the marks of banker, ready and room owner, and the lights that play round a fine head frame."""
import math

from .. import draw, palette
from . import recipe


@recipe("seat_plate")
def seat_plate(cr, w, h, ctx, head=35):
    """A dark lacquer plate with a gold rim, round at its left end where the head sits, with a warm lit band under
    the name and a darker well under the numbers."""
    r = h / 2 - 2
    draw.rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, r)
    draw.fill_path(cr, draw.vertical(0, h, "wood", "wood_deep"), preserve=True)
    draw.stroke_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"), 2)
    draw.rounded_rect(cr, head * 2 - 2, h * 0.5 + 1, w - head * 2 - 6, h * 0.42, h * 0.2)
    draw.fill_path(cr, draw.cairo.SolidPattern(*palette.color("wood_deep"), 0.75))
    draw.rounded_rect(cr, 5, 4, w - 10, h * 0.28, h * 0.14)
    draw.fill_path(cr, draw.linear(0, 4, 0, 4 + h * 0.28, [(0, "white", 0.18), (1, "white", 0.02)]))
    draw.ellipse(cr, head, h / 2, r + 1, r + 1)
    draw.fill_path(cr, draw.radial(head, h / 2, 0, r + 1, [(0, "jade_dark"), (1, "jade_deep")]), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.2)


@recipe("head_socket")
def head_socket(cr, w, h, ctx):
    """The round jade socket a head picture stands in, rimmed in gold."""
    r = min(w, h) / 2 - 1.5
    draw.ellipse(cr, w / 2, h / 2, r, r)
    draw.fill_path(cr, draw.radial(w / 2, h * 0.4, 0, r, [(0, "jade"), (1, "jade_deep")]), preserve=True)
    draw.stroke_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"), 2)


@recipe("seat_mark")
def seat_mark(cr, w, h, ctx, text="庄", fill="red"):
    """A round seal with one character: the banker's mark."""
    r = min(w, h) / 2 - 1
    draw.ellipse(cr, w / 2, h / 2, r, r)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    draw.ellipse(cr, w / 2, h / 2, r * 0.82, r * 0.82)
    draw.fill_path(cr, draw.radial(w / 2, h * 0.35, 0, r, [(0, palette.lighter(fill, 0.25)),
                                                          (1, palette.darker(fill, 0.3))]))
    draw.lettering(cr, text, w / 2, h / 2, r * 1.15, family="title", outline="red_deep",
                   gradient=("white", "gold_light", "gold"), max_w=r * 1.5, max_h=r * 1.5)


def _rimmed_plate(cr, bw, bh, fill, radius, inner_radius, inset, outer, inner):
    """A rounded plate centred on the origin, shaded top to bottom, in a cream rim with a fainter one inset."""
    draw.rounded_rect(cr, -bw / 2, -bh / 2, bw, bh, radius)
    draw.fill_path(cr, draw.vertical(-bh / 2, bh / 2, palette.lighter(fill, 0.2), palette.darker(fill, 0.25)),
                   preserve=True)
    draw.stroke_path(cr, "cream", outer)
    draw.rounded_rect(cr, -bw / 2 + inset, -bh / 2 + inset, bw - 2 * inset, bh - 2 * inset, inner_radius)
    draw.stroke_path(cr, "cream", inner, alpha=0.7)


@recipe("seat_stamp")
def seat_stamp(cr, w, h, ctx, text="准备", fill="green_ok"):
    """A tilted stamp with a word in a double rim: the ready mark and the owner's mark."""
    cr.translate(w / 2, h / 2)
    cr.rotate(-0.18)
    bw, bh = w * 0.84, h * 0.6
    _rimmed_plate(cr, bw, bh, fill, bh * 0.25, bh * 0.18, inset=4, outer=2, inner=1)
    draw.lettering(cr, text, 0, 0, bh * 0.56, family="title", fill="white", outline=palette.darker(fill, 0.5),
                   max_w=bw - 12, max_h=bh - 8)


@recipe("seat_seal")
def seat_seal(cr, w, h, ctx, text="准备", fill="green_ok"):
    """An upright seal with its word written top to bottom, narrow enough to stand beside a six-figure gold count
    without covering it: the ready mark."""
    cr.translate(w / 2, h / 2)
    cr.rotate(-0.06)
    bw, bh = w - 4, h - 4
    _rimmed_plate(cr, bw, bh, fill, bw * 0.22, bw * 0.16, inset=3, outer=1.6, inner=0.8)
    cell = (bh - 8) / len(text)
    for i, letter in enumerate(text):
        draw.lettering(cr, letter, 0, -bh / 2 + 4 + cell * (i + 0.5), cell * 0.92, family="title", fill="white",
                       outline=palette.darker(fill, 0.5), max_w=bw - 8, max_h=cell)


@recipe("frame_sweep")
def frame_sweep(cr, w, h, ctx, color="gold_light"):
    """Two opposite arcs of light round a head frame; turned half a turn a second they seem to run round it."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    for start in (0, math.pi):
        for k in range(10):
            a0 = start + k * 0.09
            cr.arc(cx, cy, r, a0, a0 + 0.1)
            draw.stroke_path(cr, color, 5 - k * 0.35, alpha=0.9 - k * 0.08)
    for start in (0, math.pi):
        x, y = cx + r * math.cos(start + 0.9), cy + r * math.sin(start + 0.9)
        cr.set_source(draw.radial(x, y, 0, 7, [(0, "white", 0.95), (1, color, 0)]))
        cr.arc(x, y, 7, 0, 2 * math.pi)
        cr.fill()


@recipe("frame_aura")
def frame_aura(cr, w, h, ctx, frame=0, frames=8, color="gold_light", core="white", flames=6):
    """A frame of the light that plays round a special head frame: tongues of light that rise and fall round the
    ring, travelling a step on at every frame."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 9
    t = frame / max(1, frames)
    for k in range(flames):
        a = 2 * math.pi * (k / flames + t / flames)
        lift = 5 + 4 * math.sin(2 * math.pi * (t * 2 + k / flames))
        x, y = cx + (r + lift) * math.cos(a), cy + (r + lift) * math.sin(a)
        cr.set_source(draw.radial(x, y, 0, 8, [(0, core, 0.95), (0.35, color, 0.8), (1, color, 0)]))
        cr.arc(x, y, 8, 0, 2 * math.pi)
        cr.fill()
    cr.arc(cx, cy, r + 2, 0, 2 * math.pi)
    draw.stroke_path(cr, color, 2, alpha=0.35 + 0.25 * math.sin(2 * math.pi * t))


@recipe("seat_arrival")
def seat_arrival(cr, w, h, ctx, frame=0, frames=8, color="gold_light"):
    """A frame of the ring of light that opens where a player sits down, fading as it widens."""
    t = (frame + 1) / frames
    cx, cy = w / 2, h / 2
    r = (min(w, h) / 2 - 4) * (0.3 + 0.7 * t)
    cr.arc(cx, cy, r, 0, 2 * math.pi)
    draw.stroke_path(cr, color, 6 * (1 - t) + 1.5, alpha=1 - t * 0.8)
    for k in range(8):
        a = k * math.pi / 4 + t * 0.6
        x, y = cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a)
        cr.set_source(draw.radial(x, y, 0, 5, [(0, "white", 1 - t * 0.7), (1, color, 0)]))
        cr.arc(x, y, 5, 0, 2 * math.pi)
        cr.fill()

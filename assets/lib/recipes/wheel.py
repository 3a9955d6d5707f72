"""The wheel table's own look: the 28 tile slots of the ring (a tile lit and the same tile dark), the slots'
frames, the backdrop with the ring's track and the eleven areas, the table's front, the area names and the
areas' lights. The tiles are the hall's tiles (the faces of assets/lib/recipes/tiles.py on an ivory body); the
four special slots carry their own seals.
"""
import math

from .. import draw, palette
from . import backgrounds, betting, objects, recipe, tiles

# The slot kinds by the letter the pictures are named with and the number after it.
# w: characters one to four; f: the four winds; t: the golden dragon, banker pays all, the green dragon,
# banker takes all.
SLOT_FACES = {
    "w": {1: "wan1", 2: "wan2", 3: "wan3", 4: "wan4"},
    "f": {1: "east", 2: "south", 3: "west", 4: "north"},
}
SPECIALS = {  # text, body colour light/main/dark, ink
    1: ("發", ("gold_light", "gold", "gold_dark"), "red_deep"),  # the golden dragon
    2: ("通赔", ("red_light", "red", "red_dark"), "gold_light"),  # banker pays all
    3: ("發", ("ivory", "ivory", "ivory_shade"), "tile_green"),  # the green dragon
    4: ("通杀", ("grey", "grey_dark", "ink"), "gold_light"),  # banker takes all
}


def slot_body(cr, w, h, face=("ivory", "ivory", "ivory_shade")):
    """An upright tile seen from the front: a face over a green back band at its foot."""
    light, main, dark = face
    r = max(2.0, w * 0.14)
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, r)
    draw.fill_path(cr, draw.vertical(0, h, "tile_back_light", "tile_back_dark"))
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h * 0.86, r)
    draw.fill_path(cr, draw.linear(0, 0, 0, h * 0.86, [(0, light), (0.7, main), (1, dark)]), preserve=True)
    draw.stroke_path(cr, "#4b3a22", max(0.8, w * 0.02), alpha=0.85)
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, r)
    draw.stroke_path(cr, "#4b3a22", max(0.8, w * 0.02), alpha=0.85)


def slot_face(cr, w, h, kind, number):
    fw, fh = w * 0.86, h * 0.74
    cr.save()
    cr.translate(w * 0.07, h * 0.06)
    if kind in SLOT_FACES:
        tiles.draw_face(cr, fw, fh, SLOT_FACES[kind][number])
    else:
        text, _, ink = SPECIALS[number]
        if number in (1, 3):
            tiles.glyph(cr, text, fw / 2, fh / 2, fw * 0.94, fh * 0.8, ink)
        else:  # two characters stacked, a seal's writing
            for k, ch in enumerate(text):
                tiles.glyph(cr, ch, fw / 2, fh * (0.27 + 0.46 * k), fw * 0.8, fh * 0.44, ink)
    cr.restore()


@recipe("wheel_slot")
def wheel_slot(cr, w, h, ctx, kind="w", number=1, lit=True):
    """One slot's tile: `kind` w (characters), f (winds) or t (the four specials), `number` 1 to 4. Lit, the
    tile stands bright with a warm shine; dark, the same tile sunk in shadow, as the ring shows it unlit."""
    if kind not in ("w", "f", "t") or number not in (1, 2, 3, 4):
        ctx.fail(f"no wheel slot {kind}{number}")
    face = SPECIALS[number][1] if kind == "t" else ("ivory", "ivory", "ivory_shade")
    slot_body(cr, w, h, face)
    slot_face(cr, w, h, kind, number)
    if kind == "t" and number == 1:  # the golden dragon's gleam
        cr.rectangle(0, 0, w, h * 0.86)
        draw.fill_path(cr, draw.linear(0, 0, w, h, [(0, "white", 0.0), (0.45, "white", 0.35), (0.55, "white", 0.0)]))
    if lit:
        draw.rounded_rect(cr, 1.5, 1.5, w - 3, h * 0.86 - 2, max(2.0, w * 0.12))
        draw.stroke_path(cr, "gold_light", max(1.0, w * 0.035), alpha=0.8)
    else:
        draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, max(2.0, w * 0.14))
        draw.fill_path(cr, draw.cairo.SolidPattern(0.05, 0.03, 0.02, 0.5))


@recipe("wheel_slot_frame")
def wheel_slot_frame(cr, w, h, ctx, lit=True):
    """The cell a slot's tile stands in: dark, a sunk lacquer cell with a thin gold rim; lit, the same cell
    blazing gold with light spilling past its rim."""
    inset = 4
    if lit:
        for k in range(inset, 0, -1):
            draw.rounded_rect(cr, inset - k, inset - k, w - 2 * (inset - k), h - 2 * (inset - k), 8 + k)
            draw.stroke_path(cr, "gold_light", 2.0, alpha=0.12 + 0.5 * (1 - k / inset) ** 2)
    draw.rounded_rect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 7)
    if lit:
        draw.fill_path(cr, draw.radial(w / 2, h / 2, 0, w * 0.6, [(0, "gold_light"), (0.6, "orange_light"),
                                                                   (1, "orange")]), preserve=True)
        draw.stroke_path(cr, "white", 2.0)
    else:
        draw.fill_path(cr, draw.vertical(inset, h - inset, "wood_dark", "wood_deep"), preserve=True)
        draw.stroke_path(cr, "gold_dark", 1.4)
        draw.rounded_rect(cr, inset + 3, inset + 3, w - 2 * inset - 6, h - 2 * inset - 6, 5)
        draw.stroke_path(cr, "gold_deep", 0.8, alpha=0.8)


@recipe("wheel_win_ring")
def wheel_win_ring(cr, w, h, ctx, rays=8):
    """The winning slot's crown of light, turned while it shows: a ring of gold rays round a clear middle."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    betting.ray_fan(cr, cx, cy, r, rays, 0.42, 0.1, [(0, "white", 0), (0.42, "white", 0.95),
                                                       (0.7, "gold_light", 0.8), (1, "gold", 0)])
    draw.ellipse(cr, cx, cy, r * 0.46, r * 0.46)
    draw.stroke_path(cr, "gold_light", r * 0.06, alpha=0.9)
    draw.ellipse(cr, cx, cy, r * 0.52, r * 0.52)
    draw.stroke_path(cr, "gold", r * 0.025, alpha=0.7)


# ---- the backdrop and the table's front -----------------------------------------------------------------------

# The ring in picture coordinates (y down, 800 x 450): slot centres from x 152 to 672 and y 36 to 354; a slot's
# cell is 62 x 50.
RING_X0, RING_X1, RING_Y0, RING_Y1 = 152, 672, 36, 354
CELL_W, CELL_H = 62, 50

# The eleven areas as (x, y, w, h) in picture coordinates, the touch rectangles the table lays its areas on.
AREAS = (
    (199.5, 75, 131, 81), (199, 159.5, 72, 77), (273, 159.5, 72, 77), (199, 239.5, 72, 77), (273, 239.5, 72, 77),
    (492.5, 75, 131, 81), (480, 159.5, 72, 77), (554, 159.5, 72, 77), (480, 239.5, 72, 77), (554, 239.5, 72, 77),
    (347.5, 161, 131, 154),
)
AREA_COLORS = ("red", "red", "red", "red", "red", "blue", "blue", "blue", "blue", "blue", "jade")


def area_inlay(cr, x, y, w, h, color):
    draw.rounded_rect(cr, x + 2, y + 3, w - 4, h - 4, 10)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.3))
    draw.rounded_rect(cr, x + 1, y + 1, w - 2, h - 2, 10)
    draw.fill_path(cr, draw.radial(x + w / 2, y + h * 0.4, 0, max(w, h) * 0.8,
                                   [(0, palette.mix(color, "jade", 0.55)), (1, palette.mix(palette.darker(color, 0.4),
                                                                                          "jade_deep", 0.5))]),
                   preserve=True)
    draw.stroke_path(cr, "gold", 2.0)
    draw.rounded_rect(cr, x + 5, y + 5, w - 10, h - 10, 7)
    draw.stroke_path(cr, "gold_light", 0.7, alpha=0.4)


@recipe("wheel_backdrop")
def wheel_backdrop(cr, w, h, ctx):
    """The wheel room from above: dark lacquer all round, the ring's track of 28 sunk cells framed in gold, and
    inside it the jade cloth with the eleven areas (the characters' group in vermilion at the left, the winds'
    in blue at the right, the dragons' tall area between them)."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.radial(w / 2, h / 2, 0, w * 0.7, [(0, "wood"), (1, "wood_deep")]))
    backgrounds.wood_grain(cr, w, h, ctx, alpha=0.1)
    x0, y0 = RING_X0 - CELL_W / 2 - 8, RING_Y0 - CELL_H / 2 - 8
    x1, y1 = RING_X1 + CELL_W / 2 + 8, RING_Y1 + CELL_H / 2 + 8
    draw.rounded_rect(cr, x0, y0, x1 - x0, y1 - y0, 18)  # the track
    draw.fill_path(cr, draw.vertical(y0, y1, "wood_dark", "wood_deep"), preserve=True)
    draw.stroke_path(cr, "gold", 3.0)
    draw.rounded_rect(cr, x0 - 5, y0 - 5, x1 - x0 + 10, y1 - y0 + 10, 22)
    draw.stroke_path(cr, "gold_dark", 1.2)
    ix0, iy0 = RING_X0 + CELL_W / 2 + 4, RING_Y0 + CELL_H / 2 + 4
    ix1, iy1 = RING_X1 - CELL_W / 2 - 4, RING_Y1 - CELL_H / 2 - 4
    cr.save()
    draw.rounded_rect(cr, ix0, iy0, ix1 - ix0, iy1 - iy0, 12)  # the cloth inside the ring
    cr.clip()
    backgrounds.felt(cr, w, h, ctx, "jade")
    backgrounds.wind_rose(cr, w / 2, (iy0 + iy1) / 2, 130, alpha=0.06)
    for box, color in zip(AREAS, AREA_COLORS):
        area_inlay(cr, *box, color)
    backgrounds.inner_shadow(cr, ix0, iy0, ix1 - ix0, iy1 - iy0, 12, 10)
    cr.restore()
    draw.rounded_rect(cr, ix0, iy0, ix1 - ix0, iy1 - iy0, 12)
    draw.stroke_path(cr, "gold", 2.4)
    for i in range(28):  # the sunk places the slots stand in
        cx, cy = slot_center(i)
        draw.rounded_rect(cr, cx - CELL_W / 2 + 2, cy - CELL_H / 2 + 2, CELL_W - 4, CELL_H - 4, 8)
        draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.35))
    for cx, cy, sx, sy in ((x0 + 6, y0 + 6, 1, 1), (x1 - 6, y0 + 6, -1, 1), (x0 + 6, y1 - 6, 1, -1),
                           (x1 - 6, y1 - 6, -1, -1)):
        betting.corner_fret(cr, cx, cy, sx, sy, 12)


def slot_center(i):
    """Slot i's centre in picture coordinates: run clockwise from the top-left corner."""
    if i <= 8:
        return RING_X0 + 65 * i, RING_Y0
    if i <= 14:
        return RING_X1, RING_Y0 + 53 * (i - 8)
    if i <= 22:
        return RING_X0 + 65 * (22 - i), RING_Y1
    return RING_X0, RING_Y0 + 53 * (28 - i)


@recipe("wheel_table_front")
def wheel_table_front(cr, w, h, ctx):
    """The table's front edge under the ring, the lip the chip tray rides on: a lacquered rail, gold-edged, with
    a row of coins inlaid at its ends. The chip buttons stand behind it, so the rail keeps low enough for them to
    show above it while betting is open."""
    top = h - 26
    cr.move_to(0, h)
    cr.line_to(0, top + 14)
    cr.curve_to(0, top, 20, top, 40, top)
    cr.line_to(w - 40, top)
    cr.curve_to(w - 20, top, w, top, w, top + 14)
    cr.line_to(w, h)
    cr.close_path()
    draw.fill_path(cr, draw.vertical(top, h, "red", "red_deep"), preserve=True)
    draw.stroke_path(cr, "gold", 2.0)
    cr.move_to(24, top + 6)
    cr.line_to(w - 24, top + 6)
    draw.stroke_path(cr, "gold_light", 0.9, alpha=0.6)
    for side in (0, 1):
        for k in range(3):
            cx = 40 + 24 * k if side == 0 else w - 40 - 24 * k
            draw.ellipse(cr, cx, top + (h - top) / 2 + 2, 8, 6)
            draw.fill_path(cr, draw.vertical(top + 10, h, "gold_light", "gold_dark"), preserve=True)
            draw.stroke_path(cr, "gold_deep", 0.8)


@recipe("area_name")
def area_name(cr, w, h, ctx, text="", color="gold_light"):
    """An area's name printed on the cloth: gold lettering in a thin outline, fitted to its box."""
    draw.lettering(cr, text, w / 2, h / 2, h * 0.9, family="title", gradient=["gold_light", "gold", "gold_dark"],
                   outline=palette.darker(color, 0.5) if color != "gold_light" else "wood_deep", max_w=w - 4,
                   max_h=h - 4)


# ---- the result shows ------------------------------------------------------------------------------------------

@recipe("bomb")
def bomb(cr, w, h, ctx, lit=True):
    """A round black bomb with a brass cap and a burning fuse: what drops on the table when the banker takes
    every area."""
    r = min(w, h * 0.8) / 2 - 2
    cx, cy = w / 2, h - r - 2
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.radial(cx - r * 0.35, cy - r * 0.35, 0, r * 1.4, [(0, "grey_dark"), (0.5, "#1c1c22"),
                                                                            (1, "black")]), preserve=True)
    draw.stroke_path(cr, "black", 1.2)
    draw.ellipse(cr, cx - r * 0.4, cy - r * 0.42, r * 0.22, r * 0.14)
    draw.fill_path(cr, draw.cairo.SolidPattern(1, 1, 1, 0.35))
    cap_w, cap_h = r * 0.5, r * 0.28
    draw.rounded_rect(cr, cx - cap_w / 2, cy - r - cap_h * 0.6, cap_w, cap_h, 2)
    draw.fill_path(cr, draw.vertical(cy - r - cap_h, cy - r, "gold_light", "gold_dark"), preserve=True)
    draw.stroke_path(cr, "gold_deep", 1.0)
    top = cy - r - cap_h * 0.6
    cr.move_to(cx, top)
    cr.curve_to(cx + r * 0.1, top - r * 0.35, cx + r * 0.45, top - r * 0.2, cx + r * 0.5, top - r * 0.5)
    draw.stroke_path(cr, "parchment_dark", max(1.5, r * 0.08))
    if lit:
        sx, sy = cx + r * 0.5, top - r * 0.5
        cr.set_source(draw.radial(sx, sy, 0, r * 0.4, [(0, "white", 1), (0.3, "gold_light", 0.9), (1, "orange", 0)]))
        cr.arc(sx, sy, r * 0.4, 0, 2 * math.pi)
        cr.fill()


@recipe("explosion_frames")
def explosion_frames(cr, w, h, ctx, frame=0, frames=8):
    """A burst of fire and smoke over a seat: a white flash swells into an orange fireball ringed with sparks,
    then breaks into grey smoke and fades."""
    t = (frame + 1) / (frames + 1)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2
    fire = max(0.0, 1.0 - t * 1.3)
    if fire:
        rr = r * (0.3 + 0.6 * min(1.0, t * 2))
        cr.set_source(draw.radial(cx, cy, 0, rr, [(0, "white", fire), (0.35, "gold_light", fire),
                                                  (0.7, "orange", 0.85 * fire), (1, "red", 0)]))
        cr.arc(cx, cy, rr, 0, 2 * math.pi)
        cr.fill()
    smoke = min(1.0, t * 1.6) * (1.0 - t) * 1.6
    rng = ctx.random
    rng.seed(7)
    for _ in range(9):
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(0.3, 0.7)
        px, py = cx + math.cos(a) * r * d * (0.5 + t * 0.6), cy + math.sin(a) * r * d * (0.5 + t * 0.6)
        pr = r * rng.uniform(0.16, 0.26) * (0.6 + t)
        cr.set_source(draw.radial(px, py, 0, pr, [(0, "grey", 0.7 * smoke), (1, "grey_dark", 0)]))
        cr.arc(px, py, pr, 0, 2 * math.pi)
        cr.fill()
    for k in range(12):  # the sparks flying out
        a = k * math.pi / 6 + 0.2
        d = r * (0.35 + 0.6 * t)
        draw.ellipse(cr, cx + math.cos(a) * d, cy + math.sin(a) * d, 1.8, 1.8)
        draw.fill_path(cr, draw.cairo.SolidPattern(1, 0.9, 0.5, max(0.0, 1.0 - t)))


@recipe("stamp_seal")
def stamp_seal(cr, w, h, ctx, text="杀", color="red"):
    """A round seal struck on the table: a lacquer disc with a gold double rim and one big character."""
    r = min(w, h) / 2 - 2
    cx, cy = w / 2, h / 2
    draw.ellipse(cr, cx, cy + 2, r, r)
    draw.fill_path(cr, draw.cairo.SolidPattern(0, 0, 0, 0.35))
    draw.ellipse(cr, cx, cy, r, r)
    draw.fill_path(cr, draw.radial(cx, cy - r * 0.3, 0, r * 1.2, [(0, palette.lighter(color, 0.25)),
                                                                  (1, palette.darker(color, 0.35))]), preserve=True)
    draw.stroke_path(cr, "gold", max(2.0, r * 0.08))
    draw.ellipse(cr, cx, cy, r * 0.84, r * 0.84)
    draw.stroke_path(cr, "gold_light", max(1.0, r * 0.03), alpha=0.8)
    draw.lettering(cr, text, cx, cy, r * 1.2, family="title", gradient=["gold_light", "gold", "gold_dark"],
                   outline=palette.darker(color, 0.6), max_w=r * 1.4, max_h=r * 1.3)


@recipe("glow_bar")
def glow_bar(cr, w, h, ctx, color="gold_light"):
    """A bright bar of light, fullest in its middle and fading to its ends: stretched out from its middle under
    a title."""
    cy = h / 2
    cr.rectangle(0, 0, w, h)
    cr.set_source(draw.linear(0, 0, w, 0, [(0, color, 0), (0.2, color, 0.7), (0.5, "white", 1), (0.8, color, 0.7),
                                           (1, color, 0)]))
    cr.save()
    cr.translate(0, cy)
    cr.scale(1, h / 2)
    cr.rectangle(0, -1, w, 2)
    cr.restore()
    cr.fill()
    cr.rectangle(0, cy - 1, w, 2)
    cr.set_source(draw.linear(0, 0, w, 0, [(0, "white", 0), (0.5, "white", 1), (1, "white", 0)]))
    cr.fill()


@recipe("coin_landed")
def coin_landed(cr, w, h, ctx, tilt=0.5):
    """A coin of the shower come down on the table, seen aslant: its face squashed by `tilt`."""
    r = min(w, h) / 2 * 0.9
    squash = 1.0 - tilt
    cy = h / 2
    objects.coin_disc(cr, w / 2, cy, r, squash=squash)

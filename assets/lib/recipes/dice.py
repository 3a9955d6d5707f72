"""The dice table's own look: the cloth of the seventeen areas, the dealer behind it with her cup, the golden
dice, the history's marks and the reveal's lights and words. The dice, the dish and the lid are the betting
tables' own (assets/lib/recipes/betting.py); the dealer is the hall's hostess.
"""
import math

from .. import draw, palette
from . import backgrounds, betting, figures, frames, objects, recipe

# The seventeen areas as (x, y, w, h) in picture coordinates (y down, 800 x 450), and their names: small, any
# triple and big along the top row, the totals 4 to 10 in the middle row and 11 to 17 in the bottom row.
TOP = ((133, 120, 184, 86), (319, 120, 187, 86), (508, 120, 183, 86))
AREAS = TOP + tuple((133 + 80 * k, 208, 78, 76) for k in range(7)) + tuple((133 + 80 * k, 286, 78, 78)
                                                                       for k in range(7))
NAMES = ("小", "豹子", "大") + tuple(f"{n}点" for n in range(4, 18))
SUBS = ("4-10点", "任意豹子", "11-17点")


# Where the table writes each area's multiplier: the left end of the number's foot, in picture coordinates. Each
# number stands just above its own area, so every area but the top row's lifts a tab into the foot of the row above
# to carry it, and the top row's tabs rise into the cloth's margin.
MULTIPLIER_AT = ((287, 118), (479, 118), (663, 118)) + tuple((x, 201) for x in (168, 254, 331, 411, 492, 572, 653)) \
    + tuple((x, 279) for x in (168, 252, 329, 409, 490, 570, 651))
TAB_W, TAB_H = 36, 20  # a tab holds a number of two digits with room round it
# each row's lacquer as the light at its middle and the shade at its rim; neighbouring rows differ, so that a tab
# shows whose it is
ROW_LACQUERS = ((palette.mix("red", "red_dark", 0.5), palette.darker("red", 0.55)),
                (palette.mix("wood_light", "wood", 0.3), "wood_deep"),
                (palette.mix("red", "red_dark", 0.5), palette.darker("red", 0.55)))
TRIPLE_LACQUER = (palette.mix("orange", "red_dark", 0.5), palette.darker("orange", 0.55))


def row_of(k):
    return 0 if k < 3 else 1 if k < 10 else 2


def area_tab(k):
    """The tab of area k as (left, top, right) in picture coordinates; its foot joins the area's top edge."""
    x, y, w, _ = AREAS[k]
    mx, my = MULTIPLIER_AT[k]
    left = mx - 7
    right = min(left + TAB_W, x + w - 1)
    return left, my - TAB_H, right


def area_path(cr, x, y, w, h, r, tab):
    """The outline of an area with its tab rising from its top edge; a tab that reaches the corner runs flush with
    the area's right side."""
    left, top, right = tab
    rt = 5
    flush = right > x + w - r - 2
    cr.new_path()
    cr.move_to(x + r, y)
    cr.line_to(left, y)
    cr.line_to(left, top + rt)
    cr.arc(left + rt, top + rt, rt, math.pi, 1.5 * math.pi)
    if flush:
        cr.line_to(x + w - rt, top)
        cr.arc(x + w - rt, top + rt, rt, 1.5 * math.pi, 2 * math.pi)
    else:
        cr.line_to(right - rt, top)
        cr.arc(right - rt, top + rt, rt, 1.5 * math.pi, 2 * math.pi)
        cr.line_to(right, y)
        cr.line_to(x + w - r, y)
        cr.arc(x + w - r, y + r, r, 1.5 * math.pi, 2 * math.pi)
    cr.line_to(x + w, y + h - r)
    cr.arc(x + w - r, y + h - r, r, 0, 0.5 * math.pi)
    cr.line_to(x + r, y + h)
    cr.arc(x + r, y + h - r, r, 0.5 * math.pi, math.pi)
    cr.line_to(x, y + r)
    cr.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    cr.close_path()


def cloth_area(cr, k, lacquer):
    x, y, w, h = AREAS[k]
    name, sub = NAMES[k], SUBS[k] if k < 3 else ""
    left, top, right = area_tab(k)
    x, y, w, h = x + 1, y + 1, w - 2, h - 2
    tab = (left, top, min(right, x + w))
    # a dark seam cut round the area first, so that its tab stands clear of the row above
    area_path(cr, x, y, w, h, 8, tab)
    draw.stroke_path(cr, "wood_deep", 5)
    area_path(cr, x, y, w, h, 8, tab)
    draw.fill_path(cr, draw.radial(x + w / 2, y + h * 0.4, 0, max(w, h) * 0.8,
                                   [(0, lacquer[0]), (1, lacquer[1])]), preserve=True)
    draw.stroke_path(cr, "gold", 1.8)
    # the number's plate in the tab, a shade darker than the area
    draw.rounded_rect(cr, left + 3, top + 3, tab[2] - left - 6, TAB_H - 4, 4)
    draw.fill_path(cr, palette.darker(lacquer[1], 0.5), preserve=True)
    draw.stroke_path(cr, "gold_light", 0.6, alpha=0.5)
    draw.rounded_rect(cr, x + 4, y + 4, w - 8, h - 8, 6)
    draw.stroke_path(cr, "gold_light", 0.6, alpha=0.4)
    # the area's total stands in its top band and the tabs of the row below in its foot, so the name keeps to the
    # middle, with what the area pays for after it in small type
    size = h * (0.36 if sub else 0.3)
    draw.lettering(cr, name, x + w / 2 - (w * 0.14 if sub else 0), y + h * (0.47 if sub else 0.42), size,
                   family="title", gradient=["gold_light", "gold", "gold_dark"], outline="red_deep", max_w=w - 12,
                   max_h=h * 0.4)
    if sub:
        draw.outlined_text(cr, sub, x + w * 0.68, y + h * 0.5, h * 0.15, fill="cream", outline="red_deep")


@recipe("dice_cloth")
def dice_cloth(cr, w, h, ctx):
    """The dice table from above: a lacquered room, the dealer's place at the top behind a gold rail, and the
    cloth of the seventeen areas below it, each row in its own lacquer with its multipliers on tabs."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.vertical(0, h, "wood", "wood_deep"))
    backgrounds.wood_grain(cr, w, h, ctx, alpha=0.1)
    x0, y0, x1, y1 = 120, 92, 704, 374
    draw.rounded_rect(cr, x0 - 6, y0 - 6, x1 - x0 + 12, y1 - y0 + 12, 20)
    draw.fill_path(cr, "wood_deep", preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.2)
    cr.save()
    draw.rounded_rect(cr, x0, y0, x1 - x0, y1 - y0, 16)
    cr.clip()
    backgrounds.felt(cr, w, h, ctx, "jade")
    for k in range(len(AREAS)):
        cloth_area(cr, k, TRIPLE_LACQUER if k == 1 else ROW_LACQUERS[row_of(k)])
    backgrounds.inner_shadow(cr, x0, y0, x1 - x0, y1 - y0, 16, 10)
    cr.restore()
    draw.rounded_rect(cr, x0, y0, x1 - x0, y1 - y0, 16)
    draw.stroke_path(cr, "gold", 2.5)
    cr.move_to(x0 + 30, y0 - 14)  # the rail before the dealer
    cr.line_to(x1 - 30, y0 - 14)
    draw.stroke_path(cr, "gold", 3.0)
    for cx, cy, sx, sy in ((x0 + 8, y0 + 8, 1, 1), (x1 - 8, y0 + 8, -1, 1), (x0 + 8, y1 - 8, 1, -1),
                           (x1 - 8, y1 - 8, -1, -1)):
        betting.corner_fret(cr, cx, cy, sx, sy, 12)


@recipe("raised_plate")
def raised_plate(cr, w, h, ctx, plate=26, left=0):
    """A night plate `plate` high in the top of the picture and `left` in from its left side, the rest left clear:
    for a plate whose picture is laid lower and further left than the text it backs."""
    if not 0 < plate <= h or not 0 <= left < w - 24:
        ctx.fail(f"a raised plate of {w} x {h} is 1 to {h} high and leaves 24 wide, not {plate} high from {left}")
    cr.translate(left, 0)
    frames.frame(cr, w - left, plate, ctx, style="night", radius=10, rim=2, trim=0, border=12, corners=False)


@recipe("golden_die")
def golden_die(cr, w, h, ctx, index=1):
    """A die of gold with red pips, thrown for the rare totals."""
    if index not in objects.PIPS:
        ctx.fail(f"a die face is 1 to 6, not {index}")
    r = min(w, h) * 0.18
    draw.rounded_rect(cr, 1, 2, w - 2, h - 3, r)
    draw.fill_path(cr, "gold_deep")
    draw.rounded_rect(cr, 1, 1, w - 2, h - 3, r)
    draw.fill_path(cr, draw.radial(w * 0.35, h * 0.3, 0, w, [(0, "gold_light"), (0.6, "gold"), (1, "gold_dark")]),
                   preserve=True)
    draw.stroke_path(cr, "gold_deep", 1.2)
    pip_r = min(w, h) * (0.15 if index == 1 else 0.085)
    for x, y in objects.PIPS[index]:
        draw.ellipse(cr, w * x, h * y, pip_r, pip_r)
        draw.fill_path(cr, draw.radial(w * x - pip_r * 0.3, h * y - pip_r * 0.3, 0, pip_r * 1.2,
                                       [(0, "red_light"), (1, "red_deep")]))


# ---- the dealer --------------------------------------------------------------------------------------------------

def cup(cr, cx, foot, s, lid_up=0.0):
    """The cup in the dealer's hands: the dish, and the lid lifted `lid_up` of its height above it."""
    draw.ellipse(cr, cx, foot, s * 0.62, s * 0.16)
    draw.fill_path(cr, draw.vertical(foot - s * 0.16, foot + s * 0.16, "red", "red_dark"), preserve=True)
    draw.stroke_path(cr, "gold", 1.5)
    top = foot - s * 0.1 - lid_up * s
    cr.move_to(cx - s * 0.5, top)
    cr.curve_to(cx - s * 0.5, top - s * 0.75, cx + s * 0.5, top - s * 0.75, cx + s * 0.5, top)
    cr.close_path()
    draw.fill_path(cr, draw.linear(cx - s * 0.5, 0, cx + s * 0.5, 0, [(0, "red_dark"), (0.4, "red_light"),
                                                                      (1, "red_deep")]), preserve=True)
    draw.stroke_path(cr, "gold", 1.5)
    draw.ellipse(cr, cx, top - s * 0.58, s * 0.09, s * 0.07)
    draw.fill_path(cr, "gold")
    cr.move_to(cx - s * 0.45, top - s * 0.18)
    cr.curve_to(cx - s * 0.2, top - s * 0.26, cx + s * 0.2, top - s * 0.26, cx + s * 0.45, top - s * 0.18)
    draw.stroke_path(cr, "gold_light", 1.2)


DEALER_ACTIONS = ("wait", "open", "laugh", "roll")


@recipe("dealer_frames")
def dealer_frames(cr, w, h, ctx, frame=0, frames=1, action="wait"):
    """One frame of the dealer behind the table: `wait` breathes gently; `open` lifts the cup's lid off the
    dice; `laugh` rocks with laughter; `roll` shakes the cup high over her head, side to side."""
    if action not in DEALER_ACTIONS:
        ctx.fail(f"unknown dealer action '{action}' (known: {', '.join(DEALER_ACTIONS)})")
    t = frame / max(1, frames - 1)
    phase = math.sin(2 * math.pi * frame / max(1, frames))
    lift = {"wait": 0.012 * phase, "laugh": 0.03 * abs(phase), "open": 0.0, "roll": 0.01 * phase}[action]
    tilt = {"laugh": 0.05 * phase, "roll": 0.03 * phase}.get(action, 0.0)
    cr.save()
    cr.translate(w / 2, h)
    cr.rotate(tilt)
    cr.translate(-w / 2, -h * (1 + lift))
    if action == "roll":  # she stands lower, so that the cup has room over her head
        cr.translate(w * 0.125, h * 0.25)
        cr.scale(0.75, 0.75)
    figures.hostess(cr, w, h, ctx, dress="red")
    cr.restore()
    s = w * 0.32
    if action == "open":
        cup(cr, w / 2, h * 0.66, s, lid_up=0.6 * t)
    elif action == "roll":
        cup(cr, w / 2 + w * 0.16 * phase, h * (0.24 - 0.04 * abs(phase)), w * 0.26)
    if action == "laugh" and frame % 2:
        for k in range(3):  # the notes of her laughter
            draw.outlined_text(cr, "哈", w * (0.78 + 0.04 * k), h * (0.14 + 0.1 * k), w * 0.08, fill="gold_light",
                               outline="red_deep")


# ---- the reveal's lights ------------------------------------------------------------------

@recipe("light_cone")
def light_cone(cr, w, h, ctx, color="gold_light"):
    """A cone of light falling from the top middle and spreading to the foot, brightest at its source."""
    cr.move_to(w * 0.42, 0)
    cr.line_to(w * 0.58, 0)
    cr.line_to(w, h)
    cr.line_to(0, h)
    cr.close_path()
    cr.set_source(draw.linear(0, 0, 0, h, [(0, "white", 0.9), (0.4, color, 0.45), (1, color, 0)]))
    cr.fill()

"""The tables' chat panel and loudspeaker bar: the panel's lacquered body and its handle with two tabs, the tabs'
upright labels and arrows, the recording card with its microphone and level, the voice icon and its waves, and the
bar under a loudspeaker line."""

from .. import draw
from . import recipe
from .social import mic, waves


@recipe("talk_body")
def talk_body(cr, w, h, ctx):
    """The panel's body: dark lacquer that stretches sideways from its left column, a gold rim on the right."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, "wood_dark"), (0.85, "wood"), (1, "wood_dark")]))
    cr.rectangle(w - 3, 0, 2, h)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))


@recipe("talk_handle")
def talk_handle(cr, w, h, ctx, active="chat", tabs=((235, 99), (127, 99)), visible=34):
    """The handle at the body's right: the part that stays on screen is a lacquered tongue with two tab slots; the
    tab of the shown view is raised in jade, the other sunk in wood. Tab rectangles are (bottom, height) from the
    picture's foot, as the panel places its touch areas."""
    x0 = w - visible - 6
    cr.rectangle(0, 0, x0 + 6, h)
    draw.fill_path(cr, "wood_dark")
    # The tongue reaches only a little past its tabs: above and below them the screen's corners stay free for the
    # tables' own buttons (the way back at the top left, the help and the own corner at the foot).
    reach = 14
    tongue_top = max(6, h - max(b + t for b, t in tabs) - reach)
    tongue_foot = min(h - 6, h - min(b for b, _ in tabs) + reach)
    draw.rounded_rect(cr, x0, tongue_top, visible + 4, tongue_foot - tongue_top, 10)
    draw.fill_path(cr, draw.linear(x0, 0, w, 0, [(0, "wood"), (1, "wood_dark")]), preserve=True)
    draw.stroke_path(cr, "gold_dark", 1.6)
    for index, (bottom, height) in enumerate(tabs):
        on = (index == 0) == (active == "chat")
        top = h - bottom - height
        draw.rounded_rect(cr, x0 + 4, top + 2, visible - 4, height - 4, 7)
        face = ("jade_light", "jade_dark") if on else ("wood_light", "wood_deep")
        draw.fill_path(cr, draw.vertical(top, top + height, *face), preserve=True)
        draw.stroke_path(cr, "gold_light" if on else "gold_deep", 1.2)


@recipe("upright_label")
def upright_label(cr, w, h, ctx, text="", fill="cream"):
    """A tab's label: its characters one above the other."""
    step = h / max(1, len(text))
    for i, ch in enumerate(text):
        draw.outlined_text(cr, ch, w / 2, step * (i + 0.5), min(w, step) * 0.86, family="label", fill=fill,
                           outline="wood_deep")


@recipe("tab_arrow")
def tab_arrow(cr, w, h, ctx, pointing="left"):
    """The arrow under a tab's label: left while the panel is out (it goes back in), right while it is in."""
    cx, cy = w / 2, h / 2
    d = -1 if pointing == "left" else 1
    cr.move_to(cx - d * w * 0.3, cy - h * 0.38)
    cr.line_to(cx + d * w * 0.3, cy)
    cr.line_to(cx - d * w * 0.3, cy + h * 0.38)
    cr.close_path()
    draw.fill_path(cr, "gold_light", preserve=True)
    draw.stroke_path(cr, "gold_deep", 1)


@recipe("record_card")
def record_card(cr, w, h, ctx, radius=16):
    """The card shown while recording: a dark translucent square with a thin gold rim."""
    draw.rounded_rect(cr, 1, 1, w - 2, h - 2, radius)
    cr.set_source_rgba(0.03, 0.12, 0.08, 0.82)
    cr.fill_preserve()
    draw.stroke_path(cr, "gold_dark", 1.5, alpha=0.9)


@recipe("big_mic")
def big_mic(cr, w, h, ctx):
    """The recording card's microphone."""
    mic(cr, w / 2, h * 0.52, min(w, h) * 0.95, "cream")


@recipe("mic_level")
def mic_level(cr, w, h, ctx, frame=0, frames=4):
    """The recording card's level: bars that rise one by one."""
    bars = 4
    gap = h / (bars * 2)
    for k in range(bars):
        y = h - (k + 1) * 2 * gap + gap / 2
        width = w * (0.4 + 0.15 * k)
        draw.rounded_rect(cr, 0, y, width, gap, gap / 2)
        lit = k <= frame % frames
        draw.fill_path(cr, "green_ok_light" if lit else "grey_dark")


@recipe("voice_waves")
def voice_waves(cr, w, h, ctx, frame=2, frames=3, color="jade_dark"):
    """A voice message's icon: a small speaker whose waves go out one by one while it plays."""
    waves(cr, w * 0.42, h / 2, min(w, h) * 0.95, color, count=frame % frames + 1)


@recipe("ticker_bar")
def ticker_bar(cr, w, h, ctx, radius=5, alpha=0.72):
    """The bar under a table's loudspeaker line: a dark translucent band with a thin gold line."""
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, radius)
    cr.set_source_rgba(0.06, 0.1, 0.08, alpha)
    cr.fill_preserve()
    draw.stroke_path(cr, "gold_dark", 1.2, alpha=0.9)


@recipe("side_tab")
def side_tab(cr, w, h, ctx, text="", on=False):
    """A tab down the left of the Sichuan panel: raised jade with light lettering when its view shows, sunk dark
    jade with dim lettering otherwise; its characters stand one above the other."""
    draw.rounded_rect(cr, 3, 4, w - 4, h - 8, 10)
    face = ("jade_light", "jade_dark") if on else ("jade_dark", "jade_deep")
    draw.fill_path(cr, draw.linear(0, 0, w, 0, [(0, face[0]), (1, face[1])]), preserve=True)
    draw.stroke_path(cr, "gold_light" if on else "gold_deep", 1.4)
    step = min(w * 0.62, (h - 40) / max(1, len(text)))
    top = h / 2 - step * len(text) / 2
    for i, ch in enumerate(text):
        draw.outlined_text(cr, ch, w / 2, top + step * (i + 0.5), step * 0.9, family="label",
                           fill="cream" if on else "grey_light", outline="jade_deep")


@recipe("panel_light")
def panel_light(cr, w, h, ctx):
    """The soft light along the top of the Sichuan panel."""
    pattern = draw.radial(w / 2, 0, 0, w / 2, [(0, "white", 0.35), (1, "white", 0.0)])
    cr.save()
    cr.scale(1, h * 2 / w)
    cr.rectangle(0, 0, w, w / 2)
    cr.restore()
    draw.fill_path(cr, pattern)

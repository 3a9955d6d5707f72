"""The two-player table's money corner: the God-of-Wealth counter's plates and the glow its button plays, the
offer cards of the in-table shop, and the task banner's plate."""
import math

from .. import draw
from . import recipe
from .buttons import button


@recipe("wealth_button_glow")
def wealth_button_glow(cr, w, h, ctx, frame=0, frames=8, style="red", text="财神"):
    """The God-of-Wealth button with a warm light pulsing around its face: one frame of the loop the button plays
    while a draw is waiting or a hand was offered."""
    button(cr, w, h, ctx, style=style, text=text)
    t = (math.sin(2 * math.pi * frame / max(frames, 1)) + 1) / 2
    draw.rounded_rect(cr, 1.5, 1.5, w - 3, h - 3, h * 0.3)
    draw.stroke_path(cr, "gold_light", 2 + 2.5 * t, alpha=0.35 + 0.55 * t)
    # a glint crossing the face
    x = -w * 0.3 + (w * 1.6) * frame / max(frames, 1)
    cr.save()
    draw.rounded_rect(cr, 3, 3, w - 6, h - 6, h * 0.28)
    cr.clip()
    cr.move_to(x, 0)
    cr.line_to(x + w * 0.18, 0)
    cr.line_to(x - w * 0.12, h)
    cr.line_to(x - w * 0.3, h)
    cr.close_path()
    draw.set_color(cr, "white", 0.28)
    cr.fill()
    cr.restore()


@recipe("offer_plate")
def offer_plate(cr, w, h, ctx, price_band=44, title_band=46):
    """An offer card of the in-table shop: a lacquered card with a parchment window for the goods, a gold band at
    the top for the amount and a dark band at the foot for the price."""
    r = 12
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, r)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    draw.rounded_rect(cr, 3, 3, w - 6, h - 6, r - 2)
    draw.fill_path(cr, draw.vertical(0, h, "wood_light", "wood_dark"))
    # the goods' window (Cairo counts from the top: the amount band is the card's top, the price band its foot)
    draw.rounded_rect(cr, 9, title_band + 4, w - 18, h - price_band - title_band - 8, 8)
    draw.fill_path(cr, draw.radial(w / 2, h / 2, 0, h * 0.5, [(0, "cream"), (1, "parchment_dark")]))
    # the amount band
    draw.rounded_rect(cr, 7, 8, w - 14, title_band - 6, 7)
    draw.fill_path(cr, draw.vertical(0, title_band, "red", "red_dark"))
    # the price band
    draw.rounded_rect(cr, 7, h - price_band + 2, w - 14, price_band - 10, 7)
    draw.fill_path(cr, draw.vertical(h - price_band, h, "wood_dark", "wood_deep"))


@recipe("counter_plate")
def counter_plate(cr, w, h, ctx, fill="red_dark"):
    """The dark rounded plate under the God-of-Wealth counter's percentage, with a gold rim."""
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, h / 2 - 0.5)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    draw.rounded_rect(cr, 2, 2, w - 4, h - 4, h / 2 - 2)
    draw.fill_path(cr, draw.vertical(0, h, "wood_deep", fill))


@recipe("shop_tabs")
def shop_tabs(cr, w, h, ctx, left="金币", right="道具", lit=""):
    """The shop's tab bar: two unlit tabs side by side on a dark bar; the lit halves are pictures of their own
    laid over it."""
    from .buttons import tab

    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, 8)
    draw.fill_path(cr, draw.vertical(0, h, "wood_dark", "wood_deep"))
    for i, text in enumerate((left, right)):
        cr.save()
        cr.translate(i * w / 2, 0)
        tab(cr, w / 2, h, ctx, text=text, on=(lit == text))
        cr.restore()


@recipe("task_banner")
def task_banner(cr, w, h, ctx):
    """The hand task's banner: a lacquered plate with a gold rim, a lighter band for the task above and a dark
    strip for its reward below."""
    draw.rounded_rect(cr, 0.5, 0.5, w - 1, h - 1, 9)
    draw.fill_path(cr, draw.vertical(0, h, "gold_light", "gold_dark"))
    draw.rounded_rect(cr, 2.5, 2.5, w - 5, h - 5, 7)
    draw.fill_path(cr, draw.vertical(0, h, "red", "red_dark"))
    draw.rounded_rect(cr, 6, 4, w - 12, h * 0.36 - 2, 5)
    draw.set_color(cr, "black", 0.35)
    cr.fill()


@recipe("done_stamp")
def done_stamp(cr, w, h, ctx, text="完成", color="red"):
    """A rectangular ink stamp with a double rim and its word, turned a little, as if pressed on the banner."""
    cr.translate(w / 2, h / 2)
    cr.rotate(-0.12)
    bw, bh = w * 0.86, h * 0.74
    draw.rounded_rect(cr, -bw / 2, -bh / 2, bw, bh, 4)
    draw.set_color(cr, "cream", 0.9)
    cr.fill_preserve()
    draw.stroke_path(cr, color, 2.2)
    draw.rounded_rect(cr, -bw / 2 + 3, -bh / 2 + 3, bw - 6, bh - 6, 3)
    draw.stroke_path(cr, color, 1)
    size = draw.fit_size(cr, text, "label", bh * 0.62, bw - 10, bh * 0.62)
    draw.outlined_text(cr, text, 0, 0, size, family="label", fill=color, outline="cream")

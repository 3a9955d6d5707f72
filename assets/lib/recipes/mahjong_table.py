"""The two-player table's own grounds."""
from .. import draw
from . import recipe


@recipe("table_veil")
def table_veil(cr, w, h, ctx, color="#06140f", top=0.55, bottom=0.85):
    """A dark veil with no edge at all, lighter at the top: the ground that the table stretches whole (its
    stretchable middle is the whole picture) under the claim choices and the auto-play bar."""
    cr.rectangle(0, 0, w, h)
    draw.fill_path(cr, draw.linear(0, 0, 0, h, [(0, color, top), (1, color, bottom)]))

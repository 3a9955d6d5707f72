"""Contact sheets: every picture of an area is read back from the built folder (sheet frames cut out of their
sheets), nine-slice pictures are shown stretched the way the hall stretches them, and long areas are paged."""
import contextlib
import io
import sys
import unittest

from fixture import REPO, Tree  # noqa: I001 (puts assets/ on the path)

sys.path.insert(0, str(REPO / "assets"))
import contact  # noqa: E402
from lib import draw, driver  # noqa: E402
from lib.draw import cairo  # noqa: E402

MANIFEST = """
[[sheet]]
name = "dice.plist"

[[picture]]
pattern = "die_%d.png"
range = [1, 6]
sheet = "dice.plist"
recipe = "die"
size = [30, 30]

[[picture]]
name = "panel.png"
recipe = "frame"
size = [80, 60]
border = 20
slices = [[20, 20, 40, 20]]
"""


def pixel(surf, x, y):
    surf.flush()
    offset = y * surf.get_stride() + 4 * x
    return bytes(surf.get_data()[offset:offset + 4])


class ContactSheet(unittest.TestCase):
    def setUp(self):
        self.tree = Tree({"pieces": MANIFEST})
        driver.manifest_root = self.tree.assets
        self.res = self.tree.root / "res"

    def tearDown(self):
        driver.manifest_root = driver.ASSETS_DIR
        self.tree.cleanup()

    def run_contact(self, *args):
        with contextlib.redirect_stdout(io.StringIO()) as out:
            code = contact.main(["pieces", "--res", str(self.res), *args])
        return code, out.getvalue().split()

    def test_every_picture_and_each_stretch_is_shown(self):
        code, pages = self.run_contact("--out", str(self.tree.root / "sheet.png"))
        self.assertEqual(code, 0)
        self.assertEqual(len(pages), 1)
        names = [name for name, _ in contact.area_pictures("pieces", self.res)]
        self.assertEqual(names, [f"die_{n}.png" for n in range(1, 7)] + ["panel.png",
                                                                          "panel.png stretched by 20, 20, 40, 20"])

    def test_frames_are_cut_from_their_sheet_pixel_for_pixel(self):
        self.run_contact("--out", str(self.tree.root / "sheet.png"))
        frames = dict(contact.area_pictures("pieces", self.res))
        texture, rects = contact.sheet_frames(self.res / "dice.plist")
        sheet = cairo.ImageSurface.create_from_png(str(texture))
        x, y, w, h, _ = rects["die_4.png"]
        for fx, fy in ((0, 0), (w // 2, h // 2), (w - 1, h - 1)):
            self.assertEqual(pixel(frames["die_4.png"], fx, fy), pixel(sheet, x + fx, y + fy))

    def test_a_stretch_keeps_the_corners_and_spreads_the_middle(self):
        self.run_contact("--out", str(self.tree.root / "sheet.png"))
        panel = draw.read_picture(self.res / "panel.png")
        wide = contact.nine_slice(panel, [20, 20, 40, 20], 200, 120)
        for x, y in ((3, 3), (10, 15), (19, 19)):  # the top-left corner, unscaled
            self.assertEqual(pixel(wide, x, y), pixel(panel, x, y))
        for x, y in ((75, 45), (78, 58)):  # the bottom-right corner keeps its distance to the edges
            self.assertEqual(pixel(wide, 200 - 80 + x, 120 - 60 + y), pixel(panel, x, y))
        self.assertEqual(pixel(wide, 5, 115), pixel(panel, 5, 55), "the bottom-left corner")
        self.assertEqual(pixel(wide, 100, 60), pixel(panel, 40, 30), "the plain middle stays plain")

    def test_long_areas_are_paged(self):
        code, pages = self.run_contact("--out", str(self.tree.root / "sheet.png"), "--per-page", "3")
        self.assertEqual(code, 0)
        self.assertEqual([p.rsplit("/", 1)[1] for p in pages], ["sheet-1.png", "sheet-2.png", "sheet-3.png"])

    def test_an_empty_match_fails(self):
        with contextlib.redirect_stderr(io.StringIO()):
            code, _ = self.run_contact("--match", "nothing*")
        self.assertEqual(code, 1)


class Placement(unittest.TestCase):
    """A child laid on a base lands where the engine draws it: position from the base's lower-left corner with
    y up, about the child's anchor, turned clockwise, skewed."""

    def land(self, point, **look):
        child = draw.surface(10, 20)
        args = dict(at=[30, 5], anchor=[0.5, 0], scale=[1, 1], rotation=0, skew=[0, 0])
        args.update(look)
        matrix = contact.node_matrix(child, base_h=50, **args)
        return tuple(round(v, 6) for v in matrix.transform_point(*point))

    def test_cases(self):
        cases = [  # (child pixel, look, base pixel)
            ((5, 20), {}, (30, 45)),  # the anchor: middle of the child's foot, 5 up from the base's foot
            ((0, 0), {}, (25, 25)),  # the child's top-left corner
            ((5, 20), {"anchor": [0, 0]}, (35, 45)),
            ((0, 0), {"scale": [2, 0.5]}, (20, 35)),
            ((5, 0), {"rotation": 90}, (50, 45)),  # turned clockwise: its top now points right
            ((5, 0), {"rotation": -90}, (10, 45)),
            ((5, 0), {"skew": [45, 0]}, (50, 25)),  # skew X leans the top to the right by its height
            ((10, 20), {"skew": [0, 45]}, (35, 40)),  # skew Y lifts the right side by its width
        ]
        for point, look, expected in cases:
            with self.subTest(point=point, look=look):
                self.assertEqual(self.land(point, **look), expected)


if __name__ == "__main__":
    unittest.main()

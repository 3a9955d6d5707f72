"""The resource builder: faults in a manifest stop the build at their file and line, numbered patterns expand,
and a build is deterministic and incremental."""
import hashlib
import plistlib
import re
import struct
import unittest

from fixture import Tree

GLOW = """
[[picture]]
name = "{name}"
recipe = "glow"
size = [16, 16]
"""


class ManifestFaults(unittest.TestCase):
    """Each case: the manifests of a tree, and the "file:line: message" start the build must stop with."""

    CASES = {
        "duplicate name across areas": (
            {"a": GLOW.format(name="x.png"), "b": "\n\n" + GLOW.format(name="x.png")},
            "assets/b/manifest.toml:4: duplicate name 'x.png' (first at assets/a/manifest.toml:2)",
        ),
        "duplicate between a sheet frame and a picture": (
            {"a": """
                [[sheet]]
                name = "s.plist"

                [[picture]]
                name = "f.png"
                sheet = "s.plist"
                recipe = "glow"
                size = [8, 8]

                [[picture]]
                pattern = "f%s.png"
                values = ["", "2"]
                recipe = "glow"
                size = [8, 8]
            """},
            "assets/a/manifest.toml:11: duplicate name 'f.png'",
        ),
        "unknown recipe": (
            {"a": GLOW.format(name="ok.png") + """
                [[picture]]
                name = "bad.png"
                recipe = "no_such_recipe"
                size = [10, 10]
            """},
            "assets/a/manifest.toml:7: unknown recipe 'no_such_recipe'",
        ),
        "a parameter the recipe does not take": (
            {"a": """
                [[picture]]
                name = "g.png"
                recipe = "glow"
                size = [10, 10]
                colour = "gold"
            """},
            "assets/a/manifest.toml:2: recipe 'glow' takes no parameter 'colour'",
        ),
        "overflowing sheet": (
            {"a": """
                [[sheet]]
                name = "small.plist"
                max_size = [64, 64]

                [[picture]]
                pattern = "big_%d.png"
                range = [1, 5]
                sheet = "small.plist"
                recipe = "glow"
                size = [40, 40]
            """},
            "assets/a/manifest.toml:2: sheet overflows 64x64",
        ),
        "unknown kind": ({"a": "[[pictur]]\nname = \"p.png\"\n"}, "assets/a/manifest.toml:1: unknown kind [[pictur]]"),
        "bad range": (
            {"a": '[[picture]]\npattern = "p%d.png"\nrange = [1]\nrecipe = "glow"\nsize = [4, 4]\n'},
            "assets/a/manifest.toml:1: a pattern needs range",
        ),
        "picture naming an unknown sheet": (
            {"a": '\n[[picture]]\nname = "p.png"\nsheet = "nope.plist"\nrecipe = "glow"\nsize = [4, 4]\n'},
            "assets/a/manifest.toml:2: picture 'p.png' names unknown sheet 'nope.plist'",
        ),
        "cap insets inside a frame's ornament": (
            {"a": '[[picture]]\nname = "f.png"\nrecipe = "frame"\nsize = [100, 80]\nborder = 24\n'
                  'slices = [[24, 24, 40, 40]]\n'},
            "assets/a/manifest.toml:1: cap insets [24, 24, 40, 40] leave a margin of 16, inside the ornament's border",
        ),
        "cap insets outside the picture": (
            {"a": '[[picture]]\nname = "g.png"\nrecipe = "glow"\nsize = [20, 20]\nslices = [[5, 5, 20, 1]]\n'},
            "assets/a/manifest.toml:1: cap insets [5, 5, 20, 1] reach outside the picture of 20x20",
        ),
        "broken TOML": ({"a": '[[picture]]\nname = "p.png\n'}, "assets/a/manifest.toml:2:"),
    }

    def test_each_fault_stops_the_build_at_its_line(self):
        for label, (manifests, expected) in self.CASES.items():
            with self.subTest(label):
                tree = Tree(manifests)
                try:
                    code, _, err = tree.build()
                    self.assertEqual(code, 1)
                    self.assertTrue(err.startswith(expected), f"stderr was: {err!r}")
                    self.assertFalse((tree.root / "res").exists(), "nothing is written when a manifest is wrong")
                finally:
                    tree.cleanup()


def digests(folder):
    return {p.relative_to(folder).as_posix(): hashlib.sha256(p.read_bytes()).hexdigest()
            for p in sorted(folder.rglob("*")) if p.is_file() and not p.name.startswith(".build-stamp")}


SHEET_AND_PATTERNS = """
[defaults.picture]
recipe = "chip"
size = [30, 30]

[[sheet]]
name = "chips.plist"
max_size = [256, 256]

[[picture]]
pattern = "chip_%d_%s.png"
values = [[1, "a"], [2, "b"], [3, "c"]]
sheet = "chips.plist"
each = { color = ["red", "blue", "green"] }

[[picture]]
name = "alone.png"
recipe = "die"
index = 5
"""


class Building(unittest.TestCase):
    def setUp(self):
        self.tree = Tree({"a": SHEET_AND_PATTERNS})

    def tearDown(self):
        self.tree.cleanup()

    def test_patterns_expand_into_named_frames_of_the_sheet(self):
        code, _, err = self.tree.build()
        self.assertEqual(code, 0, err)
        plist = (self.tree.root / "res" / "chips.plist").read_text()
        for name in ("chip_1_a.png", "chip_2_b.png", "chip_3_c.png"):
            self.assertIn(f"<key>{name}</key>", plist)
        self.assertIn("<string>chips.png</string>", plist)
        self.assertTrue((self.tree.root / "res" / "alone.png").is_file())
        self.assertFalse((self.tree.root / "res" / "chip_1_a.png").exists(), "sheet members are not written alone")

    def test_a_sheet_is_as_tall_as_its_shelves(self):
        """Rows below the last shelf would be empty texture memory: three 30-pixel shelves with their 2-pixel
        padding use 98 rows, and the sheet has 100 (whole steps of 4), not the 128 of the next power of two."""
        self.assertEqual(self.tree.build()[0], 0)
        res = self.tree.root / "res"
        sheet = plistlib.loads((res / "chips.plist").read_bytes())
        rects = [[int(n) for n in re.findall(r"\d+", f["frame"])] for f in sheet["frames"].values()]
        self.assertEqual(max(y + h for _, y, _, h in rects) + 2, 98)
        self.assertEqual(struct.unpack(">II", (res / "chips.png").read_bytes()[16:24]), (64, 100))
        self.assertEqual(sheet["metadata"]["size"], "{64,100}")

    def test_the_same_manifests_give_the_same_bytes(self):
        self.assertEqual(self.tree.build("one")[0], 0)
        self.assertEqual(self.tree.build("two", "--jobs", "1")[0], 0)
        first, second = digests(self.tree.root / "one"), digests(self.tree.root / "two")
        self.assertEqual(set(first), {"chips.plist", "chips.png", "alone.png"})
        self.assertEqual(first, second)

    def test_a_second_run_builds_only_what_changed(self):
        self.tree.build()
        _, out, _ = self.tree.build()
        self.assertIn("0 built, 2 up to date", out)
        self.tree.write("assets/a/manifest.toml", SHEET_AND_PATTERNS.replace("index = 5", "index = 6"))
        _, out, _ = self.tree.build()
        self.assertIn("1 built, 1 up to date", out)
        (self.tree.root / "res" / "chips.png").unlink()
        _, out, _ = self.tree.build()
        self.assertIn("1 built, 1 up to date", out, "a deleted output is built again")

    def test_what_a_dropped_entry_built_is_removed(self):
        self.tree.build()
        self.tree.write("assets/a/manifest.toml", SHEET_AND_PATTERNS.split("[[picture]]\nname = \"alone.png\"")[0])
        self.tree.write("assets/b/manifest.toml", GLOW.format(name="other.png"))
        _, out, _ = self.tree.build("res", "--only", "b")
        self.assertIn("1 removed", out)
        self.assertEqual(set(digests(self.tree.root / "res")), {"chips.plist", "chips.png", "other.png"})


class RecipeParameters(unittest.TestCase):
    def test_every_key_of_an_entry_reaches_its_recipe(self):
        """A key the driver kept for itself would be dropped without a word and the recipe would draw its
        default instead; here each entry differs from the plain one by one key."""
        plain = '[[picture]]\nname = "plain.png"\nrecipe = "frame"\nsize = [64, 64]\n'
        keys = {"trim": "0", "rim": "8", "radius": "4", "style": '"jade"', "corners": "false"}
        text = plain + "".join(f'[[picture]]\nname = "{key}.png"\nrecipe = "frame"\nsize = [64, 64]\n'
                               f"{key} = {value}\n" for key, value in keys.items())
        tree = Tree({"a": text})
        try:
            code, _, err = tree.build()
            self.assertEqual(code, 0, err)
            pictures = digests(tree.root / "res")
            for key in keys:
                self.assertNotEqual(pictures[f"{key}.png"], pictures["plain.png"], key)
        finally:
            tree.cleanup()


if __name__ == "__main__":
    unittest.main()

"""The resource check: names written in the sources must be built, patterns are expanded over the manifest's
numbers, and a blank picture or one picture under many names is caught."""
import unittest

from fixture import Tree  # noqa: I001 (puts assets/ and tools/ on the path)

import check_resources
from lib.draw import cairo

MANIFEST = """
[[sheet]]
name = "pieces.plist"

[[picture]]
pattern = "piece_%02d.png"
range = [1, 4]
sheet = "pieces.plist"
recipe = "die"
size = [24, 24]

[[picture]]
name = "bg/ground.png"
recipe = "felt_table"
size = [64, 40]

[[picture]]
name = "mask.png"
recipe = "stencil"
size = [10, 10]
"""

SOURCE = """\
// Names a screen of the fixture reads.
const char* kGround = "bg/ground.png";
const char* kSheet = "pieces.plist";
const char* kFrame = "piece_03.png";
const char* kFace = "piece_%02d.png";
const char* kAny = "piece_%d%d.png";
const char* kMusic = "audio/music/";
const char* kTune = "tune.mp3";
const char* kAvatar = "user/head_1.jpg"; // resource-check: skip (downloaded into the writable folder)
const char* kNote = "not a name, no suffix";
const char* kCache = "%s/cache_%d.png";
"""


class CheckResources(unittest.TestCase):
    def setUp(self):
        self.tree = Tree({"pieces": MANIFEST})
        code, _, err = self.tree.build()
        self.assertEqual(code, 0, err)
        self.res = self.tree.root / "res"
        (self.res / "audio" / "music").mkdir(parents=True)
        (self.res / "audio" / "music" / "tune.mp3").write_bytes(b"ID3")

    def tearDown(self):
        self.tree.cleanup()

    def problems(self, source=SOURCE):
        self.tree.write("Classes/screen/Screen.cpp", source)
        return check_resources.check(self.tree.root, self.res)

    def test_a_tree_whose_names_are_all_built_passes(self):
        self.assertEqual(self.problems(), [])

    def test_missing_names_are_reported_at_their_source_line(self):
        source = SOURCE + 'auto a = "piece_07.png";\nauto b = "bg/other.jpg";  // "bg/ground.png" is fine\n' \
                          'auto c = "tile_%d_%s.png";\nauto d = "song.ogg";\n'
        self.assertEqual(self.problems(source), [
            "Classes/screen/Screen.cpp:12: 'piece_07.png' is not among the built resources",
            "Classes/screen/Screen.cpp:13: 'bg/other.jpg' is not among the built resources",
            "Classes/screen/Screen.cpp:14: no built resource has the form 'tile_%d_%s.png'",
            "Classes/screen/Screen.cpp:15: 'song.ogg' is not among the built resources",
        ])

    def test_a_pattern_the_manifest_declares_needs_every_number(self):
        plist = self.res / "pieces.plist"
        plist.write_text(plist.read_text().replace("piece_04.png", "piece_4.png"))
        self.assertEqual(self.problems(), ["Classes/screen/Screen.cpp:5: 'piece_%02d.png' lacks piece_04.png"])

    def test_what_built_files_name_inside_them_must_be_built(self):
        (self.res / "fonts").mkdir()
        (self.res / "fonts" / "digits.fnt").write_text('info face="d"\npage id=0 file="digits.png"\n')
        (self.res / "action").mkdir()
        (self.res / "action" / "roll.xml").write_text(
            "<animations><plist>../pieces.plist</plist><plist>gone.plist</plist><animation><name>roll</name>"
            "<spriteFrame>piece_01.png</spriteFrame><spriteFrame>piece_09.png</spriteFrame></animation>"
            "</animations>")
        self.assertEqual(self.problems(), [
            f"{self.res}/fonts/digits.fnt:1: names the page 'digits.png', which is not built",
            f"{self.res}/action/roll.xml:1: names the sheet 'gone.plist', which is not built",
            f"{self.res}/action/roll.xml:1: names the frame 'piece_09.png', which is not built",
        ])
        (self.res / "pieces.png").unlink()
        problems = self.problems()
        self.assertIn("assets/pieces/manifest.toml:2: pieces.plist names the texture 'pieces.png', which is not "
                      "built", problems)
        self.assertIn("Classes/screen/Screen.cpp:4: 'piece_03.png' is not among the built resources", problems,
                      "the frames of a sheet without its texture cannot be drawn")

    def test_blank_pictures_fail_except_stencils(self):
        blank = cairo.ImageSurface(cairo.FORMAT_ARGB32, 64, 40)
        blank.write_to_png(str(self.res / "bg" / "ground.png"))
        self.assertEqual(self.problems(), ["assets/pieces/manifest.toml:12: 'bg/ground.png' (64x40) is a blank box"])

    def test_one_picture_under_many_names_is_a_stand_in(self):
        lines = "".join(f'[[picture]]\nname = "same_{i}.png"\nrecipe = "die"\nindex = 2\nsize = [20, 20]\n'
                        for i in range(6))
        self.tree.write("assets/more/manifest.toml", lines)
        self.assertEqual(self.tree.build()[0], 0)
        problems = self.problems()
        self.assertEqual(len(problems), 1)
        self.assertRegex(problems[0], r"^assets/more/manifest.toml:\d+: one picture stands in for 6 names")


if __name__ == "__main__":
    unittest.main()

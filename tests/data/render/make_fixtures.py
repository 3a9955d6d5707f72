#!/usr/bin/python3
"""Writes the small pictures and sheets that the drawing tests read. Run it again after changing a fixture."""
import math
import pathlib

import cairo

HERE = pathlib.Path(__file__).resolve().parent

RED, GREEN, BLUE, YELLOW = (1, 0, 0), (0, 1, 0), (0, 0, 1), (1, 1, 0)
MAGENTA, WHITE = (1, 0, 1), (1, 1, 1)


def quadrants(ctx, w, h):
    """Four colours: red top-left, green top-right, blue bottom-left, yellow bottom-right."""
    for (x, y), colour in (((0, 0), RED), ((w / 2, 0), GREEN), ((0, h / 2), BLUE), ((w / 2, h / 2), YELLOW)):
        ctx.set_source_rgb(*colour)
        ctx.rectangle(x, y, w / 2, h / 2)
        ctx.fill()


def write(name, w, h, paint):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    paint(cairo.Context(surface))
    surface.write_to_png(str(HERE / name))


def sheet(ctx):
    # "upright.png": 16 x 8 at (0, 0).
    quadrants(ctx, 16, 8)
    # "turned.png": the same picture stored a quarter turn clockwise at (20, 0), 8 wide and 16 high.
    ctx.save()
    ctx.translate(20 + 8, 0)
    ctx.rotate(math.pi / 2)
    quadrants(ctx, 16, 8)
    ctx.restore()
    # "trimmed.png": a white 8 x 8 square cut out of a 16 x 16 picture whose other pixels were clear.
    ctx.set_source_rgb(*WHITE)
    ctx.rectangle(40, 0, 8, 8)
    ctx.fill()


def nine(ctx):
    """30 x 30: 10-pixel corners in four colours, magenta edges, a white middle."""
    ctx.set_source_rgb(*MAGENTA)
    ctx.paint()
    ctx.set_source_rgb(*WHITE)
    ctx.rectangle(10, 10, 10, 10)
    ctx.fill()
    for (x, y), colour in (((0, 0), RED), ((20, 0), GREEN), ((0, 20), BLUE), ((20, 20), YELLOW)):
        ctx.set_source_rgb(*colour)
        ctx.rectangle(x, y, 10, 10)
        ctx.fill()


def disc(ctx):
    ctx.set_source_rgb(*WHITE)
    ctx.arc(32, 32, 30, 0, 2 * math.pi)
    ctx.fill()


def half_red(ctx):
    ctx.set_source_rgba(1, 0, 0, 128 / 255)
    ctx.paint()


SHEET_PLIST = """<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>frames</key>
    <dict>
        <key>upright.png</key>
        <dict>
            <key>frame</key><string>{{0,0},{16,8}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{0,0},{16,8}}</string>
            <key>sourceSize</key><string>{16,8}</string>
        </dict>
        <key>turned.png</key>
        <dict>
            <key>frame</key><string>{{20,0},{16,8}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><true/>
            <key>sourceColorRect</key><string>{{0,0},{16,8}}</string>
            <key>sourceSize</key><string>{16,8}</string>
        </dict>
        <key>trimmed.png</key>
        <dict>
            <key>frame</key><string>{{40,0},{8,8}}</string>
            <key>offset</key><string>{4,4}</string>
            <key>rotated</key><false/>
            <key>sourceColorRect</key><string>{{8,0},{8,8}}</string>
            <key>sourceSize</key><string>{16,16}</string>
        </dict>
    </dict>
    <key>metadata</key>
    <dict>
        <key>format</key><integer>2</integer>
        <key>size</key><string>{64,16}</string>
        <key>textureFileName</key><string>sheet.png</string>
    </dict>
</dict>
</plist>
"""

# A frame that reaches past the right edge of its 64 x 16 picture.
BAD_SHEET_PLIST = SHEET_PLIST.replace("{{40,0},{8,8}}", "{{60,0},{8,8}}")
# A sheet whose picture is not a picture.
CORRUPT_PICTURE_PLIST = SHEET_PLIST.replace("<string>sheet.png</string>", "<string>corrupt.png</string>")
# The same frames in the later layout, with an alias for the upright frame.
FORMAT3_PLIST = (SHEET_PLIST.replace("<integer>2</integer>", "<integer>3</integer>")
                 .replace("<key>frame</key>", "<key>textureRect</key>")
                 .replace("<key>offset</key>", "<key>spriteOffset</key>")
                 .replace("<key>rotated</key>", "<key>textureRotated</key>")
                 .replace("<key>sourceSize</key>", "<key>spriteSourceSize</key>")
                 .replace("<key>sourceColorRect</key><string>{{0,0},{16,8}}</string>\n            "
                          "<key>spriteSourceSize</key><string>{16,8}</string>\n        </dict>\n        "
                          "<key>turned.png</key>",
                          "<key>sourceColorRect</key><string>{{0,0},{16,8}}</string>\n            "
                          "<key>spriteSourceSize</key><string>{16,8}</string>\n            "
                          "<key>aliases</key><array><string>upright_alias.png</string></array>\n        </dict>\n"
                          "        <key>turned.png</key>"))


def main():
    write("quadrants.png", 16, 16, lambda ctx: quadrants(ctx, 16, 16))
    write("sheet.png", 64, 16, sheet)
    write("nine.png", 30, 30, nine)
    write("disc.png", 64, 64, disc)
    write("half_red.png", 4, 4, half_red)
    (HERE / "sheet.plist").write_text(SHEET_PLIST, encoding="utf-8")
    (HERE / "bad_sheet.plist").write_text(BAD_SHEET_PLIST, encoding="utf-8")
    (HERE / "corrupt_picture_sheet.plist").write_text(CORRUPT_PICTURE_PLIST, encoding="utf-8")
    (HERE / "sheet_format3.plist").write_text(FORMAT3_PLIST, encoding="utf-8")
    # Cut off in the middle of an element.
    (HERE / "truncated.plist").write_text(SHEET_PLIST[:300], encoding="utf-8")
    # A PNG signature followed by bytes that are no PNG chunks.
    (HERE / "corrupt.png").write_bytes(b"\x89PNG\r\n\x1a\n" + bytes(range(64)))


if __name__ == "__main__":
    main()

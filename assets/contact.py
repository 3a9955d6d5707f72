#!/usr/bin/python3
"""Renders a contact sheet of one area's pictures: every picture with its name under it, shown once on a neutral
ground and once on a dark one, so that edges, shadows and glows can be judged at a glance.

Usage: /usr/bin/python3 assets/contact.py AREA [--res DIR] [--out FILE.png] [--match GLOB] [--per-page N]

The area is built into the resource folder first (incrementally), and the pictures are read back from what was
written there, sheet frames cut out of their sheets, so the sheet shows exactly what the hall loads. Large
pictures are shown scaled down (the scale is written under them). With more pictures than one page holds, the
pages are FILE-1.png, FILE-2.png, ...
"""
import argparse
import fnmatch
import math
import plistlib
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from lib import draw, driver  # noqa: E402
from lib.draw import cairo  # noqa: E402

CELL_MAX = 200  # the longest side a picture is shown at; larger ones are scaled down
LABEL_H = 28
GAP = 10
NEUTRAL = (0.78, 0.78, 0.76)
DARK = (0.10, 0.11, 0.12)
PAGE = (0.93, 0.93, 0.91)
RECT = re.compile(r"-?\d+")


def sheet_frames(plist_path):
    """{frame name: (x, y, w, h, rotated)} of a sheet .plist as the packer writes it."""
    with open(plist_path, "rb") as handle:
        doc = plistlib.load(handle)
    frames = {}
    for name, info in doc.get("frames", {}).items():
        x, y, w, h = (int(v) for v in RECT.findall(info["frame"]))
        frames[name] = (x, y, w, h, bool(info.get("rotated")))
    texture = Path(plist_path).parent / doc["metadata"]["textureFileName"]
    return texture, frames


def cut(texture, rect):
    x, y, w, h, rotated = rect
    if rotated:
        w, h = h, w
    out = draw.surface(w, h)
    cr = cairo.Context(out)
    cr.set_source_surface(texture, -x, -y)
    cr.paint()
    return out


def nine_slice(surf, rect, w, h):
    """The picture stretched to w x h the way the hall stretches it by cap insets rect = [x, y, width, height]:
    corners kept, edges stretched along, the middle both ways."""
    sw, sh = surf.get_width(), surf.get_height()
    x, y, iw, ih = rect
    xs, ys = [0, x, x + iw, sw], [0, y, y + ih, sh]
    dxs, dys = [0, x, w - (sw - x - iw), w], [0, y, h - (sh - y - ih), h]
    out = draw.surface(w, h)
    cr = cairo.Context(out)
    for i in range(3):
        for j in range(3):
            sx, sy, sx1, sy1 = xs[i], ys[j], xs[i + 1], ys[j + 1]
            dx, dy, dx1, dy1 = dxs[i], dys[j], dxs[i + 1], dys[j + 1]
            if min(sx1 - sx, sy1 - sy, dx1 - dx, dy1 - dy) <= 0:
                continue
            cr.save()
            cr.rectangle(dx, dy, dx1 - dx, dy1 - dy)
            cr.clip()
            cr.translate(dx, dy)
            cr.scale((dx1 - dx) / (sx1 - sx), (dy1 - dy) / (sy1 - sy))
            cr.set_source_surface(surf, -sx, -sy)
            cr.get_source().set_filter(cairo.FILTER_BILINEAR)
            cr.paint()
            cr.restore()
    return out


def with_stretched(name, surf, data):
    """The picture, then the same stretched by each of its cap insets to twice its size (a thin line only
    along its length)."""
    items = [(name, surf)]
    for rect in data.get("slices", []):
        w, h = (size * 2 if size >= 16 else size for size in (surf.get_width(), surf.get_height()))
        label = f"{name} stretched by {', '.join(f'{v:g}' for v in rect)}"
        items.append((label, nine_slice(surf, rect, w, h)))
    return items


def area_pictures(area, res):
    """[(name, surface)] of every picture the area provides, in manifest order, nine-slice pictures followed
    by their stretched looks."""
    entries = [e for e in driver.load() if e.area == area]
    pictures = []
    for entry in entries:
        if entry.kind == "picture":
            pictures += with_stretched(entry.name, draw.read_picture(res / entry.name), entry.data)
        elif entry.kind in ("sheet", "animation"):
            plist = entry.name if entry.kind == "sheet" else driver.kind_module("animation").sheet_name(entry.data)
            texture_path, frames = sheet_frames(res / plist)
            texture = cairo.ImageSurface.create_from_png(str(texture_path))
            members = {m.name: m.data for m in entry.members}
            for name in [m.name for m in entry.members] or sorted(frames):
                if name in frames:
                    pictures += with_stretched(name, cut(texture, frames[name]), members.get(name, {}))
    return pictures


def cell_size(pictures):
    longest = max(max(s.get_width(), s.get_height()) for _, s in pictures)
    return min(CELL_MAX, max(48, longest))


def draw_cell(cr, x, y, side, name, surf):
    w, h = surf.get_width(), surf.get_height()
    # small pictures are enlarged by a whole factor (pixels stay sharp), large ones shrunk to fit
    scale = min(side / max(w, h), 1.0) if max(w, h) > side / 2 else min(4, side // max(w, h))
    for column, ground in enumerate((NEUTRAL, DARK)):
        gx = x + column * (side + 4)
        cr.rectangle(gx, y, side, side)
        cr.set_source_rgb(*ground)
        cr.fill()
        cr.save()
        cr.translate(gx + (side - w * scale) / 2, y + (side - h * scale) / 2)
        cr.scale(scale, scale)
        cr.set_source_surface(surf, 0, 0)
        cr.get_source().set_filter(cairo.FILTER_GOOD if scale < 1 else cairo.FILTER_NEAREST)
        cr.paint()
        cr.restore()
    caption = f"{name}  {w}×{h}" + ("" if scale == 1 else f"  ×{scale:.2f}")
    lay = draw.layout(cr, caption, family="body", size=11, width=2 * side + 4, align="center")
    cr.move_to(x, y + side + 3)
    cr.set_source_rgb(0.1, 0.1, 0.1)
    draw.PangoCairo.show_layout(cr, lay)


def render_page(title, pictures, side):
    cell_w, cell_h = 2 * side + 4 + GAP, side + LABEL_H + GAP
    # about as wide as tall, so the page reads well when shown whole
    columns = max(1, min(len(pictures), round(math.sqrt(len(pictures) * cell_h / cell_w))))
    rows = math.ceil(len(pictures) / columns)
    page = draw.surface(GAP + columns * cell_w, 40 + rows * cell_h)
    cr = cairo.Context(page)
    cr.set_source_rgb(*PAGE)
    cr.paint()
    lay = draw.layout(cr, title, family="label", size=18, align="left")
    cr.move_to(GAP, 8)
    cr.set_source_rgb(0.1, 0.1, 0.1)
    draw.PangoCairo.show_layout(cr, lay)
    for i, (name, surf) in enumerate(pictures):
        row, column = divmod(i, columns)
        draw_cell(cr, GAP + column * cell_w, 40 + row * cell_h, side, name, surf)
    return page


def parse_args(argv):
    parser = argparse.ArgumentParser(description="Render a contact sheet of one area's pictures.")
    parser.add_argument("area", help="the folder under assets/ (e.g. tiles, common)")
    parser.add_argument("--res", default=str(driver.REPO_ROOT / "build" / "res"), help="the resource folder")
    parser.add_argument("--out", help="the PNG to write (default: contact/AREA.png beside the resource folder)")
    parser.add_argument("--match", help="only the names matching this glob (e.g. 'game_mjd*')")
    parser.add_argument("--per-page", type=int, default=120, help="pictures per page")
    return parser.parse_args(argv)


def main(argv):
    args = parse_args(argv)
    res = Path(args.res).resolve()
    if driver.main(["--out", str(res), "--only", args.area, "--quiet"]) != 0:
        return 1
    pictures = area_pictures(args.area, res)
    if args.match:
        pictures = [p for p in pictures if fnmatch.fnmatch(p[0].split(" ")[0], args.match)]
    if not pictures:
        print(f"contact: no pictures in area '{args.area}'" + (f" matching {args.match}" if args.match else ""),
              file=sys.stderr)
        return 1
    out = Path(args.out) if args.out else res.parent / "contact" / f"{args.area}.png"
    pages = [pictures[i : i + args.per_page] for i in range(0, len(pictures), args.per_page)]
    for number, chunk in enumerate(pages, start=1):
        path = out if len(pages) == 1 else out.with_name(f"{out.stem}-{number}{out.suffix}")
        title = f"{args.area}: {len(pictures)} pictures" + (f", page {number}/{len(pages)}" if len(pages) > 1 else "")
        path.parent.mkdir(parents=True, exist_ok=True)
        draw.write_png(render_page(title, chunk, cell_size(chunk)), path)
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/python3
"""Renders a contact sheet of one area's pictures: every picture with its name under it, shown once on a neutral
ground and once on a dark one, so that edges, shadows and glows can be judged at a glance.

Usage: /usr/bin/python3 assets/contact.py AREA [--res DIR] [--out FILE.png] [--match GLOB] [--per-page N]

The area is built into the resource folder first (incrementally), and the pictures are read back from what was
written there, sheet frames cut out of their sheets, so the sheet shows exactly what the hall loads. Large
pictures are shown scaled down (the scale is written under them). With more pictures than one page holds, the
pages are FILE-1.png, FILE-2.png, ...

An area may also say, in assets/<area>/contact.toml, how the hall lays its pictures on each other (a tile's face
on its body); the sheet then begins with those compositions, each a row of bases with their faces placed by
the engine's rules (position from the base's lower-left corner, y up; anchor, scale, clockwise rotation, skew):

    [[compose]]
    title = "own hand"
    base = "game_mjd_bg1.png"          # or bases = [...], one per face
    faces = ["game_mjd__01.png", "game_mjd__14.png"]
    at = [26, 4]                       # or at = [[x, y], ...], one per face
    anchor = [0.5, 0]                  # optional, as scale = [sx, sy], rotation = degrees, skew = [x, y]
"""
import argparse
import fnmatch
import math
import plistlib
import re
import sys
import tomllib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from lib import draw, driver  # noqa: E402
from lib.draw import cairo  # noqa: E402

CELL_MAX = 200  # the longest side a picture is shown at; larger ones are scaled down
ROW_WIDTH = 800  # the widest a composed row is shown, on each ground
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


def node_matrix(child, at, anchor, scale, rotation, skew, base_h):
    """The Cairo matrix that puts a child picture where the engine draws it on a base picture of height
    base_h: the node's own transform in y-up units, turned into the pictures' y-down pixels."""
    fw, fh = child.get_width(), child.get_height()
    sx, sy = scale
    cs, sn = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    a, b, c, d = cs * sx, -sn * sx, sn * sy, cs * sy  # rotation (clockwise) and scale
    kx, ky = math.tan(math.radians(skew[0])), math.tan(math.radians(skew[1]))
    a, b, c, d = a + c * ky, b + d * ky, a * kx + c, b * kx + d  # then the skew, applied first
    ax, ay = anchor[0] * fw, anchor[1] * fh
    tx, ty = at[0] - (a * ax + c * ay), at[1] - (b * ax + d * ay)
    return cairo.Matrix(a, -b, -c, d, c * fh + tx, base_h - d * fh - ty)


LOOK_DEFAULTS = (("anchor", [0.5, 0]), ("scale", [1, 1]), ("rotation", 0), ("skew", [0, 0]))


def per_face(spec, key, default, count):
    """A placement key of a composition: one value for every face, or a list of one value per face."""
    value = spec.get(key, default)
    one_each = isinstance(value, list) and value and (isinstance(value[0], list) or not isinstance(default, list))
    return value if one_each else [value] * count


def compositions(area, pictures):
    """[(title, surface)] of the area's contact.toml: each a row of composed pictures on a margin, so that a
    child placed outside its base shows."""
    path = driver.manifest_root / area / "contact.toml"
    if not path.is_file():
        return []
    by_name = dict(pictures)
    rows = []
    for spec in tomllib.loads(path.read_text(encoding="utf-8")).get("compose", []):
        faces = spec["faces"]
        bases = spec.get("bases", [spec.get("base")] * len(faces))
        places = spec["at"] if isinstance(spec["at"][0], list) else [spec["at"]] * len(faces)
        looks = [per_face(spec, key, default, len(faces)) for key, default in LOOK_DEFAULTS]
        items = [(by_name[b], by_name[f] if f else None, at, *look)
                 for b, f, at, *look in zip(bases, faces, places, *looks)]
        margin = 8
        width = sum(item[0].get_width() for item in items) + margin * (len(items) + 1)
        height = max(item[0].get_height() for item in items) + 2 * margin
        row = draw.surface(width, height)
        cr = cairo.Context(row)
        x = margin
        for base, face, at, anchor, scale, rotation, skew in items:
            cr.save()
            cr.translate(x, height - margin - base.get_height())
            cr.set_source_surface(base, 0, 0)
            cr.paint()
            if face is not None:  # "" in the faces: the base alone (a back)
                cr.transform(node_matrix(face, at, anchor, scale, rotation, skew, base.get_height()))
                cr.set_source_surface(face, 0, 0)
                cr.paint()
            cr.restore()
            x += base.get_width() + margin
        rows.append((spec["title"], row))
    return rows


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
    composed = compositions(args.area, pictures)
    if args.match:
        pictures = [p for p in pictures if fnmatch.fnmatch(p[0].split(" ")[0], args.match)]
        composed = [p for p in composed if fnmatch.fnmatch(p[0], args.match)]
    if not pictures and not composed:
        print(f"contact: no pictures in area '{args.area}'" + (f" matching {args.match}" if args.match else ""),
              file=sys.stderr)
        return 1
    out = Path(args.out) if args.out else res.parent / "contact" / f"{args.area}.png"
    # the compositions first, a page of rows, then the pictures on pages of cells
    pages = [(render_rows, chunk) for chunk in paged(composed, args.per_page)]
    pages += [(render_cells, chunk) for chunk in paged(pictures, args.per_page)]
    for number, (render, chunk) in enumerate(pages, start=1):
        path = out if len(pages) == 1 else out.with_name(f"{out.stem}-{number}{out.suffix}")
        title = (f"{args.area}: {len(pictures)} pictures" + (f", {len(composed)} compositions" if composed else "")
                 + (f", page {number}/{len(pages)}" if len(pages) > 1 else ""))
        path.parent.mkdir(parents=True, exist_ok=True)
        draw.write_png(render(title, chunk), path)
        print(path)
    return 0


def render_cells(title, pictures):
    return render_page(title, pictures, cell_size(pictures))


def render_rows(title, rows):
    """Composed rows one under another, each enlarged (up to twice) on a light and on a dark ground."""
    scale = min(2.0, ROW_WIDTH / max(r.get_width() for _, r in rows))
    width = int(max(r.get_width() for _, r in rows) * scale * 2 + 3 * GAP)
    heights = [int(r.get_height() * scale) + LABEL_H for _, r in rows]
    page = draw.surface(width, 40 + sum(heights) + GAP * len(rows))
    cr = cairo.Context(page)
    cr.set_source_rgb(*PAGE)
    cr.paint()
    write(cr, title, GAP, 8, 18, "label")
    y = 40
    for (name, row), height in zip(rows, heights):
        write(cr, f"{name}  ×{scale:.2f}", GAP, y, 12, "body")
        for column, ground in enumerate((NEUTRAL, DARK)):
            x = GAP + column * (width - GAP) / 2
            w, h = row.get_width() * scale, row.get_height() * scale
            cr.rectangle(x, y + LABEL_H - 6, w, h)
            cr.set_source_rgb(*ground)
            cr.fill()
            cr.save()
            cr.translate(x, y + LABEL_H - 6)
            cr.scale(scale, scale)
            cr.set_source_surface(row, 0, 0)
            cr.get_source().set_filter(cairo.FILTER_GOOD)
            cr.paint()
            cr.restore()
        y += height + GAP
    return page


def write(cr, text, x, y, size, family):
    lay = draw.layout(cr, text, family=family, size=size, align="left")
    cr.move_to(x, y)
    cr.set_source_rgb(0.1, 0.1, 0.1)
    draw.PangoCairo.show_layout(cr, lay)


def paged(items, per_page):
    return [items[i : i + per_page] for i in range(0, len(items), per_page)]


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

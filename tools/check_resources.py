#!/usr/bin/python3
"""Checks that every resource the library names exists in a built resource folder, that what the built files name
inside them (textures, font pages, animation frames) exists too, and that no picture there is a blank box or a
catch-all stand-in.

A name is a string literal in the library's sources (Classes/, jni/) ending in a resource suffix (.png, .jpg,
.plist, .fnt, .mp3, .ogg, .wav, .xml, .json). It exists when the resource folder holds it as a file, or as a frame of
one of its sheets; a bare name ("homebg.mp3") is also looked for under each folder the sources name as a literal
ending in "/" ("audio/music/"), since such names are joined at run time. A printf pattern ("game_mjd__%02d.png")
that a manifest also declares is expanded over that manifest's numbers, each name required; any other pattern must
match at least one resource. A literal on a line carrying the comment "resource-check: skip" (a file the hall writes
or downloads itself) is not a resource, nor is a pattern rooted in a folder given at run time ("%s/name_%d.png"), nor
a name of DOWNLOADED below.

Usage: /usr/bin/python3 tools/check_resources.py [--src REPO] RESOURCE_DIR
Prints one "file:line: problem" line per fault and exits 1 when there is any.
"""
import argparse
import hashlib
import plistlib
import re
import sys
import tomllib
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(REPO / "assets"))

from lib import driver, manifest  # noqa: E402

SOURCE_DIRS = ("Classes", "jni")
SOURCE_SUFFIXES = (".cpp", ".cc", ".h", ".hpp")
RESOURCE_SUFFIXES = (".png", ".jpg", ".plist", ".fnt", ".mp3", ".ogg", ".wav", ".xml", ".json")
SKIP_MARK = "resource-check: skip"
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Pictures the hall downloads into its writable folder and then loads by these names: player heads and the
# activities' pictures.
DOWNLOADED = {"user_id_%d.jpg", "act_id_%d.png", "act_detail_id_%d.png"}
RUNTIME_FOLDER = re.compile(r"%[-+ #0]*\d*s/")
CONVERSION = re.compile(r"%[-+ #0]*\d*(?:ll|l|h)?[diusx]")
# A picture with fewer distinct pixels than this is a flat box, whatever its size.
MIN_DISTINCT_PIXELS = 3
# Recipes whose pictures are plain on purpose: masks that only give a shape to clip by.
FLAT_RECIPES = {"stencil"}
# The same pixels under this many names from different manifest lines look like one stand-in picture.
STAND_IN_NAMES = 6


def source_files(src):
    for folder in SOURCE_DIRS:
        root = src / folder
        if root.is_dir():
            yield from sorted(p for p in root.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())


def strip_comment(line):
    """The line without a trailing // comment (a // inside a literal is kept)."""
    in_string = False
    for i, char in enumerate(line):
        if char == '"' and (i == 0 or line[i - 1] != "\\"):
            in_string = not in_string
        elif not in_string and line.startswith("//", i):
            return line[:i]
    return line


def literals(src):
    """(path, line number, literal) of every string literal in the sources, skipped lines left out."""
    for path in source_files(src):
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), start=1):
            if SKIP_MARK in line:
                continue
            for match in LITERAL.finditer(strip_comment(line)):
                yield path.relative_to(src), number, match.group(1)


def resource_names(src):
    names, folders = [], set()
    for path, number, text in literals(src):
        if text.endswith("/") and "%" not in text and " " not in text:
            folders.add(text)
        elif (text.lower().endswith(RESOURCE_SUFFIXES) and " " not in text and not RUNTIME_FOLDER.match(text)
              and text not in DOWNLOADED):
            names.append((path, number, text))
    return names, sorted(folders)


def plists(res):
    """(path, document) of every readable property list in the resource folder."""
    for plist in sorted(res.rglob("*.plist")):
        try:
            with open(plist, "rb") as handle:
                yield plist, plistlib.load(handle)
        except Exception:  # a broken sheet is the engine's to report; its names then count as missing
            continue


def frame_sheets(res):
    """(plist path, document) of every sheet of frames in the resource folder (particle files are left out)."""
    for plist, doc in plists(res):
        metadata = doc.get("metadata") if isinstance(doc, dict) else None
        texture = metadata.get("textureFileName") if isinstance(metadata, dict) else None
        # without its texture a sheet's frames cannot be drawn: they count as missing
        if isinstance(texture, str) and isinstance(doc.get("frames"), dict) and (plist.parent / texture).is_file():
            yield plist, doc


def sheet_frames(res):
    """{frame name: sheet} of every frame of the resource folder's sheets."""
    return {name: plist for plist, doc in frame_sheets(res) for name in doc["frames"]}


def manifest_patterns(assets):
    """{pattern: [names]} of every numbered pattern the manifests declare."""
    patterns = {}
    for path in sorted(assets.glob("*/manifest.toml")):
        doc = tomllib.loads(path.read_text(encoding="utf-8"))
        for tables in doc.values():
            for table in tables if isinstance(tables, list) else []:
                if isinstance(table, dict) and "pattern" in table:
                    expanded = manifest.expand(table, str(path))
                    patterns.setdefault(table["pattern"], []).extend(e["name"] for e in expanded)
    return patterns


class Resources:
    def __init__(self, res, folders):
        self.res = res
        self.frames = sheet_frames(res)
        self.files = {p.relative_to(res).as_posix() for p in res.rglob("*") if p.is_file()}
        self.folders = folders

    def has(self, name):
        candidates = [name] + ([folder + name for folder in self.folders] if "/" not in name else [])
        return any(c in self.files or c in self.frames for c in candidates)

    def matching(self, regex):
        return [n for n in list(self.files) + list(self.frames) if regex.fullmatch(n)]


def pattern_regex(literal):
    parts = CONVERSION.split(literal)
    kinds = CONVERSION.findall(literal)
    regex = re.escape(parts[0])
    for kind, part in zip(kinds, parts[1:]):
        regex += (r"[0-9a-f]+" if kind[-1] == "x" else r"\d+" if kind[-1] in "diu" else r"[^/]+") + re.escape(part)
    return re.compile(r"(?:.*/)?" + regex if "/" not in literal else regex)


def check_names(src, resources, patterns):
    problems = []
    names, _ = resource_names(src)
    for path, number, name in names:
        if not CONVERSION.search(name):
            if not resources.has(name):
                problems.append(f"{path}:{number}: '{name}' is not among the built resources")
        elif name in patterns:
            lost = [n for n in patterns[name] if not resources.has(n)]
            if lost:
                problems.append(f"{path}:{number}: '{name}' lacks {', '.join(lost[:5])}"
                                + (f" and {len(lost) - 5} more" if len(lost) > 5 else ""))
        elif not resources.matching(pattern_regex(name)):
            problems.append(f"{path}:{number}: no built resource has the form '{name}'")
    return problems


def picture_pixels(res):
    """(name, width, height, pixel bytes) of every standalone picture and every sheet frame."""
    from lib import draw
    from lib.draw import cairo

    textures = {}
    for plist, doc in frame_sheets(res):
        texture_path = plist.parent / doc["metadata"]["textureFileName"]
        if texture_path not in textures:
            textures[texture_path] = cairo.ImageSurface.create_from_png(str(texture_path))
        texture = textures[texture_path]
        for name, info in doc["frames"].items():
            x, y, w, h = (int(v) for v in re.findall(r"-?\d+", info["frame"]))
            yield name, *crop(texture, x, y, w, h)
    sheets = set(textures)
    for path in sorted(p for p in res.rglob("*") if p.suffix.lower() in (".png", *draw.JPEG_SUFFIXES)):
        if path not in sheets:
            surf = draw.read_picture(path)
            yield path.relative_to(res).as_posix(), *crop(surf, 0, 0, surf.get_width(), surf.get_height())


def crop(surf, x, y, w, h):
    stride, data = surf.get_stride(), surf.get_data()
    rows = [bytes(data[(y + r) * stride + 4 * x:(y + r) * stride + 4 * (x + w)]) for r in range(h)]
    return w, h, b"".join(rows)


def distinct_pixels(pixels, enough):
    seen = set()
    for i in range(0, len(pixels), 4):
        seen.add(pixels[i:i + 4])
        if len(seen) >= enough:
            break
    return len(seen)


def check_pictures(res, origin, flat_ok):
    """Blank boxes, and one picture standing in under many names (origin: name -> manifest line; flat_ok: the
    names meant to be plain, such as clipping stencils)."""
    problems, by_content = [], {}
    for name, w, h, pixels in picture_pixels(res):
        where = origin.get(name, str(res / name))
        if name not in flat_ok and distinct_pixels(pixels, MIN_DISTINCT_PIXELS) < MIN_DISTINCT_PIXELS:
            problems.append(f"{where}: '{name}' ({w}x{h}) is a blank box")
        by_content.setdefault(hashlib.sha256(b"%d,%d," % (w, h) + pixels).digest(), []).append(name)
    shared = font_pages(res) | particle_textures(res)
    for names in by_content.values():
        names = [n for n in names if n not in shared]  # one style of font or of spark may serve many files
        lines = {origin.get(n) for n in names}
        if len(lines) >= STAND_IN_NAMES:
            problems.append(f"{origin.get(names[0], names[0])}: one picture stands in for {len(names)} names "
                            f"({', '.join(sorted(names)[:4])}, ...)")
    return problems


def font_pages(res):
    """The texture files of the bitmap fonts, relative to the resource folder."""
    pages = set()
    for fnt in res.rglob("*.fnt"):
        for page in re.findall(r'^page\b.*\bfile="([^"]+)"', fnt.read_text(errors="replace"), re.M):
            pages.add((fnt.parent / page).relative_to(res).as_posix())
    return pages


def particle_textures(res):
    """The textures the particle files name (a particle .plist keeps its texture name at the top level)."""
    textures = set()
    for plist, doc in plists(res):
        name = doc.get("textureFileName") if isinstance(doc, dict) else None
        if isinstance(name, str):
            textures.add((plist.parent / name).relative_to(res).as_posix())
    return textures


def name_origins(assets):
    """({resource name: "manifest:line"} of every name the manifests provide, {names of plain stencils})."""
    driver.manifest_root = Path(assets)
    entries = driver.load()
    origin, flat_ok = {}, set()
    for entry in entries:
        for member in entry.members:
            origin[member.name] = member.where()
        for name in driver.provided_by(entry):
            origin.setdefault(name, entry.where())
        flat_ok |= {e.name for e in [entry, *entry.members] if e.data.get("recipe") in FLAT_RECIPES}
    return origin, flat_ok


def check_references(res, origin):
    """What built files name inside them exists: a sheet's texture, a particle file's texture (unless embedded),
    a bitmap font's pages, an animation description's sheets, and its frames in some sheet (the hall looks them up
    among every frame loaded, so they may come from a sheet the screen loads itself)."""
    problems = []
    all_frames = sheet_frames(res)

    def lost(name, what, file):
        rel = file.relative_to(res).as_posix()
        where = origin.get(rel)
        problems.append(f"{where}: {rel} names {what} '{name}', which is not built" if where
                        else f"{file}:1: names {what} '{name}', which is not built")

    for plist, doc in plists(res):
        if not isinstance(doc, dict):
            continue
        metadata = doc.get("metadata") if isinstance(doc.get("metadata"), dict) else {}
        texture = metadata.get("textureFileName") or (None if doc.get("textureImageData") else
                                                      doc.get("textureFileName"))
        if isinstance(texture, str) and not (plist.parent / texture).is_file():
            lost(texture, "the texture", plist)
    for fnt in sorted(res.rglob("*.fnt")):
        for page in re.findall(r'^page\b.*\bfile="([^"]+)"', fnt.read_text(errors="replace"), re.M):
            if not (fnt.parent / page).is_file():
                lost(page, "the page", fnt)
    for xml in sorted(res.rglob("*.xml")):
        text = xml.read_text(errors="replace")
        if "<animation>" not in text:
            continue
        for sheet in re.findall(r"<plist>\s*([^<]+?)\s*</plist>", text):
            if not (xml.parent / sheet).is_file():
                lost(sheet, "the sheet", xml)
        for frame in sorted(set(re.findall(r"<spriteFrame>\s*([^<]+?)\s*</spriteFrame>", text)) - set(all_frames)):
            lost(frame, "the frame", xml)
    return problems


def check(src, res):
    src, res = Path(src), Path(res)
    if not res.is_dir():
        return [f"{res}: no resource folder (build the target 'resources')"]
    _, folders = resource_names(src)
    resources = Resources(res, folders)
    problems = check_names(src, resources, manifest_patterns(src / "assets"))
    origin, flat_ok = name_origins(src / "assets")
    return problems + check_references(res, origin) + check_pictures(res, origin, flat_ok)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=str(REPO), help="the repository root (default: this checkout)")
    parser.add_argument("res", help="the built resource folder")
    args = parser.parse_args(argv)
    problems = check(args.src, args.res)
    for line in problems:
        print(line, file=sys.stderr)
    if not problems:
        print("check_resources: every named resource is built and no picture is blank")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
